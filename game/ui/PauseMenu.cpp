/*
 * Turns a button's row index into an engine setting, a stored number and a coloured button. The
 * handlers pass their index through checkedChoice before using it. awake runs InitializeSettings,
 * which settles the base screen size, labels the resolution buttons from it and then calls the
 * same handlers the buttons use, with the stored indexes. The quality handler also rewrites the
 * three rows that a level decides.
 */
#include "game/ui/PauseMenu.h"

#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"

namespace game {

namespace {

// The store's keys of the five rows, and the choice each has when absent.
constexpr const char* kQualityKey = "quality";
constexpr const char* kShadowKey = "shadow";
constexpr const char* kAnisotropicKey = "anisotropic";
constexpr const char* kAntialiasingKey = "antialiasing";
constexpr const char* kResolutionKey = "resolution";
// Each default must be an index its row has, because checkedChoice returns it unchecked.
// Resolution 2 is the divisor 1.5 in the initial setLArr.
constexpr int kDefaultQuality = 2, kDefaultShadow = 0, kDefaultAnisotropic = 0, kDefaultAntialiasing = 0,
              kDefaultResolution = 2;

// Searches depth first: the object itself, then each child's whole subtree in order. The first
// text found wins, and null means there is none at any depth.
vg::Text* textBelow(vg::GameObject& o) {
  if (auto* t = o.getComponent<vg::Text>()) return t;
  for (vg::GameObject* c : o.children())
    if (vg::Text* t = textBelow(*c)) return t;
  return nullptr;
}

}  // namespace

void PauseMenu::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, btns_quality, btns_shadow, btns_antialiasing, btns_anisotropic, btns_resolucao, defaultResolution, activec,
            unactive, antLArr, setLArr);
}

void PauseMenu::operations(vg::Operations<PauseMenu>& ops) {
  ops("btn_Quality", &PauseMenu::btn_Quality);
  ops("btn_Sombra", &PauseMenu::btn_Sombra);
  ops("btn_AntrostopicFilter", &PauseMenu::btn_AntrostopicFilter);
  ops("btn_Antialiasing", &PauseMenu::btn_Antialiasing);
  ops("btn_Resolucao", &PauseMenu::btn_Resolucao);
  ops("InitializeSettings", &PauseMenu::InitializeSettings);
}

void PauseMenu::awake() { InitializeSettings(); }

// Returns a when it lies in 0 to count - 1, otherwise logs it and returns fallback. With a = 5,
// count = 3 and fallback = 0 the log gives the range as 0 to 2 and the result is 0.
int PauseMenu::checkedChoice(int a, int count, int fallback, std::string_view what) {
  if (a >= 0 && a < count) return a;
  log().error("PauseMenu: no " + std::string(what) + " choice " + std::to_string(a) + " (0 to " + std::to_string(count - 1) +
              "): choice " + std::to_string(fallback) + " applied");
  return fallback;
}

void PauseMenu::InitializeSettings() {
  vg::GraphicsSettings& g = services().graphics;
  // Written only while the key is absent, so later runs divide the same recorded size. The width's
  // key alone decides; if only the height is missing, the read below falls back to the current
  // height.
  if (!store().hasKey("ResDefaultX")) {
    store().setInt("ResDefaultX", g.screenWidth);
    store().setInt("ResDefaultY", g.screenHeight);
  }
  int x = store().getInt("ResDefaultX", g.screenWidth), y = store().getInt("ResDefaultY", g.screenHeight);
  // A recorded size no screen has (written by hand, or by a broken version) means this one.
  if (x <= 0 || y <= 0) {
    log().error("PauseMenu: the recorded screen " + std::to_string(x) + " X " + std::to_string(y) +
                " is no size: the current screen is used");
    x = g.screenWidth;
    y = g.screenHeight;
  }
  // Must be set before the labels and btn_Resolucao below, since both divide it through
  // resolutionWidth and resolutionHeight.
  defaultResolution = {static_cast<float>(x), static_cast<float>(y)};
  // Stops at the shorter list, because the size functions index setLArr without a check. An empty
  // button reference is skipped and the others keep their numbers.
  for (std::size_t i = 0; i < btns_resolucao.size() && i < setLArr.size(); ++i) {
    vg::Button* b = btns_resolucao[i].get();
    if (!b) continue;
    if (vg::Text* t = textBelow(b->gameObject()))
      t->text = std::to_string(resolutionWidth(static_cast<int>(i))) + " X " + std::to_string(resolutionHeight(static_cast<int>(i)));
  }
  btn_Quality(store().getInt(kQualityKey, kDefaultQuality));
  btn_Sombra(store().getInt(kShadowKey, kDefaultShadow));
  btn_AntrostopicFilter(store().getInt(kAnisotropicKey, kDefaultAnisotropic));
  btn_Antialiasing(store().getInt(kAntialiasingKey, kDefaultAntialiasing));
  btn_Resolucao(store().getInt(kResolutionKey, kDefaultResolution));
}

