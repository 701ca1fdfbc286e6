/*
 * Flickers the owner's light between its starting intensity and 30% of it, for random spans. The
 * first Update that finds a light only runs Start, which captures that intensity before Update
 * overwrites it. Environment triggers switch the light on or off.
 */
#include "gameplay/level/effects/LightFlicker.h"

#include "core/Events.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/LightComponent.h"

namespace QX {

void LightFlicker::Initialize() { GetSpace()->Connect(this, &LightFlicker::OnEnvironmentTrigger); }

void LightFlicker::Start() {
  timer.Reset();
  nextToggle = 1.0f;
  if (LightComponent* light = OwnerLight(*this)) baseIntensity = light->GetIntensity();
  if (startOff) {
    lit = enabled = false;
    currentRate = 20.0f;
  } else {
    currentRate = flickerRate;
  }
}

void LightFlicker::Update(float dt) {
  LightComponent* light = OwnerLight(*this);
  if (light == nullptr) return;
  if (!started) {
    Start();
    started = true;
    return;
  }
  if (timer.GetTime() > nextToggle) {
    lit = !lit;
    if (lit) {
      const float b = 1.0f / currentRate;
      // At a rate of 5, b is 0.2 s: the lit span is 0.04 to 0.1 s or 0.5 to 0.7 s.
      nextToggle = Rand() % 2 == 0 ? tnt::randBetween(0.2f * b, 0.5f * b) : tnt::randBetween(2.5f * b, 3.5f * b);
    } else {
      nextToggle = tnt::randBetween(0.075f, 0.2f);
    }
    timer.Reset();
  }
  // A rate above flickerRate holds while disabled, so the settling starts at turn-on.
  if (currentRate <= flickerRate)
    currentRate = flickerRate;
  else if (enabled)
    currentRate -= 10.0f * dt;
  light->SetIntensity(!enabled ? 0.0f : lit ? baseIntensity : 0.3f * baseIntensity);
}

void LightFlicker::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
  // A trigger of any other name turns the light off.
  if (!TriggerTurnOn.empty() && event->triggerName == TriggerTurnOn) {
    enabled = true;
  } else {
    enabled = false;
    lit = false;
  }
}

}  // namespace QX
