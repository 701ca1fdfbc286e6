/*
 * Keeps the health of a hittable target and shows its state through two particle systems, its own
 * and one on a helper object. Start connects the hit handler and makes the helper; until a camera
 * exists, Update does nothing. After that OnGotHit lowers the health, and Update reads it to
 * choose between glowing with the collider in place and going dark with the collider moved away.
 * Sizes and rates scale with the owner's width.
 */
#include "gameplay/enemies/WeakSpot.h"

#include <algorithm>
#include <cmath>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {
namespace {

constexpr glm::vec2 kOutOfReach{9999.0f, 9999.0f};

// A fifth of the world width, used as the common factor for the effects: a width of 5 gives 1.
// Without a Transform the width counts as 1.
float ScaleShare(const Object& o) {
  const Transform* t = o.GetComponent<Transform>();
  return t != nullptr ? t->GetWorldScale().x * 0.2f : 0.2f;
}

ParticleSystemData* ParticlesOf(const GameObjHandle& h) {
  const Object* o = h.Get();
  return o != nullptr ? o->GetComponent<ParticleSystemData>() : nullptr;
}

}  // namespace

// Without fill, a maximum below the current health takes effect on it at the next Update, which
// caps it; a higher one leaves the spot damaged. Start fills the health anyway.
void WeakSpot::SetMaxHealth(int value, bool fill) {
  MaxHealth = value;
  if (fill) currentHealth = value;
}

void WeakSpot::Start() {
  Object* owner = GetOwner().Get();
  Space* space = GetSpace().Get();
  // Hits are heard only from here on, so a spot that has not started takes no damage.
  owner->Connect(this, &WeakSpot::OnGotHit);
  if (const Object* cam = space->GetObjectByName("Camera").Get())
    if (const CameraController* controller = cam->GetComponent<CameraController>()) camera = controller->GetHandle();
  currentHealth = MaxHealth;
  if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetTexture("Particle.png");
  const float s = ScaleShare(*owner);
  otherParticles = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot_OtherParticles, GetSpace(),
                                                                   "OtherParticles", 0.0f, 0.0f, 1.0f, 1.0f));
  if (ParticleSystemData* p = ParticlesOf(otherParticles)) {
    p->SetAcceleration(glm::vec2(0.0f, -500.0f * s));
    p->SetVelocity(glm::vec2(0.0f, 0.5f * s));
    p->SetMinDuration(0.5f * s);
    p->SetDuration(s);
    p->SetEffectIntensity(30.0f * s);
  }
  started = true;
}

// The weapon is looked up by name on each call, so one that is made or replaced later is still
// found.
bool WeakSpot::WeaponCharging() const {
  const Object* holder = GetSpace()->GetObjectByName("PlayerWeapon").Get();
  const PlayerWeapon* weapon = holder != nullptr ? holder->GetComponent<PlayerWeapon>() : nullptr;
  return weapon != nullptr && weapon->IsCharging();
}

void WeakSpot::Update(float dt) {
  Object* owner = GetOwner().Get();
  Space* space = GetSpace().Get();
  if (!started) {
    if (!space->GetObjectByName("Camera").Get()) return;
    Start();
  }
  const float s = ScaleShare(*owner);
  const float t = space->GetElapsedTime();
  // Moves by 10 per second, so the glow fades fully in or out in 0.1 s and does not jump when
  // charging starts or stops.
  glow = std::clamp(glow + (WeaponCharging() ? 10.0f : -10.0f) * dt, 0.0f, 1.0f);
  const Transform* own = owner->GetComponent<Transform>();
  if (Object* other = otherParticles.Get())
    if (Transform* ot = other->GetComponent<Transform>(); ot != nullptr && own != nullptr)
      ot->SetWorldTranslation(own->GetWorldTranslation());
  Collider* collider = owner->GetComponent<Collider>();
  ParticleSystemData* mine = owner->GetComponent<ParticleSystemData>();
  ParticleSystemData* theirs = ParticlesOf(otherParticles);
  if (currentHealth > 0 && (Active || Latched)) {
    // Undoes the offset from the branch below, so a spot that is switched on again can be hit
    // again.
    if (collider != nullptr) collider->vpropSetTlateOff(glm::vec2(0.0f));
    Glow(s, t);
  } else {
    // Reached when the health is gone or the spot is neither active nor latched; clearing the
    // latch means that refilled health alone does not bring a latched spot back.
    Latched = false;
    if (mine != nullptr) mine->SetEmissionRate(0);
    if (theirs != nullptr) theirs->SetEmissionRate(0);
    // Out of reach of every collision and ray.
    if (collider != nullptr) collider->vpropSetTlateOff(kOutOfReach);
  }
  currentHealth = std::min(currentHealth, MaxHealth);
  if (Sprite* sprite = owner->GetComponent<Sprite>()) {
    if (sprite->GetZlayer() != 10) sprite->SetZlayer(10);
    // An alpha of 0 keeps the sprite itself unseen; it is set on every update, so a tint given
    // elsewhere does not last.
    sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  }
}

