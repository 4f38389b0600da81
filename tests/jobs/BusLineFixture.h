#pragma once
// A scene of one bus-line component with every reference wired to an object of its own
// (tests/support/WiredComponent.h), the trigger volume on the component's own object, and
// bodies that drive or walk into it: a bus with its stop sensor ("Final"), or a walker
// carrying any tag.
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WiredComponent.h"

class BusLineFixture : public SceneFixture {
 protected:
  // Loads one object `name` with a T, wired, its trigger a box of 8 x 4 x 12 at the origin.
  template <class T>
  T& wire(const std::string& name, const std::map<std::string, std::string>& given = {}) {
    scenes["x"] = wired::wiredScene<T>(registry, name, given);
    load("x");
    auto& box = at(name).addComponent<vg::Collider>();
    box.setTrigger(true);
    box.setSize({8, 4, 12});
    return get<T>(name);
  }
  // A moving body far away, with a collider tagged `tag` under it.
  vg::GameObject& body(const std::string& name, const std::string& tag) {
    vg::GameObject& root = world.createObject(name);
    root.addComponent<vg::Rigidbody>();
    root.transform().setPosition({500, 0, 0});
    vg::GameObject& part = world.createObject(name + "Corpo", &root);
    part.setTag(tag);
    part.addComponent<vg::Collider>().setSize({1, 1, 1});
    return root;
  }
  // Turns the wired vehicle at `path` into the bus: a rigid body that keeps its speed, with
  // the stop sensor under it.
  vg::VehicleController& bus(const std::string& path) {
    vg::GameObject& b = at(path);
    b.addComponent<vg::Rigidbody>();
    auto& car = *b.getComponent<vg::VehicleController>();
    car.drag = 0;
    car.usePlayerInput = false;
    car.consumeFuel = false;
    vg::GameObject& sensor = world.createObject("Sensor", &b);
    sensor.setTag("Final");
    auto& c = sensor.addComponent<vg::Collider>();
    c.setTrigger(true);
    c.setSize({2, 2, 2});
    b.transform().setPosition({500, 0, 0});
    return car;
  }
  // Puts the vehicle at the origin rolling at `kmh`.
  static void standIn(vg::VehicleController& car, float kmh) {
    car.transform().setPosition({0, 0, 0});
    car.setForwardSpeed(kmh / 3.6f);
  }
  int logLines(std::string_view needle) const {
    int n = 0;
    for (const vg::Log::Line& line : log.lines()) n += line.text.find(needle) != std::string::npos;
    return n;
  }
};
