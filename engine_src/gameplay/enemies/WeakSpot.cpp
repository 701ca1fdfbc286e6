#include "gameplay/enemies/WeakSpot.h"

#include <algorithm>
#include <cmath>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {
namespace {

constexpr glm::vec2 kOutOfReach{9999.0f, 9999.0f};

}  // namespace

void WeakSpot::SetMaxHealth(int value, bool fill) {
  MaxHealth = value;
  if (fill) currentHealth = value;
}

void WeakSpot::Start() {
  Object* owner = GetOwner().Get();
  Space* space = GetSpace().Get();
  owner->Connect(this, &WeakSpot::OnGotHit);
  if (const Object* cam = space->GetObjectByName("Camera").Get())
    if (const CameraController* controller = cam->GetComponent<CameraController>()) camera = controller->GetHandle();
  currentHealth = MaxHealth;
  if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetTexture("Particle.png");
  otherParticles = ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot_OtherParticles, GetSpace(),
                                                     "OtherParticles", 0.0f, 0.0f, 1.0f, 1.0f);
  started = true;
}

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
  glow = std::clamp(glow + (WeaponCharging() ? 10.0f : -10.0f) * dt, 0.0f, 1.0f);
  const Transform* own = owner->GetComponent<Transform>();
  if (Object* other = otherParticles.Get())
    if (Transform* ot = other->GetComponent<Transform>(); ot != nullptr && own != nullptr)
      ot->SetWorldTranslation(own->GetWorldTranslation());
  Collider* collider = owner->GetComponent<Collider>();
  if (currentHealth > 0 && (Active || Latched)) {
    if (collider != nullptr) collider->vpropSetTlateOff(glm::vec2(0.0f));
  } else {
    Latched = false;
    // Out of reach of every collision and ray.
    if (collider != nullptr) collider->vpropSetTlateOff(kOutOfReach);
  }
  currentHealth = std::min(currentHealth, MaxHealth);
  if (Sprite* sprite = owner->GetComponent<Sprite>()) {
    if (sprite->GetZlayer() != 10) sprite->SetZlayer(10);
    sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  }
}

void WeakSpot::OnGotHit(const GotHitEvent* event) {
  if (hitTimer.GetTime() <= kHitInterval || !(Active || Latched)) return;
  currentHealth -= event->Damage;
  if (Feedback* feedback = GetOwner()->GetComponent<Feedback>()) {
    feedback->Flash(0.5f, glm::vec4(1.0f), 0.4f, {1}, "WHOLE_OBJECT");
    feedback->CreateRings(10.0f, -30.0f, 3.0f, 0.8f, 0.5f, 8.0f, true, glm::vec2(0.0f), false, {1});
  }
  // A camera deleted since the start shakes nothing.
  if (CameraController* controller = camera.Get()) controller->Shake(1.0f, 1.0f, 0.2f);
  hitTimer.Reset();
  if (currentHealth <= 0 && !IsDeadFlag) IsDeadFlag = true;
}

}  // namespace QX
