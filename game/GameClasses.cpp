#include "game/GameClasses.h"

#include "game/gps/GpsClasses.h"
#include "game/platform/PlatformClasses.h"
#include "game/platform/Reflection.h"
#include "game/state/DataGame.h"
#include "game/state/Dinheiro.h"
#include "game/state/Menu.h"
#include "game/state/SaveArvore.h"
#include "game/state/SaveObjs.h"
#include "game/state/TestSave.h"
#include "game/vehicles/VehiclesClasses.h"

namespace game {

void registerGameClasses(vg::ClassRegistry& registry) {
  vg::registerPlatformClasses(registry);
  // Save state and money.
  registry.add<DataGame>();
  registry.add<Dinheiro>();
  registry.add<Menu>();
  registry.add<SaveObjs>();
  registry.add<SaveArvore>();
  registry.add<TestSave>();
  registerStartAndGarageClasses(registry);
  registerCarClasses(registry);
  registerGpsClasses(registry);
}

}  // namespace game
