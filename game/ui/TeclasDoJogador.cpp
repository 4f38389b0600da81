/*
 * Keeps one key per action in keys_ and rebuilds the keyboard bindings and the page's texts from
 * it in apply. awake fills keys_ from the store; MudarTecla starts a wait, held in waiting_, and
 * update ends it with the next key. Since the wait unbinds the whole keyboard, whatever ends it
 * must call apply to make the keys work again.
 */
#include "game/ui/TeclasDoJogador.h"

#include <algorithm>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/Reflection.h"
#include "game/platform/Store.h"
#include "game/platform/ui/BindClick.h"

namespace game {

namespace {

constexpr const char* kTitle = "TECLAS";

std::string storeKey(const TeclasDoJogador::Action& a) { return std::string("Tecla") + a.name; }

// A key's name as the page shows it: "J", "ESC", "ESPAÇO".
std::string shown(vg::Key k) {
  std::string name = vg::keyName(k);
  // Only a to z are raised; other characters stay as they are. The two names compared below are
  // therefore in capitals.
  for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (name == "ESCAPE") return "ESC";
  if (name == "SPACE") return "ESPAÇO";
  return name;
}

}  // namespace

void TeclasDoJogador::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Teclas, Mudar);
  v.field("Aviso", Aviso, vg::Optional);
  v.field("Padrao", Padrao, vg::Optional);
  VG_FIELDS(v, Resumo, ResumoAcoes, normal, conflito);
}

void TeclasDoJogador::operations(vg::Operations<TeclasDoJogador>& ops) {
  ops("MudarTecla", &TeclasDoJogador::MudarTecla);
  ops("RestaurarPadrao", &TeclasDoJogador::RestaurarPadrao);
}

void TeclasDoJogador::awake() {
  for (int i = 0; i < kActionCount; ++i) {
    const Action& a = kActions[i];
    // The action's own key goes in first, so a fixed action, an absent entry or an unusable name
    // leaves a valid key. A saved Escape is refused too, as that key belongs to Pausa.
    keys_[i] = a.gameKey;
    if (!a.rebindable || !store().hasKey(storeKey(a))) continue;
    const std::string saved = store().getString(storeKey(a));
    if (const std::optional<vg::Key> k = vg::keyFromName(saved); k && *k != vg::Key::Escape) keys_[i] = *k;
    else log().error("TeclasDoJogador: the saved key \"" + saved + "\" of " + a.name + " is no key: its own key " + shown(a.gameKey) + " is used");
  }
  apply();
}

void TeclasDoJogador::start() {
  for (const std::string& name : ResumoAcoes)
    if (std::none_of(std::begin(kActions), std::end(kActions), [&](const Action& a) { return name == a.name; }))
      log().error("TeclasDoJogador: no action named \"" + name + "\" for a line of the controls page");
  // Mudar has no entry for a fixed action, so button counts apart from i. The lambda copies i
  // because the click comes after the loop has ended.
  int button = 0;
  for (int i = 0; i < kActionCount; ++i) {
    if (!kActions[i].rebindable) continue;
    if (static_cast<std::size_t>(button) < Mudar.size())
      vg::bindClick(Mudar[static_cast<std::size_t>(button)], *this, [i](TeclasDoJogador& t) { t.MudarTecla(i); });
    ++button;
  }
  vg::bindClick(Padrao, *this, &TeclasDoJogador::RestaurarPadrao);
}

void TeclasDoJogador::MudarTecla(int i) {
  if (i < 0 || i >= kActionCount || !kActions[i].rebindable) {
    log().error("TeclasDoJogador: no action " + std::to_string(i) + " takes another key");
    return;
  }
  // Calling this again during a wait only changes which action gets the next key.
  waiting_ = i;
  // The key pressed next is the new key, not a game key: nothing works until then (Esc,
  // which gives up, does not close the pause either).
  for (int k = 0; k < static_cast<int>(vg::Key::Count); ++k) input().bindKeyboard(static_cast<vg::Key>(k), std::nullopt);
  if (vg::Text* t = Aviso.get()) t->text = std::string("APERTE A NOVA TECLA: ") + kActions[i].label;
}

void TeclasDoJogador::update() {
  if (!waiting_) return;
  // The page closed while it waited (the pause went on): it waits no more.
  if (const vg::Text* t = Aviso.get(); t && !t->gameObject().activeInHierarchy()) {
    waiting_.reset();
    apply();
    return;
  }
  const std::optional<vg::Key> k = input().keyboardKeyDown();
  if (!k) return;
  // Copied out before the reset, which empties waiting_.
  const int action = *waiting_;
  waiting_.reset();
  if (*k != vg::Key::Escape) bind(action, *k);  // Esc gives up and keeps the key
  apply();
}

// Changes keys_ and the store only; the caller runs apply afterwards, so RestaurarPadrao rebuilds
// the bindings once for all its actions.
void TeclasDoJogador::bind(int action, vg::Key key) {
  keys_[action] = key;
  store().setString(storeKey(kActions[action]), vg::keyName(key));
}

void TeclasDoJogador::RestaurarPadrao() {
  // Ends a wait in progress, so the next key pressed is not taken as a new binding.
  waiting_.reset();
  for (int i = 0; i < kActionCount; ++i) bind(i, kActions[i].gameKey);
  apply();
}

// Compares with every other action, fixed ones included, so both sides of a shared key report it.
bool TeclasDoJogador::inConflict(int action) const {
  for (int j = 0; j < kActionCount; ++j)
    if (j != action && keys_[j] == keys_[action]) return true;
  return false;
}

void TeclasDoJogador::apply() {
  vg::Input& in = input();
  // All the old keys are released before any new one is bound. If Buzina and Farol swap H and L,
  // releasing inside the binding loop could undo a binding just made.
  in.resetKeyboard();
  // A moved action's own key works it no more; then each key works its action, the one
  // higher in the list where two share it.
  for (int i = 0; i < kActionCount; ++i)
    if (keys_[i] != kActions[i].gameKey) in.bindKeyboard(kActions[i].gameKey, std::nullopt);
  // Runs backwards so that the earlier action binds last and wins: with Buzina and Farol both on
  // L, L first gets Farol, then Buzina replaces it.
  for (int i = kActionCount - 1; i >= 0; --i) in.bindKeyboard(keys_[i], kActions[i].gameKey);
  for (int i = 0; i < kActionCount && static_cast<std::size_t>(i) < Teclas.size(); ++i)
    if (vg::Text* t = Teclas[static_cast<std::size_t>(i)].get()) {
      t->text = shown(keys_[i]) + (inConflict(i) ? "  (CONFLITO)" : "");
      t->color = inConflict(i) ? conflito : normal;
    }
  // A line and its action name are paired by position, up to the end of the shorter list.
  for (std::size_t r = 0; r < Resumo.size() && r < ResumoAcoes.size(); ++r)
    for (int i = 0; i < kActionCount; ++i)
      if (vg::Text* t = Resumo[r].get(); t && ResumoAcoes[r] == kActions[i].name)
        t->text = shown(keys_[i]) + ": " + kActions[i].label;
  if (vg::Text* t = Aviso.get()) t->text = kTitle;
}

}  // namespace game
