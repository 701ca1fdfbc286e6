#pragma once
// A session whose sound folder is tests/fixtures/audio/sound, on the null
// output at full volumes, with helpers that read its mix.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX::Testing {

// Every fixture sound but blip.wav holds a constant 0.5 (or a 0.5 tone).
constexpr float kFixtureLevel = 0.5f;

class AudioSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() / "quill-audio-tests" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Full volumes, so a mix reads a cue's own volumes.
    std::ofstream(dir / "config.json") << R"({"game_settings": [)"
                                       << R"({"KEY": "ASSET_DIR", "VAL": ")" << AssetDir() << R"("},)"
                                       << R"({"KEY": "MasterVolume", "VAL": "10"},)"
                                       << R"({"KEY": "MusicVolume", "VAL": "10"},)"
                                       << R"({"KEY": "SFXVolume", "VAL": "10"},)"
                                       << R"({"KEY": "MinFps", "VAL": "60"},)"
                                       << R"({"KEY": "PixelsPerUnit", "VAL": "64"},)"
                                       << R"({"KEY": "AspectRatio", "VAL": "16:9"}]})";
    session = new GameSession((dir / "config.json").c_str());
    gGameSession = session;
    audio = session->GetSessionSoundSpace();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->system, nullptr);
  }

  // The folder holding "sound/"; a test that writes there gives a scratch copy.
  virtual std::string AssetDir() { return std::string(QX_FIXTURES_DIR) + "/audio"; }

  void TearDown() override {
    gGameSession = nullptr;
    DestroyGameSession(session);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The library's update (new channels start), then `frames` mixed frames.
  std::vector<float> Mix(unsigned frames) {
    audio->Update();
    std::vector<float> out(static_cast<size_t>(frames) * 2, -99.0f);
    EXPECT_EQ(audio->system->renderOutput(out.data(), frames), FMOD_OK);
    return out;
  }

  // Mean of the left channel over frames [from, to): the level of constant sources.
  static float Level(const std::vector<float>& mix, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += mix[i * 2];
    return static_cast<float>(sum / static_cast<double>(to - from));
  }
  static float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    return peak;
  }

  // A cue of one track per file list, every track at `volume` with no spreads.
  CueData* MakeCue(const std::string& name, const std::vector<std::vector<std::string>>& tracks, float volume = 1.0f) {
    CueData* cue = audio->GetCuePool()->GetCue(name);
    cue->properties["masterVolume"].propFloat = 1.0f;
    cue->properties["masterPitch"].propFloat = 1.0f;
    for (const auto& files : tracks) {
      CueTrackData track;
      track.filenames = files;
      track.properties["volume"].propFloat = volume;
      track.properties["pitch"].propFloat = 1.0f;
      cue->tracks.push_back(track);
    }
    return cue;
  }

  Space* GameplaySpace() {
    if (!space) space = session->CreateSpace("GAMEPLAY").Get();
    return space;
  }

  // An object with a Transform at (x, y), optionally with an emitter.
  GameObjHandle Place(const char* name, float x, float y) {
    GameObjHandle h = GameplaySpace()->CreateObject(name);
    h->CreateComponent<Transform>()->SetWorldTranslation(glm::vec2(x, y));
    return h;
  }

  AudioEmitter* EmitterAt(float x, float y, bool withTransform = true) {
    GameObjHandle h = withTransform ? Place("Speaker", x, y) : GameplaySpace()->CreateObject("Speaker");
    AudioEmitter* e = h->CreateComponent<AudioEmitter>();
    h->InitializeObject();
    return e;
  }

  // The listener where the emitters' distances are measured from.
  void ListenAt(float x, float y) {
    const FMOD_VECTOR pos{x, y, 0.0f}, zero{0.0f, 0.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f}, up{0.0f, 1.0f, 0.0f};
    ASSERT_EQ(audio->system->set3DListenerAttributes(0, &pos, &zero, &forward, &up), FMOD_OK);
  }

  std::filesystem::path dir;
  GameSession* session = nullptr;
  AudioSystem* audio = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
