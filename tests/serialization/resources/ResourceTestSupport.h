#pragma once
// A session whose asset directory is a scratch copy of the project's default
// assets, for one test; files are added to it by the test itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "serialization/ResourceManager.h"

namespace QX::testing {

namespace fs = std::filesystem;

inline fs::path ScratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const fs::path dir = fs::temp_directory_path() / "quill-resource-tests" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

inline void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tiny readable image (3 x 2 RGB).
inline void WriteImage(const fs::path& path) {
  fs::create_directories(path.parent_path());
  fs::copy_file(QX_FIXTURES_DIR "/textures/rgb_3x2.png", path, fs::copy_options::overwrite_existing);
}

class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = ScratchFolder();
    assets = scratch / "assets";
    fs::create_directories(assets);
    fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::create_directories(assets / "materials");
    fs::create_directories(assets / "archetypes");
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    session->GetConfig()["ASSET_DIR"] = assets.string();
  }
  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
  }
  ResourceManager& Manager() { return session->GetResourceManager(); }
  // setup, with its messages about missing defaults kept out of the output.
  void SetupManager() {
    ::testing::internal::CaptureStderr();
    Manager().setup();
    setupMessages = ::testing::internal::GetCapturedStderr();
  }

  fs::path scratch;
  fs::path assets;
  GameSession* session = nullptr;
  std::string setupMessages;
};

}  // namespace QX::testing
