/*
 * Forwards the lines and points the simulation hands its sink to the debug renderer of one space,
 * and drops them while that space has none.
 */
#include "physics/PhysicsDebugRelay.h"

#include "core/Space.h"
#include "graphics/debugRenderer.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX {

PhysicsDebugRelay::PhysicsDebugRelay(Space& owner, Phys::PhysicsSimulation& sim) : space(owner), simulation(sim) {
  simulation.SetDebugDrawSink(this);
}

// The simulation keeps only a plain pointer to its sink, so it must still be alive here.
PhysicsDebugRelay::~PhysicsDebugRelay() { simulation.SetDebugDrawSink(nullptr); }

void PhysicsDebugRelay::DrawLine(const glm::vec2& from, const glm::vec2& to, const glm::vec3& colour, float width) {
  if (space.debugDraw) space.debugDraw->DrawDebugLine(from, to, colour, width);
}

void PhysicsDebugRelay::DrawPoint(const glm::vec2& at, const glm::vec3& colour, float width) {
  if (space.debugDraw) space.debugDraw->DrawDebugPoint(at, colour, width);
}

}  // namespace QX
