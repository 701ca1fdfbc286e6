#pragma once
// The small geometry kit shared by the physics library, transforms and editor tools.
#include <algorithm>

#include <glm/vec2.hpp>

namespace Phys {

// Row-major 3x3 affine matrix: (x, y) maps to (m[0][0]x + m[0][1]y + m[0][2], m[1][0]x + m[1][1]y + m[1][2]).
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Mat3 Identity() { return Mat3{}; }
  float* operator[](int row) { return m[row]; }
  const float* operator[](int row) const { return m[row]; }
};

// 2x2 rotation [cos -sin; sin cos] for the editor tools.
struct Mat2 {
  float m[2][2] = {{1, 0}, {0, 1}};
};

Mat3 Multiply(const Mat3& a, const Mat3& b);
Mat3 RotationMatrix3(float angle);
Mat2 RotationMatrix(float angle);
// T * R * S.
Mat3 TRS(const glm::vec2& scale, float angle, const glm::vec2& translation);
Mat3 AffineInverse(const Mat3& m);

inline glm::vec2 TransformPoint(const Mat3& m, const glm::vec2& p) {
  return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2], m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2]};
}
inline glm::vec2 TransformVector(const Mat3& m, const glm::vec2& v) {
  return {m.m[0][0] * v.x + m.m[0][1] * v.y, m.m[1][0] * v.x + m.m[1][1] * v.y};
}

float Angle(const glm::vec2& v);
// abs(a - b) < 1e-6, the difference taken in double precision.
bool NearlyEqual(float a, float b);
bool NearlyEqual(const glm::vec2& a, const glm::vec2& b);
inline bool NearlyZero(float v) { return NearlyEqual(v, 0.0f); }
inline bool NearlyZero(const glm::vec2& v) { return NearlyZero(v.x) && NearlyZero(v.y); }
bool WithinEpsilon(const glm::vec2& a, const glm::vec2& b, float eps);
inline float Clamp(float x, float lo, float hi) { return std::min(std::max(x, lo), hi); }

inline float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
inline glm::vec2 Cross(float w, const glm::vec2& r) { return {-w * r.y, w * r.x}; }
inline glm::vec2 Perpendicular(const glm::vec2& v) { return {-v.y, v.x}; }
inline float Dot(const glm::vec2& a, const glm::vec2& b) { return a.x * b.x + a.y * b.y; }
inline bool SameDirection(const glm::vec2& a, const glm::vec2& b) { return Dot(a, b) > 0.0f; }
inline float DistanceSquared(const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 d = a - b;
  return Dot(d, d);
}

// Even-odd crossing test; used by the editor's picking.
bool PointInPolygon(float x, float y, const glm::vec2* vertices, int count);
// True unless an edge of a (then of b) separates the two point sets.
bool ConvexOverlap(const glm::vec2* a, int na, const glm::vec2* b, int nb);

}  // namespace Phys
