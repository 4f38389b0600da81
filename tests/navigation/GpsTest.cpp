// Following a route: the lines, passing waypoints, turning off the route, arriving, and
// the targets that route two seconds after they are switched on.
#include <gtest/gtest.h>

#include "game/navigation/ExemploGPS.h"
#include "game/navigation/GPS.h"
#include "game/navigation/RouteDrawer.h"
#include "game/platform/GameObject.h"
#include "tests/navigation/GpsFixture.h"

namespace {

using Route = std::vector<int>;

class Gps : public GpsFixture {};

TEST_F(Gps, ASceneStartBuildsTheGraphAndTheTwoFlatLinesOnTheMapLayer) {
  EXPECT_EQ(gps().pontos.size(), 6u);
  EXPECT_FALSE(gps().mostrarGizmos);
  EXPECT_FLOAT_EQ(gps().distanciadestinosqr, 400);
  ASSERT_TRUE(drawer().line && drawer().line2);
  for (vg::LineRenderer* l : {drawer().line.get(), drawer().line2.get()}) {
    EXPECT_EQ(l->gameObject().layer(), game::RouteDrawer::kMapLayer);
    EXPECT_NEAR((l->gameObject().transform().forward() - vg::Vec3{0, -1, 0}).length(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(l->widthAt(0.5f), 2);
    EXPECT_EQ(l->alignment, vg::LineAlignment::TransformZ);
    EXPECT_FALSE(l->enabled());  // nothing is drawn before the first target
  }
  EXPECT_EQ(drawer().line2->positionCount(), 2);  // before any route
  EXPECT_EQ(drawer().line->positionCount(), 0);
}

TEST_F(Gps, SettingATargetDrawsTheRouteInOrderAndTheShortLineToItsFirstWaypoint) {
  routeTo("Destino");
  EXPECT_EQ(gps().rota, (Route{0, 1, 2, 3, 4}));
  EXPECT_TRUE(gps().gpsAtivado);
  const auto& points = drawer().line->points;
  ASSERT_EQ(points.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(points[i].x, 50.0f * i);
  frames(1);
  EXPECT_TRUE(drawer().line->enabled() && drawer().line2->enabled());
  EXPECT_FLOAT_EQ(drawer().line2->points[0].x, -5);
  EXPECT_FLOAT_EQ(drawer().line2->points[1].x, 0);
}

TEST_F(Gps, TheIconFollowsTheVehicleInTheGpsFrame) {
  at("GPS").transform().setPosition({100, 0, 10});
  car().setPosition({130, 0, 40});
  car().setEulerAngles({0, 180, 0});
  frames(1);
  const vg::Transform& icon = at("Icone").transform();
  EXPECT_FLOAT_EQ(icon.position().x, 30);
  EXPECT_FLOAT_EQ(icon.position().z, 30);
  EXPECT_NEAR(icon.forward().z, -1, 1e-5f);
}

TEST_F(Gps, DrivingPastTheFirstWaypointDropsIt) {
  routeTo("Destino");
  car().setPosition({24, 0, 0});  // 0 is still the nearest, behind; 1 is nearer than 0 is to it
  seconds(0.1f);
  EXPECT_EQ(gps().rota, (Route{1, 2, 3, 4}));
  EXPECT_EQ(drawer().line->positionCount(), 4);
}

TEST_F(Gps, TurningIntoASideStreetSearchesAgainFromTheWaypointAhead) {
  routeTo("Destino");
  car().setPosition({50, 0, 40});
  car().setEulerAngles({0, 0, 0});  // heading north, toward waypoint 5
  seconds(0.1f);
  EXPECT_EQ(gps().rota, (Route{5, 1, 2, 3, 4}));
}

TEST_F(Gps, ArrivalSwitchesOffOnlyOnceTheRouteIsDownToOneWaypoint) {
  routeTo("Destino");
  car().setPosition({200, 0, 0});  // 5 units from the destination, facing back west
  car().setEulerAngles({0, 270, 0});
  seconds(1);
  EXPECT_TRUE(gps().gpsAtivado);
  EXPECT_EQ(gps().rota.size(), 5u);
  car().setPosition({199, 0, 0});  // now waypoint 4 lies ahead: the route becomes [4]
  car().setEulerAngles({0, 90, 0});
  seconds(0.2f);
  EXPECT_FALSE(gps().gpsAtivado);
  EXPECT_FALSE(drawer().line->enabled());
  EXPECT_FALSE(drawer().line2->enabled());
}

TEST_F(Gps, AOneWaypointRouteDrawsNoRouteLineAndEndsWithinTheArrivalRadius) {
  routeTo("Perto");
  EXPECT_EQ(gps().rota, (Route{0}));
  EXPECT_EQ(drawer().line->positionCount(), 0);
  frames(1);
  EXPECT_FALSE(gps().gpsAtivado);
}

TEST_F(Gps, AnUnreachableTargetKeepsTheRouteBeingFollowed) {
  gps().FindRoute(0, 5);
  EXPECT_EQ(gps().rota, (Route{0, 1, 5}));
  // Waypoint 4's only link now leads back to itself: nothing can be reached from it.
  gps().pontos.links[gps().pontos.firstLink[4]] = 4;
  gps().FindRoute(4, 0);
  EXPECT_EQ(gps().rota, (Route{0, 1, 5}));
}

TEST_F(Gps, HidingAndShowingTheLinesKeepsTheirPoints) {
  routeTo("Destino");
  frames(1);
  drawer().DesativarLinhas();
  drawer().AtivarLinhas();
  EXPECT_EQ(drawer().line->positionCount(), 5);
  EXPECT_FLOAT_EQ(drawer().line2->points[0].x, -5);
}

TEST_F(Gps, ATargetRoutesTwoSecondsAfterEachSwitchOnEvenIfSwitchedOffMeanwhile) {
  auto& target = *at("Alvo").getComponent<game::ExemploGPS>();
  target.setEnabled(true);
  seconds(0.5f);
  target.setEnabled(false);  // does not cancel the wait
  seconds(1.4f);
  EXPECT_FALSE(gps().gpsAtivado);
  seconds(0.15f);
  EXPECT_TRUE(gps().gpsAtivado);
  EXPECT_EQ(gps().destinoT.get(), &at("Destino"));

  // Switched on again: a second routing two seconds later.
  gps().gpsAtivado = false;
  target.setEnabled(true);
  seconds(1.9f);
  EXPECT_FALSE(gps().gpsAtivado);
  seconds(0.15f);
  EXPECT_TRUE(gps().gpsAtivado);
}

}  // namespace
