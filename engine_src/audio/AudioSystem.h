#pragma once
// The session's audio system: channel groups for master, music and effects,
// the cue pool, and the per-frame update of playing sounds.
#include <string>

#include "audio/CuePool.h"

namespace QX {

class GameSession;

class AudioSystem {
 public:
  AudioSystem(GameSession* session, int channelCount);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void LoadCuePool(const std::string& fileName);
  void LoadAllAssetsFromCues();
  void SaveCuePool(const std::string& fileName);
  void SetPaused(bool paused);
  void StopSFXGroup();
  void Update();

  void SetMusicVolume(float volume) { musicVolume = volume; }
  void SetSFXVolume(float volume) { sfxVolume = volume; }
  void SetMasterVolume(float volume) { masterVolume = volume; }
  float GetMusicVolume() const { return musicVolume; }
  float GetSFXVolume() const { return sfxVolume; }
  float GetMasterVolume() const { return masterVolume; }
  bool IsPaused() const { return paused; }
  int GetChannelCount() const { return channelCount; }

  /// Every cue by name; filled by LoadCuePool.
  CuePool& GetCuePool() { return _cuePool; }
  const CuePool& GetCuePool() const { return _cuePool; }

 private:
  GameSession* session;
  int channelCount;
  float musicVolume = 1.0f;
  float sfxVolume = 1.0f;
  float masterVolume = 1.0f;
  bool paused = false;
  CuePool _cuePool;
};

}  // namespace QX
