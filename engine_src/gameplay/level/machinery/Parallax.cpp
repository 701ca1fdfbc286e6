/*
 * Offsets the sprite from its object according to how far the object is from the space's camera,
 * recomputed from scratch on each update. The object's own Transform is only read.
 */
#include "gameplay/level/machinery/Parallax.h"

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/Sprite.h"

namespace QX {

void Parallax::Update(float) {
    Sprite* sprite = OwnerSprite(*this);
    if (sprite == nullptr) {
        if (!warned) OwnerHasLook(*this, false, "Parallax", "it does not scroll");
        warned = true;
        return;
    }
    // The space's camera handle is read each frame: a camera made later counts.
    const Space* space = GetSpace().Get();
    const Object* camera = space != nullptr ? space->camera.Get() : nullptr;
    const Transform* cameraAt = camera != nullptr ? camera->GetComponent<Transform>() : nullptr;
    const Transform* own = GetOwner()->GetComponent<Transform>();
    if (cameraAt == nullptr || own == nullptr) return;
    const glm::vec2 d = own->GetWorldTranslation() - cameraAt->GetWorldTranslation();
    // The sprite ends up at speed times d from the camera: with a speed of 0.25 and d.x of 8 the
    // offset is -6, leaving it 2 units away.
    sprite->translation_offset = glm::vec2((x_scroll_speed - 1.0f) * d.x, (y_scroll_speed - 1.0f) * d.y);
}

}  // namespace QX