void WeakSpot::Glow(float s, float t) {
  const float g = glow;
  if (ParticleSystemData* p = GetOwner()->GetComponent<ParticleSystemData>()) {
    // The added 1.7 keeps the sine term above zero, so the emission never stops. With s at 1 it
    // swings between 42 and 162 at no glow, and between 77 and 297 at full glow.
    p->SetEmissionRate(static_cast<int>((std::sin(10.0f * t) + 1.7f) * (50.0f * g + 60.0f) * s));
    p->SetMaxSize((std::sin(5.0f * t) + 2.5f) * (3.0f * g + 4.0f) * s);
    p->SetEffectIntensity((std::sin(2.5f * t) + 1.5f) * 5.0f * s);
    p->SetUseIntColors(true);
    // A latched spot has fixed colours and a size that ignores the weapon's charge; this size
    // replaces the one set above, so it must come after it.
    if (Latched) {
      p->SetMaxSize((std::sin(5.0f * t) + 2.2f) * 5.0f * s);
      p->SetStartColor({0.1f, 0.8f, 0.7f, 0.0f});
      p->SetIntermediateColor1({0.1f, 0.8f, 0.9f, 0.9f});
      p->SetIntermediateColor2({0.2f, 0.9f, 0.8f, 0.7f});
      p->SetIntermediateColor3({0.3f, 0.4f, 0.5f, 0.2f});
      p->SetEndColor({0.4f, 0.0f, 0.4f, 0.0f});
    } else {
      // At no glow the colours are black and only the middle alphas show; charging lifts them
      // towards white.
      p->SetStartColor({0.7f * g, 0.7f * g, 0.8f * g, 0.0f});
      p->SetIntermediateColor1({0.9f * g, 0.8f * g, 0.9f * g, g + 0.5f});
      p->SetIntermediateColor2({0.8f * g, g, 0.9f * g, 0.5f * g + 0.4f});
      p->SetIntermediateColor3({0.7f * g, 0.8f * g, 0.8f * g, 0.2f});
      p->SetEndColor({0.7f * g, 0.7f * g, 0.7f * g, 0.0f});
    }
  }
  if (ParticleSystemData* p = ParticlesOf(otherParticles)) {
    if (Latched) {
      p->SetMinSize(s);
      p->SetMaxSize(2.0f * s);
      p->SetEmissionRate(static_cast<int>((std::sin(10.0f * t) + 2.0f) * 100.0f * s));
    } else {
      p->SetEmissionRate(static_cast<int>((std::sin(10.0f * t) + 1.0f) * 60.0f * s));
      p->SetMinSize(0.3f * s);
      p->SetMaxSize(0.6f * s);
    }
  }
}

void WeakSpot::OnGotHit(const GotHitEvent* event) {
  // A hit counts only when more than 0.3 s have passed since the last counted one. Ignored hits do
  // not restart the timer, so a rapid stream still lands one from time to time.
  if (hitTimer.GetTime() <= kHitInterval || !(Active || Latched)) return;
  currentHealth -= event->Damage;
  if (Feedback* feedback = GetOwner()->GetComponent<Feedback>()) {
    feedback->Flash(0.5f, glm::vec4(1.0f), 0.4f, {1}, "WHOLE_OBJECT");
    feedback->CreateRings(10.0f, -30.0f, 3.0f, 0.8f, 0.5f, 8.0f, true, glm::vec2(0.0f), false, {1});
  }
  // A camera deleted since the start shakes nothing.
  if (CameraController* controller = camera.Get()) controller->Shake(1.0f, 1.0f, 0.2f);
  hitTimer.Reset();
  // Health may fall below 0, hence the comparison; refilling it through SetMaxHealth does not
  // clear this flag.
  if (currentHealth <= 0 && !IsDeadFlag) IsDeadFlag = true;
}

}  // namespace QX
