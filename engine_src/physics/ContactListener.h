#pragma once
#include <glm/vec2.hpp>

namespace Phys {

// Receives the narrow phase's collision reports. receiver and other are the
// owners (user data) of the two colliders; normal points from the pair's
// first collider towards its second. The engine forwards these to its objects
// as collision events; the simulation does not own the listener.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnCollision(void* receiver, void* other, const glm::vec2& point, const glm::vec2& normal,
                           float depth) = 0;
};

}  // namespace Phys
