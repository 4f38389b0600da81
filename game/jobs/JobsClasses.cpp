#include "game/jobs/JobsClasses.h"

#include "game/jobs/FoxAutoEscola.h"
#include "game/jobs/SistemaDeAmbulancia.h"
#include "game/jobs/SistemaDeCaminhao.h"
#include "game/jobs/SistemaDeOnibus.h"
#include "game/jobs/SistemaDeViatura.h"
#include "game/jobs/VeiculoDeEmprego.h"
#include "game/platform/Reflection.h"

namespace game {

void registerJobsClasses(vg::ClassRegistry& registry) {
  registry.add<VeiculoDeEmprego, SistemaDeOnibus, SistemaDeViatura, SistemaDeCaminhao, SistemaDeAmbulancia, FoxAutoEscola>();
}

}  // namespace game
