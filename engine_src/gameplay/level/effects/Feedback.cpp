/*
 * Runs up to five timed effects side by side, each with its own record: three shakes that write a
 * sprite's offsets, a flash that writes its tint, and a spawner of ring objects. A request fills a
 * record and sets its active flag; Update then steps the active ones, and each clears its own flag
 * when its timer has run out. The timers count down, and the waves and on/off phases are computed
 * from the time left. Shakes and flashes hold a handle to their sprite, so its deletion ends the
 * effect.
 */
#include "gameplay/level/effects/Feedback.h"

#include <cmath>
#include <iostream>

#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// Truncated toward zero, as the phase count of a flash or ring spawner.
bool OddPhase(float rate, float timer) { return static_cast<long long>(rate * timer * 2.0f) % 2 != 0; }

// The steps index the pattern modulo its size, so an empty one would divide by 0.
std::vector<int> OrEveryStep(std::vector<int> pattern) {
  if (pattern.empty()) pattern.push_back(1);
  return pattern;
}

// One step of a running effect: its sprite, with the timer advanced, or null
// and the effect ended when the sprite is gone.
template <class Record>
Sprite* Advance(Record& record, float dt) {
  Sprite* sprite = record.target.Get();
  if (sprite == nullptr) {
    record.active = false;
    return nullptr;
  }
  record.timer -= dt;
  return sprite;
}

}  // namespace

// The handle is what MakeRing uses to place rings and to let them follow the owner.
void Feedback::Start() {
  if (Transform* t = GetOwner()->GetComponent<Transform>()) ownerTransform = t->GetHandle();
}

HandleSys<Sprite>::Handle Feedback::FindTarget(const std::string& subobject, const char* who) const {
  const Object* owner = GetOwner().Get();
  const Sprite* sprite = owner->GetComponent<Sprite>();
  // A name the skeleton does not resolve leaves the owner's own sprite as the target. A part that
  // exists but has no sprite does not fall back: the request is refused.
  if (const Skeleton* skeleton = owner->GetComponent<Skeleton>()) {
    GameObjHandle part = skeleton->GetSubobject(subobject.c_str());
    if (const Object* o = part.Get()) sprite = o->GetComponent<Sprite>();
  }
  if (sprite == nullptr) {
    std::cerr << "Feedback::" << who << ": object \"" << owner->name << "\" has no sprite for \"" << subobject
              << "\"; the request is refused" << std::endl;
    return HandleSys<Sprite>::Handle();
  }
  return sprite->GetHandle();
}

void Feedback::StartShake(ShakeRecord& record, float speed, float magnitude, float duration, int axis,
                          const std::string& subobject, const char* who) {
  if (record.active) return;
  // The target is resolved before the record is written, so a refused request leaves the record as
  // it was.
  HandleSys<Sprite>::Handle target = FindTarget(subobject, who);
  if (!target.Get()) return;
  record.speed = speed;
  record.magnitude = magnitude;
  record.timer = duration;
  record.axis = axis;
  record.target = target;
  record.active = true;
}

void Feedback::Shake(float speed, float magnitude, float duration, int axis, std::string subobject) {
  StartShake(translation, speed, magnitude, duration, axis, subobject, "Shake");
}

void Feedback::ShakeScale(float speed, float magnitude, float duration, int axis, std::string subobject) {
  StartShake(scale, speed, magnitude, duration, axis, subobject, "ShakeScale");
}

void Feedback::ShakeRotate(float speed, float magnitude, float duration, std::string subobject) {
  StartShake(rotation, speed, magnitude, duration, 0, subobject, "ShakeRotate");
}

void Feedback::Flash(float rate, glm::vec4 colour, float duration, std::vector<int> pattern, std::string subobject) {
  if (flash.active) return;
  HandleSys<Sprite>::Handle target = FindTarget(subobject, "Flash");
  if (!target.Get()) return;
  flash.target = target;
  flash.active = true;
  // A rate of 1 becomes 10, and OddPhase doubles that again: 20 phases a second, so the colour can
  // change every 0.05 s.
  flash.rate = rate * 10.0f;
  flash.colour = colour;
  // Taken before the first tint, as the even phases put this colour back.
  flash.saved = target->GetColor();
  flash.index = 0;
  flash.timer = duration;
  flash.pattern = OrEveryStep(std::move(pattern));
}

void Feedback::CreateRings(float rate, float ringScaleSpeed, float ringSpinSpeed, float ringLifetime, float duration,
                           float ringSize, bool followOwner, glm::vec2 offset, bool absolutePosition,
                           std::vector<int> pattern) {
  // No sprite is looked up here: the rings are objects of their own, placed from the owner's
  // Transform.
  if (rings.active) return;
  rings.rate = rate;
  rings.scaleSpeed = ringScaleSpeed;
  rings.spinSpeed = ringSpinSpeed;
  rings.lifetime = ringLifetime;
  rings.timer = duration;
  rings.size = ringSize;
  rings.followOwner = followOwner;
  rings.offset = offset;
  rings.absolutePosition = absolutePosition;
  rings.pattern = OrEveryStep(std::move(pattern));
  rings.active = true;
  rings.index = 0;
  rings.spawnedThisPhase = false;
}

void Feedback::CreateExplosion(float, float, glm::vec2) {
  if (impactPlayed) return;
  impactPlayed = true;
  AudioSystem* audio = GetSpace()->GetSoundSpace();
  if (audio != nullptr) audio->PlayCue(audio->GetCuePool()->GetCue("GenericImpact"));
}

