#pragma once
// The session's audio system: the one owner of the audio library. It keeps the
// "Music" and "SFX" groups under the master group, a fixed chain of nine
// effects, the sound cache and the cue pool, plays sounds and cues into
// groups, and prints every failed library call on standard output.
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/CuePool.h"
#include "core/Handle.h"
#include "api/AudioApi.h"

namespace QX {

class AudioEffect;
class GameSession;
class Music;
class AudioSystem;
class CollisionEvent;
class SoundCache;
struct WaveformImage;

/// What PlaySound reports about the sound it started.
struct SOUND_DATA {
  std::string name;
  unsigned length = 0;  ///< in PCM samples
  FMOD_MODE mode = 0;
};

/// The file a track plays next: in order ("playInOrder", advancing "index"
/// first) or at random (the choice stored in "index"). The track needs a file.
const std::string& ChooseCueFile(CueTrackData& track);
/// "volume" spread by up to "randVol" either way (each added as 0 when missing).
float TrackVolume(CueTrackData& track);
/// "pitch" spread by up to "randPitch" either way.
float TrackPitch(CueTrackData& track);

/// The audio system of the object's space; null without one.
AudioSystem* AudioSystemOf(const GameObjHandle& owner);
/// Whether the contact's other object is a player (has a PlayerController).
bool IsPlayerContact(const CollisionEvent* event);

class AudioSystem {
 public:
  AudioSystem(GameSession* session, int maxChannels);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The library's update, then the groups nobody plays into any more are
  /// released once their channels have ended.
  void Update();

  /// A paused channel of the cached sound (loaded with `mode` when new) in
  /// `group` (null: the master group); null, with nothing else done, when the
  /// sound cannot be loaded. The caller unpauses it after setting it up.
  FMOD::Channel* PlaySound(const std::string& name, FMOD_MODE mode = 0, SOUND_DATA* data = nullptr,
                           FMOD::ChannelGroup* group = nullptr);
  FMOD::Sound* GetSound(std::string name);
  /// Loads every file any cue names, as 3-D sounds.
  void LoadAllAssetsFromCues();

  FMOD::ChannelGroup* CreateGroup(const char* name);
  /// The group's channels play on; once none is left the group is released at
  /// an Update. For groups whose maker lets go of them.
  void ReleaseWhenSilent(FMOD::ChannelGroup* group);
  void ClearGroups();

  FMOD::DSP* MakeDSP(FMOD_DSP_TYPE type);
  /// The chain's effect of that type; another type gets a null entry.
  AudioEffect* GetDSP(FMOD_DSP_TYPE type);

  void SetPaused(bool paused);
  void StopSFXGroup();
  void ForceStopPlayback();
  void ResetListener();

  FMOD::ChannelGroup* GetMasterGroup() const { return masterGroup; }
  CuePool* GetCuePool() { return &cuePool; }
  void SetListenerPosition(const FMOD_VECTOR& position) { listenerPosition = position; }
  void SetListenerVelocity(const FMOD_VECTOR& velocity) { listenerVelocity = velocity; }
  FMOD_VECTOR* GetListenerPosition() { return &listenerPosition; }

  void LoadCuePool(std::string fileName);
  void SaveCuePool(std::string fileName);
  /// Plays the cue once, without a position, in a new group of its own.
  void PlayCue(CueData* cue);

  /// Cross-fades to the music `name`: null stops the current one (it stays
  /// current), the current name does nothing, even when stopped.
  void PlayMusic(const char* name, float volume = 1.0f, float fadeSeconds = 2.0f);
  void SetMusicVolume(int index, float volume);
  Music* GetMusic() const { return music; }

  /// Draws the image's sound into a new picture at `path`. A file already
  /// there is left as it is; a sound that is missing or cannot be read (a
  /// stream) gives no file and a message. True when the picture was written.
  bool WriteWaveformImage(WaveformImage& image, const std::string& path);
  /// The editor's request: the picture of the sound `fileName` (a name inside
  /// the sound folder, anything else is refused) as that file + ".bmp".
  bool WriteImageFromSound(const std::string& fileName);

  /// Stores the result; a failure prints "FMOD ERROR: <code> - <text>".
  void ErrorCheck(FMOD_RESULT result);

  FMOD::ChannelGroup* MUSIC_GROUP = nullptr;
  FMOD::ChannelGroup* SFX_GROUP = nullptr;
  FMOD_VECTOR listenerPosition{0.0f, 0.0f, 0.0f};
  FMOD_VECTOR listenerVelocity{0.0f, 0.0f, 0.0f};
  FMOD_RESULT lastResult = FMOD_OK;
  FMOD::ChannelGroup* masterGroup = nullptr;
  std::unordered_map<FMOD_DSP_TYPE, AudioEffect*> effects;
  std::vector<AudioEffect*> effectList;
  SoundCache* soundCache = nullptr;
  CuePool cuePool;
  FMOD::System* system = nullptr;
  int maxChannels;
  std::unordered_map<int, std::string> errorTexts;
  GameSession* session;
  std::vector<FMOD::ChannelGroup*> groups;
  Music* music = nullptr;

 private:
  void ReleaseSilentGroups();

  // Groups of `groups` that no emitter or cue plays into any more.
  std::vector<FMOD::ChannelGroup*> releaseWhenSilent;
};

}  // namespace QX
