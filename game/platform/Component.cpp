/*
 * Gives a component its way to the engine: the accessors go through the owner to its world and
 * that world's services, and timed work goes to the world's scheduler with the owner's lifeline
 * and the component itself. The owner is null until GameObject::attach sets it, so neither
 * accessors nor timers can be used in a constructor.
 */
#include "game/platform/Component.h"

#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"

namespace vg {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
Services& Component::services() const { return owner_->world().services(); }
const Time& Component::time() const { return services().time; }
Input& Component::input() const { return services().input; }
Log& Component::log() const { return *services().log; }
KeyValueStore& Component::store() const { return *services().store; }
const Culture& Component::culture() const { return services().culture; }
Random& Component::random() const { return services().random; }
Network& Component::network() const { return services().network; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

// Setting the value it already has tells the world nothing; before attachment only the flag
// changes, as there is no world to tell.
void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) {
    owner_->world().stateChanged();
    owner_->world().componentEnabledChanged(*this);
  }
}

void Component::startSequence(Sequence sequence) {
  world().scheduler().start(std::move(sequence), owner_->lifeline(), this);
}

void Component::startSequence(std::string_view name) {
  // An unknown name is logged and nothing is started, so a misspelt one shows only in the log.
  if (const Operation* op = classInfo().findOperation(name)) {
    op->call(*this, Value{});
  } else {
    log().error(std::string("no sequence named \"") + std::string(name) + "\" on " + classInfo().name);
  }
}

void Component::invoke(std::function<void()> call, float delay) {
  world().scheduler().call(std::move(call), delay, -1, owner_->lifeline(), this);
}

void Component::invokeRepeating(std::function<void()> call, float delay, float interval) {
  world().scheduler().call(std::move(call), delay, interval, owner_->lifeline(), this);
}

// Passes the same component pointer that invoke and invokeRepeating gave the scheduler.
void Component::cancelInvokes() { world().scheduler().cancelCalls(this); }

}  // namespace vg
