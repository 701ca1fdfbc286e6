#include "physics/Phys/Shapes.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "physics/Phys/RayCast.h"

namespace Phys {

const BasePolygon& BasePolygon::UnitBox() {
  static const BasePolygon box({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
  return box;
}

// ---- Polygon

Polygon::Polygon(const BasePolygon* base)
    : Shape(PolygonKind), source(base), worldVertices(base->vertices.size()), normals(base->vertices.size()) {}

void Polygon::UpdateWorld(const glm::vec2& pos, const glm::vec2& scl, float rot, AABB& box, const Mat3& world) {
  if (scl != scale) massDirty = true;
  position = pos;
  scale = scl;
  rotation = rot;
  normalsValid = false;
  box.minX = box.minY = FLT_MAX;
  box.maxX = box.maxY = -FLT_MAX;
  const std::size_t n = worldVertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 w = TransformPoint(world, source->vertices[i]);
    worldVertices[i] = w;
    box.ExpandToPoint(w);
  }
}

void Polygon::ComputeNormals() {
  const std::size_t n = worldVertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 e = worldVertices[(i + 1) % n] - worldVertices[i];
    const float len = std::sqrt(Dot(e, e));
    // A repeated vertex gives no edge direction; a zero normal keeps NaNs out of the solver.
    normals[i] = len > 0.0f ? glm::vec2(e.y / len, -e.x / len) : glm::vec2(0.0f, 0.0f);
  }
  normalsValid = true;
}

void Polygon::Support(glm::vec2& out, const glm::vec2& d) const {
  if (worldVertices.empty()) {
    out = position;
    return;
  }
  std::size_t best = 0;
  float bestDot = Dot(worldVertices[0], d);
  for (std::size_t i = 1; i < worldVertices.size(); ++i) {
    const float v = Dot(worldVertices[i], d);
    if (v > bestDot) {
      bestDot = v;
      best = i;
    }
  }
  out = worldVertices[best];
}

void Polygon::ComputeAABB(AABB& out) const {
  out.minX = out.minY = FLT_MAX;
  out.maxX = out.maxY = -FLT_MAX;
  for (const glm::vec2& v : worldVertices) out.ExpandToPoint(v);
}

void Polygon::ComputeMass(glm::vec2& outCentroid, float& outArea, float& outInertia) {
  if (massDirty) {
    constexpr float kTwelfth = 1.0f / 12.0f;
    constexpr float kThird = 1.0f / 3.0f;
    const int n = int(source->vertices.size());
    glm::vec2 mean{0.0f, 0.0f};
    for (int j = 0; j < n; ++j) mean += source->vertices[j] * scale;
    if (n > 0) mean /= float(n);
    float areaSum = 0.0f, inertiaSum = 0.0f;
    glm::vec2 centroidSum{0.0f, 0.0f};
    for (int j = 0; j < n; ++j) {
      const int p = j == 0 ? n - 1 : j - 1;
      const glm::vec2 a = source->vertices[p] * scale - mean;
      const glm::vec2 b = source->vertices[j] * scale - mean;
      const float c = Cross(a, b);
      areaSum += c / 2.0f;
      inertiaSum += c * kTwelfth * (Dot(a, a) + Dot(a, b) + Dot(b, b));
      centroidSum += (a + b) * (c / 2.0f) * kThird;
    }
    // A polygon without area would give 0/0; its centroid stays at the reference point.
    centroid = areaSum != 0.0f ? centroidSum / areaSum : glm::vec2(0.0f, 0.0f);
    area = areaSum;
    inertia = inertiaSum;
    massDirty = false;
  }
  outCentroid += centroid;
  outArea += area;
  outInertia += inertia;
}

bool Polygon::RayCast(const Ray& ray, float& t, glm::vec2& normal) const {
  const int n = int(worldVertices.size());
  bool hit = false;
  float best = 0.0f;
  for (int i = 0; i < n; ++i) {
    const int prev = i == 0 ? n - 1 : i - 1;
    float edgeT;
    if (!RayHitsSegment(ray, worldVertices[i], worldVertices[prev], edgeT)) continue;
    if (!hit || edgeT < best) {
      hit = true;
      best = edgeT;
      const glm::vec2 e = worldVertices[i] - worldVertices[prev];
      const float len = std::sqrt(Dot(e, e));
      normal = len > 0.0f ? glm::vec2(e.y / len, -e.x / len) : glm::vec2(0.0f, 0.0f);
    }
  }
  if (hit) t = best;
  return hit;
}

// ---- Ellipse

void Ellipse::UpdateWorld(const glm::vec2& pos, const glm::vec2& scl, float rot, AABB& box, const Mat3&) {
  position = pos;
  rotation = rot;
  scale = scl * baseRadii;
  isCircle = std::abs(scale.x - scale.y) < 1e-6f;
  ComputeAABB(box);
}

void Ellipse::ComputeAABB(AABB& out) const {
  if (isCircle) {
    out = AABB(position - scale, position + scale);
    return;
  }
  // Exact half-extents of the turned ellipse, so the box always holds the shape.
  const float c = std::cos(rotation), s = std::sin(rotation);
  const float rx = scale.x, ry = scale.y;
  const glm::vec2 half{std::sqrt(rx * rx * c * c + ry * ry * s * s), std::sqrt(ry * ry * c * c + rx * rx * s * s)};
  out = AABB(position - half, position + half);
}

void Ellipse::Support(glm::vec2& out, const glm::vec2& d) const {
  const float a = std::atan2(d.y, d.x);
  if (isCircle) {
    out = position + glm::vec2(scale.x * std::cos(a), scale.y * std::sin(a));
    return;
  }
  const float b = a - rotation;
  const glm::vec2 local{scale.x * std::cos(b), scale.y * std::sin(b)};
  const float c = std::cos(rotation), s = std::sin(rotation);
  out = position + glm::vec2(c * local.x - s * local.y, s * local.x + c * local.y);
}

void Ellipse::ComputeMass(glm::vec2&, float& outArea, float& outInertia) {
  const float pi = std::numbers::pi_v<float>;
  const float rr = scale.x * scale.y;
  outArea += pi * rr;
  outInertia += 0.5f * pi * rr * rr;
}

bool Ellipse::RayCast(const Ray& ray, float& t, glm::vec2& normal) const {
  if (ray.maxDistance <= 0.0f) return false;
  // In the ellipse's frame, scaled to a unit circle. The quadratic is solved
  // around the point of the ray nearest the centre, so a ray from far away
  // keeps its precision; distances are in world units along the ray.
  const float c = std::cos(rotation), s = std::sin(rotation);
  const glm::vec2 q = ray.origin - position;
  const glm::vec2 o{c * q.x + s * q.y, -s * q.x + c * q.y};
  const glm::vec2 d{c * ray.direction.x + s * ray.direction.y, -s * ray.direction.x + c * ray.direction.y};
  const glm::vec2 inv{1.0f / scale.x, 1.0f / scale.y};
  const glm::vec2 os = o * inv, ds = d * inv;
  const float a = Dot(ds, ds);
  if (!(a > 0.0f)) return false;
  const float nearest = -Dot(os, ds) / a;
  const glm::vec2 p = o + nearest * d;  // unscaled local point nearest the centre
  const glm::vec2 ps = p * inv;
  const float h = 1.0f - Dot(ps, ps);
  if (h < 0.0f) return false;
  const float half = std::sqrt(h / a);
  // Hits lie ahead of the origin: the entry point, or from inside the exit
  // point (as for polygons); an ellipse wholly behind the ray is missed.
  float along;
  if (nearest - half >= 0.0f)
    along = -half;
  else if (nearest + half >= 0.0f)
    along = half;
  else
    return false;
  t = (nearest + along) / ray.maxDistance;
  // From the centre to the hit point, turned back into the world.
  const glm::vec2 local = p + along * d;
  const float len = std::sqrt(Dot(local, local));
  const glm::vec2 n = len > 0.0f ? local / len : glm::vec2(0.0f, 0.0f);
  normal = {c * n.x - s * n.y, s * n.x + c * n.y};
  return true;
}

}  // namespace Phys
