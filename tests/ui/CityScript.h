#pragma once
// A scripted session in the default city on a save in memory: its exit code and what it printed.
#include <sstream>
#include <string>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "tests/support/CitySession.h"

struct CityRun {
  int code;
  std::string out;
};

inline CityRun runInCity(const std::string& script) {
  app::SessionOptions options = cityOptions();
  options.startScene = "MenuPrincipal";
  app::Session session(options);
  std::ostringstream out;
  app::ScriptRunner runner(session, out, 60);
  const int code = runner.run(script, "s.vgs");
  return {code, out.str()};
}

// From the main menu to driving the own car at the garage.
inline const std::string kDriving = "frames 1\npress MenuCanvas/Jogar\nframes 2\npress TelaSpawn/Garagem\nframes 1\n";
