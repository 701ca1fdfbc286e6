/*
 * Builds the Jack boss from separate preset objects on the first Update, all at the spawner's own
 * position, and hands the spawner's state and bounds to the head. Whatever is to reach the head
 * must be set on the spawner before that Update.
 */
#include "gameplay/enemies/bosses/jack/BossSpawner.h"

#include <cstdio>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "graphics/Sprite.h"

namespace QX {

void BossSpawner::Update(float) {
    // The flag is set even when Start gives up early, so spawning is never retried.
    if (IsSetUp) return;
    Start();
    IsSetUp = true;
}

void BossSpawner::Start() {
    const Transform* own = GetOwner()->GetComponent<Transform>();
    if (own == nullptr) return;
    OwnTransform = own->GetHandle();
    const glm::vec2 p = own->GetWorldTranslation();
    Space* space = GetSpace().Get();
    // An existing head means the boss is already there, and a second set of identically named
    // parts would make lookups by name ambiguous.
    if (space->GetObjectByName("JackHead").Get() != nullptr) return;
    using namespace ObjectPresets;
    auto make = [&](ObjectType type, const char* name, float scale) {
        return MadeAtRunTime(CreatePresetObject(type, GetSpace(), name, p.x, p.y, scale, scale));
    };
    for (int i = 1; i <= 8; ++i) {
        char name[8];
        // Yields Body01 to Body08; six characters and the terminator fit the buffer of 8.
        std::snprintf(name, sizeof name, "Body%02d", i);
        if (Object* body = make(_JackBody, name, 1.5f).Get()) body->AddTag("JackBody");
    }
    Object* shirt = make(_JackShirt, "JackShirt", 8.0f).Get();
    Object* left = make(_JackHand, "JackHandLeft", 5.5f).Get();
    if (Object* right = make(_JackHand, "JackHandRight", 5.5f).Get()) right->AddTag("JackHandRight");
    Object* head = make(_JackHead, "JackHead", 9.5f).Get();
    if (Object* box = make(_JackBox, "JackBox", 8.0f).Get())
        if (auto* sprite = box->GetComponent<Sprite>()) sprite->SetZlayer(23);
    if (auto* jack = head != nullptr ? head->GetComponent<JackHead>() : nullptr) {
        jack->state = state;
        jack->groundPosition = groundPosition;
        jack->leftPosition = leftPosition;
        jack->rightPosition = rightPosition;
    }
    if (left != nullptr) {
        // Both hands use the same preset, so the left one is mirrored by a negative x scale.
        if (auto* sprite = left->GetComponent<Sprite>()) sprite->scale_offset = {-1.0f, 1.0f};
        left->AddTag("JackHandLeft");
    }
    if (auto* sprite = head != nullptr ? head->GetComponent<Sprite>() : nullptr) sprite->SetZlayer(20);
    if (auto* sprite = shirt != nullptr ? shirt->GetComponent<Sprite>() : nullptr) sprite->SetZlayer(18);
}

}  // namespace QX
