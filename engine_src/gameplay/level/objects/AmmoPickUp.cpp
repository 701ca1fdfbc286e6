#include "gameplay/level/objects/AmmoPickUp.h"

#include <algorithm>
#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// WT_Spear 0 .. WT_None 5.
constexpr int kLastWeaponType = 5;

}  // namespace

void AmmoPickUp::Update(float dt) {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    if (!setUp) {
        if (!space->GetObjectByName("Player"))
            return;
        if (refillForever)
            amount = 9999;
        // The weapon's ammunition is indexed by the type: another number would reach past it.
        unknownWeapon = weaponType < 0 || weaponType > kLastWeaponType;
        if (unknownWeapon)
            std::cerr << "AmmoPickUp on \"" << self->name << "\": weaponType " << weaponType
                      << " names no weapon; it gives nothing\n";
        setUp = true;
    }
    if (unknownWeapon) {
        isActive = false;
        return;
    }
    delayTimer -= dt;
    if (delayTimer > 0.0f)
        return;
    isActive = true;
    Sprite* sprite = self->GetComponent<Sprite>();
    if (sprite == nullptr) {
        if (!complained)
            std::cerr << "AmmoPickUp on \"" << self->name << "\" has no Sprite to fade in\n";
        complained = true;
        return;
    }
    glm::vec4 colour = sprite->GetColor();
    colour.a = std::min(1.0f, colour.a + 2.0f * dt);
    sprite->SetTint(colour);
}

void AmmoPickUp::PickedUp() {
    // The second physics sub-step reports the same touch: it must not give twice.
    isActive = false;
    if (!refillForever)
        if (Object* self = GetOwner().Get())
            self->Delete();
}

}  // namespace QX
