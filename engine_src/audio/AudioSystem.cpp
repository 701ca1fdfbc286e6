/*
 * Drives the FMOD library from start-up to shutdown and turns cues, music and single sounds into
 * channels. PlayCue makes a group, picks one file per track, gets a paused channel from PlaySound
 * and unpauses it once delay, volume and pitch are set. Groups from CreateGroup are listed in
 * `groups`; one handed to ReleaseWhenSilent lives until an Update finds no channel left in it, so
 * Update has to run regularly. The constructor, the destructor and Update test the system pointer,
 * so the object can exist without a working library.
 */
#include "audio/AudioSystem.h"

#include <algorithm>
#include <climits>
#include <iostream>

#include "audio/AudioEffect.h"
#include "audio/DSPTypes.h"
#include "audio/Music.h"
#include "audio/SoundCache.h"
#include "core/SessionServices.h"
#include "core/Random.h"

namespace QX {

namespace {

constexpr FMOD_VECTOR kZero{0.0f, 0.0f, 0.0f};
constexpr FMOD_VECTOR kForward{0.0f, 0.0f, 1.0f};
constexpr FMOD_VECTOR kUp{0.0f, 1.0f, 0.0f};

// One effect of the chain: `onMaster` attaches it to the master group, where it colours music too;
// otherwise it goes on the SFX group.
struct ChainLink {
  MY_DSP_TYPES type;
  bool onMaster;
};

// The order the effects are made and attached in.
constexpr ChainLink kChain[] = {
    {MY_LOWPASS, true},     {MY_HIGHPASS, false}, {MY_CHORUS, false}, {MY_DISTORTION, false}, {MY_FLANGE, false},
    {MY_TREMOLO, false},    {MY_PITCHSHIFT, false}, {MY_ECHO, false}, {MY_REVERB, false},
};

// Property names read on every play, made and hashed once rather than per lookup.
const PropertyName kIndex("index");
const PropertyName kPlayInOrder("playInOrder");
const PropertyName kVolume("volume");
const PropertyName kRandVol("randVol");
const PropertyName kPitch("pitch");
const PropertyName kRandPitch("randPitch");

std::string SoundFolder(GameSession* session) { return session ? SessionServices::SoundDirectory(*session) : std::string(); }

}  // namespace

// The file list must not be empty, as the last line indexes it unchecked. In order, three files
// with "index" at 0 give files 1, 2, 0, 1 on successive calls. The `>=` test also brings back a
// stored index that lies past the end of a shortened list. The result refers into the track, so it
// lasts only while the file list is unchanged.
const std::string& ChooseCueFile(CueTrackData& track) {
  const unsigned n = static_cast<unsigned>(track.filenames.size());
  unsigned& index = PropertyAt(track.properties, kIndex).propUnsigned;
  if (PropertyAt(track.properties, kPlayInOrder).propBool) {
    ++index;
    if (index >= n) index = 0;
  } else {
    index = static_cast<unsigned>(RandomInt(static_cast<int>(std::min<unsigned>(n, INT_MAX))) - 1);
  }
  return track.filenames[index];
}

// Reading "randVol" here while a new cue's defaults write "randVolume" is how
// saved cue pools behave: such a track plays at exactly its volume.
float TrackVolume(CueTrackData& track) {
  const float spread = PropertyAt(track.properties, kRandVol).propFloat;
  // A volume of 0.8 with a spread of 0.1 gives a value from 0.7 to 0.9; nothing here clamps the
  // sum. A track without "volume" is centred on 0.
  return PropertyAt(track.properties, kVolume).propFloat + RandomRange(-spread, spread);
}

float TrackPitch(CueTrackData& track) {
  const float spread = PropertyAt(track.properties, kRandPitch).propFloat;
  return PropertyAt(track.properties, kPitch).propFloat + RandomRange(-spread, spread);
}

AudioSystem::AudioSystem(GameSession* owner, int channels) : maxChannels(channels), session(owner) {
  // The texts are filled before the first library call because ErrorCheck prints from them. Code 0
  // is FMOD_OK, which never gets that far.
  for (int code = 1; code < FMOD_RESULT_COUNT; ++code)
    errorTexts[code] = FMOD_ErrorString(static_cast<FMOD_RESULT>(code));

  ErrorCheck(FMOD_System_Create(&system));
  if (system) ErrorCheck(system->init(maxChannels, FMOD_INIT_NORMAL, nullptr));
  if (system) ErrorCheck(system->getMasterChannelGroup(&masterGroup));

  const std::string folder = SoundFolder(session);
  soundCache = new SoundCache(system, folder);
  cuePool.SetSoundDirectory(folder);

  if (system) {
    // Both groups have to exist before the chain is built, since the loop attaches most effects to
    // SFX_GROUP.
    system->createChannelGroup("Music", &MUSIC_GROUP);
    system->createChannelGroup("SFX", &SFX_GROUP);
  }

  for (const ChainLink& link : kChain) {
    const auto type = static_cast<FMOD_DSP_TYPE>(link.type);
    FMOD::DSP* dsp = MakeDSP(type);
    auto* effect = new AudioEffect(dsp, type);
    effects[type] = effect;
    // The effect is recorded in both containers even when its DSP or its target group is null; it
    // is then simply not attached.
    FMOD::ChannelGroup* target = link.onMaster ? masterGroup : SFX_GROUP;
    if (dsp && target) ErrorCheck(target->addDSP(-1, dsp));
    effectList.push_back(effect);
    // Every effect starts inaudible: no wet signal, all of the dry one.
    if (dsp) ErrorCheck(dsp->setWetDryMix(1.0f, 0.0f, 1.0f));
  }

  if (system) {
    // The arguments are the Doppler scale, the distance factor (units per metre) and the rolloff
    // scale.
    system->set3DSettings(5000.0f, 1000.0f, 1.0f);
    system->set3DNumListeners(1);
    const FMOD_VECTOR start{0.0f, 0.0f, -1000.0f};
    system->set3DListenerAttributes(0, &start, &kZero, &kForward, &kUp);
  }
}

// The order matters. Deleting the music calls back into ReleaseWhenSilent and uses its group, so
// it goes first, while the system is still open. `effectList` holds the same pointers as
// `effects`, so it is cleared without a second delete. The cache goes between close and release,
// while the system object still exists.
AudioSystem::~AudioSystem() {
  delete music;
  music = nullptr;
  for (auto& entry : effects) delete entry.second;
  effects.clear();
  effectList.clear();
  if (system) system->close();
  delete soundCache;
  if (system) system->release();
}

// A success overwrites `lastResult` too, so the field tells only about the latest checked call.
void AudioSystem::ErrorCheck(FMOD_RESULT result) {
  lastResult = result;
  if (result == FMOD_OK) return;
  std::cout << "FMOD ERROR: " << static_cast<int>(result) << " - " << errorTexts[result] << std::endl;
}

void AudioSystem::Update() {
  if (!system) return;
  // The library update runs first so that the channel counts read next are current.
  ErrorCheck(system->update());
  ReleaseSilentGroups();
}

void AudioSystem::ReleaseSilentGroups() {
  auto silent = [this](FMOD::ChannelGroup* group) {
    int playing = 0;
    // A handle the library no longer knows has nothing left to play either.
    if (group->getNumChannels(&playing) == FMOD_OK && playing > 0) return false;
    // The pointer also leaves `groups`, or ClearGroups would release the same group again.
    // Returning true drops it from the waiting list, which is the list being walked; `groups` is a
    // different one, so erasing from it here is allowed.
    group->release();
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    return true;
  };
  std::erase_if(releaseWhenSilent, silent);
}

// The channel starts paused so that nothing is heard before the caller has set it up. The mode is
// applied to the channel again because the cached sound may have been loaded with another one.
FMOD::Channel* AudioSystem::PlaySound(const std::string& name, FMOD_MODE mode, SOUND_DATA* data, FMOD::ChannelGroup* group) {
  FMOD::Sound* sound = soundCache->Get(name, mode);
  if (!sound) return nullptr;
  FMOD::Channel* channel = nullptr;
  ErrorCheck(system->playSound(sound, group, true, &channel));
  if (channel) ErrorCheck(channel->setMode(mode));
  if (data) {
    data->mode = mode;
    data->name = name;
    sound->getLength(&data->length, FMOD_TIMEUNIT_PCM);
  }
  return channel;
}

FMOD::Sound* AudioSystem::GetSound(std::string name) { return soundCache->Get(name, FMOD_DEFAULT); }

void AudioSystem::LoadAllAssetsFromCues() {
  for (auto& entry : cuePool.cues)
    for (const CueTrackData& track : entry.second.tracks)
      for (const std::string& file : track.filenames) soundCache->Get(file, FMOD_3D);
}

FMOD::ChannelGroup* AudioSystem::CreateGroup(const char* name) {
  FMOD::ChannelGroup* group = nullptr;
  if (system) ErrorCheck(system->createChannelGroup(name, &group));
  // A failed creation stores a null entry, so loops over `groups` have to skip nulls as
  // ClearGroups does.
  groups.push_back(group);
  return group;
}

// A group already waiting is ignored, since a second entry would release it twice.
void AudioSystem::ReleaseWhenSilent(FMOD::ChannelGroup* group) {
  if (!group || std::find(releaseWhenSilent.begin(), releaseWhenSilent.end(), group) != releaseWhenSilent.end())
    return;
  // Only groups this system made are released.
  if (std::find(groups.begin(), groups.end(), group) == groups.end()) return;
  releaseWhenSilent.push_back(group);
}

// Pointers obtained from CreateGroup must not be used after this. Both lists are emptied because
// the waiting list points at the same groups.
void AudioSystem::ClearGroups() {
  for (FMOD::ChannelGroup* group : groups) {
    if (!group) continue;
    group->stop();
    group->release();
  }
  groups.clear();
  releaseWhenSilent.clear();
}

FMOD::DSP* AudioSystem::MakeDSP(FMOD_DSP_TYPE type) {
  FMOD::DSP* dsp = nullptr;
  if (system) ErrorCheck(system->createDSPByType(type, &dsp));
  return dsp;
}

AudioEffect* AudioSystem::GetDSP(FMOD_DSP_TYPE type) { return effects[type]; }

// Only these two groups and what hangs under them are paused. A group from CreateGroup sits under
// the master group until it is added elsewhere, so cues started by PlayCue play on.
void AudioSystem::SetPaused(bool paused) {
  if (MUSIC_GROUP) MUSIC_GROUP->setPaused(paused);
  if (SFX_GROUP) SFX_GROUP->setPaused(paused);
}

void AudioSystem::StopSFXGroup() {
  if (SFX_GROUP) SFX_GROUP->stop();
}

// Goes through the channels by number, so it reaches sounds in any group. The result is stored
// without ErrorCheck, which keeps failed lookups from being printed.
void AudioSystem::ForceStopPlayback() {
  if (!system) return;
  for (int index = 0; index < maxChannels; ++index) {
    FMOD::Channel* channel = nullptr;
    lastResult = system->getChannel(index, &channel);
    if (lastResult == FMOD_OK && channel) channel->stop();
  }
}

void AudioSystem::ResetListener() {
  if (!system) return;
  const FMOD_VECTOR position{0.0f, 0.0f, -10.0f};
  system->set3DListenerAttributes(0, &position, &kZero, &kForward, &kUp);
}

// The file is looked for in the sound folder and below it, but always written
// to the sound folder itself.
void AudioSystem::LoadCuePool(std::string fileName) {
  if (session) LoadCuePoolFile(cuePool, SessionServices::SoundDirectory(*session), fileName);
}

void AudioSystem::SaveCuePool(std::string fileName) {
  if (session) SaveCuePoolFile(cuePool, SessionServices::SoundDirectory(*session), fileName);
}

void AudioSystem::PlayMusic(const char* name, float volume, float fadeSeconds) {
  if (!name) {
    if (music) music->Stop();
    return;
  }
  if (music && music->GetName() == name) return;
  auto* next = new Music(name, volume, fadeSeconds, this);
  // The old music fades out over its own length while the new one fades in.
  delete music;
  // The destructor has started the old music's fade and left its group to ReleaseWhenSilent. With
  // a fade of 2 s each ramp spans 2 * 44100 = 88200 clock samples.
  music = next;
  music->Play();
}

void AudioSystem::SetMusicVolume(int index, float volume) {
  if (music) music->SetVolume(index, volume);
}

void AudioSystem::PlayCue(CueData* cue) {
  if (!cue) return;
  FMOD::ChannelGroup* group = CreateGroup("group");
  if (!group) return;
  // Nothing else holds the group: it goes once what it plays has ended.
  ReleaseWhenSilent(group);
  // A cue lacking these properties gets them added as 0, which makes the group silent;
  // CueData::SetDefaults writes 1 for both.
  group->setVolume(cue->properties["masterVolume"].propFloat);
  group->setPitch(cue->properties["masterPitch"].propFloat);
  for (CueTrackData& track : cue->tracks) {
    if (track.filenames.empty()) continue;
    const std::string& file = ChooseCueFile(track);
    track.properties["mode"].propUnsigned = 0;
    FMOD::Channel* channel = PlaySound(file, FMOD_DEFAULT, nullptr, group);
    if (!channel) continue;
    // Without a position it plays flat, though cue sounds are cached as 3-D.
    channel->setMode(FMOD_2D);
    unsigned long long clock = 0;
    // The second argument receives the parent's clock, the one setDelay counts in.
    channel->getDSPClock(nullptr, &clock);
    const unsigned randDelay = track.properties["randDelay"].propUnsigned;
    // The draw takes an int range; larger spreads are cut to it.
    const unsigned long long extra =
        randDelay != 0 ? static_cast<unsigned long long>(RandomRange(0, static_cast<int>(std::min<unsigned>(randDelay, INT_MAX))))
                       : 0ull;
    // A track with "loop" set skips the delay and starts as soon as it is unpaused.
    if (!track.properties["loop"].propBool) {
      const unsigned long long delay = track.properties["delay"].propLongLong;
      // A delay past the end of the clock never starts rather than wrapping to now.
      unsigned long long start = ULLONG_MAX;
      // The first test guarantees that the subtraction in the second cannot wrap. At clock 1000, a
      // delay of 500 and an extra of 20 give a start of 1520.
      if (delay <= ULLONG_MAX - clock && extra <= ULLONG_MAX - clock - delay) start = clock + delay + extra;
      channel->setDelay(start, 0, true);
    }
    // The channel's volume is multiplied by the group's: 0.8 here under a "masterVolume" of 0.5 is
    // heard at 0.4.
    channel->setVolume(TrackVolume(track));
    channel->setPitch(TrackPitch(track));
    // Unpausing comes last so that the first sample heard already has the delay, volume and pitch.
    channel->setPaused(false);
  }
}

}  // namespace QX
