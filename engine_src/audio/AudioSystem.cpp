#include "audio/AudioSystem.h"

namespace QX {

AudioSystem::AudioSystem(GameSession* owner, int channels) : session(owner), channelCount(channels) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::LoadCuePool(const std::string&) {}

void AudioSystem::LoadAllAssetsFromCues() {}

void AudioSystem::SaveCuePool(const std::string&) {}

void AudioSystem::SetPaused(bool pause) { paused = pause; }

void AudioSystem::StopSFXGroup() {}

void AudioSystem::Update() {}

}  // namespace QX
