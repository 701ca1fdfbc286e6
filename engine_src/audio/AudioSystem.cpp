#include "audio/AudioSystem.h"

#include "core/GameSession.h"

namespace QX {

AudioSystem::AudioSystem(GameSession* owner, int channels) : session(owner), channelCount(channels) {}

AudioSystem::~AudioSystem() = default;

// The file is looked for in the sound folder and below it, but always written
// to the sound folder itself.
void AudioSystem::LoadCuePool(const std::string& fileName) {
  if (session) LoadCuePoolFile(_cuePool, session->GetSoundDirectory(), fileName);
}

void AudioSystem::LoadAllAssetsFromCues() {}

void AudioSystem::SaveCuePool(const std::string& fileName) {
  if (session) SaveCuePoolFile(_cuePool, session->GetSoundDirectory(), fileName);
}

void AudioSystem::SetPaused(bool pause) { paused = pause; }

void AudioSystem::StopSFXGroup() {}

void AudioSystem::Update() {}

}  // namespace QX
