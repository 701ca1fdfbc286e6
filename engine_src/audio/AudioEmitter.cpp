/*
 * Plays the tracks of the current cue as FMOD channels inside one channel group per emitter. A cue
 * has to be set before Play does anything; the first Play then creates the group, and later ones
 * add channels to it until LetGoOfGroup hands it to the audio system that made it. Update waits
 * for the player object, handles the automatic start, stops and restarts a looping emitter by
 * distance, and moves the playing channels with the owner. The flags isPlaying, repeating and
 * fadedOut carry the state between these calls.
 */
#include "audio/AudioEmitter.h"

#include <cmath>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

namespace {

// Compared with the distance to the player. It lies beyond the 100 units at which the rolloff
// curve reaches silence.
constexpr float kHearingRange = 150.0f;
constexpr FMOD_MODE kLoopingPositional = FMOD_LOOP_NORMAL | FMOD_3D | FMOD_3D_CUSTOMROLLOFF;
constexpr FMOD_MODE kPositional = FMOD_3D | FMOD_3D_CUSTOMROLLOFF;
constexpr FMOD_MODE kFlatOnce = FMOD_LOOP_OFF | FMOD_2D;
constexpr FMOD_MODE kFlatLooping = FMOD_LOOP_NORMAL | FMOD_2D;
constexpr unsigned kPositionalTrackMode = 0x310;

// (distance, volume) in world units: full at the source, half at 20, none from 100.
FMOD_VECTOR kRolloff[3] = {{0.0f, 1.0f, 0.0f}, {20.0f, 0.5f, 0.0f}, {100.0f, 0.0f, 0.0f}};

// The group's channels, gathered first: stopping one renumbers the rest.
std::vector<FMOD::Channel*> ChannelsOf(FMOD::ChannelGroup* group) {
  std::vector<FMOD::Channel*> channels;
  int count = 0;
  if (!group || group->getNumChannels(&count) != FMOD_OK) return channels;
  channels.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    FMOD::Channel* channel = nullptr;
    if (group->getChannel(i, &channel) == FMOD_OK && channel) channels.push_back(channel);
  }
  return channels;
}

}  // namespace

AudioEmitter::~AudioEmitter() {
  // Stop has to come first, because it reaches the channels through the group pointer that
  // LetGoOfGroup clears.
  if (loop || repeating) Stop();
  LetGoOfGroup();
}

AudioSystem* AudioEmitter::Audio() const {
  if (!owner) return nullptr;
  Space* space = owner->space.Get();
  return space ? space->GetSoundSpace() : nullptr;
}

void AudioEmitter::Initialize() {
  // The player may not exist yet at this point; Update repeats the search.
  if (Space* space = owner ? owner->space.Get() : nullptr) player = space->GetObjectByName("Player");
}

// Leaves the group and its sounds alone, unlike SetCue, so the next Play adds the new cue's
// channels to the same group.
void AudioEmitter::SetCurrentCue(CueData* cue) {
  _currentCue = cue;
  initialized = true;
}

void AudioEmitter::PlayPoolCue(const std::string& name) {
  AudioSystem* audio = Audio();
  if (!audio) return;
  SetCurrentCue(audio->GetCuePool()->GetCue(name));
  Play();
}

void AudioEmitter::PlaySoundFile(const std::string& file, float volume) {
  SetCue(file.c_str(), volume, true);
  Play();
}

void AudioEmitter::LetGoOfGroup() {
  // A sound that repeats would never end and never free its group: it ends
  // with the pass it is playing.
  if (repeating)
    for (FMOD::Channel* channel : ChannelsOf(channelController)) channel->setMode(FMOD_LOOP_OFF);
  repeating = false;
  if (channelController && groupOwner) groupOwner->ReleaseWhenSilent(channelController);
  channelController = nullptr;
  groupOwner = nullptr;
  fadedOut = false;
}

