/*
 * Gives the class registry the component classes of the game/ui headers included above the
 * function. Each add call names its class only as a template argument, so the registry gets the
 * type itself and no separate name or value.
 */
#include "game/ui/UiClasses.h"

#include "game/platform/Reflection.h"
#include "game/ui/ApllicationSet.h"
#include "game/ui/CamConfig.h"
#include "game/ui/CamConfig2.h"
#include "game/ui/CameraInt.h"
#include "game/ui/ControlFOV.h"
#include "game/ui/DesativaTrafego.h"
#include "game/ui/GarbageCollect.h"
#include "game/ui/Jogador.h"
#include "game/ui/Minimapa.h"
#include "game/ui/NotificationManager.h"
#include "game/ui/ObjectInstantiator.h"
#include "game/ui/ObjetoDesativa.h"
#include "game/ui/OcultaHUD.h"
#include "game/ui/OpenUrl.h"
#include "game/ui/PauseDance.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/QuitAPP.h"
#include "game/ui/RegCamera.h"
#include "game/ui/SoundPlay.h"
#include "game/ui/SpriteFromAtlas.h"
#include "game/ui/TeclasDoJogador.h"
#include "game/ui/TrocaCamera.h"

namespace game {

// A new component of this group needs its include and its own add line here. The calls run in
// alphabetical order, like the includes, which makes a gap easy to spot, and none uses the result
// of another.
void registerUiClasses(vg::ClassRegistry& registry) {
  registry.add<ApllicationSet>();
  registry.add<CamConfig>();
  registry.add<CamConfig2>();
  registry.add<CameraInt>();
  registry.add<ControlFOV>();
  registry.add<DesativaTrafego>();
  registry.add<GarbageCollect>();
  registry.add<Jogador>();
  registry.add<Minimapa>();
  registry.add<NotificationManager>();
  registry.add<ObjectInstantiator>();
  registry.add<ObjetoDesativa>();
  registry.add<OcultaHUD>();
  registry.add<OpenUrl>();
  registry.add<PauseDance>();
  registry.add<PauseMenu>();
  registry.add<QuitAPP>();
  registry.add<RegCamera>();
  registry.add<SoundPlay>();
  registry.add<SpriteFromAtlas>();
  registry.add<TeclasDoJogador>();
  registry.add<TrocaCamera>();
}

}  // namespace game
