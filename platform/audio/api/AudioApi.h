#pragma once
// The audio library the engine drives: a system that owns sounds, channels,
// channel groups and effects, mixed in software on a 44,100 Hz sample clock.
// Every call returns an FMOD_RESULT (FMOD_OK on success). Objects are made by
// the system and live until System::release, except effects (DSP::release).
// Calls are made from one game thread; mixing runs on the output's thread.
#include "api/AudioApiTypes.h"

namespace QX::Audio {
class Mixer;
struct ControlState;
struct GroupState;
struct SoundData;
struct DspUnit;
class AudioOutput;
class Streamer;
}  // namespace QX::Audio

namespace FMOD {
class System;
}
// Makes a new, uninitialised system.
FMOD_RESULT FMOD_System_Create(FMOD::System** system);
namespace FMOD {

class Channel;
class ChannelGroup;
class DSP;
class DSPConnection;
class Sound;

// The audio library's root object: one per session, made by FMOD_System_Create.
class System {
 public:
  FMOD_RESULT init(int maxchannels, FMOD_INITFLAGS flags, void* extradriverdata);
  FMOD_RESULT close();
  FMOD_RESULT release();
  // Once a frame: channels started since the last update begin to sound now,
  // with everything set on them in between.
  FMOD_RESULT update();

  FMOD_RESULT getMasterChannelGroup(ChannelGroup** channelgroup);
  FMOD_RESULT createChannelGroup(const char* name, ChannelGroup** channelgroup);
  FMOD_RESULT createDSPByType(FMOD_DSP_TYPE type, DSP** dsp);
  FMOD_RESULT createSound(const char* name_or_data, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* exinfo,
                          Sound** sound);
  FMOD_RESULT playSound(Sound* sound, ChannelGroup* channelgroup, bool paused, Channel** channel);
  FMOD_RESULT getChannel(int channelid, Channel** channel);

  FMOD_RESULT set3DSettings(float dopplerscale, float distancefactor, float rolloffscale);
  FMOD_RESULT set3DNumListeners(int numlisteners);
  FMOD_RESULT set3DListenerAttributes(int listener, const FMOD_VECTOR* pos, const FMOD_VECTOR* vel,
                                      const FMOD_VECTOR* forward, const FMOD_VECTOR* up);

  // Mixes the next `frames` frames (interleaved stereo floats) into `buffer`
  // and advances the clock; new channels begin as at update. Only with the null output (QX_AUDIO_OUTPUT=null or
  // no device); the device and file outputs return FMOD_ERR_UNSUPPORTED.
  FMOD_RESULT renderOutput(float* buffer, unsigned int frames);
  // Name of the output in use: "sdl", "null" (clock moves only by renderOutput)
  // "null-realtime" (no device: update advances the clock by wall time) or
  // "file" (QX_AUDIO_OUTPUT=file:<path>: update mixes by wall time into a WAV).
  FMOD_RESULT getOutputName(const char** name);

 private:
  friend FMOD_RESULT(::FMOD_System_Create)(System** system);
  System();
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  QX::Audio::Mixer* m_mixer = nullptr;
  QX::Audio::AudioOutput* m_output = nullptr;
  QX::Audio::Streamer* m_streamer = nullptr;
  bool m_initialized = false;
};

// A loaded sample (decoded whole, 16-bit) or a stream (decoded in chunks while it plays).
class Sound {
 public:
  FMOD_RESULT set3DMinMaxDistance(float min, float max);
  FMOD_RESULT getLength(unsigned int* length, FMOD_TIMEUNIT lengthtype);
  FMOD_RESULT getFormat(FMOD_SOUND_TYPE* type, FMOD_SOUND_FORMAT* format, int* channels, int* bits);
  // Read access to the interleaved 16-bit data of a sample; streams cannot be locked.
  FMOD_RESULT lock(unsigned int offset, unsigned int length, void** ptr1, void** ptr2, unsigned int* len1,
                   unsigned int* len2);
  FMOD_RESULT unlock(void* ptr1, void* ptr2, unsigned int len1, unsigned int len2);

