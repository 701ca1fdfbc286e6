/*
 * Swaps a level placeholder for a real breakable prop: the first update creates the preset at the
 * owner's place, copies the owner's look and slice counts onto it, then deletes the owner.
 */
#include "gameplay/level/breaking/BreakableObject.h"

#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {

void BreakableObject::Update(float) {
    if (setUpDone) return;
    // Set before the work, so a failed creation is not tried again each frame; the placeholder
    // then stays in the level.
    setUpDone = true;
    Object* owner = GetOwner().Get();
    const Transform* own = owner->GetComponent<Transform>();
    // An owner without a Transform gives a prop at the origin with scale 1 and the preset's own
    // rotation.
    const glm::vec2 at = own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
    const glm::vec2 scale = own != nullptr ? own->GetWorldScale() : glm::vec2(1.0f);
    GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_BreakableObject, GetSpace(),
                                                                         "Breakable", at.x, at.y, scale.x, scale.y));
    Object* prop = made.Get();
    if (prop == nullptr) return;
    if (own != nullptr) prop->GetComponent<Transform>()->SetRotation(own->GetWorldRotation());
    // A prop that is no barrier keeps its collider but as a ghost. The preset must carry a
    // Transform, Collider, Sprite and Fracturing, as they are used unchecked.
    if (!Barrier) prop->GetComponent<Collider>()->setGhost(true);
    Sprite& sprite = *prop->GetComponent<Sprite>();
    if (const Sprite* look = owner->GetComponent<Sprite>()) {
        Fracturing::CopyTexture(sprite, *look);
        sprite.SetTint(look->GetColor());
        sprite.SetZlayer(look->GetZlayer());
        sprite.scale_offset = look->scale_offset;
    } else {
        std::cerr << "BreakableObject: object \"" << owner->name
                  << "\" has no Sprite; the breakable prop shows the blank sprite" << std::endl;
    }
    auto* fracturing = prop->GetComponent<Fracturing>();
    // The cast drops the fraction, so 5.9 columns become 5.
    fracturing->SetSlices(static_cast<int>(Slices.x), static_cast<int>(Slices.y));
    fracturing->SetSound("BreakableObject");
    // Whatever WarningThisComponentDeletesOwner says: it only labels this in the editor.
    owner->Delete();
}

}  // namespace QX
