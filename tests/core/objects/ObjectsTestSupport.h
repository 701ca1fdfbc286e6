#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "EngineExports.h"
#include "core/session/GameSession.h"

namespace QX::Testing {

// A session on a scratch settings file that is also the process-wide session,
// on a clock that the test moves: every reading advances it by one millisecond,
// so each frame lasts exactly one target frame.
class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() / "quill-objects-tests" /
                     (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    session = new GameSession((dir / "config.json").c_str());
    session->SetClock(&ReadClock);
    gGameSession = session;
  }

  void TearDown() override {
    gGameSession = nullptr;
    DestroyGameSession(session);
  }

  // Frames at `fps`; the first frame of a session has dt 0.
  void SetFrameRate(int fps) {
    session->GetConfig()["MinFps"] = std::to_string(fps);
    session->SetGeneralSettings();
  }

  static std::int64_t ReadClock() {
    static std::int64_t now = 0;
    now += 1000000;
    return now;
  }

  GameSession* session = nullptr;
};

}  // namespace QX::Testing
