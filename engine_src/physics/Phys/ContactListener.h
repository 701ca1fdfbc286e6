#pragma once
#include <glm/vec2.hpp>

namespace Phys {

// Receives the collision reports of a simulation, per pair of colliders.
// receiver and other are the owners (user data) of the two colliders; normal
// points from the pair's first collider towards its second. Only colliders that
// send events receive reports. The engine forwards these to its objects as
// collision events; the simulation does not own the listener.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  // Every sub-step in which the pair touches, new or persisting, with the
  // pair's last contact. A sleeping pair is not tested and not reported, but
  // it keeps touching: it neither ends nor begins again when it wakes.
  virtual void OnCollision(void* receiver, void* other, const glm::vec2& point, const glm::vec2& normal,
                           float depth) = 0;
  // The first sub-step of a touch, just before that sub-step's OnCollision.
  virtual void OnCollisionBegan(void* /*receiver*/, void* /*other*/, const glm::vec2& /*point*/,
                                const glm::vec2& /*normal*/, float /*depth*/) {}
  // The first sub-step in which the pair no longer touches (apart, filtered
  // out, or a body removed or made inactive). A pair whose collider was
  // released ends without a report: its owner may be gone.
  virtual void OnCollisionEnded(void* /*receiver*/, void* /*other*/) {}
};

}  // namespace Phys
