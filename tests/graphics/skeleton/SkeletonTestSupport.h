#pragma once
// A session whose asset folder is a scratch copy of the skeleton fixtures,
// placed one folder down so the atlas is found by searching.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "EngineExports.h"
#include "core/AllComponents.h"
#include "core/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "spine/spine.h"

namespace QX::Testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch = fs::temp_directory_path() / ("quill-skeleton-tests-" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "_" + info->name());
    fs::remove_all(scratch);
    assets = scratch / "assets";
    fs::create_directories(assets / "spine" / "fixture");
    fs::copy(QX_FIXTURES_DIR "/skeleton", assets / "spine" / "fixture", fs::copy_options::recursive);
    fs::copy(QX_FIXTURES_DIR "/skeleton_levels", assets, fs::copy_options::recursive);
    // A copy of the atlas whose skeleton file is cut off half-way.
    const fs::path dir = assets / "spine" / "fixture";
    fs::copy_file(dir / "skeleton.atlas", dir / "broken.atlas");
    const std::string text = ReadFile(dir / "skeleton.json");
    std::ofstream(dir / "broken.json", std::ios::binary) << text.substr(0, text.size() / 2);
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    session->GetConfig()["ASSET_DIR"] = assets.string();
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::remove(scratch.parent_path(), ignored);
  }

  // An initialised object with a Transform at `at` and a skeleton on the atlas.
  Object* MakeSkeletonObject(const std::string& atlas, glm::vec2 at = {0.0f, 0.0f}, const char* name = "Rig") {
    Object* object = space->CreateObject(name).Get();
    object->CreateComponent<Transform>()->SetWorldTranslation(at);
    Skeleton* skeleton = object->CreateComponent<Skeleton>();
    skeleton->atlas_name = atlas;
    object->InitializeObject();
    return object;
  }

  int Named(const std::string& name) { return static_cast<int>(space->FindObjectsByName(name).size()); }

  int LiveObjects() {
    int count = 0;
    space->GetObjectManager().ForEachOccupant([&](Object*) { ++count; });
    return count;
  }

  fs::path scratch;
  fs::path assets;
  GameSession* session = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
