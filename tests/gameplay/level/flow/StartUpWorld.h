#pragma once
// A scratch session with the shipped start-up levels, run by the session's own
// frame loop in frames of exactly 1/60 s (after the loop's first, which lasts 0 s).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "audio/AudioSystem.h"
#include "audio/SoundCache.h"
#include "core/Events.h"
#include "core/HideMouse.h"
#include "core/Transform.h"
#include "core/session/CommandLineArgs.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/MainMenuCreator.h"
#include "gameplay/level/flow/Sandbox.h"
#include "gameplay/level/flow/SkipSplash.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX::Testing {

inline constexpr int kEnter = 257, kSpace = 32;

// Each call a second later: the frame limiter never waits and each frame lasts its 1/60 s.
inline std::int64_t RunawayClock() {
  static std::int64_t now = 0;
  return now += 1'000'000'000;
}

class StartUpWorld : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    for (const char* folder : {"sound", "materials", "spine"})
      fs::copy(fs::path(QX_ASSETS_DIR) / folder, assets / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(assets / "Levels");
    for (const char* level : {"Splash_Ashgrove.json", "MainMenu.json", "Asylum_Intro.json"})
      fs::copy_file(fs::path(QX_ASSETS_DIR) / "Levels" / level, assets / "Levels" / level,
                    fs::copy_options::overwrite_existing);
    // Only the start-up's spaces: the fixture's own would be updated alongside.
    space->Destroy();
    session->CullDeadSpaces();
    space = nullptr;
    session->GetConfig()["MinFps"] = "60";
    session->SetGeneralSettings();
    session->SetClock(&RunawayClock);
    Input::InitializeKeyTable(nullptr);
  }
  void TearDown() override {
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    LevelTest::TearDown();
  }

  // Builds the start-up content, keeping what it printed.
  void StartUp() {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    Sandbox::CurrSandboxSetup(session);
    printed += ::testing::internal::GetCapturedStdout();
    complaints += ::testing::internal::GetCapturedStderr();
  }
  // One frame of the game's loop, keeping what it printed.
  void Frame() {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    session->RunFrame();
    printed += ::testing::internal::GetCapturedStdout();
    complaints += ::testing::internal::GetCapturedStderr();
    ++frame;
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) Frame();
  }
  void Press(int key) { Input::KeyCallback(nullptr, key, 0, 1, 0); }
  void Release(int key) { Input::KeyCallback(nullptr, key, 0, 0, 0); }

  std::vector<Space*> Spaces(const std::string& name) {
    std::vector<Space*> found;
    for (Space* s : session->GetAllSpaces())
      if (s->GetName() == name) found.push_back(s);
    return found;
  }
  Space* Only(const std::string& name) {
    const std::vector<Space*> found = Spaces(name);
    return found.size() == 1 ? found[0] : nullptr;
  }
  // Frames until a space of that name exists; the frame it appeared in, or -1.
  int FramesUntil(const std::string& name, int limit) {
    while (frame < limit) {
      Frame();
      if (!Spaces(name).empty()) return frame;
    }
    return -1;
  }

  int frame = 0;
};

}  // namespace QX::Testing
