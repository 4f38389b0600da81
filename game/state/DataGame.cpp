/*
 * Builds two tables over the statics and moves values through them. statics() lists them by name
 * for lookup, reflection and reset, while keyTable() lists the persisted ones by store key, and
 * start copies along it in one direction or the other. Both tables hold pointers rather than
 * values, so they are built once and stay right as the values change.
 */
#include "game/state/DataGame.h"

#include "game/platform/GameObject.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"

namespace game {
namespace {

// Puts the number between the base and the two endings: "Roda", 2, "Float", "SAVEIRO" gives
// "Roda2FloatSAVEIRO".
std::string numbered(const char* base, int n, const char* infix, const char* suffix) {
  return std::string(base) + std::to_string(n) + infix + suffix;
}

}  // namespace

const std::vector<DataGame::Static>& DataGame::statics() {
  // Built on the first call and shared from then on; the pointers in it stay valid because the
  // statics live as long as the program.
  static const std::vector<Static> table = [] {
    std::vector<Static> t;
    t.push_back({"SuspensionRear", &SuspensionRear});
    t.push_back({"SuspensionFront", &SuspensionFront});
    t.push_back({"Result", &Result});
    for (int f = 0; f < kFamilies; ++f) t.push_back({std::string("RodasIndex") + kFamilySuffix[f], &RodasIndex[f]});
    for (int f = 0; f < kFamilies; ++f) t.push_back({std::string("SonsIndex") + kFamilySuffix[f], &SonsIndex[f]});
    t.push_back({"IndexCaixas", &IndexCaixas});
    t.push_back({"SelectionIndexCar", &SelectionIndexCar});
    for (int n = 1; n <= kCars; ++n) t.push_back({numbered("Carro", n, "", ""), &Carro[n - 1]});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kWheels; ++n) t.push_back({numbered("Roda", n, "", kFamilySuffix[f]), &Roda[f][n - 1]});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kSounds; ++n) t.push_back({numbered("Som", n, "", kFamilySuffix[f]), &Som[f][n - 1]});
    for (int n = 1; n <= kHairColours; ++n) t.push_back({numbered("Cabelo", n, "", ""), &Cabelo[n - 1]});
    for (int n = 1; n <= kCars; ++n) t.push_back({numbered("Carro", n, "Float", ""), &CarroFloat[n - 1]});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kWheels; ++n)
        t.push_back({numbered("Roda", n, "Float", kFamilySuffix[f]), &RodaFloat[f][n - 1]});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kSounds; ++n)
        t.push_back({numbered("Som", n, "Float", kFamilySuffix[f]), &SomFloat[f][n - 1]});
    for (int n = 1; n <= kHairColours; ++n) t.push_back({numbered("Cabelo", n, "Float", ""), &CabeloFloat[n - 1]});
    const std::pair<const char*, bool*> suspensionFlags[] = {
        {"Fixa", &Fixa},         {"Media", &Media},         {"Baixa", &Baixa},         {"Original", &Original},
        {"UsarFixa", &UsarFixa}, {"UsarMedia", &UsarMedia}, {"UsarBaixa", &UsarBaixa}, {"UsarOriginal", &UsarOriginal}};
    for (auto [name, flag] : suspensionFlags) t.push_back({name, flag});
    const std::pair<const char*, float*> suspensionValues[] = {
        {"FixaFloat", &FixaFloat},         {"MediaFloat", &MediaFloat},         {"BaixaFloat", &BaixaFloat},
        {"OriginalFloat", &OriginalFloat}, {"UsarFixaFloat", &UsarFixaFloat},   {"UsarMediaFloat", &UsarMediaFloat},
        {"UsarBaixaFloat", &UsarBaixaFloat}, {"UsarOriginalFloat", &UsarOriginalFloat}};
    for (auto [name, value] : suspensionValues) t.push_back({name, value});
    return t;
  }();
  return table;
}

const DataGame::Static* DataGame::findStatic(std::string_view name) {
  // A linear search by exact name. The result points into the shared table, so a caller may keep
  // it; an unknown name gives null.
  for (const Static& s : statics())
    if (s.name == name) return &s;
  return nullptr;
}

