/*
 * Draws two ImGui panels that are rebuilt from the store and the log on each call. Each draws its
 * filter controls first, then gathers the keys or line indices that pass, then draws them, so a
 * filter edit shows in the same frame. The caller owns the filter state, and the gathering
 * functions use no ImGui. Edits to the store's values go straight back to it.
 */
#include "app/window/StoreAndLogPanels.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <variant>

namespace app {

namespace {

ImVec4 levelColour(vg::LogLevel level) {
  switch (level) {
    case vg::LogLevel::Warning: return ImVec4(1.0f, 0.8f, 0.3f, 1);
    case vg::LogLevel::Error: return ImVec4(1.0f, 0.4f, 0.4f, 1);
    default: return ImVec4(0.85f, 0.85f, 0.85f, 1);
  }
}

bool levelShown(vg::LogLevel level, const LogFilter& f) {
  switch (level) {
    case vg::LogLevel::Warning: return f.warnings;
    case vg::LogLevel::Error: return f.errors;
    default: return f.info;
  }
}

// One entry's value, edited in place; an edit is written to the store as the game would.
void editEntry(vg::KeyValueStore& store, const std::string& key, vg::StoreValue value) {
  // Every editor below has the label ##v, so the key on the ID stack is what keeps the rows'
  // inputs apart.
  ImGui::PushID(key.c_str());
  ImGui::SetNextItemWidth(-1);
  // The widgets edit the local copy, and the setter matching the held type runs only when ImGui
  // reports a change, so an entry keeps its type.
  if (int* i = std::get_if<int>(&value)) {
    if (ImGui::InputInt("##v", i, 0)) store.setInt(key, *i);
  } else if (float* f = std::get_if<float>(&value)) {
    if (ImGui::InputFloat("##v", f, 0, 0, "%.3f")) store.setFloat(key, *f);
  } else if (std::string* s = std::get_if<std::string>(&value)) {
    if (ImGui::InputText("##v", s)) store.setString(key, *s);
  }
  ImGui::PopID();
}

const char* typeName(const vg::StoreValue& v) {
  if (std::holds_alternative<int>(v)) return "int";
  if (std::holds_alternative<float>(v)) return "float";
  return "string";
}

}  // namespace

std::vector<std::size_t> shownLogLines(const vg::Log& log, const LogFilter& filter) {
  std::vector<std::size_t> out;
  const auto& lines = log.lines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (levelShown(lines[i].level, filter) && (filter.text.empty() || lines[i].text.find(filter.text) != std::string::npos))
      out.push_back(i);
  return out;
}

std::vector<std::string> shownStoreKeys(const vg::KeyValueStore& store, const std::string& filter) {
  std::vector<std::string> out;
  for (std::string& key : store.keys())
    if (filter.empty() || key.find(filter) != std::string::npos) out.push_back(std::move(key));
  return out;
}

void drawStorePanel(vg::KeyValueStore& store, std::string& filter) {
  ImGui::SetNextItemWidth(200);
  ImGui::InputTextWithHint("##filter", "key contains", &filter);
  ImGui::SameLine();
  ImGui::TextDisabled("%zu entries, %zu not yet written", store.size(), store.pendingChanges());
  // The keys are gathered before the rows, so an edit in a row does not touch the list being
  // walked.
  const std::vector<std::string> keys = shownStoreKeys(store, filter);
  if (!ImGui::BeginTable("store", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY | ImGuiTableFlags_BordersInnerV))
    return;
  ImGui::TableSetupColumn("key");
  ImGui::TableSetupColumn("type", ImGuiTableColumnFlags_WidthFixed, 50);
  ImGui::TableSetupColumn("value");
  ImGui::TableSetupScrollFreeze(0, 1);
  ImGui::TableHeadersRow();
  for (const std::string& key : keys) {
    const auto value = store.get(key);
    if (!value) continue;
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(key.c_str());
    ImGui::TableNextColumn();
    ImGui::TextDisabled("%s", typeName(*value));
    ImGui::TableNextColumn();
    editEntry(store, key, *value);
  }
  // Reached only when BeginTable returned true, as ImGui requires.
  ImGui::EndTable();
}

void drawLogPanel(const vg::Log& log, LogFilter& filter) {
  ImGui::SetNextItemWidth(160);
  ImGui::InputTextWithHint("##filter", "line contains", &filter.text);
  ImGui::SameLine();
  ImGui::Checkbox("info", &filter.info);
  ImGui::SameLine();
  ImGui::Checkbox("warnings", &filter.warnings);
  ImGui::SameLine();
  ImGui::Checkbox("errors", &filter.errors);
  const std::vector<std::size_t> shown = shownLogLines(log, filter);
  ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
  // Stuck to the newest line unless the reader has scrolled up.
  const bool atEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(shown.size()));
  while (clipper.Step())
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const vg::Log::Line& line = log.lines()[shown[static_cast<std::size_t>(i)]];
      ImGui::TextColored(levelColour(line.level), "%6d  %s", line.frame, line.text.c_str());
    }
  // Done after the rows, so the cursor is below the last line, and 1.0 puts that spot at the
  // bottom of the view.
  if (atEnd) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace app
