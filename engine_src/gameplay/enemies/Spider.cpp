/*
 * Runs a hanging enemy that sways around the point where it was placed and shoots at the player.
 * Update retries Start until the player and the needed components exist; Start then makes a string
 * object and a weak spot and stores the anchor. From there each update moves the weak spot onto
 * the spider, passes the spot's death on to the spider as an event, sways, and calls Shoot when
 * the timer has run out. The spot's health decides the death; this code never counts damage
 * itself.
 */
#include "gameplay/enemies/Spider.h"

#include <cmath>
#include <iostream>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"

namespace QX {

void Spider::Initialize() {
    started = false;
    StringScale = 0.5f;  // whatever the file held
    stringObject = GameObjHandle();
}

// Returns false until everything it needs is there, and makes no object before those checks pass,
// so repeated attempts leave no half-built strings or weak spots behind. A missing player is
// waited for silently; missing components are reported once, through complained.
bool Spider::Start() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr)
        return false;
    Fracturing* fracturing = self->GetComponent<Fracturing>();
    Transform* own = self->GetComponent<Transform>();
    Transform* target = player->GetComponent<Transform>();
    if (fracturing == nullptr || own == nullptr || target == nullptr) {
        if (!complained)
            std::cerr << "Spider on \"" << self->name << "\" needs a Transform and a Fracturing, and \"Player\" a "
                      << "Transform; it stays still\n";
        complained = true;
        return false;
    }
    ownTransform = own->GetHandle();
    playerTransform = target->GetHandle();
    // Counting from here puts the first shot a full interval after the start, not after the level
    // load.
    shotTimer.Reset();
    const glm::vec2 at = own->GetWorldTranslation();

    stringObject = MadeAtRunTime(space->CreateObject("SpiderString"));
    Object* hanging = stringObject.Get();
    Transform* stringTransform = hanging->CreateComponent<Transform>();
    stringTransform->SetWorldTranslation(at);
    stringTransform->SetWorldScale(glm::vec2(StringScale, 0.0f));  // kept: a string of no height
    hanging->CreateComponent<Sprite>()->SetTexture("Blankbox.png");
    hanging->InitializeObject();

    // The far position lasts only until Update goes on after Start and moves the spot onto the
    // spider in the same update.
    weakSpotObject = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, GetSpace(),
                                                                     "SpiderWeakSpot", 9999.0f, 9999.0f, 2.0f, 2.0f));
    if (Object* spot = weakSpotObject.Get())
        if (WeakSpot* weak = spot->GetComponent<WeakSpot>())
            weak->SetMaxHealth(1, true);
    // The sway is computed from this fixed point and not from the current position, so the offsets
    // never add up to a drift.
    anchor = at;
    fracturing->SetFadeTime(1.0f);
    fracturing->SetFadeDelay(1.0f);
    fracturing->SetDestroyAfterFade(true);
    // The owner is to go when the fade is done, not at the break: with the kill on fracture off,
    // it is only hidden while the pieces wait 1 s and fade for 1 s.
    fracturing->SetKillOwnerOnFadeDone(true);
    fracturing->SetHideOwnerOnDestruct(true);
    fracturing->SetKillOwnerOnFracture(false);
    return true;
}

void Spider::Update(float) {
    if (!started) {
        started = Start();
        if (!started)
            return;
    }
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    if (own == nullptr)
        return;
    // The spot is placed before the sway below moves the spider, so it trails the spider by one
    // update.
    if (Object* spot = weakSpotObject.Get()) {
        if (Transform* t = spot->GetComponent<Transform>())
            t->SetWorldTranslation(own->GetWorldTranslation());
        const WeakSpot* weak = spot->GetComponent<WeakSpot>();
        if (weak != nullptr && weak->IsDead()) {
            // Every frame while dead: EnemyHealth reacts to the first only.
            const KillYourselfEvent event;
            self->Dispatch(&event);
        }
    }
    const float t = GetSpace()->GetElapsedTime();
    // The offset stays within 1 unit sideways and 2 units up or down, and the vertical swing runs
    // at twice the rate. At time 0 it is (sin 1, 0), about (0.84, 0).
    own->SetWorldTranslation(anchor + glm::vec2(std::sin(2.0f * t + 1.0f), 2.0f * std::sin(4.0f * t)));
    if (shotTimer.GetTime() > kShotInterval) {
        // "Player" looked up by name again: a player gone skips the shot.
        if (Object* player = GetSpace()->GetObjectByName("Player").Get())
            if (const Transform* target = player->GetComponent<Transform>()) {
                const glm::vec2 from = own->GetWorldTranslation();
                Shoot(tnt::normalize(target->GetWorldTranslation() - from), from);
            }
        // Reset even when no shot was made, so a player who comes back meets a full interval and
        // not an immediate spike.
        shotTimer.Reset();
    }
}

void Spider::Shoot(glm::vec2 direction, glm::vec2 position) {
    // Tested here and not in Update, so the timer keeps its rhythm while attacks are off.
    if (!Attacks)
        return;
    GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(
        ObjectPresets::_SpikeBullet, GetSpace(), "BulletSpider", position.x, position.y, 1.0f, 1.0f));
    Object* bullet = made.Get();
    if (bullet == nullptr)
        return;
    const Sprite* own = GetOwner()->GetComponent<Sprite>();
    if (Sprite* sprite = bullet->GetComponent<Sprite>(); sprite != nullptr && own != nullptr)
        sprite->SetZlayer(own->GetZlayer());
    if (Bullet* b = bullet->GetComponent<Bullet>()) {
        b->direction = direction;
        // With the default bulletSpeed of 10 the spike gets a speed of 16.
        b->speed = bulletSpeed * 1.6f;
        b->spinSpeed = 10.0f;
        b->StopperTags = {"Wall", "Player"};
    }
    tnt::PlayPoolCue(bullet->GetComponent<AudioEmitter>(), "SonicBoom");
}

}  // namespace QX
