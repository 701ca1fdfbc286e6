#pragma once
// What the audio benchmarks share: an asset folder with generated tones and a
// settings file at full volumes, per-repetition timing, the ratio of medians
// against a goal, and a main that interleaves the compared cases.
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

#include "api/AudioApi.h"

namespace QX::AudioBench {

constexpr int kRate = 44100;

// Per case, one iteration's time of each repetition.
inline std::map<std::string, std::vector<double>> gSeconds;

// A mono sine of `hz` at amplitude `level`; `format` is a libsndfile major|minor format.
inline void WriteTone(const std::filesystem::path& path, float hz, float seconds, float level, int format) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = format;
  std::vector<float> tone(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = level * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / kRate);
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return;
  sf_writef_float(f, tone.data(), static_cast<sf_count_t>(tone.size()));
  sf_close(f);
}

// A settings file at `dir` whose asset folder is `dir` (sounds in dir/sound).
inline std::string WriteConfig(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "sound");
  std::ofstream(dir / "config.json") << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << dir.string()
                                     << R"("}, {"KEY": "MasterVolume", "VAL": "10"}, {"KEY": "SFXVolume", "VAL": "10"},)"
                                     << R"( {"KEY": "MusicVolume", "VAL": "10"}, {"KEY": "MinFps", "VAL": "60"},)"
                                     << R"( {"KEY": "PixelsPerUnit", "VAL": "64"}, {"KEY": "AspectRatio", "VAL": "16:9"}]})";
  return (dir / "config.json").string();
}

inline double Rms(const std::vector<float>& v) {
  double sum = 0.0;
  for (float x : v) sum += double(x) * x;
  return std::sqrt(sum / double(v.size()));
}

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

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline void Goal(const char* what, const char* a, const char* b, double goal) {
  const double ma = Median(gSeconds[a]), mb = Median(gSeconds[b]);
  if (ma <= 0.0 || mb <= 0.0) return;
  const double ratio = ma / mb;
  std::fprintf(stderr, "%s: median %s %.3f ms / %s %.3f ms = %.2f; goal <= %.2f: %s\n", what, a, ma * 1e3, b, mb * 1e3, ratio,
              goal, ratio <= goal ? "met" : "NOT met");
}

// The mixer layer alone on the null output, with the audio system's group tree ("Music" and
// "SFX" under the master group) and its effect chain, every effect dry.
struct BareMixer {
  BareMixer() {
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    FMOD_System_Create(&system);
    system->init(512, FMOD_INIT_NORMAL, nullptr);
    system->getMasterChannelGroup(&master);
    system->createChannelGroup("Music", &music);
    system->createChannelGroup("SFX", &sfx);
    const FMOD_DSP_TYPE chain[] = {FMOD_DSP_TYPE_HIGHPASS,   FMOD_DSP_TYPE_CHORUS, FMOD_DSP_TYPE_DISTORTION,
                                   FMOD_DSP_TYPE_FLANGE,     FMOD_DSP_TYPE_TREMOLO, FMOD_DSP_TYPE_PITCHSHIFT,
                                   FMOD_DSP_TYPE_ECHO,       FMOD_DSP_TYPE_SFXREVERB};
    AddDry(master, FMOD_DSP_TYPE_LOWPASS);
    for (FMOD_DSP_TYPE t : chain) AddDry(sfx, t);
  }
  ~BareMixer() { system->release(); }
  BareMixer(const BareMixer&) = delete;
  BareMixer& operator=(const BareMixer&) = delete;
  void AddDry(FMOD::ChannelGroup* g, FMOD_DSP_TYPE t) {
    FMOD::DSP* d = nullptr;
    system->createDSPByType(t, &d);
    g->addDSP(-1, d);
    d->setWetDryMix(1.0f, 0.0f, 1.0f);
  }
  FMOD::ChannelGroup* NewGroup(FMOD::ChannelGroup* parent, const char* name = "sfx") {
    FMOD::ChannelGroup* g = nullptr;
    system->createChannelGroup(name, &g);
    parent->addGroup(g, true, nullptr);
    return g;
  }
  FMOD::System* system = nullptr;
  FMOD::ChannelGroup* master = nullptr;
  FMOD::ChannelGroup* music = nullptr;
  FMOD::ChannelGroup* sfx = nullptr;
};

// Runs the registered cases, interleaved unless the caller says otherwise.
inline void RunInterleaved(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleave);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace QX::AudioBench