// Clears repeating through LetGoOfGroup, so a looped play has to be asked for after this call.
// Without an audio system or a name, the previous cue stays current.
void AudioEmitter::SetCue(const char* name, float volume, bool positional) {
  _positional = positional;
  initialized = true;
  isPlaying = false;
  // The old group's sounds play on; the system releases it once they end.
  LetGoOfGroup();
  AudioSystem* audio = Audio();
  if (!audio || !name) return;
  CueData* cue = audio->GetCuePool()->GetCue(name);
  // This is the pool's shared entry for the file name. Emptying it keeps a second call for the
  // same file from adding a second track, but it also means that every user of that cue gets the
  // latest volume and mode.
  cue->tracks.clear();
  cue->tracks.emplace_back();
  CueTrackData& track = cue->tracks.back();
  track.filenames.push_back(name);
  if (positional) track.properties["mode"].propUnsigned |= kPositionalTrackMode;
  track.properties["volume"].propFloat = volume;
  track.properties["pitch"].propFloat = 1.0f;
  track.properties["randVolume"].propFloat = 0.05f;
  track.properties["randPitch"].propFloat = 0.1f;
  track.properties["randOffset3DX"].propFloat = 0.0f;
  track.properties["randOffset3DY"].propFloat = 0.0f;
  track.properties["randOffset3DZ"].propFloat = 0.0f;
  cue->properties["masterVolume"].propFloat = 1.0f;
  cue->properties["masterPitch"].propFloat = 1.0f;
  cue->properties["3DLevel"].propFloat = 0.0f;
  _currentCue = cue;
}

FMOD::ChannelGroup* AudioEmitter::Play(bool onMaster) {
  if (!initialized) return nullptr;
  isPlaying = true;
  // Once a group exists, its sounds keep coming from the system that made it.
  AudioSystem* audio = groupOwner ? groupOwner : Audio();
  if (!audio) return channelController;
  if (!channelController) {
    channelController = audio->CreateGroup("sfx");
    groupOwner = audio;
    // The parent is chosen only when the group is made, so onMaster has no effect on later plays
    // into the same group.
    FMOD::ChannelGroup* parent = onMaster ? audio->GetMasterGroup() : audio->SFX_GROUP;
    if (channelController && parent) parent->addGroup(channelController, true, nullptr);
  } else if (fadedOut) {
    // A fade-out stop left the group silent and set to stop: undo both.
    unsigned long long clock = 0;
    channelController->getDSPClock(nullptr, &clock);
    channelController->setDelay(0, 0, true);
    channelController->addFadePoint(clock, 1.0f);
    fadedOut = false;
  }
  if (!_currentCue) return channelController;
  for (CueTrackData& track : _currentCue->tracks) {
    if (track.filenames.empty()) continue;
    const std::string& file = ChooseCueFile(track);
    FMOD::Channel* channel = audio->PlaySound(file, FMOD_DEFAULT, nullptr, channelController);
    if (!channel) continue;
    // kPositional names no loop flag, so setting it below keeps this looping, while kFlatOnce
    // carries FMOD_LOOP_OFF and ends it.
    if (loop) channel->setMode(kLoopingPositional);
    // A flat sound plays once even when the emitter loops, unless played looped.
    if (repeating)
      channel->setMode(_positional ? kLoopingPositional : kFlatLooping);
    else
      channel->setMode(_positional ? kPositional : kFlatOnce);
    channel->setVolume(TrackVolume(track));
    if (_positional) channel->set3DAttributes(&_pos, &_vel);
    channel->setPitch(TrackPitch(track));
    // FMOD keeps the pointer to these points and does not copy them, so the curve must outlive the
    // channel; a file-level array does.
    if (_positional) channel->set3DCustomRolloff(kRolloff, 3);
    // Unpausing comes last, so a channel that starts paused is first heard with its mode, volume,
    // pitch and position in place.
    channel->setPaused(false);
  }
  return channelController;
}

FMOD::ChannelGroup* AudioEmitter::PlayLooped(bool onMaster) {
  // Set before Play, which reads it to choose the channel mode. It stays set until the group is
  // let go, so a plain Play in between repeats as well.
  repeating = true;
  return Play(onMaster);
}

void AudioEmitter::Stop() {
  if (!isPlaying) return;
  for (FMOD::Channel* channel : ChannelsOf(channelController)) channel->stop();
  isPlaying = false;
  if (channelController) channelController->stop();
}

