#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "physics/Phys/AABB.h"
#include "physics/Phys/Geometry.h"

namespace Phys {

struct Ray;

// The vertex list a polygon shape is built over, in shape space and counter-clockwise.
// Owned by a collider asset (or the library's unit box); shapes only point at it.
struct BasePolygon {
  BasePolygon() = default;
  explicit BasePolygon(const std::vector<glm::vec2>& v) : vertices(v), count(int(v.size())) {}

  // (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5).
  static const BasePolygon& UnitBox();

  std::vector<glm::vec2> vertices;
  int count = 0;
};

// A collision shape placed in the world. Owned by its PhysCollider, stored in the simulation's shape pools.
class Shape {
 public:
  enum Kind { PolygonKind = 0, EllipseKind = 1 };

  explicit Shape(int k) : kind(k) {}
  virtual ~Shape() = default;

  // Adds the centroid (shape space), area and unit-density inertia to the outputs.
  virtual void ComputeMass(glm::vec2& centroid, float& area, float& inertia) = 0;
  // Takes the new world placement and writes the world box.
  virtual void UpdateWorld(const glm::vec2& position, const glm::vec2& scale, float rotation, AABB& box,
                           const Mat3& world) = 0;
  virtual void Support(glm::vec2& out, const glm::vec2& direction) const = 0;
  // t is in units of the ray's length.
  virtual bool RayCast(const Ray& ray, float& t, glm::vec2& normal) const = 0;
  virtual void ComputeAABB(AABB& out) const = 0;

  int kind;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 scale{0.0f, 0.0f};
  float rotation = 0.0f;
};

// A convex polygon over a BasePolygon; caches its world vertices, edge normals and mass.
class Polygon final : public Shape {
 public:
  explicit Polygon(const BasePolygon* base);

  void ComputeMass(glm::vec2& centroid, float& area, float& inertia) override;
  void UpdateWorld(const glm::vec2& position, const glm::vec2& scale, float rotation, AABB& box,
                   const Mat3& world) override;
  void Support(glm::vec2& out, const glm::vec2& direction) const override;
  bool RayCast(const Ray& ray, float& t, glm::vec2& normal) const override;
  void ComputeAABB(AABB& out) const override;
  void ComputeNormals();
  int VertexCount() const { return int(worldVertices.size()); }

  bool normalsValid = false;
  const BasePolygon* source;
  std::vector<glm::vec2> worldVertices;
  std::vector<glm::vec2> normals;
  bool massDirty = false;
  glm::vec2 centroid{0.0f, 0.0f};
  float area = 0.0f;
  float inertia = 0.0f;
};

// An ellipse; scale holds the world radii (base radii times the placement's scale).
class Ellipse final : public Shape {
 public:
  explicit Ellipse(const glm::vec2& radii) : Shape(EllipseKind), baseRadii(radii) {}

  void ComputeMass(glm::vec2& centroid, float& area, float& inertia) override;
  void UpdateWorld(const glm::vec2& position, const glm::vec2& scale, float rotation, AABB& box,
                   const Mat3& world) override;
  void Support(glm::vec2& out, const glm::vec2& direction) const override;
  bool RayCast(const Ray& ray, float& t, glm::vec2& normal) const override;
  void ComputeAABB(AABB& out) const override;

  glm::vec2 baseRadii;
  bool isCircle = false;
};

}  // namespace Phys
