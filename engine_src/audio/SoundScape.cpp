// The sound scape: six sound objects, three sounds started once that loop and
// three replayed after random pauses.
#include "audio/AudioEmitter.h"
#include "audio/SoundScapeManager.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

namespace {

// One sound of the scape as the manager, and an event, spell it.
struct LoopingSlot {
  // Pointers to members, not values: one constant table serves every manager, and `this->*s.name`
  // picks the field of the manager at hand.
  std::string SoundScapeManager::*name;
  float SoundScapeManager::*volume;
  GameObjHandle SoundScapeManager::*object;
  const std::string SoundScapeTriggerEvent::*eventName;
  const float SoundScapeTriggerEvent::*eventVolume;
};

struct RandomSlot {
  std::string SoundScapeManager::*name;
  float SoundScapeManager::*volume;
  // The pause bounds have no counterpart on the event's side, so a changed sound keeps the
  // manager's bounds.
  float SoundScapeManager::*minDelay;
  float SoundScapeManager::*maxDelay;
  float SoundScapeManager::*delay;
  GameObjHandle SoundScapeManager::*object;
  const std::string SoundScapeTriggerEvent::*eventName;
  const float SoundScapeTriggerEvent::*eventVolume;
};

using M = SoundScapeManager;
using E = SoundScapeTriggerEvent;

// Each row ties one sound of the manager to the object that plays it and to the event's fields for
// it. A mixed-up row would play a sound through another slot's emitter.
constexpr LoopingSlot kLooping[] = {
    {&M::LoopingSound1, &M::LoopingSound1Volume, &M::loopingObject1, &E::LoopingSound1, &E::LoopingSound1Volume},
    {&M::LoopingSound2, &M::LoopingSound2Volume, &M::loopingObject2, &E::LoopingSound2, &E::LoopingSound2Volume},
    {&M::LoopingSound3, &M::LoopingSound3Volume, &M::loopingObject3, &E::LoopingSound3, &E::LoopingSound3Volume},
};

constexpr RandomSlot kRandom[] = {
    {&M::RandomSound1, &M::RandomSound1Volume, &M::RandomSound1MinDelay, &M::RandomSound1MaxDelay, &M::randomDelay1,
     &M::randomObject1, &E::RandomSound1, &E::RandomSound1Volume},
    {&M::RandomSound2, &M::RandomSound2Volume, &M::RandomSound2MinDelay, &M::RandomSound2MaxDelay, &M::randomDelay2,
     &M::randomObject2, &E::RandomSound2, &E::RandomSound2Volume},
    {&M::RandomSound3, &M::RandomSound3Volume, &M::RandomSound3MinDelay, &M::RandomSound3MaxDelay, &M::randomDelay3,
     &M::randomObject3, &E::RandomSound3, &E::RandomSound3Volume},
};

// Paired by index with the object handles listed in Start, so both must keep the same order.
constexpr const char* kObjectNames[] = {"loopingSound1", "loopingSound2", "loopingSound3",
                                        "randomSound1",  "randomSound2",  "randomSound3"};

// Null when the object is gone or has no emitter; the callers then play nothing.
AudioEmitter* EmitterOf(const GameObjHandle& object) {
  Object* o = object.Get();
  return o ? o->GetComponent<AudioEmitter>() : nullptr;
}

}  // namespace

void SoundScapeManager::Initialize() { started = false; }

void SoundScapeManager::Update(float dt) {
  // The first update only sets up, and its time is not taken off the pauses just drawn.
  if (!started) {
    started = true;
    Start();
    return;
  }
  for (const RandomSlot& s : kRandom) {
    // An empty name marks an unused slot, whose countdown stands still.
    if ((this->*s.name).empty()) continue;
    float& delay = this->*s.delay;
    // With 0.03 left and steps of 0.016, the first step leaves 0.014 and the second -0.002, which
    // plays the sound. The overshoot is dropped, as the new pause overwrites it.
    delay -= dt;
    // The delay goes in by reference, so PlayRandom itself restarts the countdown.
    if (delay <= 0.0f) PlayRandom(this->*s.object, this->*s.name, delay, this->*s.minDelay, this->*s.maxDelay, this->*s.volume);
  }
}

