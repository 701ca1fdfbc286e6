// The components that play an object's emitter on contact or at random
// intervals, and the effect field.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "audio/AudioCueTrigger.h"
#include "audio/AudioEffect.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "audio/DSPField.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Transform.h"

namespace QX {

namespace {

// The owner's emitter; without one, one message naming the object.
AudioEmitter* EmitterOf(const GameObjHandle& owner, const char* component) {
  // An owner handle that no longer resolves returns null without a message; the message is kept
  // for a live object that lacks the component.
  Object* self = owner.Get();
  if (!self) return nullptr;
  AudioEmitter* emitter = self->GetComponent<AudioEmitter>();
  if (!emitter)
    std::cerr << component << " on \"" << self->name << "\" has no AudioEmitter; it stays silent." << std::endl;
  return emitter;
}

}  // namespace

// --- AudioCueTrigger ---

void AudioCueTrigger::Initialize() {
  Object* self = owner.Get();
  if (!self) return;
  // The contact connection comes before the emitter and audio checks, so it stands even when they
  // fail. A one-shot trigger without an emitter still deletes its object on contact, only
  // silently.
  self->Connect(this, &AudioCueTrigger::OnCollision);
  AudioEmitter* emitter = EmitterOf(owner, "AudioCueTrigger");
  AudioSystem* audio = AudioSystemOf(owner);
  if (!emitter || !audio) return;
  // A pool cue is used as authored, with its own tracks. A file name goes through SetCue, which
  // rebuilds the cue of that name as a single positional track at volume 0.7.
  if (IsCueNotFilename) emitter->SetCurrentCue(audio->GetCuePool()->GetCue(CueName));
  else emitter->SetCue(CueName.c_str(), 0.7f, true);
}

void AudioCueTrigger::OnCollision(const CollisionEvent* event) {
  if (played || !IsPlayerContact(event)) return;
  Object* self = owner.Get();
  if (!self) return;
  if (AudioEmitter* emitter = self->GetComponent<AudioEmitter>()) emitter->Play(false);
  if (PlaysOnce) {
    played = true;
    // Deleting the object does not cut the sound short: a non-looping emitter hands its group to
    // the audio system on destruction, and the sound plays to its end there.
    self->Delete();
  }
}

// --- AudioScatter ---

void AudioScatter::Initialize() {
  RefreshDuration();
  AudioEmitter* emitter = EmitterOf(owner, "AudioScatter");
  AudioSystem* audio = AudioSystemOf(owner);
  if (emitter && audio) emitter->SetCurrentCue(audio->GetCuePool()->GetCue(CueName));
}

void AudioScatter::RefreshDuration() {
  elapsed = 0.0f;
  // With constDuration 2 and randDuration 3, the next wait is 2 plus a random part between 0 and
  // 3.
  nextInterval = constDuration + RandomRange(0.0f, randDuration);
}

void AudioScatter::Update(float dt) {
  // While disabled, elapsed stands still, so enabling again resumes the wait where it stopped.
  if (!enabled) return;
  elapsed += dt;
  if (elapsed <= nextInterval) return;
  // The timer restarts from zero and drops any overshoot, so one long frame gives one play and not
  // several.
  RefreshDuration();
  Object* self = owner.Get();
  if (AudioEmitter* emitter = self ? self->GetComponent<AudioEmitter>() : nullptr) emitter->Play(false);
}

// --- DSPField ---

void DSPField::Update(float) {
  AudioSystem* audio = AudioSystemOf(owner);
  Object* self = owner.Get();
  Transform* t = self ? self->GetComponent<Transform>() : nullptr;
  if (!audio || !t) return;
  const FMOD_VECTOR* listener = audio->GetListenerPosition();
  const glm::vec2 p = t->GetWorldTranslation();
  const float d = std::hypot(listener->x - p.x, listener->y - p.y);
  // Outside the range the field leaves the effect untouched. Inside, the level falls linearly with
  // distance: range 50 at distance 20 gives (50 - 20) / 50 = 0.6, and the very edge gives 0.
  if (d > fieldRange) return;
  AudioEffect* effect = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(whatToDSP));
  if (!effect) {
    if (!reported)
      std::cerr << "DSPField on \"" << self->name << "\" names no effect of the chain (" << static_cast<unsigned>(whatToDSP)
                << "); it does nothing." << std::endl;
    reported = true;
    return;
  }
  // A zero range is full strength on the object itself rather than a division by zero.
  effect->SetLevel(fieldRange > 0.0f ? std::clamp((fieldRange - d) / fieldRange, 0.0f, 1.0f) : 1.0f);
  effect->SetIntensity(intensity);
}

}  // namespace QX
