/*
 * Breaks a wall struck by an attacking player, fades the pieces and finally deletes them together
 * with the wall. OnCollision remembers the striker and dispatches FractureObjectEvent; the
 * PostDestructionEvent that follows a break delivers the fragments. Update stays idle until that
 * list has entries.
 */
#include "gameplay/level/breaking/WallDestruction.h"

#include <glm/common.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {

void WallDestruction::Initialize() {
    Object* owner = GetOwner().Get();
    owner->Connect(this, &WallDestruction::OnCollision);
    owner->Connect(this, &WallDestruction::OnPostFracturedEvent);
}

void WallDestruction::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    const auto* player = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
    if (player == nullptr || !player->attacking) return;
    striker = event->other_object;
    const FractureObjectEvent fracture;
    GetOwner()->Dispatch(&fracture);
}

void WallDestruction::OnPostFracturedEvent(const PostDestructionEvent* event) {
    fragments = event->m_FragmentList;
    startAlphas.clear();
    for (const GameObjHandle& fragment : fragments) {
        const Object* o = fragment.Get();
        const Sprite* sprite = o != nullptr ? o->GetComponent<Sprite>() : nullptr;
        // One entry per fragment, 0 where there is no sprite, so that startAlphas[k] keeps
        // matching fragments[k] in Update.
        startAlphas.push_back(sprite != nullptr ? sprite->GetColor().a : 0.0f);
    }
}

void WallDestruction::Update(float dt) {
    if (fragments.empty()) return;
    // A fade of no length would divide by 0: the rubble goes at once.
    const bool over = m_FadeTime <= 0.0f;
    for (std::size_t k = 0; k < fragments.size() && !over; ++k) {
        const Object* o = fragments[k].Get();
        Sprite* sprite = o != nullptr ? o->GetComponent<Sprite>() : nullptr;
        if (sprite == nullptr) continue;
        // Darkens as it fades: all four channels fall alike, none below 0.
        const glm::vec4 fallen = sprite->GetColor() - glm::vec4(startAlphas[k] / m_FadeTime * dt);
        // The loss is linear in time: a start alpha of 0.8 and a fade time of 2 s take 0.04 off in
        // a 0.1 s step.
        sprite->SetTint(glm::max(fallen, glm::vec4(0.0f)));
    }
    fadeClock += dt;
    collideClock += dt;
    if (over || fadeClock > m_FadeTime) {
        for (const GameObjHandle& fragment : fragments)
            if (Object* o = fragment.Get()) o->Delete();
        // Emptied before the owner is deleted, so an Update that still follows returns at the top.
        fragments.clear();
        GetOwner()->Delete();
        return;
    }
    if (strikerIgnored || collideClock <= m_CollidingTime || !striker.Get()) return;
    const Object* first = fragments.front().Get();
    const auto* firstCollider = first != nullptr ? first->GetComponent<Collider>() : nullptr;
    // If the first piece is gone, or has no collider or a ghost one, no pair is added;
    // strikerIgnored stays false and the test runs again next update.
    if (firstCollider == nullptr || firstCollider->getGhost()) return;
    // So the player walks through the rubble; once, as each call adds a pair.
    for (const GameObjHandle& fragment : fragments)
        if (const Object* o = fragment.Get())
            if (auto* collider = o->GetComponent<Collider>()) collider->ignoreObj(striker);
    strikerIgnored = true;
}

}  // namespace QX
