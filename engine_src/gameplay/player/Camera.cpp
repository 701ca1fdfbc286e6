/*
 * Publishes the owner's transform as the space's view, inverted: an object moving right shifts the
 * world left. Initialize claims the space's camera slot and runs Update once, so a view stands
 * before the first frame. When the object, space or transform is missing, the view is left as it
 * was.
 */
#include "gameplay/player/Camera.h"

#include <iostream>

#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

void Camera::Initialize() {
    if (Space* space = GetSpace().Get())
        space->camera = GetOwner();
    Update(0.0f);
}

void Camera::Update(float) {
    Object* object = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (object == nullptr || space == nullptr)
        return;
    const Transform* transform = object->GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const glm::vec2 p = transform->GetWorldTranslation();
    const glm::vec2 s = transform->GetWorldScale();
    // A zero scale would make the view infinitely large: keep the last view.
    if (s.x == 0.0f || s.y == 0.0f) {
        if (!saidZeroScale)
            std::cerr << "Camera on \"" << object->name << "\": its scale is 0; the view stays where it was" << std::endl;
        saidZeroScale = true;
        return;
    }
    saidZeroScale = false;
    const GameSession* session = space->GetSession();
    const glm::vec2 k = session != nullptr ? SessionServices::PixelScale(*session) : glm::vec2(1.0f);
    // An object at (3, 2) under a pixel scale of (2, 2) gives the position (-6, -4, 1).
    space->viewPos = glm::vec3(-p.x * k.x, -p.y * k.y, 1.0f);
    space->viewRot = -transform->GetWorldRotation();
    // The reciprocal makes a larger camera object show more: a scale of 2 draws the world at 0.5.
    space->viewScale = glm::vec3(1.0f / s.x, 1.0f / s.y, 0.0f);
}

}  // namespace QX
