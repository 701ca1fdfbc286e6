#pragma once
// One piece of music: its file as a looping stream in a group of its own under
// "Music", fading in on Play and out on Stop.
#include <string>
#include <vector>

#include "api/AudioApi.h"

namespace QX {

class AudioSystem;

class Music {
 public:
  Music(const char* name, float volume, float fadeSeconds, AudioSystem* audio);
  /// Fades out; the group is released once its channel has stopped.
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  void Play();
  /// A paused (never played) music does nothing.
  void Stop();
  void ForceStop();
  float GetVolume();
  /// Volume of the channel at `index`; other indices do nothing.
  void SetVolume(int index, float volume);

  const std::string& GetName() const { return name; }

  FMOD::ChannelGroup* group = nullptr;
  std::vector<FMOD::Channel*> channels;
  unsigned long long fadeLength = 0;
  std::string name;
  float volume = 1.0f;

 private:
  unsigned long long ParentClock();

  AudioSystem* audio;
};

}  // namespace QX
