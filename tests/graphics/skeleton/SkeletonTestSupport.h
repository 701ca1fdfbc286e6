#pragma once
// The level fixture's session with the skeleton fixtures added to its asset
// folder, one folder down so the atlas is found by searching.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../core/levels/LevelTestSupport.h"
#include "runtime/SkeletonRuntime.h"

namespace QX::Testing {

class SkeletonTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    const fs::path dir = assets / "spine" / "fixture";
    fs::create_directories(dir);
    fs::copy(QX_FIXTURES_DIR "/skeleton", dir, fs::copy_options::recursive);
    fs::copy(QX_FIXTURES_DIR "/skeleton_levels", assets, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A copy of the atlas whose skeleton file is cut off half-way.
    fs::copy_file(dir / "skeleton.atlas", dir / "broken.atlas");
    const std::string text = ReadFile(dir / "skeleton.json");
    std::ofstream(dir / "broken.json", std::ios::binary) << text.substr(0, text.size() / 2);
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
  int LiveObjects() { return LevelTest::LiveObjects(space); }
};

}  // namespace QX::Testing
