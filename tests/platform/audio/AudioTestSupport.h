/*
 * Gives each audio test its own FMOD system and scratch folder, and a way to hear the result as
 * plain numbers. A test builds samples with Sine or Constant, File writes them into the folder,
 * Load and Play start them, and Render pulls interleaved stereo frames straight from the mixer.
 * Tests move the mixer by calling Render, so output frame n can be matched to an exact sample
 * instead of to wall time. SetUp must succeed before the helpers are used, since they all work on
 * the shared system, master group or folder.
 */
#pragma once
// Shared helpers of the audio layer tests: tones written as small files in a
// scratch folder, a system on the null output, and level measurements.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "api/AudioApi.h"

namespace QX::AudioTest {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// The phase starts at zero and comes from the index, not from a running sum, so tests can compare
// sample i directly with output frame i.
inline std::vector<float> Sine(double hz, double amplitude, int frames, int rate = kRate) {
  std::vector<float> v(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) v[static_cast<size_t>(i)] = static_cast<float>(amplitude * std::sin(2.0 * kPi * hz * i / rate));
  return v;
}

inline std::vector<float> Constant(double value, int frames) {
  return std::vector<float>(static_cast<size_t>(frames), static_cast<float>(value));
}

// Writes interleaved samples; false when the installed libsndfile cannot write the format.
inline bool WriteSound(const std::string& path, const std::vector<float>& samples, int channels = 1, int rate = kRate,
                       int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  // Asked before opening, so an unsupported format leaves no file behind.
  if (!sf_format_check(&info)) return false;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  // Counts frames, not samples: 200 stereo samples are 100 frames. A short write makes the result
  // false.
  const bool ok = sf_writef_float(f, samples.data(), frames) == frames;
  sf_close(f);
  return ok;
}

// Takes the range in frames, and to must be greater than from or the division has no frames to
// average over.
inline double Rms(const std::vector<float>& stereo, int channel, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += double(stereo[i * 2 + channel]) * stereo[i * 2 + channel];
  return std::sqrt(sum / double(to - from));
}

class AudioLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised names hold a slash
    dir = std::filesystem::temp_directory_path() / ("qx-audio-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(FMOD_System_Create(&system), FMOD_OK);
    ASSERT_EQ(system->init(512, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
    ASSERT_EQ(system->getMasterChannelGroup(&master), FMOD_OK);
  }
  // Runs even when an ASSERT in SetUp failed, hence the null check. The error_code overload keeps
  // a failed cleanup from throwing.
  void TearDown() override {
    if (system) system->release();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string File(const std::string& name, const std::vector<float>& samples, int channels = 1, int rate = kRate) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(WriteSound(path, samples, channels, rate));
    return path;
  }
  FMOD::Sound* Load(const std::string& path, FMOD_MODE mode = FMOD_DEFAULT) {
    FMOD::Sound* s = nullptr;
    EXPECT_EQ(system->createSound(path.c_str(), mode, nullptr, &s), FMOD_OK);
    return s;
  }
  FMOD::Channel* Play(FMOD::Sound* s, FMOD::ChannelGroup* group = nullptr, bool paused = false) {
    FMOD::Channel* c = nullptr;
    EXPECT_EQ(system->playSound(s, group, paused, &c), FMOD_OK);
    return c;
  }
  // The -99 fill lies far outside audio levels, so a frame the mixer left unwritten cannot pass
  // for silence.
  std::vector<float> Render(unsigned frames) {
    std::vector<float> out(size_t(frames) * 2, -99.0f);
    EXPECT_EQ(system->renderOutput(out.data(), frames), FMOD_OK);
    return out;
  }
  unsigned long long Clock() {
    unsigned long long dsp = 0, parent = 0;
    EXPECT_EQ(master->getDSPClock(&dsp, &parent), FMOD_OK);
    return parent;
  }

  std::filesystem::path dir;
  FMOD::System* system = nullptr;
  FMOD::ChannelGroup* master = nullptr;
};

}  // namespace QX::AudioTest
