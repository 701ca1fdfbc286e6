// Mixing cost: 64 playing 3-D channels, one effect each, 10 s of audio per
// iteration. "rt_factor" is the share of one core the mix needs in real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include <sndfile.h>

#include "BenchScratch.h"
#include "api/AudioApi.h"

namespace {

// Starts one generated tone on every channel, each at its own place, pitch and effect, and then
// times nothing but the pulling of mixed blocks. All set-up comes before the benchmark loop, so
// play positions and effect states carry on from one iteration into the next. The system is
// released before the tone file is removed.
constexpr int kRate = 44100;
constexpr int kChannels = 64;
constexpr unsigned kSeconds = 10;

std::string WriteTone(const std::filesystem::path& dir) {
  const std::string path = (dir / "bench-tone.wav").string();
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::vector<float> tone(kRate * 2);
  // The two sines peak at no more than 0.3 + 0.1 = 0.4, so the 16-bit file does not clip.
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = 0.3f * std::sin(2.0f * 3.14159265f * 330.0f * float(i) / kRate) + 0.1f * std::sin(float(i) * 0.37f);
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_writef_float(f, tone.data(), static_cast<sf_count_t>(tone.size()));
  sf_close(f);
  return path;
}

void BM_Mix64Channels3DWithEffects(benchmark::State& state) {
  ::setenv("QX_AUDIO_OUTPUT", "null", 1);
  const auto dir = BenchScratchDir("quill-audio-mix-bench");
  std::filesystem::create_directories(dir);
  const std::string path = WriteTone(dir);
  FMOD::System* system = nullptr;
  FMOD_System_Create(&system);
  system->init(512, FMOD_INIT_NORMAL, nullptr);
  FMOD::Sound* sound = nullptr;
  // Loaded looping because the tone lasts 2 s and a single iteration mixes 10 s.
  system->createSound(path.c_str(), FMOD_3D | FMOD_LOOP_NORMAL, nullptr, &sound);
  sound->set3DMinMaxDistance(50.0f, 250.0f);
  const FMOD_VECTOR listener{0.0f, 0.0f, -10.0f}, zero{0, 0, 0}, forward{0, 0, 1}, up{0, 1, 0};
  system->set3DListenerAttributes(0, &listener, &zero, &forward, &up);
  const FMOD_DSP_TYPE types[] = {FMOD_DSP_TYPE_LOWPASS,    FMOD_DSP_TYPE_HIGHPASS,   FMOD_DSP_TYPE_ECHO,
                                 FMOD_DSP_TYPE_FLANGE,     FMOD_DSP_TYPE_DISTORTION, FMOD_DSP_TYPE_PITCHSHIFT,
                                 FMOD_DSP_TYPE_CHORUS,     FMOD_DSP_TYPE_SFXREVERB,  FMOD_DSP_TYPE_TREMOLO};
  FMOD_VECTOR curve[3] = {{0.0f, 1.0f, 0.0f}, {20.0f, 0.5f, 0.0f}, {100.0f, 0.0f, 0.0f}};
  for (int i = 0; i < kChannels; ++i) {
    FMOD::Channel* c = nullptr;
    // Started paused, so that place, pitch and effect are set before the first sample is mixed.
    system->playSound(sound, nullptr, true, &c);
    c->setMode(FMOD_3D | FMOD_3D_CUSTOMROLLOFF);
    c->set3DCustomRolloff(curve, 3);
    // A grid of 16 columns and 4 rows: i = 37 gives column 5, row 2, so x = -15 and y = 10. The
    // farthest corner is about 48.5 from the listener, inside the 100 where the curve reaches
    // zero.
    const FMOD_VECTOR pos{float(i % 16) * 6.0f - 45.0f, float(i / 16) * 5.0f, 0.0f};
    c->set3DAttributes(&pos, &zero);
    c->setPitch(0.8f + 0.01f * float(i));
    FMOD::DSP* dsp = nullptr;
    // The nine types take turns; 64 = 7 * 9 + 1, so the low-pass runs on eight channels and the
    // others on seven each.
    system->createDSPByType(types[i % 9], &dsp);
    dsp->setWetDryMix(1.0f, 0.5f, 0.5f);
    c->addDSP(-1, dsp);
    c->setPaused(false);
  }
  std::vector<float> buffer(1024 * 2);
  // The real-time factor is the processor time the mix takes (every thread of
  // the process), not the wall time, which other programs on the machine stretch.
  const auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  };
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    const double start = cpuNow();
    // Whole blocks only: 441,000 frames round up to 431 blocks, or 441,344 frames.
    for (unsigned done = 0; done < kSeconds * kRate; done += 1024) system->renderOutput(buffer.data(), 1024);
    cpuSeconds += cpuNow() - start;
    benchmark::DoNotOptimize(buffer.data());
  }
  // For example, 1.5 processor seconds over 3 iterations of 10 s give 0.05.
  state.counters["rt_factor"] = cpuSeconds / double(state.iterations()) / double(kSeconds);
  system->release();
  std::filesystem::remove(path);
}

BENCHMARK(BM_Mix64Channels3DWithEffects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