void SoundScapeManager::Start() {
  GameObjHandle* objects[] = {&loopingObject1, &loopingObject2, &loopingObject3,
                              &randomObject1,  &randomObject2,  &randomObject3};
  // All six objects are made, even for slots without a name, so that ChangeSFX can fill an empty
  // slot later.
  for (size_t i = 0; i < 6; ++i) *objects[i] = CreateSoundObject(kObjectNames[i]);
  for (const LoopingSlot& s : kLooping)
    if (!(this->*s.name).empty()) PlayLooping(this->*s.object, this->*s.name, this->*s.volume);
  // Only a first pause is drawn here; the sound itself waits for a later update.
  for (const RandomSlot& s : kRandom)
    if (!(this->*s.name).empty()) this->*s.delay = RandomRange(this->*s.minDelay, this->*s.maxDelay);
}

GameObjHandle SoundScapeManager::CreateSoundObject(const char* name) {
  Object* self = owner.Get();
  Space* space = self ? self->space.Get() : nullptr;
  if (!space) return GameObjHandle();
  GameObjHandle object = space->CreateObject(name);
  Transform* t = object->CreateComponent<Transform>();
  t->SetLocalTranslation(glm::vec2(0.0f, 0.0f));
  t->SetLocalScale(glm::vec2(1.0f, 1.0f));
  object->CreateComponent<AudioEmitter>();
  // Comes after both components are added, because initialising the object is what initialises its
  // components.
  object->InitializeObject();
  // The objects are made anew on each manager's first update, so saved copies would pile up beside
  // them.
  object->serializable = false;
  return object;
}

void SoundScapeManager::PlayLooping(const GameObjHandle& object, const std::string& name, float volume) {
  AudioEmitter* emitter = EmitterOf(object);
  if (!emitter) return;
  emitter->SetCue(name.c_str(), volume, false);
  // The level's bed of sound: it repeats for as long as the level runs.
  emitter->PlayLooped(false);
}

void SoundScapeManager::PlayRandom(const GameObjHandle& object, const std::string& name, float& delay, float min,
                                   float max, float volume) {
  if (AudioEmitter* emitter = EmitterOf(object)) {
    emitter->SetCue(name.c_str(), volume, false);
    emitter->Play(false);
  }
  // Drawn even when there was no emitter to play; otherwise the delay would stay at or below zero
  // and the slot would come due on every update.
  delay = RandomRange(min, max);
}

void SoundScapeManager::ChangeSFX(const SoundScapeTriggerEvent* event) {
  // Before the first update the sound objects do not exist yet.
  if (!started || !event) return;
  for (const LoopingSlot& s : kLooping) {
    const std::string& name = event->*s.eventName;
    // An empty name leaves the slot as it is, volume included, so an event can replace a sound but
    // not remove one.
    if (name.empty()) continue;
    // Copied into the manager because later updates play from its own fields, when the event may
    // be gone.
    this->*s.name = name;
    this->*s.volume = event->*s.eventVolume;
    // Uses the slot's existing object, so the new cue is set on the same emitter that had the old
    // one.
    PlayLooping(this->*s.object, this->*s.name, this->*s.volume);
  }
  for (const RandomSlot& s : kRandom) {
    const std::string& name = event->*s.eventName;
    if (name.empty()) continue;
    this->*s.name = name;
    this->*s.volume = event->*s.eventVolume;
    // The rest of the old pause is discarded. The new sound is first heard when this pause ends,
    // and whatever the emitter is playing is not stopped here.
    this->*s.delay = RandomRange(this->*s.minDelay, this->*s.maxDelay);
  }
}

}  // namespace QX
