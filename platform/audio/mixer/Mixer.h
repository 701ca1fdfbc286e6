#pragma once
// The software mixer: voices, the group tree, effect units and the 3-D
// listener, mixed block by block on a 64-bit sample clock at 44,100 Hz.
// Every member is guarded by `mutex`; Mix takes it once per block.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "decode/SoundData.h"
#include "mixer/MixerState.h"

namespace QX::Audio {

class Streamer;

constexpr int kMixRate = 44100;
constexpr int kBlockFrames = 512;
static_assert(kBlockFrames <= Effect::kMaxFrames, "effects take one block at a time");

class Mixer {
 public:
  Mixer(int maxVoices, Streamer* streamer, bool fillStreamsWhenMixing);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Mixes `frames` frames of interleaved stereo into `out`. Takes the lock.
  void Mix(float* out, unsigned frames);

  // Everything below expects the lock held.
  uint64_t Clock() const { return m_clock; }
  int MaxVoices() const { return m_maxVoices; }
  GroupState* Master() { return m_master; }

  FMOD::ChannelGroup* CreateGroup(const char* name);
  void ReleaseGroup(GroupState* group);
  void AttachGroup(GroupState* parent, GroupState* child);
  static bool IsAncestorOrSelf(const GroupState* candidate, const GroupState* group);
  void StopGroup(GroupState* group);

  FMOD::Sound* AddSound(std::unique_ptr<SoundData> data);
  FMOD::DSP* AddDsp(FMOD_DSP_TYPE type, std::unique_ptr<Effect> effect);
  void ReleaseDsp(DspUnit* unit);
  void DetachDsp(DspUnit* unit);

  // Takes a free voice (or the oldest one) and starts `sound` on it.
  FMOD::Channel* StartVoice(SoundData* sound, StreamSource* stream, GroupState* group, bool paused);
  void StopVoice(VoiceState& voice);
  // Lets voices started since the last commit sound, all set up at once.
  void CommitNewVoices();
  void StopAllVoices();
  void MoveVoice(VoiceState& voice, GroupState* group);
  FMOD::Channel* Handle(int slot);

  // Resolves handles; null for a stale or released one.
  VoiceState* Voice(const FMOD::Channel* channel);
  GroupState* Group(const FMOD::ChannelGroup* group);
  ControlState* Control(const FMOD::ChannelControl* control);
  VoiceState& VoiceAt(int slot) { return m_voices[static_cast<size_t>(slot)]; }

  Listener& GetListener() { return m_listener; }
  float rolloffScale = 1.0f;
  float dopplerScale = 1.0f;
  float distanceFactor = 1.0f;

  std::mutex mutex;

 private:
  void MixBlock(float* out, int frames);
  bool ProcessGroup(GroupState& group, int frames, float pitch);
  bool ProcessVoice(VoiceState& voice, int frames, float pitch, float* target);
  bool RenderSample(VoiceState& voice, float* out, int frames, float step);
  bool RenderStream(VoiceState& voice, float* out, int frames, float step);
  // Runs the effects over `buffer`; with `mixInto`, their output is added there instead.
  void RunChain(ControlState& control, float* buffer, int frames, float* mixInto = nullptr);
  void LinkVoice(VoiceState& voice, int slot, GroupState* group);
  void UnlinkVoice(VoiceState& voice);
  FMOD::Channel* IssueHandle(int slot);

  int m_maxVoices;
  Streamer* m_streamer;
  bool m_fillStreamsWhenMixing;
  uint64_t m_clock = 0;
  uint64_t m_serial = 0;
  int m_nextSlot = 0;
  int m_pendingVoices = 0;
  std::vector<VoiceState> m_voices;
  std::unique_ptr<FMOD::Channel[]> m_handles;  // kHandleGenerations per voice
  GroupState* m_master = nullptr;
  std::vector<std::unique_ptr<GroupState>> m_groups;
  std::vector<FMOD::ChannelGroup*> m_groupHandles;  // kept until the end, so stale pointers stay harmless
  std::vector<FMOD::Sound*> m_sounds;
  std::vector<std::unique_ptr<SoundData>> m_soundData;
  std::vector<std::unique_ptr<DspUnit>> m_dsps;
  Listener m_listener;
  // Scratch for one block, allocated once.
  std::vector<float> m_voiceBuffer;
  std::vector<float> m_panBuffer;
  std::vector<float> m_wetBuffer;
  std::vector<float> m_gain;
};

}  // namespace QX::Audio
