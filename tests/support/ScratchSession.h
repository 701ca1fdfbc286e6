#pragma once
// A test's own session on a scratch folder: the fixture makes the folder, fills
// its "assets", then makes the session; all of it goes after the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "EngineExports.h"
#include "core/session/GameSession.h"

namespace QX::Testing {

class ScratchSessionTest : public ::testing::Test {
 protected:
  // A fresh folder of this test below "quill-<kind>-tests-<pid>" (other runs
  // of these tests may share the temporary folder) with an empty "assets".
  void MakeScratch(const std::string& kind) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    scratch = std::filesystem::temp_directory_path() / ("quill-" + kind + "-tests-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(scratch);
    assets = scratch / "assets";
    std::filesystem::create_directories(assets);
  }

  // The session on the scratch settings file (holding `settings` first, when
  // given), its asset folder "assets", the resources found quietly.
  void MakeSession(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
    if (!settings.empty()) {
      std::ofstream config(scratch / "config.json");
      config << R"({"game_settings": [)";
      for (std::size_t i = 0; i < settings.size(); ++i)
        config << (i ? ", " : "") << R"({"KEY": ")" << settings[i].first << R"(", "VAL": ")" << settings[i].second
               << R"("})";
      config << "]}";
    }
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    session->GetConfig()["ASSET_DIR"] = assets.string();
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
  }

  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    if (session != nullptr) DestroyGameSession(session);
    session = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::filesystem::remove(scratch.parent_path(), ignored);  // once empty
  }

  std::filesystem::path scratch;
  std::filesystem::path assets;
  GameSession* session = nullptr;
};

}  // namespace QX::Testing
