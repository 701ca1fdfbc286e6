// The cost the audio system and its emitters add on top of the mixer layer.
//
// BM_EmitterCues: 64 emitters with looping positional cues near the listener,
// 10 s of audio in 1/60 s frames (space update, audio update, mix), against
// BM_BareMixer: the same 64 channels set up alike on the mixer layer alone.
// BM_CueStarts: 256 AudioEmitter::Play of one-track cues, against
// BM_BarePlays: 256 plays with the same calls on the mixer layer.
// The four run interleaved and repeated; the ratios of the medians are printed.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "api/AudioApi.h"

namespace {

using namespace QX;

constexpr int kRate = 44100;
constexpr int kVoices = 64;
constexpr int kStarts = 256;
constexpr unsigned kFrameSamples = kRate / 60;  // 735
constexpr int kFrames = 600;                     // 10 s
const FMOD_VECTOR kZero{0.0f, 0.0f, 0.0f};
FMOD_VECTOR kRolloff[3] = {{0.0f, 1.0f, 0.0f}, {20.0f, 0.5f, 0.0f}, {100.0f, 0.0f, 0.0f}};

std::map<std::string, std::vector<double>> gSeconds;  // per repetition, one iteration's time
std::map<std::string, double> gLevel;                 // RMS of the last mixed frame: the two mixes should be alike

double Rms(const std::vector<float>& v) {
  double sum = 0.0;
  for (float x : v) sum += double(x) * x;
  return std::sqrt(sum / double(v.size()));
}

std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "quill-audio-cue-bench"; }

// An asset folder with a 2 s tone and a settings file at full volumes.
std::string PrepareAssets() {
  const auto dir = Folder();
  std::filesystem::create_directories(dir / "sound");
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::vector<float> tone(kRate * 2);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * std::sin(2.0f * 3.14159265f * 330.0f * float(i) / kRate);
  SNDFILE* f = sf_open((dir / "sound" / "tone.wav").c_str(), SFM_WRITE, &info);
  sf_writef_float(f, tone.data(), static_cast<sf_count_t>(tone.size()));
  sf_close(f);
  std::ofstream(dir / "config.json") << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << dir.string()
                                     << R"("}, {"KEY": "MasterVolume", "VAL": "10"}, {"KEY": "SFXVolume", "VAL": "10"},)"
                                     << R"( {"KEY": "MusicVolume", "VAL": "10"}, {"KEY": "MinFps", "VAL": "60"},)"
                                     << R"( {"KEY": "PixelsPerUnit", "VAL": "64"}, {"KEY": "AspectRatio", "VAL": "16:9"}]})";
  return (dir / "config.json").string();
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

// The mixer layer alone, with the audio system's group tree and dry effect chain.
struct BareScene {
  BareScene() {
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    const std::string config = PrepareAssets();
    FMOD_System_Create(&system);
    system->init(512, FMOD_INIT_NORMAL, nullptr);
    system->getMasterChannelGroup(&master);
    system->createChannelGroup("SFX", &sfx);
    const FMOD_DSP_TYPE chain[] = {FMOD_DSP_TYPE_HIGHPASS,   FMOD_DSP_TYPE_CHORUS, FMOD_DSP_TYPE_DISTORTION,
                                   FMOD_DSP_TYPE_FLANGE,     FMOD_DSP_TYPE_TREMOLO, FMOD_DSP_TYPE_PITCHSHIFT,
                                   FMOD_DSP_TYPE_ECHO,       FMOD_DSP_TYPE_SFXREVERB};
    AddDry(master, FMOD_DSP_TYPE_LOWPASS);
    for (FMOD_DSP_TYPE t : chain) AddDry(sfx, t);
    system->createSound((Folder() / "sound" / "tone.wav").c_str(), FMOD_3D, nullptr, &sound);
    Listen(system);
  }
  ~BareScene() { system->release(); }
  void AddDry(FMOD::ChannelGroup* g, FMOD_DSP_TYPE t) {
    FMOD::DSP* d = nullptr;
    system->createDSPByType(t, &d);
    g->addDSP(-1, d);
    d->setWetDryMix(1.0f, 0.0f, 1.0f);
  }
  FMOD::ChannelGroup* NewGroup() {
    FMOD::ChannelGroup* g = nullptr;
    system->createChannelGroup("sfx", &g);
    sfx->addGroup(g, true, nullptr);
    return g;
  }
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
  FMOD::System* system = nullptr;
  FMOD::ChannelGroup* master = nullptr;
  FMOD::ChannelGroup* sfx = nullptr;
  FMOD::Sound* sound = nullptr;
};

template <class Body>
void Timed(benchmark::State& state, const char* name, Body&& body) {
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  gSeconds[name].push_back(total / static_cast<double>(state.iterations()));
}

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

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Goal(const char* what, const char* a, const char* b, double goal) {
  const double ma = Median(gSeconds[a]), mb = Median(gSeconds[b]);
  if (ma <= 0.0 || mb <= 0.0) return;
  const double ratio = ma / mb;
  std::printf("%s: median %s %.3f ms / %s %.3f ms = %.2f; goal <= %.2f: %s\n", what, a, ma * 1e3, b, mb * 1e3, ratio,
              goal, ratio <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  // Compared cases interleave unless the caller says otherwise.
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleave);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Goal("emitter cues against the bare mixer (10 s of 64 voices)", "BM_EmitterCues", "BM_BareMixer", 1.15);
  Goal("cue starts against bare plays (256 starts)", "BM_CueStarts", "BM_BarePlays", 2.0);
  if (gLevel.size() == 2)
    std::printf("last frame's RMS: emitters %.4f, bare mixer %.4f\n", gLevel["BM_EmitterCues"], gLevel["BM_BareMixer"]);
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
