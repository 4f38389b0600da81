#pragma once
// Small value types of the engine: vectors, quaternions and colours, with the Euler
// helpers the game uses (angles in degrees, applied as yaw about Y, then pitch about X,
// then roll about Z, so (0, heading, 0) is a pure turn on the ground).
#include <cmath>

namespace vg {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const {
    const float l = length();
    return l > 1e-6f ? *this * (1.0f / l) : Vec3{};
  }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(const Quat&, const Quat&) = default;

  static Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  // Yaw (Y), then pitch (X), then roll (Z), in degrees: q = qY * qX * qZ.
  static Quat euler(Vec3 degrees);
  static Quat euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
  // The rotation whose forward (+z) axis is `forward` and whose up axis is as near `up` as
  // it can be. A zero forward gives the identity; a forward along `up` turns by pitch only.
  static Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
  // Angles in degrees, each in [0, 360), the inverse of euler() away from gimbal lock.
  Vec3 eulerAngles() const;

  Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace vg
