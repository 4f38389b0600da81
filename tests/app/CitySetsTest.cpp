// The busy switch's two sets in the default city: what a delivery switches and what a job
// switches overlap only in the job posts, so neither task turns off what only the other owns.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/session/Session.h"
#include "game/places/DeliveryPointsOfInterest.h"
#include "game/places/JobPointsOfInterest.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "tests/app/CityDump.h"
#include "tests/support/CitySession.h"

namespace {

// The objects a set's fields name, read off the dump of its fields ("field: -> Path [Class]").
std::set<std::string> members(vg::Component& set) {
  std::ostringstream out;
  citydump::FieldDump dump(out, "");
  set.fields(dump);
  std::set<std::string> paths;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const auto arrow = line.find("-> ");
    if (arrow == std::string::npos) continue;
    const std::string target = line.substr(arrow + 3);
    paths.insert(target.substr(0, target.find(' ')));
  }
  return paths;
}

TEST(CitySets, ADeliveryAndAJobShareOnlyTheJobPosts) {
  app::Session session(cityOptions());
  session.start();
  auto* delivery = session.world().findObjectOfType<game::DeliveryPointsOfInterest>(true);
  auto* job = session.world().findObjectOfType<game::JobPointsOfInterest>(true);
  ASSERT_NE(delivery, nullptr);
  ASSERT_NE(job, nullptr);
  const auto d = members(*delivery), j = members(*job);
  ASSERT_GT(d.size(), 40u);
  std::vector<std::string> shared;
  for (const auto& p : d)
    if (j.count(p) && !p.starts_with("PostosDeTrabalho/")) shared.push_back(p);
  EXPECT_EQ(shared, std::vector<std::string>{});

  // The workshop belongs to the job set: a delivery leaves it standing.
  vg::GameObject* workshop = session.world().findByPath("Oficina");
  ASSERT_NE(workshop, nullptr);
  delivery->SwitchOff();
  EXPECT_TRUE(workshop->activeSelf());
  delivery->SwitchOn();
  job->SwitchOff();
  EXPECT_FALSE(workshop->activeSelf());
  job->SwitchOn();
  EXPECT_TRUE(workshop->activeSelf());
}

}  // namespace
