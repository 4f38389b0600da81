/*
 * Answers a pending gallery pick with a file clicked in an ImGui list. The first draw of a pick
 * reads the folder into files_ and later draws show that same list, so files added meanwhile do
 * not appear in it. A draw with no pick pending clears open_, which is what makes the next pick
 * read the folder again.
 */
#include "app/window/GalleryChooser.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace app {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::filesystem::path GalleryChooser::defaultFolder() {
  // A variable set to nothing counts as unset. Its folder is taken without a check, unlike
  // ~/Pictures, which must exist.
  for (const char* variable : {"VIAGORA_PICTURES", "XDG_PICTURES_DIR"})
    if (const char* v = std::getenv(variable); v && *v) return v;
  if (const char* home = std::getenv("HOME"); home && *home) {
    std::error_code error;
    const std::filesystem::path pictures = std::filesystem::path(home) / "Pictures";
    if (std::filesystem::is_directory(pictures, error)) return pictures;
  }
  return ".";
}

std::vector<std::filesystem::path> GalleryChooser::pictures(const std::filesystem::path& folder,
                                                            const std::string& extension) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  const std::string wanted = lower(extension);
  // increment with an error code ends the walk where ++ would throw; what was found before the
  // failure is kept.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    // extension() keeps the dot, so the wanted text needs one too: "A.PNG" compares as ".png".
    if (wanted.empty() || lower(it->path().extension().string()) == wanted) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void GalleryChooser::draw(vg::GalleryPicker& picker) {
  if (!picker.pending()) {
    open_ = false;
    return;
  }
  if (!open_) {
    files_ = pictures(folder_, vg::GalleryPicker::extensionFor(picker.request().mimeType));
    open_ = true;
  }
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(size.x * 0.5f, size.y * 0.5f), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(420, 320), ImGuiCond_Appearing);
  // ImGui takes the window's identity from ### onwards, so a different title still means the same
  // window.
  ImGui::Begin((picker.request().title + "###galeria").c_str(), nullptr, ImGuiWindowFlags_NoCollapse);
  ImGui::TextDisabled("%s", folder_.string().c_str());
  if (files_.empty()) ImGui::Text("Nenhuma imagem nesta pasta");
  ImGui::BeginChild("arquivos", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
  std::optional<std::string> chosen;
  for (const std::filesystem::path& file : files_)
    if (ImGui::Selectable(file.filename().string().c_str())) chosen = file.string();
  ImGui::EndChild();
  const bool cancel = ImGui::Button("Cancelar");
  ImGui::End();
  // Answered after the window is closed: the answer may load a picture and change the game.
  if (chosen) picker.answer(chosen);
  else if (cancel) picker.answer(std::nullopt);
}

}  // namespace app
