#pragma once
// The one way code binds a button to what its owner does. The listener holds the owner by
// its lifeline, so once the owner's object is destroyed a press does nothing; the listener
// itself lives in the button's event and goes with the button.
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "game/platform/Ref.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

// Adds `handler(owner)` to the button's code listeners, after any added before it. The
// handler is a member function of the owner (`&SaveArvore::ArvoreAtiva`) or a callable
// taking the owner.
template <class T, class F>
  requires std::derived_from<T, Component> && std::invocable<F&, T&>
void bindClick(Button& button, T& owner, F handler) {
  button.onClick.addListener([self = Ref<T>(&owner), handler = std::move(handler)]() mutable {
    if (T* o = self.get()) std::invoke(handler, *o);
  });
}

// The same through a button reference; an unset one binds nothing and returns false.
template <class T, class F>
  requires std::derived_from<T, Component> && std::invocable<F&, T&>
bool bindClick(const Ref<Button>& button, T& owner, F handler) {
  if (!button) return false;
  bindClick(*button, owner, std::move(handler));
  return true;
}

}  // namespace vg
