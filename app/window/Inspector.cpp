/*
 * Draws the object tree and the selected object's fields, editing live values as they are drawn. A
 * click in the tree or on a reference sets the selection, which decides what drawObject shows.
 * There each component hands its fields to a FieldEditor, whose overloads pick a control by type
 * and write plain values straight into the member, while the active flag, transform and enabled
 * flag go through setters. ImGui's Begin/End, Push/Pop and TreeNode/TreePop calls must stay paired
 * on every path.
 */
#include "app/window/Inspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "game/platform/Event.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace app {
namespace {

const ImVec4 kDimmed(0.55f, 0.55f, 0.55f, 1);

std::string pathOf(const vg::GameObject* o) { return o ? o->path() : std::string("(none)"); }

// One ImGui control per field, editing the component's own member.
class FieldEditor final : public vg::FieldVisitor {
 public:
  explicit FieldEditor(Inspector& inspector) : inspector_(inspector) {}

  void field(const char* name, bool& v) override { ImGui::Checkbox(name, &v); }
  void field(const char* name, int& v) override { ImGui::DragInt(name, &v); }
  void field(const char* name, float& v) override { ImGui::DragFloat(name, &v, 0.1f); }
  void field(const char* name, std::string& v) override { ImGui::InputText(name, &v); }
  // One of a fixed set of names: a combo offering only those.
  void field(const char* name, std::string& v, vg::Choices allowed) override {
    // EndCombo belongs only to a combo that opened. A value outside the allowed names is still
    // shown, and stays until one is picked.
    if (!ImGui::BeginCombo(name, v.c_str())) return;
    for (const char* choice : allowed)
      if (ImGui::Selectable(choice, v == choice)) v = choice;
    ImGui::EndCombo();
  }
  // ImGui reads two, three or four floats on from the address given, so these types must keep
  // their floats side by side in order.
  void field(const char* name, vg::Vec2& v) override { ImGui::DragFloat2(name, &v.x, 0.5f); }
  void field(const char* name, vg::Vec3& v) override { ImGui::DragFloat3(name, &v.x, 0.1f); }
  void field(const char* name, vg::Color& v) override { ImGui::ColorEdit4(name, &v.r); }
  void field(const char* name, std::vector<float>& v) override { list(name, v, [](float& x) { ImGui::DragFloat("##v", &x, 0.1f); }); }
  void field(const char* name, std::vector<int>& v) override { list(name, v, [](int& x) { ImGui::DragInt("##v", &x); }); }
  void field(const char* name, std::vector<std::string>& v) override {
    list(name, v, [](std::string& x) { ImGui::InputText("##v", &x); });
  }
  void field(const char* name, std::vector<vg::Vec3>& v) override {
    list(name, v, [](vg::Vec3& x) { ImGui::DragFloat3("##v", &x.x, 0.1f); });
  }
  void field(const char* name, vg::ObjectRef& v, vg::Need) override { reference(name, v.get(), nullptr); }
  void field(const char* name, std::vector<vg::ObjectRef>& v) override {
    list(name, v, [this](vg::ObjectRef& r) { reference("##v", r.get(), nullptr); });
  }
  void field(const char* name, vg::ComponentRefBase& v, vg::Need) override {
    vg::Component* c = v.getBase();
    reference(name, c ? &c->gameObject() : nullptr, v.targetClassName());
  }
  void field(const char* name, vg::ComponentRefArrayBase& v) override {
    if (!ImGui::TreeNode(name, "%s [%zu]", name, v.size())) return;
    for (std::size_t i = 0; i < v.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      vg::Component* c = v.at(i).getBase();
      reference("##v", c ? &c->gameObject() : nullptr, v.targetClassName());
      ImGui::PopID();
    }
    ImGui::TreePop();
  }
  void field(const char* name, vg::RecordListBase& v) override {
    if (!ImGui::TreeNode(name, "%s [%zu]", name, v.size())) return;
    for (std::size_t i = 0; i < v.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::TreeNode("record", "%zu", i)) {
        // The record's fields come back through this same editor, so a record may hold lists or
        // references of its own.
        v.visit(i, *this);
        ImGui::TreePop();
      }
      ImGui::PopID();
    }
    ImGui::TreePop();
  }
  void field(const char* name, vg::Event& e) override {
    if (!ImGui::TreeNode(name, "%s (%zu listeners)", name, e.listenerCount())) return;
    for (const auto& b : e.sceneBindings()) {
      // A binding names a component's operation or an object's; with neither set it shows "?".
      const char* op = b.operation ? b.operation->name.c_str() : b.objectOperation ? b.objectOperation->name.c_str() : "?";
      ImGui::BulletText("%s.%s on %s", b.className.c_str(), op, pathOf(b.target.get()).c_str());
    }
    // The listener count includes the scene's bindings: 5 listeners with 2 bindings leave 3. It
    // must not be the smaller of the two, as the subtraction is unsigned.
    const std::size_t inCode = e.listenerCount() - e.sceneBindings().size();
    if (inCode > 0) ImGui::TextDisabled("and %zu added in code", inCode);
    ImGui::TreePop();
  }

