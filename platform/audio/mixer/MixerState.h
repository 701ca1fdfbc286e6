#pragma once
// The state behind channels, groups and effect units. Guarded by the mixer's
// lock; the mixing thread only reads and clears it (never allocates or frees).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect.h"
#include "api/AudioApi.h"

namespace QX::Audio {

class StreamSource;

struct FadePoint {
  uint64_t clock;
  float volume;
};

// Volume, pitch, pause, mute, delay, fades and effects: what channels and groups share.
struct ControlState {
  float volume = 1.0f;
  float pitch = 1.0f;
  bool paused = false;
  bool mute = false;
  uint64_t delayStart = 0;
  uint64_t delayEnd = 0;
  bool delayStop = true;
  std::vector<FadePoint> fades;  // ascending clocks
  std::vector<DspUnit*> dsps;    // in processing order
  float lastGain = -1.0f;        // gain of the previous block, for click-free changes
};

struct DspUnit {
  FMOD_DSP_TYPE type;
  std::unique_ptr<Effect> effect;
  FMOD::DSP* handle = nullptr;
  float prewet = 1.0f;
  float postwet = 1.0f;
  float dry = 0.0f;
  ControlState* owner = nullptr;
  bool idle = false;  // skipped while it adds nothing; starts clean when it comes back
};

struct GroupState;

struct VoiceState {
  ControlState control;
  bool active = false;
  bool pending = false;  // set up by the game thread; sounds from the next commit on
  uint32_t generation = 0;
  uint64_t serial = 0;  // play order, for taking the oldest voice when all are busy
  SoundData* sound = nullptr;
  StreamSource* stream = nullptr;
  double position = 0.0;  // frames of the sound (streams: frames since the stream began)
  bool loop = false;
  bool is3D = false;
  bool customRolloff = false;
  FMOD_VECTOR pos{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR vel{0.0f, 0.0f, 0.0f};
  std::vector<FMOD_VECTOR> rolloff;
  float lastLeft = -1.0f;
  float lastRight = -1.0f;
  GroupState* group = nullptr;
  int prev = -1;
  int next = -1;
};

struct GroupState {
  ControlState control;
  std::string name;
  FMOD::ChannelGroup* handle = nullptr;
  GroupState* parent = nullptr;
  std::vector<GroupState*> children;
  int firstVoice = -1;
  int lastVoice = -1;
  int voiceCount = 0;
  std::vector<float> buffer;  // one block, interleaved stereo
};

struct Listener {
  FMOD_VECTOR pos{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR vel{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR forward{0.0f, 0.0f, 1.0f};
  FMOD_VECTOR up{0.0f, 1.0f, 0.0f};
  FMOD_VECTOR right{1.0f, 0.0f, 0.0f};
};

}  // namespace QX::Audio
