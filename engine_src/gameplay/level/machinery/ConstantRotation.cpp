/*
 * Turns the owner's Transform by rotationSpeed times dt, so the spin rate does not depend on frame
 * length.
 */
#include "gameplay/level/machinery/ConstantRotation.h"

#include "core/Object.h"
#include "core/Transform.h"

namespace QX {

void ConstantRotation::Update(float dt) {
    Object* owner = GetOwner().Get();
    if (Transform* transform = owner != nullptr ? owner->GetComponent<Transform>() : nullptr)
        transform->AddRotation(rotationSpeed * dt);
}

}  // namespace QX
