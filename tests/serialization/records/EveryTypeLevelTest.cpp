// A level holding one object with a component of every type, each of its own
// records changed from the defaults, survives save, load and save again.
#include <gtest/gtest.h>

#include "JsonText.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "serialization/ComponentRecord.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

#include "RecordTestComponents.h"

namespace QX {
namespace {

using Testing::Parse;


// One object record with all 148 component keys. The physics components keep
// their default records (their files name real assets); the others have every
// value changed, "component_id" kept.
Json::Value EveryTypeRecord() {
  Json::Value record(Json::objectValue);
  record["name"] = "Everything";
  record["id"]["x"] = Json::UInt64(0x0123456789abcdefull);
  record["id"]["y"] = Json::UInt64(0xfedcba9876543210ull);
  record["Transform"] = TransformSerializationProxy::Layout().Write(TransformSerializationProxy{});
  record["RigidBody"] = RigidBodySerializationProxy::Layout().Write(RigidBodySerializationProxy{});
  record["Collider"] = PhysColliderProxyObject::Layout().Write(PhysColliderProxyObject{});
  for (int i = 0; i < COMPONENT_NUM; ++i) {
    const auto t = static_cast<ComponentType>(i);
    const ComponentRecord* r = FindComponentRecord(t);
    if (!r) continue;
    Json::Value body = RecordTest::Mutate(r->Write(*RecordTest::MakeComponent(t)));
    body["component_id"] = i;
    record[r->Name()] = body;
  }
  // The trigger names a file, and starting it rebuilds the emitter's cue as a
  // positional one: the emitter is given as positional so it reads back the same.
  record["AudioEmitter"]["_positional"] = true;
  // The object is a menu button on its own canvas, whose default manager makes
  // that canvas current: starting it selects the button, shown at alpha 1.
  record["Sprite"]["tintColor"]["w"] = 1.0;
  record["SpriteText"]["m_TextColor"]["w"] = 1.0;
  // Starting a god ray takes the sprite's colour and rolls its first wait and
  // fade length between its bounds (equal bounds give them back); starting a
  // rumble stops it. The record holds what a start leaves.
  Json::Value& ray = record["GodRay"];
  ray["initialColor"] = record["Sprite"]["tintColor"];
  ray["maxDelay"] = ray["FadeDelay"] = ray["minDelay"];
  ray["maxFadeTime"] = ray["FadeRate"] = ray["minFadeTime"];
  record["ControllerRumble"]["doRumble"] = false;
  // Hiding the owner would write the sprite's tint with alpha 0: the ghost
  // helper is given as leaving the sprite visible.
  record["MakeOwnerGhost"]["m_VisibleFlag"] = true;
  // A latch shows its object's sprite when it is initialised.
  record["Sprite"]["visible"] = true;
  // Initialising a spider sets its string's width to 0.5, whatever the file held.
  record["Spider"]["StringScale"] = 0.5;
  // An emitter takes the id of the system its settings made: the object's one, the space's first.
  record["ParticleEmitter"]["id"] = 0;
  // A sprite text counts the text it lays out when it is initialised.
  record["SpriteText"]["m_TextLength"] = static_cast<int>(record["SpriteText"]["m_DisplayText"].asString().size());
  return record;
}

class EveryTypeLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    scratch = std::filesystem::temp_directory_path() / "quill-record-tests" / info->name();
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
  }
  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }

  std::string LoadAndSave(const std::string& level, const char* spaceName) {
    Space* space = session->CreateSpace(spaceName).Get();
    Space::ReadLevel(Parse(level), space);
    Json::Value document;
    Space::WriteLevel(document, space);
    return Json::FastWriter().write(document);
  }

  std::filesystem::path scratch;
  GameSession* session = nullptr;
};

TEST_F(EveryTypeLevel, SaveLoadSaveGivesTheSameBytes) {
  Json::Value level(Json::objectValue);
  level["name"] = "GAMEPLAY";
  level["objects"].append(EveryTypeRecord());
  const std::string given = Json::FastWriter().write(level);

  const std::string first = LoadAndSave(given, "A");
  const Json::Value saved = Parse(first);
  ASSERT_EQ(saved["objects"].size(), 1u);
  const Json::Value& object = saved["objects"][0];
  int components = 0;
  for (int i = 0; i < COMPONENT_NUM; ++i) {
    const char* name = ComponentHelper::GetComponentName(static_cast<ComponentType>(i));
    ASSERT_TRUE(object.isMember(name)) << name;
    ++components;
    // Each record comes back as it was given (compared as text: a parsed small
    // number is signed, a written one may be unsigned).
    if (FindComponentRecord(static_cast<ComponentType>(i))) {
      EXPECT_EQ(Json::FastWriter().write(object[name]),
                Json::FastWriter().write(Parse(given)["objects"][0][name]))
          << name;
    }
  }
  EXPECT_EQ(components, COMPONENT_NUM);

  EXPECT_EQ(LoadAndSave(first, "B"), first);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(EveryTypeLevel, ThroughLevelFilesOnDisk) {
  Json::Value level(Json::objectValue);
  level["objects"].append(EveryTypeRecord());
  std::ofstream(scratch / "given.json") << Json::FastWriter().write(level);

  Space* a = session->CreateSpace("A").Get();
  a->LoadLevelFile((scratch / "given.json").string());
  a->SaveLevelAsync((scratch / "first.json").string());
  a->saveThread.Join();
  const std::string first = ReadFile(scratch / "first.json");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Parse(first)["objects"][0].size(), static_cast<Json::ArrayIndex>(COMPONENT_NUM + 3));

  Space* b = session->CreateSpace("B").Get();
  b->LoadLevelFile((scratch / "first.json").string());
  b->SaveLevelAsync((scratch / "second.json").string());
  b->saveThread.Join();
  EXPECT_EQ(ReadFile(scratch / "second.json"), first);
}

}  // namespace
}  // namespace QX
