// The police, ambulance and fire jobs' screens in the default city, each as a player reaches
// it (the draws fixed to one point), laid out on a desktop screen and a narrow phone-like one:
// no two widgets that take clicks overlap, no text is drawn over another, nothing leaves the
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "tests/support/CitySession.h"
#include "tests/support/ScreenLayout.h"

namespace {

using citystates::State;

// In the job's vehicle, the sign-up notice gone.
std::string inJob(const std::string& post, const std::string& vehicle, const std::string& door) {
  // Each step ends in a newline, so callers can append more steps straight to the result. The
  // figure must be at the post before the sign-up button is pressed and at the door before the
  // vehicle's own button, hence the two moves with frames after them. The closing wait of 4.1
  // seconds outlasts the notice, which would otherwise lie over the screens to be measured.
  return "frames 1\npress MenuCanvas/Jogar\nframes 2\npress TelaSpawn/Garagem\nframes 1\npress CanvasVeiculo/Sair\n"
         "frames 2\nmove Personagem " + post + "\nframes 2\npress PostosDeTrabalho/" + vehicle +
         "/CanvasDeseja/Entrar\nframes 1\nmove Personagem " + door + "\nframes 2\npress VeiculosEmprego/" + vehicle +
         "/Entrada/Entrar\nframes 1\nwait 4.1\n";
}

// The scripts grow out of one another, police into patrol into arrest, so a step changed in an
// early one changes each state built on it.
std::vector<State> states() {
  // With 0, 1, 3 and 4 marked as used, index 2 is the one point left to draw, and the later steps
  // count on it being Ponto3. Its outcome list is cut to the arrest for the same reason.
  const std::string police = inJob("-200 0 -316", "Viatura", "-180 0 -326") +
                             "set field Patrulhas AtivaTrabalhoAleatorio.ObjetosJaAtivadosIndex [0, 1, 3, 4]\n"
                             "set field Patrulhas/Ponto3 ChecandoOcorrencia.Aleatorios [Patrulhas/Ponto3/Ocorrencia/Prisao]\n"
                             "press Empregos/Viatura/Alvos/Patrulha\nframes 1\n";
  const std::string patrol = police + "press Empregos/Viatura/Alvos/PatrulhaPainel/Iniciar\n"
                                      "move VeiculosEmprego/Viatura -60 0 -85\nframes 3\n";
  // The button belongs to the outcome, which appears when the 4-second check ends, so the wait
  // must come before the press.
  const std::string arrest = patrol + "wait 4.1\npress Patrulhas/Ponto3/Ocorrencia/Prisao/Levar\nframes 1\n";
  const std::string rescue = inJob("346 0 200", "Ambulancia", "356 0 170") +
                             "set field Resgates AtivaTrabalhoAleatorio.ObjetosJaAtivadosIndex [0, 2]\n"
                             "press Empregos/Ambulancia/Alvos/Chamado\nframes 1\n"
                             "press Empregos/Ambulancia/Alvos/ChamadoPainel/Iniciar\n"
                             "move VeiculosEmprego/Ambulancia 165 0 120\nframes 3\n";
  // Marking 1 and 2 leaves a single fire. The last state below relies on this: once that fire is
  // paid, the next call finds none.
  const std::string fire = inJob("300 0 214", "Bombeiro", "296 0 160") +
                           "set field Incendios AtivaTrabalhoAleatorio.ObjetosJaAtivadosIndex [1, 2]\n"
                           "press Empregos/Bombeiro/Alvos/Chamado\nframes 1\n"
                           "press Empregos/Bombeiro/Alvos/ChamadoPainel/Iniciar\n"
                           "move VeiculosEmprego/Bombeiro 255 0 34\nframes 3\n";
  // The two used-up notices are reached differently: the patrol's by writing all five indices into
  // the used list, the fire's by finishing the last free one and calling again.
  return {
      {"patrol menu's panel", police},
      {"patrol occurrence checked", patrol},
      {"patrol occurrence's outcome", patrol + "wait 4.1\n"},
      {"arrest notice at the station's prompt", arrest + "move VeiculosEmprego/Viatura -150 0 -330\nframes 3\n"},
      {"no more patrols", police + "set field Patrulhas AtivaTrabalhoAleatorio.ObjetosJaAtivadosIndex [0, 1, 2, 3, 4]\n"
                                   "press Empregos/Viatura/Alvos/PatrulhaPainel/Iniciar\nframes 1\n"},
      {"rescue at the hospital's prompt", rescue + "wait 4.1\nmove VeiculosEmprego/Ambulancia 330 0 200\nframes 3\n"},
      {"fire's finish", fire + "wait 1.1\n"},
      {"no more fires", fire + "wait 1.1\npress Incendios/Combate/Termina/Receber\nframes 1\n"
                               "press Empregos/Bombeiro/Alvos/Chamado\nframes 1\n"
                               "press Empregos/Bombeiro/Alvos/ChamadoPainel/Iniciar\nframes 1\n"},
  };
}

class EmergencyScreens : public ::testing::TestWithParam<State> {};

TEST_P(EmergencyScreens, KeepTheirWidgetsApartAndOnScreen) { citystates::expectLaidOut(GetParam()); }

// Each state becomes a test of its own, so one bad layout does not hide the others.
INSTANTIATE_TEST_SUITE_P(Jobs, EmergencyScreens, ::testing::ValuesIn(states()), citystates::testName);

}  // namespace
