// The shipped content as the game uses it: every object preset finds the art,
// shapes and materials it names, a player stands on the test levels' floors,
// and no preset or level runs a particle system at the class's own settings.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../gameplay/levels/LevelPlay.h"
#include "../gameplay/player/CameraTestSupport.h"
#include "JsonText.h"
#include "gameplay/ObjectPresets.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "serialization/ResourceManager.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;
using namespace ObjectPresets;
const fs::path kAssets = QX_ASSETS_DIR;

bool Found(const std::string& folder, const std::string& name) {
  std::string path;
  return !name.empty() && FindFileRecursive(path, (kAssets / folder).string(), name);
}

class ShippedContent : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    session->GetConfig()["ASSET_DIR"] = kAssets.string();
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
  }

  Object* Make(ObjectType type, glm::vec2 at = {0.0f, 0.0f}) {
    return CreatePresetObject(type, space->GetHandle(), "Made", at.x, at.y).Get();
  }
};

// A sprite whose texture is missing falls back to the default picture; only the
// boulder's recipe names no real texture on purpose.
TEST_F(ShippedContent, EveryPresetFindsItsTextures) {
  for (int t = 0; t < kObjectTypeCount; ++t) {
    const auto type = static_cast<ObjectType>(t);
    Object* o = Make(type);
    ASSERT_NE(o, nullptr) << t;
    if (const Sprite* sprite = o->GetComponent<Sprite>(); sprite != nullptr && type != _Boulder) {
      EXPECT_NE(sprite->getTexName(), "dflt.png") << "kind " << t;
      EXPECT_TRUE(Found("art", sprite->getTexName())) << "kind " << t << ": " << sprite->getTexName();
    }
    if (const auto* system = o->GetComponent<ParticleSystemData>(); system != nullptr && system->useTexture) {
      EXPECT_TRUE(Found("art", system->texture_name)) << "kind " << t << ": " << system->texture_name;
    }
  }
}

struct ShapeRow {
  ObjectType type;
  const char* shape;     // as the collider reports it once loaded
  const char* material;  // as the body reports it once loaded
};

// A missing shape or material would read as the default "box.json"/"dflt.json".
TEST_F(ShippedContent, PresetShapesAndMaterialsLoad) {
  const ShapeRow rows[] = {{_Player, "!ELLIPSE!", "player.json"},
                           {_Boulder, "!ELLIPSE!", "boulder.json"},
                           {_BoulderHexagon, "hexagon.json", "boulder.json"},
                           {_BoulderEllipse, "!ELLIPSE!", "boulder.json"}};
  for (const ShapeRow& row : rows) {
    Object* o = Make(row.type);
    ASSERT_NE(o, nullptr) << row.type;
    EXPECT_EQ(o->GetComponent<Collider>()->getColliderName(), row.shape) << row.type;
    EXPECT_EQ(o->GetComponent<RigidBody>()->vpropGetPhysMatName(), row.material) << row.type;
  }
}

// A particle system nothing set up: the class's own look (10,000 untextured
// cyan-to-green squares, 1,000 a second, living 10 s, from a point), emitting.
// No Part asks for that look anywhere.
bool RunsAtClassDefaults(const ParticleSystemData& d) {
  const ParticleSystemData fresh;
  return d.emissionRate > 0 && d.emissionRate == fresh.emissionRate && d.numParticles == fresh.numParticles &&
         d.useTexture == fresh.useTexture && d.startColor == fresh.startColor && d.endColor == fresh.endColor &&
         d.activeIntermediateColors == fresh.activeIntermediateColors && d.duration == fresh.duration &&
         d.minDuration == fresh.minDuration && d.minSize == fresh.minSize && d.maxSize == fresh.maxSize;
}

TEST(ParticleDefaults, AreWhatTheCheckLooksFor) {
  ParticleSystemData d;
  EXPECT_TRUE(RunsAtClassDefaults(d));
  d.SetEmissionRate(0);
  EXPECT_FALSE(RunsAtClassDefaults(d)) << "emitting nothing";
  d = ParticleSystemData();
  d.useTexture = true;
  EXPECT_FALSE(RunsAtClassDefaults(d)) << "given a look";
}

TEST_F(ShippedContent, NoPresetRunsAParticleSystemAtTheClassDefaults) {
  for (int t = 0; t < kObjectTypeCount; ++t) {
    const Object* o = Make(static_cast<ObjectType>(t));
    ASSERT_NE(o, nullptr) << t;
    if (const auto* system = o->GetComponent<ParticleSystemData>()) {
      EXPECT_FALSE(RunsAtClassDefaults(*system)) << "kind " << t;
    }
  }
}

class LevelParticles : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { LevelPlayFixture::SetUpPlay(); }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }
};

// Three seconds in (the bosses have set up what they make once the player is
// there), every space's objects.
TEST_P(LevelParticles, RunNoSystemAtTheClassDefaults) {
  std::vector<std::string> found;
  const LevelPlayOutput out =
      PlayInSession(fs::temp_directory_path() / ("quill-level-particles-" + GetParam()), 60, [&](GameSession& session) {
        session.CreateSpace("GAMEPLAY").Get()->LoadLevelFile((kAssets / "Levels" / (GetParam() + ".json")).string());
        for (int i = 0; i < 180; ++i) session.RunFrame();
        for (Space* space : session.GetAllSpaces())
          space->GetObjectManager().ForEachOccupant([&](Object* o) {
            const auto* system = o->GetComponent<ParticleSystemData>();
            if (system != nullptr && RunsAtClassDefaults(*system)) found.push_back(space->GetName() + ": " + o->name);
          });
      });
  ASSERT_EQ(out.exception, "");
  EXPECT_TRUE(found.empty()) << GetParam() << ": " << ::testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelParticles, ::testing::ValuesIn(ShippedLevelNames()), LevelTestName);

class LevelFloors : public ShippedContent, public ::testing::WithParamInterface<const char*> {};

// A player put at the level's spawner falls onto the floor and rests there.
TEST_P(LevelFloors, HoldThePlayer) {
  std::ifstream in(kAssets / "Levels" / (std::string(GetParam()) + ".json"), std::ios::binary);
  const Json::Value level = Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  glm::vec2 spawn{0.0f, 0.0f};
  for (const Json::Value& object : level["objects"])
    if (object["name"].asString() == "PlayerSpawner")
      spawn = {object["Transform"]["localpos"]["x"].asFloat(), object["Transform"]["localpos"]["y"].asFloat()};
  ::testing::internal::CaptureStdout();
  space->LoadLevelFile(GetParam());
  ::testing::internal::GetCapturedStdout();
  Object* player = Make(_Player, spawn + glm::vec2(0.0f, 2.0f));
  ASSERT_NE(player, nullptr);
  Frames(120);
  // The ellipse reaches 0.15 below the origin; the floor's top is at 0.
  const glm::vec2 at = TransformOf(player)->GetWorldTranslation();
  EXPECT_NEAR(at.y, 0.15f, 0.2f) << GetParam();
  EXPECT_NEAR(player->GetComponent<RigidBody>()->GetVelocity().y, 0.0f, 0.5f) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFloors, ::testing::Values("Test_Room", "Test_Climb", "Test_Enemies"));

}  // namespace
}  // namespace QX::Testing
