#pragma once
// What the plane bosses share beyond the handle look-ups: placing, tinting and
// deleting the objects they hold by handle (safe on dead handles), their timers
// and their steering.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Handle.h"
#include "core/Object.h"
#include "core/Timer.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"

namespace QX {
class Space;
}

namespace QX::BossParts {

using QX::ComponentOf;
using QX::PositionOf;
using QX::TransformOf;

void Place(const TransformHandle& t, glm::vec2 at);
void PlaceObject(const GameObjHandle& o, glm::vec2 at);
/// The transform of the object of that name in the space (null when none).
TransformHandle NamedTransform(Space& space, const char* name);
void SetTint(const GameObjHandle& o, glm::vec4 tint);
void SetTint(const TransformHandle& t, glm::vec4 tint);
void DeleteObject(const GameObjHandle& o);
void DeleteObject(const TransformHandle& t);
/// The direction a plane boss steers toward a goal `toGoal` away: pattern 0
/// straight at it, 1 around it (pulled in harder the farther it is), else none.
glm::vec2 DesiredDirection(int pattern, glm::vec2 toGoal);
/// Reset and started, with that end time.
void Restart(Timer& timer, float end);

}  // namespace QX::BossParts
