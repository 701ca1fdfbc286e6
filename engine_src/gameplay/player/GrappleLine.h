#pragma once

#include <glm/vec3.hpp>

#include "core/Handle.h"

namespace QX {

/// One of the player's two lines: to a latch, or tied to the thrown weapon.
struct GrappleLine {
    bool attached = false;
    TransformHandle target;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // unit, player to target, z = 0
    float length = 0.0f;
    bool mustRelease = false;  // the input must drop below 0.1 before it attaches again
    bool pullsTarget = false;  // a moving target is pulled, not the player
    bool weaponTether = false;
    bool launchPast = true;
};

}  // namespace QX
