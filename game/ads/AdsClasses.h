#pragma once
namespace vg {
class ClassRegistry;
}
namespace game {
// The advert manager.
void registerAdsClasses(vg::ClassRegistry& registry);
}  // namespace game
