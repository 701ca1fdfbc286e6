#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Phys {

class CollisionReports;
class ContactListener;
class PhysCollider;

// A pair that touches stays touching until its shapes are this far apart:
// resting contacts, whose depth hovers about 0, would otherwise come and go
// with every rounding of a slightly turned box. New touches still need the
// shapes to meet. Such a contact has a small negative depth (a gap the solver
// lets close but does not push apart); reports give it as depth 0.
constexpr float kContactMargin = 0.01f;

// Identifies a contact between sub-steps; only the reference half is compared when matching.
struct FeatureId {
  std::uint16_t referenceIn = 0, referenceOut = 0, incidentIn = 0, incidentOut = 0;

  std::uint32_t ReferenceWord() const { return std::uint32_t(referenceIn) | (std::uint32_t(referenceOut) << 16); }
};

// One contact point of a collider pair, carried over between sub-steps by its manifold.
struct Contact {
  FeatureId featureId;
  glm::vec2 point{0.0f, 0.0f};
  // Unit normal from the pair's first collider towards its second.
  glm::vec2 normal{0.0f, 0.0f};
  // Penetration; down to -kContactMargin for a touching pair just parting.
  float depth = 0.0f;
  int age = 0;
  // False when either collider is a ghost: no impulses.
  bool solid = true;
  float normalImpulse = 0.0f, tangentImpulse = 0.0f;
  float normalMass = 0.0f, tangentMass = 0.0f, bias = 0.0f;
  // The part of bias that pushes out penetration; the solver works it off
  // apart from the velocities (see ContactSolver), the rest is restitution.
  float positionBias = 0.0f;
};

// Meets every collider of a's tree with every collider of b's tree, appending
// contacts to out and reporting them to the listener (may be null).
void CollideBodies(PhysCollider* a, PhysCollider* b, std::vector<Contact>& out, ContactListener* listener);
// The same, reporting through the simulation's touch bookkeeping (begin,
// persist, end); bodyKey is the manifold key of the two bodies.
// margin: how far apart the shapes may be and still touch; the manifold
// update gives a pair that touched in the last sub-step kContactMargin.
void CollideBodies(PhysCollider* a, PhysCollider* b, std::vector<Contact>& out, CollisionReports& reports,
                   std::uint64_t bodyKey, float margin = 0.0f);
// One collider pair: filter, exact test, colliding marks, reports, solid flags.
void CollideColliders(PhysCollider* first, PhysCollider* second, std::vector<Contact>& out,
                      ContactListener* listener);
// Filter and exact test only; appends contacts and returns whether any were found.
// margin as for CollideBodies (circles and polygons; other pairs must overlap).
bool Collide(PhysCollider* first, PhysCollider* second, std::vector<Contact>& out, float margin = 0.0f);

}  // namespace Phys