void DataGame::listStatics(std::vector<vg::NamedValue>& out) {
  for (const Static& s : statics()) {
    // Each entry is a getter and a setter over double, plus a flag for integral types, which bool
    // counts as. The lambdas copy the pointer, so they do not depend on the table row.
    out.push_back({s.name, [ref = s.ref] { return std::visit([](auto* p) { return static_cast<double>(*p); }, ref); },
                   [ref = s.ref](double v) {
                     // The cast goes back to the static's own type: 2.7 written to an int leaves
                     // 2, and a bool becomes true for a value other than zero.
                     std::visit([v](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(v); }, ref);
                   },
                   std::visit([](auto* p) { return std::is_integral_v<std::remove_reference_t<decltype(*p)>>; }, s.ref)});
  }
}

const std::vector<DataGame::KeyRow>& DataGame::keyTable() {
  // The order of this table is the order in which the keys are processed.
  static const std::vector<KeyRow> table = [] {
    std::vector<KeyRow> t;
    // A stored entry fills both statics with the same value. Without one, each is written in turn,
    // so the store ends up with SuspensionFront.
    t.push_back({"Suspension", {&SuspensionRear, &SuspensionFront}});  // one entry, both statics
    t.push_back({"WheelTransform", {&RodasIndex[0]}});
    t.push_back({"SomObject", {&IndexCaixas}});
    t.push_back({"Dinheiro", {&Result}});
    // The key has no "Float" in it although the target is the float: "Carro3" fills CarroFloat[2],
    // not the bool Carro[2]. The bool statics have no row in this table.
    for (int n = 1; n <= kCars; ++n) t.push_back({numbered("Carro", n, "", ""), {&CarroFloat[n - 1]}});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kWheels; ++n) t.push_back({numbered("Roda", n, "", kFamilySuffix[f]), {&RodaFloat[f][n - 1]}});
    for (int f = 0; f < kFamilies; ++f)
      for (int n = 1; n <= kSounds; ++n) t.push_back({numbered("Som", n, "", kFamilySuffix[f]), {&SomFloat[f][n - 1]}});
    for (int n = 1; n <= kHairColours; ++n) t.push_back({numbered("Cabelo", n, "", ""), {&CabeloFloat[n - 1]}});
    t.push_back({"SuspFixa", {&FixaFloat}});
    t.push_back({"SuspMedia", {&MediaFloat}});
    t.push_back({"SuspBaixa", {&BaixaFloat}});
    t.push_back({"SuspOriginal", {&OriginalFloat}});
    t.push_back({"UsarFixa", {&UsarFixaFloat}});
    t.push_back({"UsarBaixa", {&UsarBaixaFloat}});
    t.push_back({"UsarMedia", {&UsarMediaFloat}});
    t.push_back({"UsarOriginal", {&UsarOriginalFloat}});
    return t;
  }();
  return table;
}

void DataGame::resetStatics() {
  // Sets numbers to 0 and flags to false through the typed pointer; the store is not touched.
  for (const Static& s : statics()) std::visit([](auto* p) { *p = {}; }, s.ref);
}

void DataGame::awake() {
  // One holder lives across scene loads: a scene that brings a second one loses the first
  // one found, whichever it is.
  Datas.clear();
  for (vg::GameObject* o : world().findAllWithTag("DATA")) Datas.emplace_back(o);
  // Destroying a holder loses none of the shared values, since they are statics of the class and
  // not fields of the object.
  if (Datas.size() > 1) world().destroy(*Datas.front());
  world().keepAcrossLoads(gameObject());
}

void DataGame::start() {
  vg::KeyValueStore& s = store();
  for (const KeyRow& row : keyTable()) {
    // Asked once per row, before the targets: seeding the first target creates the entry, and
    // asking again would make the second one read it instead of writing its own value.
    const bool present = s.hasKey(row.key);
    for (const StaticRef& target : row.targets) {
      // The target's type picks the store's type. get_if gives a pointer to the stored pointer,
      // hence the double dereference. A bool target would match neither branch, so a row needs
      // float or int targets.
      if (float* const* f = std::get_if<float*>(&target)) {
        if (present) **f = s.getFloat(row.key);
        else s.setFloat(row.key, **f);
      } else if (int* const* i = std::get_if<int*>(&target)) {
        if (present) **i = s.getInt(row.key);
        else s.setInt(row.key, **i);
      }
    }
  }
}

}  // namespace game
