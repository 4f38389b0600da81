#include "game/jobs/JobsClasses.h"

#include "game/jobs/AtivaTrabalhoAleatorio.h"
#include "game/jobs/AtivadoresDelegacia.h"
#include "game/jobs/ChecandoOcorrencia.h"
#include "game/jobs/OffCanvasBombeiro.h"
#include "game/jobs/OffCanvasPatrulha.h"
#include "game/jobs/OffCanvasResgate.h"
#include "game/jobs/SistemaDeAmbulancia.h"
#include "game/jobs/SistemaDeCaminhao.h"
#include "game/jobs/SistemaDeOnibus.h"
#include "game/jobs/SistemaDeViatura.h"
#include "game/jobs/SpawnDelegacia.h"
#include "game/jobs/TerminaChamado.h"
#include "game/jobs/TerminaDelegacia.h"
#include "game/jobs/VeiculoDeEmprego.h"
#include "game/platform/Reflection.h"

namespace game {

void registerJobsClasses(vg::ClassRegistry& registry) {
  registry.add<VeiculoDeEmprego, SistemaDeOnibus, SistemaDeViatura, SistemaDeCaminhao, SistemaDeAmbulancia>();
  registry.add<AtivaTrabalhoAleatorio, OffCanvasPatrulha, ChecandoOcorrencia, AtivadoresDelegacia, TerminaDelegacia,
               SpawnDelegacia, OffCanvasResgate, OffCanvasBombeiro, TerminaChamado>();
}

}  // namespace game
