#pragma once
// A level's ambient sound: up to three sounds started once and three repeated
// after random pauses, each played through an emitter on an unsaved object of
// its own made on the first update.
#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class SoundScapeTriggerEvent;

/// Component type 104.
class SoundScapeManager : public Component, public HandleFuncs<SoundScapeManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SoundScapeManager;

    void Initialize() override;
    /// The first update makes the sound objects and starts the looping sounds;
    /// later ones count the random pauses down and play what is due.
    void Update(float dt);
    /// Replaces the sounds the event names. Ignored before the first update,
    /// when there are no sound objects yet.
    void ChangeSFX(const SoundScapeTriggerEvent* event);

    ComponentType component_id = StaticType;
    bool started = false;
    float randomDelay1 = 0.0f;
    float randomDelay2 = 0.0f;
    float randomDelay3 = 0.0f;
    GameObjHandle loopingObject1;
    GameObjHandle loopingObject2;
    GameObjHandle loopingObject3;
    GameObjHandle randomObject1;
    GameObjHandle randomObject2;
    GameObjHandle randomObject3;
    std::string LoopingSound1;
    // Volumes and delays come from the level file; zero until then.
    float LoopingSound1Volume = 0.0f;
    std::string LoopingSound2;
    float LoopingSound2Volume = 0.0f;
    std::string LoopingSound3;
    float LoopingSound3Volume = 0.0f;
    std::string RandomSound1;
    float RandomSound1Volume = 0.0f;
    float RandomSound1MinDelay = 0.0f;
    float RandomSound1MaxDelay = 0.0f;
    std::string RandomSound2;
    float RandomSound2Volume = 0.0f;
    float RandomSound2MinDelay = 0.0f;
    float RandomSound2MaxDelay = 0.0f;
    std::string RandomSound3;
    float RandomSound3Volume = 0.0f;
    float RandomSound3MinDelay = 0.0f;
    float RandomSound3MaxDelay = 0.0f;

private:
    void Start();
    GameObjHandle CreateSoundObject(const char* name);
    // Plays once: the emitter's loop stays off.
    static void PlayLooping(const GameObjHandle& object, const std::string& name, float volume);
    static void PlayRandom(const GameObjHandle& object, const std::string& name, float& delay, float min, float max,
                           float volume);
};

}  // namespace QX
