#pragma once
// What a bus line puts back when it begins: each stop, walker and trigger of the line knows
// how it stood before the bus came (collider on, figures hidden, walker at its first place),
// so a line run a second time plays as the first did. SistemaDeOnibus calls it on every
// component under the line's objects.
namespace game {

class ParteDaLinha {
 public:
  virtual ~ParteDaLinha() = default;
  virtual void rearmar() = 0;
};

}  // namespace game
