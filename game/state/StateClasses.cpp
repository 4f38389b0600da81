#include "game/state/StateClasses.h"

#include "game/platform/Reflection.h"
#include "game/state/DataGame.h"
#include "game/state/Dinheiro.h"
#include "game/state/Menu.h"
#include "game/state/SaveArvore.h"
#include "game/state/SaveObjs.h"
#include "game/state/TestSave.h"

namespace game {

void registerStateClasses(vg::ClassRegistry& registry) {
  registry.add<DataGame, Dinheiro, Menu, SaveObjs, SaveArvore, TestSave>();
  // The money balance in reais, as the HUD shows it.
  registry.addValue({"balance", [] { return static_cast<double>(DataGame::Result); },
                     [](double v) { DataGame::Result = static_cast<float>(v); }});
}

}  // namespace game
