// The order in which each opener and close of the player hub switches its objects, as the
// places take their steps: a probe on every object the hub switches writes down each change.
#include <algorithm>
#include <string>
#include <vector>

#include "game/platform/GameObject.h"
#include "tests/places/HubFixture.h"

namespace {

std::vector<std::string> changes;

// Writes "+path" when its object comes on, "-path" when it goes off.
class Probe : public vg::Component {
  VG_COMPONENT(Probe)
 public:
  void onEnable() override { changes.push_back("+" + gameObject().path()); }
  void onDisable() override { changes.push_back("-" + gameObject().path()); }
};

struct Case {
  const char* operation;
  std::vector<const char*> before;  // operations run first, so that the case's own changes all show
  std::vector<std::string> changes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.operation; }

const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      {"AbreBanco", {}, {"-Bank/Prompt", "-Bank/Icon", "-Hud/OnFoot", "+Bank/Canvas"}},
      {"AbreAutoEscola", {}, {"-School/Prompt", "-School/Icon", "-Hud/OnFoot", "+School/Menu"}},
      {"AbreConcessionaria", {}, {"-Dealer/Prompt", "-Dealer/Icon", "+Dealer/Canvas", "+Dealer/Showroom", "-Hud/OnFoot",
                                  "-Cameras/OnFoot", "+Cameras/Dealer"}},
      {"AbreRoupas", {}, {"-Clothes1/Prompt", "-Clothes1/Icon", "+Clothes/Canvas", "-Hud/OnFoot", "-Cameras/OnFoot",
                          "+Cameras/Clothes"}},
      {"AbreRoupas2", {}, {"-Clothes2/Prompt", "-Clothes2/Icon", "+Clothes/Canvas", "-Hud/OnFoot", "-Cameras/OnFoot",
                           "+Cameras/Clothes"}},
      {"AbreBarbearia", {}, {"+Barber1/Chair", "-Barber1/Prompt", "-Barber1/Icon", "+Barber/Canvas", "-Hud/OnFoot",
                             "-Cameras/OnFoot"}},
      {"AbreBarbearia2", {}, {"+Barber2/Chair", "-Barber2/Prompt", "-Barber2/Icon", "+Barber/Canvas", "-Hud/OnFoot",
                              "-Cameras/OnFoot"}},
      {"AbreMercado", {}, {"-Market/Prompt", "-Market/Icon", "+Market/Canvas", "-Hud/OnFoot"}},
      {"AbrePastelaria", {}, {"-Pastry/Prompt", "-Pastry/Icon", "+Pastry/Canvas", "-Hud/OnFoot"}},
      {"AbrePipoca", {}, {"-Popcorn/Prompt", "-Popcorn/Icon", "+Popcorn/Canvas", "-Hud/OnFoot"}},
      {"AbreBar", {}, {"-Bar/Prompt", "-Bar/Icon", "+Bar/Canvas", "-Hud/OnFoot"}},
      {"AbreBar2", {}, {"-Bar2/Prompt", "-Bar2/Icon", "+Bar2/Canvas", "-Hud/OnFoot"}},
      {"FechaBanco", {"AbreBanco"}, {"-Bank/Canvas", "+Bank/Icon", "+Hud/OnFoot"}},
      {"FechaAutoEscola", {"AbreAutoEscola"}, {"-School/Menu", "+School/Icon", "+Hud/OnFoot"}},
      {"FechaConcessionaria", {"AbreConcessionaria"}, {"-Dealer/Canvas", "-Dealer/Showroom", "-Cameras/Dealer",
                                                       "+Dealer/Icon", "+Hud/OnFoot", "+Cameras/OnFoot"}},
      // With both shops opened, the close shows that it serves both.
      {"FechaRoupas", {"AbreRoupas", "AbreRoupas2"}, {"-Clothes/Canvas", "-Cameras/Clothes", "+Clothes1/Icon",
                                                      "+Clothes2/Icon", "+Hud/OnFoot", "+Cameras/OnFoot"}},
      {"FechaBarbearia", {"AbreBarbearia", "AbreBarbearia2"}, {"-Barber/Canvas", "-Barber1/Chair", "-Barber2/Chair",
                                                               "+Barber1/Icon", "+Barber2/Icon", "+Hud/OnFoot",
                                                               "+Cameras/OnFoot"}},
      {"FechaMercado", {"AbreMercado"}, {"-Market/Canvas", "+Market/Icon", "+Hud/OnFoot"}},
      {"FechaPastelaria", {"AbrePastelaria"}, {"-Pastry/Canvas", "+Pastry/Icon", "+Hud/OnFoot"}},
      {"FechaPipoca", {"AbrePipoca"}, {"-Popcorn/Canvas", "+Popcorn/Icon", "+Hud/OnFoot"}},
      {"FechaBar", {"AbreBar"}, {"-Bar/Canvas", "+Bar/Icon", "+Hud/OnFoot"}},
      {"FechaBar2", {"AbreBar2"}, {"-Bar2/Canvas", "+Bar2/Icon", "+Hud/OnFoot"}},
  };
  return c;
}

class HubStepOrder : public hubtest::HubFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(HubStepOrder, TheObjectsChangeInThePlacesOrder) {
  start();
  // Every object that some case switches gets a probe, so a change that does not belong
  // to the case shows too.
  std::vector<std::string> probed;
  for (const Case& c : cases())
    for (const std::string& change : c.changes)
      if (std::find(probed.begin(), probed.end(), change.substr(1)) == probed.end()) probed.push_back(change.substr(1));
  for (const std::string& path : probed) at(path).addComponent<Probe>();
  for (const char* op : GetParam().before) call(op);
  changes.clear();
  call(GetParam().operation);
  EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Hub, HubStepOrder, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.operation); });

}  // namespace
