#include "game/platform/sky/SkyClock.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/platform/Log.h"
#include "game/platform/Time.h"

namespace vg {

void SkyClock::fields(FieldVisitor& v) {
  VG_FIELDS(v, hour, minutesPerSecond, weathers, weatherDuration, weatherIndex);
  v.field("clockText", clockText, Optional);
  v.field("weatherText", weatherText, Optional);
  v.field("sun", sun, Optional);
}

void SkyClock::operations(Operations<SkyClock>& ops) {
  ops("SetTime", &SkyClock::SetTime);
  ops("SetWeather", &SkyClock::SetWeather);
}

namespace {

// The time of day in [0, 24), whichever way and however fast the clock ran: a scene may set
// a negative or a huge speed, or an hour outside the day. One that is not a number is midnight.
float dayHour(float hour) {
  if (!std::isfinite(hour)) return 0;
  const float h = std::fmod(hour, 24.0f);
  return h < 0 ? (h + 24.0f < 24.0f ? h + 24.0f : 0.0f) : h;
}

// An index into `count` things, wrapped both ways.
std::size_t wrapped(long long index, std::size_t count) {
  const long long n = static_cast<long long>(count);
  return static_cast<std::size_t>(((index % n) + n) % n);
}

}  // namespace

std::string SkyClock::clock() const {
  // In [0, 24) hours, so the minutes always fit: no cast of a float out of an int's range.
  const int minutes = static_cast<int>(std::floor(dayHour(hour) * 60.0f + 1e-3f)) % (24 * 60);
  // Written by hand: it is shown every frame, and a printf a frame is most of the clock's cost.
  const int h = minutes / 60, m = minutes % 60;
  const char text[5] = {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), ':',
                        static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
  return std::string(text, sizeof text);
}

const std::string& SkyClock::weather() const {
  static const std::string kNone;
  if (weathers.empty()) return kNone;
  return weathers[wrapped(weatherIndex, weathers.size())];
}

Rain SkyClock::rain() const {
  struct Row {
    std::string_view weather;
    Rain rain;
  };
  static constexpr Row kRainyWeathers[] = {{"CHUVA", Rain::Light}, {"CHUVA PESADA", Rain::Heavy}};
  for (const Row& row : kRainyWeathers)
    if (row.weather == weather()) return row.rain;
  return Rain::None;
}

Vec3 SkyClock::sunDirection() const {
  constexpr float kPi = 3.14159265f;
  constexpr float kHighestElevation = 70 * kPi / 180;  // the noon sun, not straight overhead
  // Across the day the sun goes half round the sky; the night is the same arc again.
  const float dayPart = std::fmod(hour + 18.0f, 12.0f) / 12.0f;  // 0 at 06:00 or 18:00
  const float across = dayPart * kPi;
  const float elevation = std::max(0.15f, std::sin(across) * kHighestElevation);
  const Vec3 towardsSun{std::cos(across) * std::cos(elevation), std::sin(elevation), 0.35f * std::cos(elevation)};
  return (towardsSun * -1.0f).normalized();
}

void SkyClock::SetTime(const std::string& hhmm) {
  int h = -1, m = -1;
  char extra = 0;
  if (std::sscanf(hhmm.c_str(), "%d:%d%c", &h, &m, &extra) != 2 || h < 0 || h > 23 || m < 0 || m > 59) {
    log().warning("the clock cannot be set to \"" + hhmm + "\" (HH:MM)");
    return;
  }
  hour = static_cast<float>(h) + static_cast<float>(m) / 60.0f;
  show();
}

void SkyClock::SetWeather(const std::string& name) {
  for (std::size_t i = 0; i < weathers.size(); ++i) {
    if (weathers[i] == name) {
      weatherIndex = static_cast<int>(i);
      weatherClock_ = 0;
      show();
      return;
    }
  }
  log().warning("there is no weather named \"" + name + "\"");
}

void SkyClock::update() {
  // A clock speed that is not a number would stop the clock on a non-number; it stands still.
  const float step = time().deltaTime * minutesPerSecond / 60.0f;
  hour = dayHour(std::isfinite(step) ? hour + step : hour);
  weatherClock_ += time().deltaTime;
  if (weatherDuration > 0 && weatherClock_ >= weatherDuration && !weathers.empty()) {
    weatherClock_ = 0;
    weatherIndex = static_cast<int>(wrapped(static_cast<long long>(weatherIndex) + 1, weathers.size()));
  }
  show();
}

void SkyClock::show() {
  if (clockText) clockText->text = clock();
  if (weatherText) weatherText->text = weather();
  if (Light* s = sun.get()) {
    // Full sun at noon, none between 19:00 and 05:00.
    const float day = std::sin((dayHour(hour) - 5.0f) / 14.0f * 3.14159265f);
    s->intensity = day > 0 ? day : 0;
  }
}

}  // namespace vg
