#pragma once
// The sky and weather system: a game clock shown as "HH:MM", a weather that cycles through
// named weathers ("CHUVA PESADA" is heavy rain), and the sun light, whose intensity follows
// the time of day. Clock speed and the weather cycle are scene settings.
#include <string>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace vg {

// How hard it rains, as the front end shows it.
enum class Rain { None, Light, Heavy };

class SkyClock : public Component {
  VG_COMPONENT(SkyClock)
 public:
  float hour = 8;                 // time of day, in hours [0, 24)
  float minutesPerSecond = 1;     // clock minutes per game second
  std::vector<std::string> weathers{"ENSOLARADO", "NUBLADO", "CHUVA", "CHUVA PESADA"};
  float weatherDuration = 240;    // game seconds per weather
  int weatherIndex = 0;
  Ref<Text> clockText;            // shows "HH:MM"
  Ref<Text> weatherText;          // shows the weather's name
  Ref<Light> sun;

  void fields(FieldVisitor& v) override;
  static void operations(Operations<SkyClock>& ops);
  void start() override { show(); }
  void update() override;

  // "HH:MM" of the current time.
  std::string clock() const;
  const std::string& weather() const;
  // The rain of the current weather: "CHUVA" is light rain, "CHUVA PESADA" heavy; the other
  // weathers are dry.
  Rain rain() const;
  // Which way the sunlight travels at the current hour (unit length): it rises in the east
  // (+x) at 06:00, stands high in the north at noon and sets in the west at 18:00; at night
  // the moon takes its place on the same path.
  Vec3 sunDirection() const;
  // "17:30"; a bad text leaves the clock as it is and says so in the log.
  void SetTime(const std::string& hhmm);
  // One of `weathers`; an unknown name is refused with a log line.
  void SetWeather(const std::string& name);

 private:
  void show();
  float weatherClock_ = 0;
};

}  // namespace vg
