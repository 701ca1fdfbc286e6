/*
 * Small helpers that act on objects held by handle: each looks up the component it needs and does
 * nothing when the handle or the component is gone, so callers need not check first. The steering
 * and timer helpers keep no state of their own.
 */
#include "gameplay/enemies/bosses/BossParts.h"

#include <glm/geometric.hpp>

#include "core/Space.h"
#include "core/Timer.h"
#include "core/Tnt.h"
#include "graphics/Sprite.h"

namespace QX::BossParts {

void Place(const TransformHandle& t, glm::vec2 at) {
    if (Transform* transform = t.Get()) transform->SetWorldTranslation(at);
}

void PlaceObject(const GameObjHandle& o, glm::vec2 at) {
    if (auto* t = ComponentOf<Transform>(o)) t->SetWorldTranslation(at);
}

TransformHandle NamedTransform(Space& space, const char* name) { return TransformOf(space.GetObjectByName(name)); }

void SetTint(const GameObjHandle& o, glm::vec4 tint) {
    if (auto* sprite = ComponentOf<Sprite>(o)) sprite->SetTint(tint);
}

void SetTint(const TransformHandle& t, glm::vec4 tint) {
    if (auto* sprite = ComponentOf<Sprite>(t)) sprite->SetTint(tint);
}

void DeleteObject(const GameObjHandle& o) {
    if (Object* object = o.Get()) object->Delete();
}

void DeleteObject(const TransformHandle& t) {
    if (const Transform* transform = t.Get())
        if (Object* object = transform->GetOwner().Get()) object->Delete();
}

glm::vec2 DesiredDirection(int pattern, glm::vec2 toGoal) {
    switch (pattern) {
        case 0:
            return tnt::normalize(toGoal);
        case 1:
            // The inward part grows with the square of the distance. If Perpendicular keeps the
            // length, inward to sideways is 0.075 times the distance: 0.75 at 10, 3 at 40, even
            // near 13.3. A zero vector has no direction and is answered before normalizing.
            return toGoal == glm::vec2(0.0f) ? glm::vec2(0.0f)
                                             : tnt::normalize(tnt::Perpendicular(toGoal) + toGoal * 0.075f * glm::length(toGoal));
        default:
            return glm::vec2(0.0f);
    }
}

void Restart(Timer& timer, float end) {
    timer.Reset();
    timer.Start();
    timer.SetEndTime(end);
}

}  // namespace QX::BossParts
