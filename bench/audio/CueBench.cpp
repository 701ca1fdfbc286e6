// The cost the audio system and its emitters add on top of the mixer layer.
//
// BM_EmitterCues: 64 emitters with looping positional cues near the listener,
// 10 s of audio in 1/60 s frames (space update, audio update, mix), against
// BM_BareMixer: the same 64 channels set up alike on the mixer layer alone.
// BM_CueStarts: 256 AudioEmitter::Play of one-track cues, against
// BM_BarePlays: 256 plays with the same calls on the mixer layer.
// The four run interleaved and repeated; the ratios of the medians are printed.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchScratch.h"
#include "AudioBenchSupport.h"
#include "EngineExports.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "api/AudioApi.h"

namespace {

using namespace QX;
using namespace QX::AudioBench;

constexpr int kVoices = 64;
constexpr int kStarts = 256;
constexpr unsigned kFrameSamples = kRate / 60;  // 735
constexpr int kFrames = 600;                     // 10 s
const FMOD_VECTOR kZero{0.0f, 0.0f, 0.0f};
FMOD_VECTOR kRolloff[3] = {{0.0f, 1.0f, 0.0f}, {20.0f, 0.5f, 0.0f}, {100.0f, 0.0f, 0.0f}};

std::map<std::string, double> gLevel;  // RMS of the last mixed frame: the two mixes should be alike

std::filesystem::path Folder() { return BenchScratchDir("quill-audio-cue-bench"); }

// An asset folder with a 2 s tone and a settings file at full volumes.
std::string PrepareAssets() {
  const auto dir = Folder();
  std::filesystem::create_directories(dir / "sound");
  WriteTone(dir / "sound" / "tone.wav", 330.0f, 2.0f, 0.3f, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  return WriteConfig(dir);
}

void Listen(FMOD::System* system) {
  const FMOD_VECTOR forward{0.0f, 0.0f, 1.0f}, up{0.0f, 1.0f, 0.0f};
  system->set3DListenerAttributes(0, &kZero, &kZero, &forward, &up);
}

FMOD_VECTOR Spot(int i) {
  const float a = static_cast<float>(i) * 0.7f;
  const float r = 5.0f + static_cast<float>(i % 16) * 5.0f;  // within hearing (under 100)
  return FMOD_VECTOR{r * std::cos(a), r * std::sin(a), 0.0f};
}

// A session with a player, the listener at the origin and `count` emitters.
struct EmitterScene {
  explicit EmitterScene(int count) {
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    session = new GameSession(PrepareAssets().c_str());
    gGameSession = session;
    audio = session->GetSessionSoundSpace();
    space = session->CreateSpace("GAMEPLAY").Get();
    GameObjHandle player = space->CreateObject("Player");
    player->CreateComponent<Transform>();
    Listen(audio->system);
    for (int i = 0; i < count; ++i) {
      GameObjHandle o = space->CreateObject("Speaker");
      const FMOD_VECTOR p = Spot(i);
      o->CreateComponent<Transform>()->SetWorldTranslation(glm::vec2(p.x, p.y));
      AudioEmitter* e = o->CreateComponent<AudioEmitter>();
      o->InitializeObject();
      emitters.push_back(e);
    }
  }
  ~EmitterScene() {
    gGameSession = nullptr;
    DestroyGameSession(session);
  }
  GameSession* session;
  AudioSystem* audio;
  Space* space;
  std::vector<AudioEmitter*> emitters;
};

// The mixer layer alone with the tone loaded as a 3-D sound.
struct BareScene : BareMixer {
  BareScene() {
    PrepareAssets();
    system->createSound((Folder() / "sound" / "tone.wav").c_str(), FMOD_3D, nullptr, &sound);
    Listen(system);
  }
  FMOD::ChannelGroup* NewGroup() { return BareMixer::NewGroup(sfx); }
  // The calls an emitter's Play makes for one track.
  FMOD::Channel* Start(FMOD::ChannelGroup* g, const FMOD_VECTOR& pos, bool loop, float pitch) {
    FMOD::Channel* c = nullptr;
    system->playSound(sound, g, true, &c);
    c->setMode(FMOD_DEFAULT);
    if (loop) c->setMode(FMOD_LOOP_NORMAL | FMOD_3D | FMOD_3D_CUSTOMROLLOFF);
    c->setMode(FMOD_3D | FMOD_3D_CUSTOMROLLOFF);
    c->setVolume(0.5f);
    c->set3DAttributes(&pos, &kZero);
    c->setPitch(pitch);
    c->set3DCustomRolloff(kRolloff, 3);
    c->setPaused(false);
    return c;
  }
  FMOD::Sound* sound = nullptr;
};

void BM_EmitterCues(benchmark::State& state) {
  EmitterScene scene(kVoices);
  for (AudioEmitter* e : scene.emitters) {
    e->loop = true;
    e->SetCue("tone.wav", 0.5f, true);
    e->Play();
  }
  std::vector<float> out(kFrameSamples * 2);
  Timed(state, "BM_EmitterCues", [&] {
    for (int f = 0; f < kFrames; ++f) {
      scene.space->Update(1.0f / 60.0f);
      scene.audio->Update();
      scene.audio->system->renderOutput(out.data(), kFrameSamples);
    }
    benchmark::DoNotOptimize(out.data());
  });
  gLevel["BM_EmitterCues"] = Rms(out);
}

void BM_BareMixer(benchmark::State& state) {
  BareScene scene;
  std::vector<FMOD::ChannelGroup*> groups;
  std::vector<FMOD_VECTOR> spots;
  for (int i = 0; i < kVoices; ++i) {
    groups.push_back(scene.NewGroup());
    spots.push_back(Spot(i));
    // Spread like the emitters' "randPitch", so the 64 tones do not add up in phase.
    scene.Start(groups.back(), spots.back(), true, 0.9f + 0.2f * static_cast<float>(i) / (kVoices - 1));
  }
  std::vector<float> out(kFrameSamples * 2);
  Timed(state, "BM_BareMixer", [&] {
    for (int f = 0; f < kFrames; ++f) {
      // Each frame every channel gets its place, as the emitters give theirs.
      for (int i = 0; i < kVoices; ++i) {
        FMOD::Channel* c = nullptr;
        if (groups[i]->getChannel(0, &c) == FMOD_OK) c->set3DAttributes(&spots[i], &kZero);
      }
      scene.system->update();
      scene.system->renderOutput(out.data(), kFrameSamples);
    }
    benchmark::DoNotOptimize(out.data());
  });
  gLevel["BM_BareMixer"] = Rms(out);
}

void BM_CueStarts(benchmark::State& state) {
  EmitterScene scene(kStarts);
  for (AudioEmitter* e : scene.emitters) {
    e->SetCue("tone.wav", 0.5f, true);
    e->Play();  // makes the group
  }
  scene.audio->StopSFXGroup();
  scene.audio->Update();
  Timed(state, "BM_CueStarts", [&] {
    for (AudioEmitter* e : scene.emitters) e->Play();
    scene.audio->StopSFXGroup();
    scene.audio->system->update();
  });
}

void BM_BarePlays(benchmark::State& state) {
  BareScene scene;
  std::vector<FMOD::ChannelGroup*> groups;
  for (int i = 0; i < kStarts; ++i) groups.push_back(scene.NewGroup());
  Timed(state, "BM_BarePlays", [&] {
    for (FMOD::ChannelGroup* g : groups) scene.Start(g, kZero, false, 1.0f);
    scene.sfx->stop();
    scene.system->update();
  });
}

BENCHMARK(BM_EmitterCues)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31);
BENCHMARK(BM_BareMixer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(31);
BENCHMARK(BM_CueStarts)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(31);
BENCHMARK(BM_BarePlays)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(31);

}  // namespace

int main(int argc, char** argv) {
  RunInterleaved(argc, argv);
  // The two mixes must be the same work: the same voices, as loud.
  const double emitters = gLevel["BM_EmitterCues"], bare = gLevel["BM_BareMixer"];
  const bool alike = gLevel.size() == 2 && bare > 0.0 && std::abs(emitters / bare - 1.0) <= 0.25;
  if (gLevel.size() == 2 && !alike)
    std::fprintf(stderr, "NOT comparable: the emitters and the bare mixer mix different signals\n");
  if (alike || gLevel.size() != 2)
    Goal("emitter cues against the bare mixer (10 s of 64 voices)", "BM_EmitterCues", "BM_BareMixer", 1.15);
  Goal("cue starts against bare plays (256 starts)", "BM_CueStarts", "BM_BarePlays", 2.0);
  if (gLevel.size() == 2)
    std::fprintf(stderr, "last frame's RMS: emitters %.4f, bare mixer %.4f\n", gLevel["BM_EmitterCues"], gLevel["BM_BareMixer"]);
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
