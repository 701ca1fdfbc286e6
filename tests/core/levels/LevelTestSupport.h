#pragma once
// A session whose asset folder is a scratch copy of the level fixtures (levels
// below Levels/, archetypes below archetypes/) and of the default assets.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "core/session/AllComponents.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX::Testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Json::Value ParseJson(const std::string& text) {
  Json::CharReaderBuilder builder;
  Json::Value v;
  std::string errors;
  std::istringstream in(text);
  Json::parseFromStream(builder, in, &v, &errors);
  return v;
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    // Of this process alone: other runs of these tests may share the folder.
    scratch = fs::temp_directory_path() / ("quill-level-tests-" + std::to_string(::getpid())) / name;
    fs::remove_all(scratch);
    assets = scratch / "assets";
    fs::create_directories(assets);
    fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::copy(QX_FIXTURES_DIR "/levels", assets, fs::copy_options::recursive);
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    session->GetConfig()["ASSET_DIR"] = assets.string();
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::remove(scratch.parent_path(), ignored);  // once empty
  }

  // Loads a level, keeping what it printed on each stream.
  void Load(Space* into, const std::string& level) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    into->LoadLevelFile(level);
    printed = ::testing::internal::GetCapturedStdout();
    complaints = ::testing::internal::GetCapturedStderr();
  }

  // Saves and waits for the file.
  static void Save(Space* from, const fs::path& path) {
    from->SaveLevelAsync(path.string());
    from->saveThread.Join();
  }

  // The live objects of a space with that name, in pool order.
  static std::vector<Object*> Named(Space* in, const std::string& name) {
    std::vector<Object*> found;
    for (const GameObjHandle& h : in->FindObjectsByName(name)) found.push_back(h.Get());
    return found;
  }

  static int LiveObjects(Space* in) {
    int count = 0;
    in->GetObjectManager().ForEachOccupant([&](Object*) { ++count; });
    return count;
  }

  fs::path scratch;
  fs::path assets;
  GameSession* session = nullptr;
  Space* space = nullptr;
  std::string printed;
  std::string complaints;
};


}  // namespace QX::Testing
