// A level's ambience through the engine against the same sounds on the mixer.
//
// BM_LevelAmbience: music cross-fading every 5 s between two Ogg streams
// (AudioSystem::PlayMusic, 1 s fades) and a SoundScapeManager with three
// "looping" sounds and three random sounds with equal minimum and maximum
// pauses (1, 2 and 3 s), 60 s of audio in 1/60 s frames (space update, audio
// update, mix of 735 frames), against
// BM_BareAmbience: the same streams and sounds started, faded and released on
// the mixer layer at the same ticks, with the same group tree.
// Both run interleaved and repeated; the ratio of the medians is printed.
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchScratch.h"
#include "AudioBenchSupport.h"
#include "EngineExports.h"
#include "audio/AudioSystem.h"
#include "audio/SoundScapeManager.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "api/AudioApi.h"

namespace {

using namespace QX;
using namespace QX::AudioBench;

constexpr unsigned kFrameSamples = kRate / 60;  // 735
constexpr int kFrames = 60 * 60;                 // 60 s
constexpr int kSwitchFrames = 5 * 60;
constexpr float kFadeSeconds = 1.0f;
constexpr const char* kMusic[] = {"music_a.ogg", "music_b.ogg"};
constexpr const char* kLooping[] = {"wind.wav", "water.wav", "hum.wav"};
constexpr const char* kRandom[] = {"drip.wav", "creak.wav", "bird.wav"};
constexpr int kRandomPause[] = {1, 2, 3};  // seconds, minimum = maximum

std::map<std::string, double> gLevel;  // RMS of the whole run: the two mixes should be alike

std::filesystem::path Folder() { return BenchScratchDir("quill-audio-ambience-bench"); }

std::string PrepareAssets() {
  const auto dir = Folder();
  std::filesystem::create_directories(dir / "sound");
  const int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS, wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (!std::filesystem::exists(dir / "sound" / kMusic[1])) {
    WriteTone(dir / "sound" / kMusic[0], 330.0f, 3.0f, 0.3f, ogg);
    WriteTone(dir / "sound" / kMusic[1], 220.0f, 3.0f, 0.3f, ogg);
    for (int i = 0; i < 3; ++i) {
      WriteTone(dir / "sound" / kLooping[i], 110.0f * float(i + 1), 2.0f + float(i), 0.2f, wav);
      WriteTone(dir / "sound" / kRandom[i], 550.0f + 110.0f * float(i), 0.5f, 0.2f, wav);
    }
  }
  return WriteConfig(dir);
}

void BM_LevelAmbience(benchmark::State& state) {
  ::setenv("QX_AUDIO_OUTPUT", "null", 1);
  GameSession* session = new GameSession(PrepareAssets().c_str());
  gGameSession = session;
  AudioSystem* audio = session->GetSessionSoundSpace();
  Space* space = session->CreateSpace("GAMEPLAY").Get();
  GameObjHandle player = space->CreateObject("Player");
  player->CreateComponent<Transform>();
  GameObjHandle holder = space->CreateObject("Ambience");
  auto* scape = holder->CreateComponent<SoundScapeManager>();
  std::string* looping[] = {&scape->LoopingSound1, &scape->LoopingSound2, &scape->LoopingSound3};
  float* loopingVolume[] = {&scape->LoopingSound1Volume, &scape->LoopingSound2Volume, &scape->LoopingSound3Volume};
  std::string* random[] = {&scape->RandomSound1, &scape->RandomSound2, &scape->RandomSound3};
  float* randomVolume[] = {&scape->RandomSound1Volume, &scape->RandomSound2Volume, &scape->RandomSound3Volume};
  float* minDelay[] = {&scape->RandomSound1MinDelay, &scape->RandomSound2MinDelay, &scape->RandomSound3MinDelay};
  float* maxDelay[] = {&scape->RandomSound1MaxDelay, &scape->RandomSound2MaxDelay, &scape->RandomSound3MaxDelay};
  for (int i = 0; i < 3; ++i) {
    *looping[i] = kLooping[i];
    *loopingVolume[i] = 0.7f;
    *random[i] = kRandom[i];
    *randomVolume[i] = 0.7f;
    *minDelay[i] = *maxDelay[i] = static_cast<float>(kRandomPause[i]);
  }
  holder->InitializeObject();
  std::vector<float> out(kFrameSamples * 2);
  double sum = 0.0;
  Timed(state, "BM_LevelAmbience", [&] {
    for (int f = 0; f < kFrames; ++f) {
      if (f % kSwitchFrames == 0) audio->PlayMusic(kMusic[(f / kSwitchFrames) % 2], 1.0f, kFadeSeconds);
      space->Update(1.0f / 60.0f);
      audio->Update();
      audio->system->renderOutput(out.data(), kFrameSamples);
      sum += Rms(out);
    }
    benchmark::DoNotOptimize(out.data());
  });
  gLevel["BM_LevelAmbience"] = sum / kFrames / static_cast<double>(state.iterations());
  gGameSession = nullptr;
  DestroyGameSession(session);
}

void BM_BareAmbience(benchmark::State& state) {
  PrepareAssets();
  BareMixer mixer;
  FMOD::System* system = mixer.system;
  const auto sound = Folder() / "sound";
  FMOD::Sound* music[2] = {};
  FMOD::Sound* looping[3] = {};
  FMOD::Sound* random[3] = {};
  for (int i = 0; i < 2; ++i)
    system->createSound((sound / kMusic[i]).c_str(), FMOD_LOOP_NORMAL | FMOD_CREATESTREAM, nullptr, &music[i]);
  for (int i = 0; i < 3; ++i) {
    system->createSound((sound / kLooping[i]).c_str(), FMOD_DEFAULT, nullptr, &looping[i]);
    system->createSound((sound / kRandom[i]).c_str(), FMOD_DEFAULT, nullptr, &random[i]);
  }
  std::mt19937 pitches(5489);
  std::uniform_real_distribution<float> pitch(0.9f, 1.1f);
  // A sound in a group of its own under "SFX", as an emitter plays it.
  auto play = [&](FMOD::Sound* s) {
    FMOD::ChannelGroup* g = mixer.NewGroup(mixer.sfx);
    FMOD::Channel* c = nullptr;
    system->playSound(s, g, true, &c);
    c->setMode(FMOD_DEFAULT);
    c->setVolume(0.7f);
    c->setPitch(pitch(pitches));
    c->setPaused(false);
    return g;
  };
  const unsigned long long fade = static_cast<unsigned long long>(kFadeSeconds * kRate);
  std::vector<float> out(kFrameSamples * 2);
  double sum = 0.0;
  Timed(state, "BM_BareAmbience", [&] {
    FMOD::ChannelGroup* current = nullptr;
    FMOD::ChannelGroup* fading = nullptr;
    FMOD::ChannelGroup* randomGroups[3] = {};
    std::vector<FMOD::ChannelGroup*> loopingGroups;
    for (int f = 0; f < kFrames; ++f) {
      if (f % kSwitchFrames == 0) {
        // The group faded out at the switch before has long gone quiet.
        if (fading) fading->release();
        FMOD::ChannelGroup* next = mixer.NewGroup(mixer.music, "Music");
        next->setPaused(true);
        FMOD::Channel* c = nullptr;
        system->playSound(music[(f / kSwitchFrames) % 2], nullptr, true, &c);
        c->setPaused(false);
        c->setChannelGroup(next);
        c->setVolume(1.0f);
        unsigned long long clock = 0;
        if (current) {
          current->getDSPClock(nullptr, &clock);
          current->addFadePoint(clock, 1.0f);
          current->addFadePoint(clock + fade, 0.0f);
          current->setDelay(clock, clock + fade, true);
        }
        fading = current;
        current = next;
        current->setPaused(false);
        current->getDSPClock(nullptr, &clock);
        current->addFadePoint(clock, 0.0f);
        current->addFadePoint(clock + fade, 1.0f);
      }
      if (f == 0)
        for (FMOD::Sound* s : looping) loopingGroups.push_back(play(s));
      for (int i = 0; i < 3; ++i) {
        if (f == 0 || f % (kRandomPause[i] * 60) != 0) continue;
        // The previous play has ended: its group goes, a new one comes.
        if (randomGroups[i]) randomGroups[i]->release();
        randomGroups[i] = play(random[i]);
      }
      system->update();
      system->renderOutput(out.data(), kFrameSamples);
      sum += Rms(out);
    }
    benchmark::DoNotOptimize(out.data());
    for (FMOD::ChannelGroup* g : {current, fading}) if (g) g->release();
    for (FMOD::ChannelGroup* g : randomGroups) if (g) g->release();
    for (FMOD::ChannelGroup* g : loopingGroups) g->release();
  });
  gLevel["BM_BareAmbience"] = sum / kFrames / static_cast<double>(state.iterations());
}

BENCHMARK(BM_LevelAmbience)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31);
BENCHMARK(BM_BareAmbience)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31);

}  // namespace

int main(int argc, char** argv) {
  RunInterleaved(argc, argv);
  Goal("level ambience against the bare mixer (60 s)", "BM_LevelAmbience", "BM_BareAmbience", 1.15);
  if (gLevel.size() == 2)
    std::fprintf(stderr, "mean frame RMS: level %.4f, bare %.4f\n", gLevel["BM_LevelAmbience"], gLevel["BM_BareAmbience"]);
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
