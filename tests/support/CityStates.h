/*
 * Builds scripts by extension: the start screen leads to driving, driving to walking or towing,
 * and walking to the lesson, each step adding lines to the one before. Every script therefore
 * begins at the first frame and can be played alone in a new session, whatever other states have
 * run. cityStates() pairs the scripts with names and adds one state for each entry of the hub's
 * table of places. The layout check then plays a state's script once and lays out the resulting
 * widgets at both entries of kSizes.
 */
#pragma once
// Every canvas state a player reaches in the default city, as the script that reaches it from
// a fresh start, and the two screens they are laid out on: a desktop and a narrow phone-like
// one. The layout test of the game's widgets and that of the window's own go over the same.
#include <ostream>
#include <string>
#include <vector>

#include "game/places/HubPlaces.h"

namespace citystates {

// The name also becomes the parameterised test's name, with each character other than a letter or
// digit turned into '_': "driving, standing" gives "driving__standing". Two names that differ only
// in punctuation would therefore collide.
struct State {
  std::string name;
  std::string script;
};

// A state shows by its name in the test's output, not as the bytes of its strings.
inline void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

// Every piece ends in a newline because the next one is joined straight on. The constants are
// initialised from top to bottom, so a prefix has to stay above the strings built from it.
inline const std::string kStartScreen = "frames 1\npress MenuCanvas/Jogar\nframes 2\n";
inline const std::string kDriving = kStartScreen + "press TelaSpawn/Garagem\nframes 1\n";
inline const std::string kOnFoot = kDriving + "press CanvasVeiculo/Sair\nframes 2\n";
// The trailer bought at its shop and hitched behind the own car.
inline const std::string kTowing = kDriving + "set balance 10000\ndrive CarroJogador to 330 0 34 330 0 48\nframes 2\n"
                                              "press LojaDeCarretas/CanvasDeseja/Entrar\nframes 1\n"
                                              "press LojaDeCarretas/Canvas/Comprar\nframes 1\nwait 8.2\n"
                                              "drive CarroJogador to 340 0 66\npress HUDReservado/Engate\nframes 1\n";
inline const std::string kLesson = kOnFoot + "walk Personagem to 150 0 40\nframes 2\npress AutoEscola/CanvasDeseja/Entrar\n"
                                             "press AutoEscola/Canvas/Iniciar\nframes 2\n";
// The walk repeats the one in the state "driving lesson, at the school's car"; if the car's place
// changes, both need the change.
inline const std::string kLessonDriving = kLesson + "walk Personagem to VeiculosEmprego/AutoEscola/Saida\nframes 2\n"
                                                    "press VeiculosEmprego/AutoEscola/Entrada/Entrar\nframes 2\n";

inline std::vector<State> cityStates() {
  // Two states put a `store set` line before kDriving, so that the balance or the fuel is in the
  // store before the first frame runs. Elsewhere the extra steps come after the prefix.
  std::vector<State> states = {
      {"main menu", "frames 1\n"},
      {"start screen", kStartScreen},
      {"driving, standing", kDriving},
      {"driving, moving", kDriving + "drive CarroJogador throttle 1\nwait 1\n"},
      {"driving, towing the trailer", kTowing},
      {"driving, exit button on the left", kDriving + "press CanvasVeiculo/AjustesLado/Esquerda\nframes 1\n"},
      {"garage", kDriving + "press HUDGaragem/AbrirGaragem\nframes 1\n"},
      {"garage, short of money", "store set Dinheiro float -500\n" + kDriving +
                                     "press HUDGaragem/AbrirGaragem\nframes 1\npress TelaGaragem/Proximo\nframes 1\n"
                                     "press TelaGaragem/Proximo\nframes 1\npress TelaGaragem/Proximo\nframes 1\n"
                                     "press TelaGaragem/Vitrine/Carro4/Comprar\nframes 1\n"},
      {"dealership", kDriving + "press HUDConcessionaria/AbrirConcessionaria\nframes 1\n"},
      {"GPS view", kDriving + "press CanvasVeiculo/GPS\nframes 1\n"},
      {"GPS view with a route", kDriving + "press CanvasVeiculo/GPS\nframes 1\npress CanvasGPS/GPSMenu/IrConcessionaria\nframes 2\n"},
      {"fuel station", kDriving + "drive CarroJogador to Postos/PostoCentro\nframes 1\n"
                                  "press Postos/PostoCentro/Canvas/Abastecer\nframes 3\n"},
      {"fuel station, exit button on the left", kDriving + "press CanvasVeiculo/AjustesLado/Esquerda\n"
                                                           "drive CarroJogador to Postos/PostoCentro\nframes 1\n"},
      {"paused", kDriving + "key tap escape\nframes 1\n"},
      {"paused, the keys shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/Controles\nframes 1\n"},
      {"paused, the graphics settings shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/BotaoGraficos\nframes 1\n"},
      {"paused, the keys page shown", kDriving + "key tap escape\nframes 1\npress Pausa/Tela/BotaoTeclas\nframes 1\npress Pausa/Tela/MudarTeclas/MudarFarol\nframes 1\nkey tap h\nframes 1\n"},
      {"paused in a place", kOnFoot + "call HubPersonagem Personagem_Funcoes.AbreBanco\nframes 1\nkey tap escape\nframes 1\n"},
      {"empty tank", "store set CombustivelCarro float 0.1\n" + kDriving},
      {"speeding fine", kDriving + "call Radares/Aviso GameObject.SetActive true\nframes 1\n"},
      {"on foot", kOnFoot},
      {"on foot at a door", kOnFoot + "walk Personagem to -28 0 28\nframes 2\n"},
      {"driving lesson, on foot", kLesson},
      {"driving lesson, at the school's car", kLesson + "walk Personagem to VeiculosEmprego/AutoEscola/Saida\nframes 2\n"},
      {"driving lesson, driving", kLessonDriving},
      {"driving lesson, at the end", kLessonDriving + "move VeiculosEmprego/AutoEscola 185 0 36.5\nframes 3\n"},
      {"driving lesson, ended", kLessonDriving + "move VeiculosEmprego/AutoEscola 185 0 36.5\nframes 3\n"
                                "press AulaAutoEscola/Fim/Encerra/Encerrar\nframes 2\n"},
      {"prize wheel", kDriving + "press HUDRoleta/AbrirRoleta\nadvert close\nframes 2\n"},
      {"prize wheel, paid", kDriving + "press HUDRoleta/AbrirRoleta\nadvert close\nframes 2\npress TelaRoleta/Girar\nwait 20\n"},
  };
  // Each place open, as its enter button opens it.
  for (const auto& place : game::hub::kPlaces)
    states.push_back({std::string("place open: ") + place.opener,
                      kOnFoot + "call HubPersonagem Personagem_Funcoes." + place.opener + "\nframes 1\n"});
  // A place added to the hub's table gets its state without an edit here, as long as its opener
  // can be called on Personagem_Funcoes: the same text serves as the end of the state's name and
  // as the method called.
  return states;
}

struct Size {
  float width, height;
};
// Both sizes have the same shape (1280/720 = 960/540 = 1.78), the second being three quarters of
// the first, so the pair tests how widgets fit in less room and not at another aspect ratio.
inline constexpr Size kSizes[] = {{1280, 720}, {960, 540}};

}  // namespace citystates