void AudioEmitter::Stop(unsigned long long ticks) {
  if (!isPlaying) return;
  isPlaying = false;
  if (!channelController) return;
  unsigned long long clock = 0;
  // Fade points and delays on a group run on its parent's clock, hence the second output.
  channelController->getDSPClock(nullptr, &clock);
  // The sum is capped at the largest value and cannot wrap around: clock 1000 and ticks 48000 end
  // at 49000, while a huge ticks value ends at the maximum.
  const unsigned long long end = ticks <= ~0ull - clock ? clock + ticks : ~0ull;
  channelController->addFadePoint(clock, 1.0f);
  channelController->addFadePoint(end, 0.0f);
  // Faded to nothing, the channels would play on unheard and take up voices.
  if (end == 0 || channelController->setDelay(0, end, true) != FMOD_OK) channelController->stop();
  // Set even when the group was stopped directly, since its last fade point still holds it at
  // volume 0.
  fadedOut = true;
}

void AudioEmitter::ForceStop() {
  if (!isPlaying) return;
  if (channelController) channelController->stop();
  isPlaying = false;
}

void AudioEmitter::Pause() {
  if (!channelController) return;
  bool paused = false;
  channelController->getPaused(&paused);
  channelController->setPaused(!paused);
}

void AudioEmitter::SetPosition(FMOD_VECTOR, FMOD_VECTOR) {
  if (!isPlaying || !_currentCue) return;
  for (CueTrackData& track : _currentCue->tracks) {
    track.properties["currentOffset3DX"];
    track.properties["currentOffset3DY"];
    track.properties["currentOffset3DZ"];
  }
}

float AudioEmitter::PlayerDistance() const {
  const Transform* self = owner ? owner->GetComponent<Transform>() : nullptr;
  const Transform* other = player ? player->GetComponent<Transform>() : nullptr;
  if (!self || !other) return 0.0f;
  const glm::vec2 d = self->GetWorldTranslation() - other->GetWorldTranslation();
  return std::sqrt(d.x * d.x + d.y * d.y);
}

void AudioEmitter::Update(float dt) {
  if (!player) {
    // Once this search has found the player it is not repeated, even if the player later goes
    // away.
    if (!foundPlayer) {
      if (Space* space = owner ? owner->space.Get() : nullptr) player = space->GetObjectByName("Player");
      if (player) foundPlayer = true;
    }
    return;
  }
  if (playOnStart) {
    // Cleared before the range check, so a one-time sound whose player starts too far away is
    // skipped and not postponed. A looping emitter still starts later, through the distance check
    // below.
    playOnStart = false;
    const float d = PlayerDistance();
    if (isFilenameAndNotCue) {
      SetCue(CueName.c_str(), 0.7f, true);
    } else if (AudioSystem* audio = Audio()) {
      SetCurrentCue(audio->GetCuePool()->GetCue(CueName));
    }
    if (d > kHearingRange) return;
    Play(false);
  }
  if (loop) {
    const float d = PlayerDistance();
    // distanceTrigger remembers the side of the range the player was last on, so each crossing
    // acts once: at 160 the loop stops, back at 140 it plays again, and at exactly 150 nothing
    // changes.
    if (d > kHearingRange && distanceTrigger) {
      distanceTrigger = false;
      Stop();
    } else if (d < kHearingRange && !distanceTrigger) {
      distanceTrigger = true;
      Play(false);
    }
  }
  _lifetime += dt;
  if (const Transform* transform = owner->GetComponent<Transform>()) {
    const glm::vec2 world = transform->GetWorldTranslation();
    _pos = FMOD_VECTOR{world.x, world.y, 0.0f};
    _vel = FMOD_VECTOR{_pos.x - _oldPos.x, _pos.y - _oldPos.y, _pos.z - _oldPos.z};
    _oldPos = _pos;
    int count = 0;
    if (channelController && _positional && channelController->getNumChannels(&count) == FMOD_OK) {
      // Channels can be read by index here because nothing in the loop stops one and shifts the
      // numbering.
      for (int i = 0; i < count; ++i) {
        FMOD::Channel* channel = nullptr;
        if (channelController->getChannel(i, &channel) == FMOD_OK && channel) channel->set3DAttributes(&_pos, &_vel);
      }
    }
  }
}

}  // namespace QX
