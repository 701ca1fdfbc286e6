/*
 * Builds and inverts row-major affine matrices and runs the tolerance, picking and overlap tests
 * declared in the header. The functions are stateless and return results by value. The overlap
 * test tries the edges of both shapes through one helper, which expects counter-clockwise
 * vertices.
 */
#include "physics/Phys/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Phys {

// The product applies b first, then a, so the order of the arguments matters.
Mat3 Multiply(const Mat3& a, const Mat3& b) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}

Mat3 RotationMatrix3(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat3 r;
  r.m[0][0] = c;
  r.m[0][1] = -s;
  r.m[1][0] = s;
  r.m[1][1] = c;
  return r;
}

Mat2 RotationMatrix(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat2 r;
  r.m[0][0] = c;
  r.m[0][1] = -s;
  r.m[1][0] = s;
  r.m[1][1] = c;
  return r;
}

Mat3 TRS(const glm::vec2& scale, float angle, const glm::vec2& translation) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat3 r;
  // Scale multiplies columns, so it acts before the rotation: scale (2, 1), a quarter turn and
  // translation (5, 0) take (1, 0) to (5, 2).
  r.m[0][0] = c * scale.x;
  r.m[0][1] = -s * scale.y;
  r.m[0][2] = translation.x;
  r.m[1][0] = s * scale.x;
  r.m[1][1] = c * scale.y;
  r.m[1][2] = translation.y;
  return r;
}

// Needs a non-zero determinant, so neither scale of a TRS matrix may be 0.
Mat3 AffineInverse(const Mat3& m) {
  const float invDet = 1.0f / (m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]);
  Mat3 r;
  r.m[0][0] = m.m[1][1] * invDet;
  r.m[0][1] = -m.m[0][1] * invDet;
  r.m[1][0] = -m.m[1][0] * invDet;
  r.m[1][1] = m.m[0][0] * invDet;
  const float tx = -m.m[0][2], ty = -m.m[1][2];
  // Uses the block inverted above, so it must come after it: scale 2 with translation 6 inverts to
  // 0.5 and -3.
  r.m[0][2] = r.m[0][0] * tx + r.m[0][1] * ty;
  r.m[1][2] = r.m[1][0] * tx + r.m[1][1] * ty;
  return r;
}

float Angle(const glm::vec2& v) { return std::atan2(v.y, v.x); }

bool NearlyEqual(float a, float b) { return std::abs(double(a) - double(b)) < 1e-6; }

bool NearlyEqual(const glm::vec2& a, const glm::vec2& b) { return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y); }

bool WithinEpsilon(const glm::vec2& a, const glm::vec2& b, float eps) {
  return eps > std::abs(a.x - b.x) && eps > std::abs(a.y - b.y);
}

bool PointInPolygon(float x, float y, const glm::vec2* v, int count) {
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    // The half-open height test counts a shared vertex once and skips horizontal edges, which
    // would divide by zero.
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside;
}

namespace {
// True when some edge of a has every point of b on its outer side.
bool EdgeSeparates(const glm::vec2* a, int na, const glm::vec2* b, int nb) {
  for (int j = 0; j < na; ++j) {
    const glm::vec2 d = a[(j + 1) % na] - a[j];
    const float len = std::sqrt(Dot(d, d));
    if (len == 0.0f) continue;
    const glm::vec2 n{d.y / len, -d.x / len};
    int best = 0;
    float bestDot = -INFINITY;
    for (int k = 0; k < nb; ++k) {
      const float dd = Dot(b[k], -n);
      if (dd > bestDot) {
        bestDot = dd;
        best = k;
      }
    }
    // Even b's innermost point lies outside this edge. Mere touching gives 0 and does not
    // separate.
    if (nb > 0 && Dot(b[best] - a[j], n) > 0.0f) return true;
  }
  return false;
}
}  // namespace

bool ConvexOverlap(const glm::vec2* a, int na, const glm::vec2* b, int nb) {
  return !EdgeSeparates(a, na, b, nb) && !EdgeSeparates(b, nb, a, na);
}

}  // namespace Phys
