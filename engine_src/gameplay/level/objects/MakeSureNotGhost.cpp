/*
 * Clears the collider's ghost flag each frame, so a ghost setting made elsewhere lasts only until
 * the next Update.
 */
#include "gameplay/level/objects/MakeSureNotGhost.h"

#include "core/Object.h"
#include "physics/Collider.h"

namespace QX {

void MakeSureNotGhost::Update(float) {
    if (Object* self = GetOwner().Get())
        if (Collider* collider = self->GetComponent<Collider>())
            collider->setGhost(false);
}

}  // namespace QX
