#pragma once
// The plain record of a RigidBody: the simulation body's motion state and flags
// and its physics material's name. The object reader hands a filled proxy to
// the component, whose Initialize builds the body from it.
#include <string>

#include <glm/vec2.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

struct RigidBodySerializationProxy {
  glm::vec2 velocity{0.0f, 0.0f};
  glm::vec2 acceleration{0.0f, 0.0f};
  float angularVelocity = 0.0f;
  float angularAcceleration = 0.0f;
  float gravityMultiplier = 1.0f;
  unsigned int mode = 0;  // passed through to the simulation body
  bool active = true;
  bool ignoreDrag = false;
  bool ignoreGravity = false;
  bool positionLocked = false;
  bool rotationLocked = false;
  bool sleepAllowed = true;
  std::string material = "dflt.json";

  /// "vel", "accel", "ang_vel", "ang_accel", "g_multi", "mode", "active",
  /// "ignore_drag", "ignore_grav", "pos_lock", "rot_lock", "allow_slp", "mat".
  static const RecordLayout<RigidBodySerializationProxy>& Layout();
};

}  // namespace QX
