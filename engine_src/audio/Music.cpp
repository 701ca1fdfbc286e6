#include "audio/Music.h"

#include "audio/AudioSystem.h"

namespace QX {

namespace {
constexpr FMOD_MODE kStreamLoop = FMOD_LOOP_NORMAL | FMOD_CREATESTREAM;  // 0x82
}

Music::Music(const char* fileName, float targetVolume, float fadeSeconds, AudioSystem* owner)
    : name(fileName ? fileName : ""), volume(targetVolume), audio(owner) {
  fadeLength = fadeSeconds > 0.0f ? static_cast<unsigned long long>(fadeSeconds * 44100.0f) : 0ull;
  if (!audio) return;
  group = audio->CreateGroup("Music");
  if (!group) return;
  if (audio->MUSIC_GROUP) audio->ErrorCheck(audio->MUSIC_GROUP->addGroup(group, true));
  group->setPaused(true);
  SOUND_DATA unused;
  FMOD::Channel* channel = audio->PlaySound(name, kStreamLoop, &unused, nullptr);
  if (!channel) return;
  // The paused group keeps it silent until Play.
  channel->setPaused(false);
  channel->setChannelGroup(group);
  channel->setVolume(volume);
  channels.push_back(channel);
}

Music::~Music() {
  if (!group) return;
  bool paused = false;
  group->getPaused(&paused);
  // A music never played would keep its paused channel, and with it the group, for ever.
  if (paused) ForceStop();
  else Stop();
  if (audio) audio->ReleaseWhenSilent(group);
}

unsigned long long Music::ParentClock() {
  unsigned long long clock = 0;
  if (group) group->getDSPClock(nullptr, &clock);
  return clock;
}

// The channel carries the volume; the group's fades run between silence and
// full, so the volume is heard once.
void Music::Play() {
  if (!group) return;
  group->setPaused(false);
  const unsigned long long c = ParentClock();
  group->addFadePoint(c, 0.0f);
  group->addFadePoint(c + fadeLength, 1.0f);
}

void Music::Stop() {
  if (!group) return;
  bool paused = false;
  group->getPaused(&paused);
  if (paused) return;
  const unsigned long long c = ParentClock();
  group->addFadePoint(c, 1.0f);
  group->addFadePoint(c + fadeLength, 0.0f);
  // A zero-length fade stops at once (a 0 end would mean no end).
  if (fadeLength == 0) group->stop();
  else group->setDelay(c, c + fadeLength, true);
}

void Music::ForceStop() {
  if (group) group->stop();
}

float Music::GetVolume() {
  float v = 0.0f;
  if (group) group->getVolume(&v);
  return v;
}

void Music::SetVolume(int index, float v) {
  if (index < 0 || index >= static_cast<int>(channels.size())) return;
  channels[static_cast<size_t>(index)]->setVolume(v);
}

}  // namespace QX
