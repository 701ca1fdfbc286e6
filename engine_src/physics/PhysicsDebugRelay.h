#pragma once
// Takes the simulation's debug lines and points (ray casts and their hits)
// into its space's debug renderer, while the simulation's debugDraw is set.
#include "physics/Phys/DebugDraw.h"

namespace Phys {
class PhysicsSimulation;
}

namespace QX {

class Space;

class PhysicsDebugRelay : public Phys::DebugDrawSink {
 public:
  /// Installs itself as the simulation's sink until destroyed.
  PhysicsDebugRelay(Space& space, Phys::PhysicsSimulation& simulation);
  ~PhysicsDebugRelay() override;
  PhysicsDebugRelay(const PhysicsDebugRelay&) = delete;
  PhysicsDebugRelay& operator=(const PhysicsDebugRelay&) = delete;

  void DrawLine(const glm::vec2& from, const glm::vec2& to, const glm::vec3& colour, float width) override;
  void DrawPoint(const glm::vec2& at, const glm::vec3& colour, float width) override;

 private:
  Space& space;
  Phys::PhysicsSimulation& simulation;
};

}  // namespace QX