void Feedback::Update(float dt) {
  if (!started) {
    if (!GetSpace()->GetObjectByName("Player").Get()) return;
    Start();
    started = true;
  }
  if (flash.active) UpdateFlash(dt);
  if (rings.active) UpdateRings(dt);
  if (translation.active) UpdateTranslation(dt);
  if (scale.active) UpdateScale(dt);
  if (rotation.active) UpdateRotation(dt);
}

void Feedback::UpdateFlash(float dt) {
  Sprite* sprite = Advance(flash, dt);  // null: it went with a deleted sub-object
  if (sprite == nullptr) return;
  const float alpha = sprite->GetColor().a;
  // The pattern moves on with every update spent in an odd phase, not once per phase. Alpha is
  // taken from the sprite as it is now, so a fade running at the same time is not undone.
  if (OddPhase(flash.rate, flash.timer)) {
    if (flash.pattern[flash.index] != 0) sprite->SetTint(glm::vec4(flash.colour.r, flash.colour.g, flash.colour.b, alpha));
    flash.index = (flash.index + 1) % flash.pattern.size();
  } else {
    sprite->SetTint(glm::vec4(flash.saved.r, flash.saved.g, flash.saved.b, alpha));
    // Tested in an even phase only, right after the saved colour is back, so the flash cannot end
    // while showing its own colour. Just below 0 the phase truncates to 0, which is even.
    if (flash.timer <= 0.0f) flash.active = false;
  }
}

void Feedback::UpdateRings(float dt) {
  rings.timer -= dt;
  // Each odd phase takes one pattern step, and the even phase after it rearms the spawner. With
  // rate 2 a phase lasts 0.25 s, so a step comes every 0.5 s.
  if (!OddPhase(rings.rate, rings.timer)) {
    rings.spawnedThisPhase = false;
    return;
  }
  if (rings.spawnedThisPhase) return;
  if (rings.pattern[rings.index] != 0) MakeRing();
  rings.index = (rings.index + 1) % rings.pattern.size();
  // The end is tested only after a step, so the spawner runs on below 0 to the next odd phase and
  // takes a last step there; with rate 2 that is at about -0.25.
  if (rings.timer <= 0.0f) rings.active = false;
  rings.spawnedThisPhase = true;
}

void Feedback::MakeRing() {
  const Transform* owner = ownerTransform.Get();
  // An absolute position counts from the world origin, so the offset alone places the ring.
  glm::vec2 at = rings.absolutePosition || owner == nullptr ? glm::vec2(0.0f) : owner->GetWorldTranslation();
  at += rings.offset;
  const GameObjHandle ring = MadeAtRunTime(ObjectPresets::CreatePresetObject(
      ObjectPresets::_Effects_Ring, GetSpace(), "Ring_Clone", at.x, at.y, rings.size, rings.size));
  Object* made = ring.Get();
  if (made == nullptr) return;
  if (Bullet* bullet = made->GetComponent<Bullet>()) {
    bullet->scaleSpeed = rings.scaleSpeed;
    bullet->spinSpeed = rings.spinSpeed;
    bullet->lifetime = rings.lifetime;
    if (rings.followOwner) bullet->parent = ownerTransform;
  }
  if (Sprite* sprite = made->GetComponent<Sprite>()) sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
}

void Feedback::UpdateTranslation(float dt) {
  Sprite* sprite = Advance(translation, dt);
  if (sprite == nullptr) return;
  // With axis 0 or 1 the sine nears 0 as the timer does, so the shake ends close to rest. The
  // default axis 2 mixes two frequencies, which keeps the path from being a plain line.
  const float p = translation.speed * translation.timer, m = translation.magnitude;
  glm::vec2& offset = sprite->translation_offset;
  if (translation.axis == 0)
    offset.x = m * std::sin(2.0f * p);
  else if (translation.axis == 1)
    offset.y = m * std::sin(2.0f * p);
  else
    offset = glm::vec2(m * std::cos(2.5f * p), m * std::sin(2.0f * p));
  if (translation.timer < 0.0f) {
    offset = glm::vec2(0.0f);
    translation.active = false;
  }
}

void Feedback::UpdateScale(float dt) {
  Sprite* sprite = Advance(scale, dt);
  if (sprite == nullptr) return;
  glm::vec2& offset = sprite->scale_offset;
  // The sign has to be read before the wave overwrites x.
  const float s = static_cast<float>(tnt::GetSign(offset.x));
  const float p = scale.speed * scale.timer;
  // The wave stays at or above the resting size: a magnitude of 0.1 swings between 1.0 and 1.2.
  const float w = 1.0f + scale.magnitude + scale.magnitude * std::sin(2.0f * p);
  if (scale.axis == 0)
    offset.x = w;
  else if (scale.axis == 1)
    offset.y = w;
  else
    offset = glm::vec2(w, w);
  if (scale.timer < 0.0f) {
    offset = glm::vec2(1.0f, 1.0f);
    scale.active = false;
  }
  // A mirrored sprite stays mirrored.
  offset.x = std::abs(offset.x) * s;
}

void Feedback::UpdateRotation(float dt) {
  Sprite* sprite = Advance(rotation, dt);
  if (sprite == nullptr) return;
  sprite->rotation_offset = rotation.magnitude * std::cos(2.0f * rotation.speed * rotation.timer);
  if (rotation.timer < 0.0f) {
    // The cosine is at its peak when the timer reaches 0, so without this reset the sprite would
    // stay tilted.
    sprite->rotation_offset = 0.0f;
    rotation.active = false;
  }
}

}  // namespace QX
