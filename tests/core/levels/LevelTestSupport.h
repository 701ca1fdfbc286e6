#pragma once
// A session whose asset folder is a scratch copy of the level fixtures (levels
// below Levels/, archetypes below archetypes/) and of the default assets.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "ScratchSession.h"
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

class LevelTest : public ScratchSessionTest {
 protected:
  void SetUp() override {
    MakeScratch("level");
    fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::copy(QX_FIXTURES_DIR "/levels", assets, fs::copy_options::recursive);
    MakeSession();
    space = session->CreateSpace("GAMEPLAY").Get();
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

  Space* space = nullptr;
  std::string printed;
  std::string complaints;
};


}  // namespace QX::Testing
