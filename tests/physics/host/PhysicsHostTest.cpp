// Loads a level of stacked and falling things through the Engine library's
// exports, runs 240 playing frames and saves: where everything ended up is
// read from the saved file.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "EngineExports.h"

namespace {

namespace fs = std::filesystem;

class PhysicsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() / "quill-physics-host";
    fs::remove_all(scratch);
    const fs::path assets = scratch / "assets";
    fs::create_directories(assets);
    fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::copy(QX_FIXTURES_DIR "/physics", assets, fs::copy_options::recursive);

    // The asset folder is a setting; the settings file is the host's way to give it.
    std::ofstream(scratch / "config.json")
        << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << assets.string() << R"("}]})";
    ::testing::internal::CaptureStderr();
    QX::GameSession* session = CreateGameSession((scratch / "config.json").c_str());
    ASSERT_NE(session, nullptr);
    SetAssetDirectory(session, assets.c_str());
    initEditor(session);
    SetupGameLoop(session);
    QX::Space* space = createSpace(session, "GAMEPLAY");
    LoadLevelIntoSpace(space, "Stack");
    for (int frame = 0; frame < 240; ++frame) EditorRunPlayingUpdate(session);
    SaveLevelFromSpace(space, (scratch / "saved.json").c_str());
    DestroyGameSession(session);
    said = ::testing::internal::GetCapturedStderr();

    std::ifstream in(scratch / "saved.json");
    Json::CharReaderBuilder builder;
    std::string errors;
    ASSERT_TRUE(Json::parseFromStream(builder, in, &saved, &errors)) << errors;
    for (const Json::Value& o : saved["objects"]) objects[o["name"].asString()] = o;
  }

  float Y(const std::string& name) { return objects.at(name)["Transform"]["localpos"]["y"].asFloat(); }

  fs::path scratch;
  std::string said;
  Json::Value saved;
  std::map<std::string, Json::Value> objects;
};

TEST_F(PhysicsHost, ThingsRestFallAndKeepTheirRecords) {
  // Resting on the floor's top at -4.5; resting contacts sink by up to the solver's slop.
  constexpr float kRest = 0.05f;
  EXPECT_NEAR(Y("CrateLow"), -4.0f, kRest);
  EXPECT_NEAR(Y("CrateHigh"), -3.0f, kRest);
  EXPECT_NEAR(Y("Ball"), -4.0f, kRest);
  EXPECT_NEAR(Y("Cart"), -3.25f, kRest);
  EXPECT_NEAR(Y("Lost"), -4.0f, kRest);
  EXPECT_EQ(Y("Floor"), -5.0f);

  // The skid keeps its local place under the cart.
  const Json::Value& skid = objects.at("Cart")["children"][0];
  EXPECT_EQ(skid["name"].asString(), "Skid");
  EXPECT_FLOAT_EQ(skid["Transform"]["localpos"]["y"].asFloat(), -0.875f);
  EXPECT_NEAR(skid["Transform"]["localpos"]["x"].asFloat(), 0.0f, 1e-6f);

  // The missing shape and material were stood in for by the defaults, and are saved as them.
  EXPECT_EQ(objects.at("Lost")["Collider"]["col_nm"].asString(), "box.json");
  EXPECT_EQ(objects.at("Lost")["RigidBody"]["mat"].asString(), "dflt.json");
  EXPECT_TRUE(objects.at("Ball")["Collider"]["ellipse"].asBool());
  EXPECT_EQ(objects.at("Ball")["Collider"]["col_nm"].asString(), "");

  // A ghost, a bare body and a crate on the default layers fall through.
  for (const char* name : {"Ghost", "Bare", "Layerless"}) EXPECT_LT(Y(name), -20.0f) << name;
  EXPECT_EQ(objects.at("Ghost")["Collider"]["ghost"].asBool(), true);
  EXPECT_EQ(objects.at("Layerless")["Collider"]["slf_lyr"].asUInt64(), 1u);
  EXPECT_EQ(objects.at("Layerless")["Collider"]["ign_lyr"].asUInt64(), 1u);

  // A collider without a Transform is named, and its record kept.
  EXPECT_NE(said.find("\"Shapeless\""), std::string::npos) << said;
  EXPECT_EQ(objects.at("Shapeless")["Collider"]["slf_lyr"].asUInt64(), 1u);
}

}  // namespace
