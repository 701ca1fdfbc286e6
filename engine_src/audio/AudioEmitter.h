#pragma once
// Plays a cue at its object: one channel group under "SFX", every track of the
// current cue into it, moved with the object in 3-D. It can start by itself
// when the level starts, and a looping one sounds only while "Player" is near.
#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "api/AudioApi.h"

namespace QX {

class AudioSystem;
struct CueData;

/// Component type 11.
class AudioEmitter : public Component, public HandleFuncs<AudioEmitter> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioEmitter;

    /// A looping emitter stops its sounds; other sounds play on to their end.
    ~AudioEmitter() override;

    /// Looks up the object "Player" of the owner's space.
    void Initialize() override;
    void SetCurrentCue(CueData* cue);
    /// Rebuilds the cue named after the sound file as one track of that file
    /// and makes it current; the next Play gets a new group.
    void SetCue(const char* name, float volume = 0.7f, bool positional = true);
    /// Makes the audio system's pool cue of that name current, as authored,
    /// and plays it; nothing without an audio system.
    void PlayPoolCue(const std::string& name);
    /// SetCue then Play: a sound file named by level data.
    void PlaySoundFile(const std::string& file, float volume);
    /// Plays every track of the current cue (nothing before a cue is set) into
    /// the emitter's group, made on the first play under "SFX" or, with
    /// `onMaster`, under the master group.
    FMOD::ChannelGroup* Play(bool onMaster = false);
    /// As Play, but the sounds repeat, with position or without, until the
    /// emitter stops, goes or takes another cue (then the pass playing ends).
    FMOD::ChannelGroup* PlayLooped(bool onMaster = false);
    void Stop();
    /// Fades the group out over `ticks` mixer ticks; its channels stop at the end.
    void Stop(unsigned long long ticks);
    void ForceStop();
    /// Toggles the group's pause.
    void Pause();
    void SetPositional(bool positional) { _positional = positional; }
    void SetPosition(FMOD_VECTOR position, FMOD_VECTOR velocity);
    void Update(float dt);

    ComponentType component_id = StaticType;
    CueData* _currentCue = nullptr;
    bool _positional = true;
    bool _lowpassCull = true;
    float _lifetime = 0.0f;
    bool playOnStart = false;
    bool loop = false;
    bool isFilenameAndNotCue = false;
    std::string CueName = "Box_Break.ogg";
    bool foundPlayer = false;
    bool isPlaying = false;
    bool distanceTrigger = true;
    FMOD_VECTOR _vel{0.0f, 0.0f, 0.0f};
    FMOD_VECTOR _pos{0.0f, 0.0f, 0.0f};
    FMOD_VECTOR _oldPos{0.0f, 0.0f, 0.0f};
    bool initialized = false;
    GameObjHandle player;
    FMOD::ChannelGroup* channelController = nullptr;

private:
    AudioSystem* Audio() const;
    /// Distance to the player in the plane; without both Transforms it counts as near.
    float PlayerDistance() const;
    /// Hands the group to the audio system, which releases it once silent.
    void LetGoOfGroup();

    // The system that made the group, kept so the group can be handed back
    // when the owner is already being torn down.
    AudioSystem* groupOwner = nullptr;
    // A fade-out stop left the group at volume 0; the next Play restores it.
    bool fadedOut = false;
    // The current sounds were started by PlayLooped.
    bool repeating = false;
};

}  // namespace QX