// The level is set before g is read, so the values coloured and stored for the other rows are
// those the level left behind.
void PauseMenu::btn_Quality(int a) {
  vg::GraphicsSettings& g = services().graphics;
  a = checkedChoice(a, vg::kQualityLevelCount, kDefaultQuality, "quality");
  g.setQualityLevel(a);
  setBtnColor(btns_quality, a);
  store().setInt(kQualityKey, a);
  // The level has set the other three: their rows show and keep what it set.
  setBtnColor(btns_shadow, g.shadows);
  store().setInt(kShadowKey, g.shadows);
  // The row and the store hold the choice's index, not the sample count: 4 samples are kept as 2.
  const int aa = antialiasingIndex();
  setBtnColor(btns_antialiasing, aa);
  store().setInt(kAntialiasingKey, aa);
  setBtnColor(btns_anisotropic, g.anisotropic);
  store().setInt(kAnisotropicKey, g.anisotropic);
}

void PauseMenu::btn_Sombra(int a) {
  a = checkedChoice(a, 3, kDefaultShadow, "shadow");
  services().graphics.setShadows(a);
  store().setInt(kShadowKey, a);
  setBtnColor(btns_shadow, a);
}

void PauseMenu::btn_AntrostopicFilter(int a) {
  a = checkedChoice(a, 3, kDefaultAnisotropic, "anisotropic");
  services().graphics.setAnisotropic(a);
  store().setInt(kAnisotropicKey, a);
  setBtnColor(btns_anisotropic, a);
}

void PauseMenu::btn_Antialiasing(int a) {
  a = checkedChoice(a, static_cast<int>(antLArr.size()), kDefaultAntialiasing, "anti-aliasing");
  // antLArr turns the index into a sample count: choice 3 asks for 8 samples with the initial
  // list.
  if (!services().graphics.setAntiAliasing(antLArr[static_cast<std::size_t>(a)]))
    log().error("PauseMenu: " + std::to_string(antLArr[static_cast<std::size_t>(a)]) +
                " samples is no anti-aliasing (0, 2, 4 or 8): the setting is kept");
  store().setInt(kAntialiasingKey, a);
  setBtnColor(btns_antialiasing, a);
}

void PauseMenu::btn_Resolucao(int a) {
  a = checkedChoice(a, static_cast<int>(setLArr.size()), kDefaultResolution, "resolution");
  store().setInt(kResolutionKey, a);
  // The store holds the choice and the size is worked out anew here. On a recorded 1920 by 1080
  // screen, choice 2 divides by 1.5 and gives 1280 by 720.
  const int w = resolutionWidth(a), h = resolutionHeight(a);
  if (!services().graphics.setResolution(w, h, true))
    log().error("PauseMenu: the resolution " + std::to_string(w) + " X " + std::to_string(h) + " is no size: the screen is kept");
  log().debug(std::to_string(w) + " " + std::to_string(h));
  setBtnColor(btns_resolucao, a);
}

// Recolours the whole row, so the previously active button goes back to unactive without being
// remembered. Empty references and buttons with no image are passed over, but still count as
// positions.
void PauseMenu::setBtnColor(vg::RefArray<vg::Button>& btns, int active) {
  for (std::size_t i = 0; i < btns.size(); ++i)
    if (vg::Button* b = btns[i].get())
      if (auto* image = b->gameObject().getComponent<vg::Image>())
        image->color = static_cast<int>(i) == active ? activec : unactive;
}

// The reverse of the initial antLArr, written out by hand: a change to that list needs the same
// change here. Any other sample count reads as choice 0.
int PauseMenu::antialiasingIndex() const {
  switch (services().graphics.antiAliasing) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
  }
}

// i must be a valid index of setLArr. The cast drops the fraction, so 1125 / 2 = 562.5 becomes
// 562, and a divisor of zero or less gives 0 instead of being divided by.
int PauseMenu::resolutionWidth(int i) const {
  const float d = setLArr[static_cast<std::size_t>(i)];
  return d > 0 ? static_cast<int>(defaultResolution.x / d) : 0;
}

int PauseMenu::resolutionHeight(int i) const {
  const float d = setLArr[static_cast<std::size_t>(i)];
  return d > 0 ? static_cast<int>(defaultResolution.y / d) : 0;
}

}  // namespace game