 private:
  friend class QX::Audio::Mixer;
  friend class System;
  Sound(QX::Audio::Mixer* mixer, QX::Audio::SoundData* data) : m_mixer(mixer), m_data(data) {}
  ~Sound() = default;
  QX::Audio::Mixer* m_mixer;
  QX::Audio::SoundData* m_data;
};

// What channels and channel groups share. Clocks are mixer sample ticks
// (44,100 per second); fade points ramp the volume linearly between them.
class ChannelControl {
 public:
  FMOD_RESULT stop();
  FMOD_RESULT setPaused(bool paused);
  FMOD_RESULT getPaused(bool* paused);
  FMOD_RESULT setVolume(float volume);
  FMOD_RESULT getVolume(float* volume);
  FMOD_RESULT setPitch(float pitch);
  FMOD_RESULT getPitch(float* pitch);
  FMOD_RESULT setMute(bool mute);
  FMOD_RESULT getMute(bool* mute);
  // Channels only: changes the loop, 2-D/3-D and roll-off groups of bits that
  // `mode` names and keeps the others (mode 0 changes nothing).
  FMOD_RESULT setMode(FMOD_MODE mode);
  FMOD_RESULT getMode(FMOD_MODE* mode);
  FMOD_RESULT set3DAttributes(const FMOD_VECTOR* pos, const FMOD_VECTOR* vel, const FMOD_VECTOR* altpanpos = nullptr);
  // Points are (distance, volume, unused) in ascending distance; they are copied.
  FMOD_RESULT set3DCustomRolloff(FMOD_VECTOR* points, int numpoints);
  // index -1 appends at the end of the chain (processed last), 0.. inserts there.
  FMOD_RESULT addDSP(int index, DSP* dsp);
  FMOD_RESULT getDSPClock(unsigned long long* dspclock, unsigned long long* parentclock);
  // Silent before dspclock_start; at dspclock_end stopped (stopchannels) or paused. 0 = no limit.
  FMOD_RESULT setDelay(unsigned long long dspclock_start, unsigned long long dspclock_end, bool stopchannels = true);
  FMOD_RESULT getDelay(unsigned long long* dspclock_start, unsigned long long* dspclock_end,
                       bool* stopchannels = nullptr);
  // A new point replaces the points at or after its clock.
  FMOD_RESULT addFadePoint(unsigned long long dspclock, float volume);

 protected:
  friend class QX::Audio::Mixer;
  ChannelControl(QX::Audio::Mixer* mixer, bool isGroup) : m_mixer(mixer), m_isGroup(isGroup) {}
  ~ChannelControl() = default;
  QX::Audio::Mixer* m_mixer;
  bool m_isGroup;
};

// One playing sound. The handle stays safe after the sound ends: calls then
// return FMOD_ERR_INVALID_HANDLE.
class Channel : public ChannelControl {
 public:
  FMOD_RESULT setChannelGroup(ChannelGroup* channelgroup);
  FMOD_RESULT isPlaying(bool* isplaying);

 private:
  friend class QX::Audio::Mixer;
  Channel() : ChannelControl(nullptr, false) {}
  unsigned int m_slot = 0;
  unsigned int m_generation = 0;
};

// A node of the group tree; its volume, pitch, pause, fades, delay and
// effects apply to every channel and group below it.
class ChannelGroup : public ChannelControl {
 public:
  FMOD_RESULT addGroup(ChannelGroup* group, bool propagatedspclock = true, DSPConnection** connection = nullptr);
  FMOD_RESULT getNumChannels(int* numchannels);
  FMOD_RESULT getChannel(int index, Channel** channel);
  // Child groups and channels move to the master group; the handle then reports
  // FMOD_ERR_INVALID_HANDLE. The master group cannot be released.
  FMOD_RESULT release();

 private:
  friend class QX::Audio::Mixer;
  ChannelGroup(QX::Audio::Mixer* mixer, QX::Audio::GroupState* state)
      : ChannelControl(mixer, true), m_state(state) {}
  ~ChannelGroup() = default;
  QX::Audio::GroupState* m_state;
};

// An effect unit of one type; attached to at most one channel or group.
class DSP {
 public:
  FMOD_RESULT setParameterFloat(int index, float value);
  FMOD_RESULT getParameterFloat(int index, float* value);
  // Output = dry * input + postwet * effect(prewet * input).
  FMOD_RESULT setWetDryMix(float prewet, float postwet, float dry);
  FMOD_RESULT getWetDryMix(float* prewet, float* postwet, float* dry);
  // Detaches and frees the unit; the pointer must not be used afterwards.
  FMOD_RESULT release();

 private:
  friend class QX::Audio::Mixer;
  friend class ChannelControl;
  DSP(QX::Audio::Mixer* mixer, QX::Audio::DspUnit* unit) : m_mixer(mixer), m_unit(unit) {}
  ~DSP() = default;
  QX::Audio::Mixer* m_mixer;
  QX::Audio::DspUnit* m_unit;
};

}  // namespace FMOD
