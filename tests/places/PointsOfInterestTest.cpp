// The busy switch's two sets: every member off and on by its kind as the set's table says,
// the members each set leaves alone, and a prompt canvas frozen by the switch.
#include <string>

#include "game/places/DeliveryPointsOfInterest.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/places/OffCanvas.h"
#include "game/platform/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace {

// Each member of both sets is an object "Set/<field>" of its kind, on at the start; the GPS
// targets start off, as the city has them, except `MenuOficina`, which the player chose.
std::string memberObjects(const game::PointsOfInterest& set, const std::string& root) {
  std::string out = "  - name: " + root + "\n    children:\n";
  for (const game::MemberRule& r : set.rules()) {
    const std::string name = r.field;
    out += "      - name: " + name + "\n";
    switch (r.kind) {
      case game::MemberKind::Object: break;
      case game::MemberKind::Prompt:
        out += "        components: [{type: OffCanvas, Canvas1: " + root + "/" + name + "/Canvas}]\n"
               "        children: [{name: Canvas}]\n";
        break;
      case game::MemberKind::GpsTarget:
        out += "        components: [{type: ExemploGPS, origem: Gps, destino: Gps, gps: Gps, enabled: " +
               std::string(name == "MenuOficina" ? "true" : "false") + "}]\n";
        break;
      case game::MemberKind::HudImage: out += "        components: [{type: Image}]\n"; break;
      case game::MemberKind::HudButton: out += "        components: [{type: Button}]\n"; break;
    }
  }
  return out;
}

std::string setComponent(const char* type, const game::PointsOfInterest& set, const std::string& root) {
  std::string out = "      - type: " + std::string(type) + "\n";
  for (const game::MemberRule& r : set.rules()) out += std::string("        ") + r.field + ": " + root + "/" + r.field + "\n";
  return out;
}

class PointsOfInterestTest : public SceneFixture {
 protected:
  PointsOfInterestTest() {
    const game::DeliveryPointsOfInterest delivery;
    const game::JobPointsOfInterest job;
    scenes["Cidade"] = "objects:\n  - name: Gps\n    components: [{type: GPS, playerReal: Gps, playerIcone: Gps}]\n" +
                       memberObjects(delivery, "Delivery") + memberObjects(job, "Job") +
                       "  - name: Sets\n    components:\n" + setComponent("DeliveryPointsOfInterest", delivery, "Delivery") +
                       setComponent("JobPointsOfInterest", job, "Job");
    load("Cidade");
    frames(1);
  }
  game::DeliveryPointsOfInterest& delivery() { return *at("Sets").getComponent<game::DeliveryPointsOfInterest>(); }
  game::JobPointsOfInterest& job() { return *at("Sets").getComponent<game::JobPointsOfInterest>(); }
  // Each member, whether it is on, by its field name.
  template <class Fn>
  void eachMember(const game::PointsOfInterest& set, Fn&& fn) {
    for (std::size_t i = 0; i < set.size(); ++i) fn(std::string(set.rules()[i].field), set.isOn(i));
  }
};

TEST_F(PointsOfInterestTest, ADeliveryTurnsItsSetOffAndItsFinishLeavesTheGpsTargetsOff) {
  delivery().SwitchOff();
  eachMember(delivery(), [](const std::string& f, bool on) { EXPECT_FALSE(on) << f; });
  // Members of every kind, by what "off" means for them.
  EXPECT_FALSE(at("Delivery/Banco").activeSelf());
  EXPECT_FALSE(at("Delivery/TriggerBanco").getComponent<game::OffCanvas>()->enabled());
  EXPECT_FALSE(at("Delivery/Engate").getComponent<vg::Image>()->enabled());
  EXPECT_FALSE(at("Delivery/Engat").getComponent<vg::Button>()->press());

  delivery().SwitchOn();
  int targets = 0;
  eachMember(delivery(), [&targets](const std::string& f, bool on) {
    const bool target = f.rfind("Menu", 0) == 0;
    targets += target;
    EXPECT_EQ(on, !target) << f;
  });
  EXPECT_EQ(targets, 10);
  EXPECT_TRUE(at("Delivery/Engat").getComponent<vg::Button>()->press());
  // The job set's members were not touched.
  eachMember(job(), [](const std::string& f, bool on) { EXPECT_TRUE(on) << f; });
}

TEST_F(PointsOfInterestTest, AJobLeavesTheGpsAndPauseButtonsAndItsEndShowsThem) {
  for (bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore ? "GPS and pause shown" : "GPS and pause hidden");
    at("Job/DesativaGPS").setActive(shownBefore);
    at("Job/DesativaPause").setActive(shownBefore);
    job().SwitchOff();
    eachMember(job(), [shownBefore](const std::string& f, bool on) {
      const bool left = f == "DesativaGPS" || f == "DesativaPause";
      EXPECT_EQ(on, left && shownBefore) << f;
    });
    job().SwitchOn();
    eachMember(job(), [](const std::string& f, bool on) { EXPECT_TRUE(on) << f; });
  }
  eachMember(delivery(), [](const std::string& f, bool on) {
    if (f.rfind("Menu", 0) != 0) {
      EXPECT_TRUE(on) << f;
    }
  });
}

TEST_F(PointsOfInterestTest, AShowingPromptStaysShownWhileItsTriggerIsOff) {
  // Nothing is inside: an enabled prompt hides its canvas, a switched-off one leaves it.
  at("Delivery/TriggerBar/Canvas").setActive(true);
  delivery().SwitchOff();
  frames(2);
  EXPECT_TRUE(at("Delivery/TriggerBar/Canvas").activeSelf());
  delivery().SwitchOn();
  frames(1);
  EXPECT_FALSE(at("Delivery/TriggerBar/Canvas").activeSelf());
}

TEST_F(PointsOfInterestTest, TheSetsShareOnlyTheJobPostsInTheirTables) {
  // The job posts are the only role in both; the second bar's place is in neither.
  EXPECT_NE(delivery().member("TrigBus"), nullptr);
  EXPECT_NE(job().member("TriggerTrabalhoOnibus"), nullptr);
  EXPECT_EQ(delivery().member("Empresa1"), nullptr);
  EXPECT_EQ(delivery().member("BarExpansao"), nullptr);
  EXPECT_NE(delivery().member("TriggerBarExpansao"), nullptr);
  EXPECT_EQ(job().member("Banco"), nullptr);
  EXPECT_EQ(delivery().size(), 57u);
  EXPECT_EQ(job().size(), 37u);
}

}  // namespace
