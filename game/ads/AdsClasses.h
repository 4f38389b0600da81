#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The advert placements, their manager and the prize wheel.
void registerAdsClasses(vg::ClassRegistry& registry);
}  // namespace game
