/*
 * Builds rotations from an axis, Euler angles or a viewing direction, reads the angles back and
 * turns vectors. euler() and eulerAngles() rely on the same turning order, so they must change
 * together. Turning a vector and reading angles assume a unit quaternion.
 */
#include "game/platform/Math.h"

#include <numbers>

namespace vg {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float wrapDegrees(float d) {
  // fmod keeps the sign: -90 stays -90 here and becomes 270 below.
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  // Round-off from the trigonometry can leave 359.99997 where 0 was meant.
  if (r > 359.9995f) r = 0;
  return r;
}
}  // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
  const Vec3 a = axis.normalized();
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
  return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.normalized();
  // A normalized vector has length 1 or 0, so 0.5 tells them apart.
  if (f.length() < 0.5f) return identity();
  Vec3 r = up.cross(f);
  if (r.length() < 1e-6f) r = Vec3{0, 0, -1}.cross(f);  // looking along up: any axis across
  if (r.length() < 1e-6f) r = Vec3{1, 0, 0}.cross(f);
  r = r.normalized();
  const Vec3 u = f.cross(r);
  // Rotation matrix with columns r, u, f, to a quaternion.
  const float m00 = r.x, m11 = u.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component well away from zero. A half turn about Y has trace -1 and
  // takes the m11 branch: s = 4, y = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.normalized();
}

Vec3 Quat::eulerAngles() const {
  // Rotation matrix entries of q = Ry * Rx * Rz.
  const float m12 = 2 * (y * z - w * x);  // -sin(pitch)
  // Round-off can push the sine just past 1, where asin gives NaN.
  const float sinPitch = clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    roll = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
    // turn.
    yaw = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    roll = 0;
  }
  return {wrapDegrees(pitch * kRadToDeg), wrapDegrees(yaw * kRadToDeg), wrapDegrees(roll * kRadToDeg)};
}

Vec3 Quat::operator*(Vec3 v) const {
  const Vec3 u{x, y, z};
  // Equals q * v * inverse(q) for a unit q, using two cross products.
  const Vec3 t = u.cross(v) * 2.0f;
  return v + t * w + u.cross(t);
}

Quat Quat::normalized() const {
  const float l = std::sqrt(x * x + y * y + z * z + w * w);
  return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
}

}  // namespace vg
