#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The deliveries: the contracts, their pay and notices, the trailer shop.
void registerDeliveriesClasses(vg::ClassRegistry& registry);
}  // namespace game
