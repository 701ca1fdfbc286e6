#pragma once

namespace Phys {

// Surface and mass properties of a body; owned by a material asset or by the simulation (its default).
struct PhysicsMaterial {
  float density = 1.0f;
  float restitution = 0.1f;
  float friction = 0.2f;
  // When set, this material's restitution wins in a contact.
  bool hp = false;
};

}  // namespace Phys
