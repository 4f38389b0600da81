/*
 * Draws the advert service's current adverts with ImGui, keeping no state of its own. Banners are
 * bare shapes on the background draw list and take no clicks, while the full-screen advert is a
 * real window whose two buttons report back to the service. Both work from one scale taken from
 * the window's height, so the sizes in the code are in reference units and become pixels when
 * multiplied by it.
 */
#include "app/window/AdvertPanels.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/window/WindowFonts.h"
#include "game/platform/ads/AdService.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {

// A banner strip stands a little left of the middle of its edge: the window's own menu is
// pinned to the top edge right of the middle, and the two must not meet at any size.
constexpr float kBannerCentre = 0.42f;

// The text is measured at the size it is drawn at, not at the font's own size, so it stays centred
// when forSize returns a font of another size.
void centredText(ImDrawList& list, const WidgetFonts& fonts, float size, ImVec2 centre, ImU32 colour, const std::string& text) {
  ImFont& font = fonts.forSize(size);
  const ImVec2 extent = font.CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  list.AddText(&font, size, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f), colour, text.c_str());
}

void drawBanners(const vg::AdService& ads, const WidgetFonts& fonts, float width, float height, float scale) {
  // Over the canvases, under the window's own menu and panels, which stay readable.
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const auto& banner : ads.shownBanners()) {
    // A 320 by 50 banner at scale 1.5 becomes 480 by 75 pixels; in a window 1920 wide it then runs
    // from x 566.4 to 1046.4.
    const float w = static_cast<float>(banner->size().width) * scale;
    const float h = static_cast<float>(banner->size().height) * scale;
    const float top = banner->position() == vg::AdPosition::Top ? 0 : height - h;
    const ImVec2 a(width * kBannerCentre - w * 0.5f, top), b(width * kBannerCentre + w * 0.5f, top + h);
    list.AddRectFilled(a, b, IM_COL32(245, 245, 235, 255));
    list.AddRect(a, b, IM_COL32(90, 90, 90, 255));
    // The network's tag, as every banner carries one.
    list.AddRectFilled(a, ImVec2(a.x + 60 * scale, a.y + 16 * scale), IM_COL32(250, 200, 40, 255));
    centredText(list, fonts, 12 * scale, ImVec2(a.x + 30 * scale, a.y + 8 * scale), IM_COL32(40, 40, 40, 255), "Anúncio");
    // Moved right and down from the middle, away from the tag in the upper left corner.
    centredText(list, fonts, 17 * scale, ImVec2((a.x + b.x) * 0.5f + 20 * scale, (a.y + b.y) * 0.5f + 4 * scale), IM_COL32(30, 60, 120, 255),
                "Seguro Auto Viagora - cote já!");
  }
}

// Must run inside an ImGui frame. Each push here needs its pop before the end, or the style and
// font would leak into the window's other panels.
void drawFullScreen(vg::AdService& ads, const WidgetFonts& fonts, float width, float height, float scale) {
  const vg::FullScreenAd* ad = ads.onScreen();
  if (!ad) return;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(width, height));
  ImGui::SetNextWindowBgAlpha(1);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // The text after ### is the window's identity and stays the same for every advert.
  ImGui::Begin("###anuncio", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus);
  // The draw list uses screen positions and SetCursorPos window positions; they agree here because
  // the window starts at (0, 0).
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(width, height), IM_COL32(20, 40, 90, 255), IM_COL32(20, 40, 90, 255),
                               IM_COL32(70, 20, 80, 255), IM_COL32(70, 20, 80, 255));
  const bool rewarded = ad->format() == vg::AdFormat::Rewarded;
  centredText(list, fonts, 22 * scale, ImVec2(width * 0.5f, height * 0.22f), IM_COL32(250, 200, 40, 255),
              rewarded ? "ANÚNCIO PREMIADO" : "ANÚNCIO");
  centredText(list, fonts, 48 * scale, ImVec2(width * 0.5f, height * 0.42f), IM_COL32(255, 255, 255, 255),
              "Seguro Auto Viagora");
  centredText(list, fonts, 24 * scale, ImVec2(width * 0.5f, height * 0.52f), IM_COL32(220, 220, 240, 255),
              "Seu carro protegido em toda a cidade.");
  // Rounded up, so 4.2 seconds left shows as 5 and 0 appears only when the time is up.
  const int left = static_cast<int>(std::ceil(ads.secondsLeft()));
  centredText(list, fonts, 20 * scale, ImVec2(width * 0.5f, height * 0.85f), IM_COL32(230, 230, 230, 255),
              rewarded ? "Recompensa em " + std::to_string(left) + " s" : "Fecha em " + std::to_string(left) + " s");

  ImFont& font = fonts.forSize(20 * scale);
  ImGui::PushFont(&font);
  // Buttons take the current font's size, unlike centredText, which passes its own. With a 24
  // pixel font at scale 1.5 the wanted size is 30, so the factor is 1.25.
  ImGui::SetWindowFontScale(scale * 20 / font.FontSize);
  const ImVec2 more(260 * scale, 56 * scale);
  ImGui::SetCursorPos(ImVec2((width - more.x) * 0.5f, height * 0.62f));
  // Either button may change what the service has on screen, so ad is not read from here on.
  if (ImGui::Button("SAIBA MAIS", more)) ads.clickOnScreen();
  const ImVec2 close(150 * scale, 44 * scale);
  ImGui::SetCursorPos(ImVec2(width - close.x - 20 * scale, 20 * scale));
  // The press is passed on whatever the countdown says; this code makes no check of the time left.
  if (ImGui::Button("FECHAR  X", close)) ads.closeOnScreen();
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
  ImGui::End();
  ImGui::PopStyleVar(2);
}

}  // namespace

// Only the height sets the scale, so a wider window gives the adverts more room, not more size.
void drawAdverts(vg::AdService& ads, const WidgetFonts& fonts, float width, float height) {
  const float scale = height / vg::kReferenceHeight;
  drawBanners(ads, fonts, width, height, scale);
  drawFullScreen(ads, fonts, width, height, scale);
}

}  // namespace app
