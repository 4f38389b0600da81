/*
 * Enters the job components in the class registry passed in, grouped as vehicles with their job
 * systems, the points and outcomes of the calls, and the parts of the bus lines. It creates no
 * component itself.
 */
#include "game/jobs/JobsClasses.h"

#include "game/jobs/AtivaPed.h"
#include "game/jobs/AtivaTrabalhoAleatorio.h"
#include "game/jobs/AtivadoresDelegacia.h"
#include "game/jobs/AtivarPassageiro.h"
#include "game/jobs/ChecandoOcorrencia.h"
#include "game/jobs/DesativaPorta.h"
#include "game/jobs/DesceBus.h"
#include "game/jobs/DestroyPed.h"
#include "game/jobs/DestroyPedParado.h"
#include "game/jobs/OffCanvasBombeiro.h"
#include "game/jobs/OffCanvasPatrulha.h"
#include "game/jobs/OffCanvasResgate.h"
#include "game/jobs/Passageiro.h"
#include "game/jobs/PassageiroSentado.h"
#include "game/jobs/PontoDeOnibus.h"
#include "game/jobs/RotatePerson.h"
#include "game/jobs/SireneFinal.h"
#include "game/jobs/SistemaDeAmbulancia.h"
#include "game/jobs/SistemaDeCaminhao.h"
#include "game/jobs/SistemaDeOnibus.h"
#include "game/jobs/SistemaDeViatura.h"
#include "game/jobs/SpawnDelegacia.h"
#include "game/jobs/TerminaChamado.h"
#include "game/jobs/TerminaDelegacia.h"
#include "game/jobs/UltimoPonto.h"
#include "game/jobs/VeiculoDeEmprego.h"
#include "game/platform/Reflection.h"

namespace game {

// The classes are template arguments, so the set is fixed when the program is built: a new
// component needs both its include above and its name in one of these lists. Caminhante, the base
// of DesceBus, is abstract through chegouEm and is not listed; its concrete walkers are.
void registerJobsClasses(vg::ClassRegistry& registry) {
  registry.add<VeiculoDeEmprego, SistemaDeOnibus, SistemaDeViatura, SistemaDeCaminhao, SistemaDeAmbulancia>();
  registry.add<AtivaTrabalhoAleatorio, OffCanvasPatrulha, ChecandoOcorrencia, AtivadoresDelegacia, TerminaDelegacia,
               SpawnDelegacia, OffCanvasResgate, OffCanvasBombeiro, TerminaChamado>();
  // The bus lines' stops, walkers and small triggers.
  registry.add<PontoDeOnibus, UltimoPonto, SireneFinal, Passageiro, DesceBus, AtivaPed, RotatePerson, DesativaPorta,
               AtivarPassageiro, PassageiroSentado, DestroyPedParado, DestroyPed>();
}

}  // namespace game
