#pragma once
// A shipped level played by the session's own frame loop in fixed 1/60 s
// frames, drawn at 320 x 180 on a hidden window, with every "Player" on
// autoplay from a fixed seed; what it printed is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "HiddenGLContext.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/session/CommandLineArgs.h"
#include "core/session/GameSession.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/Input.h"

namespace QX::Testing {

inline constexpr std::uint32_t kLevelPlaySeed = 20240;
// What the asset lookups print when a file is missing or unreadable.
inline constexpr const char* kMissingAsset[] = {"not found below", "cannot be opened", "no such file"};

// Each call a second later: the frame limiter never waits and every frame
// lasts exactly its 1/60 s.
inline std::int64_t RunawayClock() {
  static std::int64_t now = 0;
  return now += 1'000'000'000;
}

// The shipped levels' names, without ".json", sorted.
inline std::vector<std::string> ShippedLevelNames() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(QX_ASSETS_DIR "/Levels"))
    if (entry.is_regular_file() && entry.path().extension() == ".json") found.push_back(entry.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
}

// A level's name as a test's name: letters and digits, the rest '_'.
inline std::string LevelTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

struct LevelPlayOutput {
  std::string printed;    // standard output and error
  std::string missing;    // the printed lines about missing assets
  std::string exception;  // what an exception said, if one ended the play
};

// Set up and torn down around each test: nosandbox, the key table, the cheats' flags.
class LevelPlayFixture {
 public:
  static void SetUpPlay() {
    CommandLine::nosandbox.value = true;
    Input::InitializeKeyTable(nullptr);
    CheatsController::ResetFlags();
  }
  static void TearDownPlay() {
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    CheatsController::ResetFlags();
  }
};

// Before a play: an empty scratch folder, every key up (the key table
// outlives a session, and a key an earlier play left down would steer this
// one) and the fixed seeds.
inline void StartPlay(const std::filesystem::path& scratch) {
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  Input::Update();
  Input::Update();
  for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
  SeedRand(kLevelPlaySeed);
  gRandomEngine.seed(5489);
}

// A fresh session's settings for a play: the shipped assets, the frame rate
// every frame is stepped at (the session's "MinFps") and the runaway clock.
inline void ConfigurePlaySession(GameSession& session, int framesPerSecond = 60) {
  session.GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
  session.GetConfig()["MinFps"] = std::to_string(framesPerSecond);
  session.SetGeneralSettings();
  session.GetResourceManager().setup();
  session.SetClock(&RunawayClock);
}

// How a level is played: the frame rate every frame is stepped at (the
// session's "MinFps") and whether every "Player" plays by autoplay.
struct LevelPlayOptions {
  int framesPerSecond = 60;
  bool autoplay = true;
  /// The frames drawn (all when empty): the others are only stepped, which is
  /// quicker on the software renderer and leaves the play as it would be.
  std::function<bool(int)> drawn{};
  int width = 320, height = 180;
};

// A play in a fresh session on a scratch settings folder, from the clean start
// above, with what it prints captured: `play` runs inside the session and an
// exception it throws ends the play. Afterwards every key is up, the session
// and the scratch folder are gone.
inline LevelPlayOutput PlayInSession(const std::filesystem::path& scratch, int framesPerSecond,
                                     const std::function<void(GameSession&)>& play) {
  LevelPlayOutput out;
  StartPlay(scratch);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  auto* session = new GameSession((scratch / "config.json").c_str());
  gGameSession = session;
  try {
    ConfigurePlaySession(*session, framesPerSecond);
    play(*session);
  } catch (const std::exception& e) {
    out.exception = e.what();
  }
  session->setWnd(nullptr);
  for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
  gGameSession = nullptr;
  DestroyGameSession(session);
  out.printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  std::istringstream lines(out.printed);
  for (std::string line; std::getline(lines, line);)
    for (const char* missing : kMissingAsset)
      if (line.find(missing) != std::string::npos) {
        out.missing += line + "\n";
        break;
      }
  std::filesystem::remove_all(scratch);
  return out;
}

// Plays the level file for up to `frames` frames, drawn at 320 x 180 (or the
// options' size) on the hidden window; after each frame `frame(space, index)`
// runs and may end the play by returning false.
inline LevelPlayOutput PlayLevel(const std::filesystem::path& level, const std::filesystem::path& scratch, int frames,
                                 const std::function<bool(Space&, int)>& frame,
                                 LevelPlayOptions options = LevelPlayOptions{}) {
  return PlayInSession(scratch, options.framesPerSecond, [&](GameSession& session) {
    session.forceWindowSize(options.width, options.height);
    GLFWwindow* const window = glfwGetCurrentContext();
    session.setWnd(window);
    SpaceHandle played = session.CreateSpace("GAMEPLAY");
    played.Get()->LoadLevelFile(level.string());
    for (int i = 0; i < frames; ++i) {
      if (options.drawn) session.setWnd(options.drawn(i) ? window : nullptr);
      session.RunFrame();
      // A level may replace its space (the menu's does): the play follows the newest one.
      if (played.Get() == nullptr && !session.GetAllSpaces().empty())
        played = session.GetSpaceByName(session.GetAllSpaces().back()->GetName());
      Space* space = played.Get();
      if (space == nullptr) break;
      if (options.autoplay)
        for (const GameObjHandle& handle : space->FindObjectsByName("Player"))
          if (auto* controller = handle.Get()->GetComponent<PlayerController>()) {
            controller->autoplay = true;
            if (PlayerWeapon* weapon = controller->GetWeapon()) weapon->autoplay = true;
          }
      if (!frame(*space, i)) break;
    }
  });
}

}  // namespace QX::Testing