 private:
  // Elements are edited in place; the list's length never changes here. edit draws with the hidden
  // label ##v, which the pushed index makes unique.
  template <class T, class Edit>
  void list(const char* name, std::vector<T>& v, Edit edit) {
    if (!ImGui::TreeNode(name, "%s [%zu]", name, v.size())) return;
    for (std::size_t i = 0; i < v.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      ImGui::Text("%zu", i);
      ImGui::SameLine();
      edit(v[i]);
      ImGui::PopID();
    }
    ImGui::TreePop();
  }
  // A reference shows where it points; clicking it selects that object.
  void reference(const char* name, vg::GameObject* target, const char* className) {
    const std::string shown = pathOf(target) + (className && target ? "  (" + std::string(className) + ")" : "");
    // Two fields may point at the same object and so have the same button text; the field's name
    // tells them apart.
    ImGui::PushID(name);
    if (target) {
      if (ImGui::SmallButton(shown.c_str())) inspector_.select(target);
    } else {
      ImGui::TextDisabled("%s", shown.c_str());
    }
    ImGui::PopID();
    // List elements pass ##v, which has no visible name to print.
    if (name[0] != '#') {
      ImGui::SameLine();
      ImGui::TextUnformatted(name);
    }
  }

  Inspector& inspector_;
};

}  // namespace

void Inspector::draw(vg::World& world, vg::KeyValueStore& store, const vg::Log& log, bool* open) {
  ImGui::SetNextWindowSize(ImVec2(460, 520), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowPos(ImVec2(20, 80), ImGuiCond_FirstUseEver);
  // End is due even when Begin returns false, unlike for the tabs below. With no settings saved,
  // the first-use size and place apply again on each run.
  if (!ImGui::Begin("Inspector", open, ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::End();
    return;
  }
  if (ImGui::BeginTabBar("pages")) {
    if (ImGui::BeginTabItem("Objects")) {
      ImGui::BeginChild("tree", ImVec2(0, 200), true);
      for (vg::GameObject* root : world.roots()) drawTree(*root);
      ImGui::EndChild();
      // Read after the tree is drawn, so a click there shows its object in the same frame.
      if (vg::GameObject* o = selected()) drawObject(*o);
      else ImGui::TextDisabled("Choose an object above, or click one on the map.");
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Store")) {
      drawStorePanel(store, storeFilter_);
      ImGui::EndTabItem();
    }
    if (ImGui::BeginTabItem("Log")) {
      drawLogPanel(log, logFilter_);
      ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
  }
  ImGui::End();
}

void Inspector::drawTree(vg::GameObject& o) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (o.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (&o == selected()) flags |= ImGuiTreeNodeFlags_Selected;
  if (!o.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kDimmed);
  // The object's address is the node's ID, so siblings of the same name open separately.
  const bool opened = ImGui::TreeNodeEx(&o, flags, "%s", o.name().c_str());
  if (!o.activeInHierarchy()) ImGui::PopStyleColor();
  // Asks about the node just drawn, so it must come before any other item, and before the early
  // return so that closed nodes can be chosen too.
  if (ImGui::IsItemClicked()) select(&o);
  if (!opened) return;
  // Copied: a child may be re-parented while the tree is drawn.
  const auto children = o.children();
  for (vg::GameObject* c : children) drawTree(*c);
  ImGui::TreePop();
}

void Inspector::drawObject(vg::GameObject& o) {
  ImGui::TextUnformatted(o.path().c_str());
  ImGui::TextDisabled("tag %s%s", o.tag().c_str(), o.keptAcrossLoads() ? ", kept across scene loads" : "");
  bool active = o.activeSelf();
  if (ImGui::Checkbox("active", &active)) o.setActive(active);
  vg::Vec3 position = o.transform().position();
  if (ImGui::DragFloat3("position", &position.x, 0.1f)) o.transform().setPosition(position);
  vg::Vec3 euler = o.transform().eulerAngles();
  if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) o.transform().setEulerAngles(euler);
  FieldEditor editor(*this);
  // The count is taken first and each component looked up by index, so one added by an edit waits
  // for the next draw. The list must not shrink during the loop.
  const std::size_t count = o.components().size();
  for (std::size_t i = 0; i < count; ++i) {
    vg::Component& c = *o.components()[i];
    // Two components of the same class would otherwise share IDs.
    ImGui::PushID(static_cast<int>(i));
    bool enabled = c.enabled();
    if (ImGui::Checkbox("##enabled", &enabled)) c.setEnabled(enabled);
    ImGui::SameLine();
    if (ImGui::CollapsingHeader(c.classInfo().name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) c.fields(editor);
    ImGui::PopID();
  }
}

}  // namespace app
