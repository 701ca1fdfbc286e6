// Worked values of the records of component types 74 to 147, and one record of
// every type side by side, as an object's components sit in a level file.
#include <gtest/gtest.h>

#include "JsonText.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "serialization/ComponentRecord.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"

#include "RecordTestComponents.h"

namespace QX {
namespace {

using Testing::Parse;

// The lookup result is dereferenced without a check, so the type passed must have a record.
// EveryType below tests for null because some types have none.
const ComponentRecord& RecordOf(ComponentType t) { return *FindComponentRecord(t); }

TEST(RumbleRecord, MotorValuesKeepTheirLowSixteenBits) {
  struct Case {
    Json::Value file;
    // What is left of the file's number modulo 65536: 70000 - 65536 = 4464, and 65536 itself
    // leaves 0. 65535 is the largest value that comes through unchanged.
    unsigned short expected;
  } cases[] = {{65535, 65535}, {70000, 4464}, {65536, 0}, {0, 0}, {10000, 10000}};
  for (const Case& c : cases) {
    ControllerRumble r;
    // Starting from a complete written record keeps every other key present. Only the four motor
    // keys are replaced, so nothing else is reset by being absent.
    Json::Value record = RecordOf(ComponentType::ControllerRumble).Write(r);
    for (const char* key : {"leftMotorVal", "rightMotorVal", "curLeftMotorVal", "curRightMotorVal"})
      record[key] = c.file;
    RecordOf(ComponentType::ControllerRumble).Read(record, r);
    EXPECT_EQ(r.leftMotorVal, c.expected) << c.file;
    EXPECT_EQ(r.rightMotorVal, c.expected) << c.file;
    EXPECT_EQ(r.curLeftMotorVal, c.expected) << c.file;
    EXPECT_EQ(r.curRightMotorVal, c.expected) << c.file;
    const Json::Value written = RecordOf(ComponentType::ControllerRumble).Write(r);
    EXPECT_TRUE(written["leftMotorVal"].isUInt());
    EXPECT_EQ(written["leftMotorVal"].asUInt(), c.expected);
  }
}

TEST(RumbleRecord, DefaultsAndANegativeMotorValue) {
  ControllerRumble r;
  EXPECT_EQ(r.leftMotorVal, 10000);
  EXPECT_EQ(r.rightMotorVal, 10000);
  EXPECT_EQ(r.curLeftMotorVal, 0);
  EXPECT_FALSE(r.doRumble);
  ::testing::internal::CaptureStdout();
  // The key is present but -1 does not convert to an unsigned number. The read reports it on
  // stdout and leaves the member alone, which is why 10000 survives. A missing key is handled
  // differently: rightMotorVal also began at 10000 and ends at 0.
  RecordOf(ComponentType::ControllerRumble).Read(Parse(R"({"leftMotorVal": -1})"), r);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "key \"leftMotorVal\": LargestInt out of UInt range\n");
  EXPECT_EQ(r.leftMotorVal, 10000);
  EXPECT_EQ(r.rightMotorVal, 0);  // absent
}

TEST(SharedPlaneRecord, EachPlaneReadsTheOthersRecord) {
  Airplane pair;
  pair.PartnerName = "PlaneB";
  AirplaneSingle single;
  // component_id is part of the record like any other key, so reading the partner type's record
  // also takes over the partner's number.
  RecordOf(ComponentType::AirplaneSingle).Read(RecordOf(ComponentType::Airplane).Write(pair), single);
  EXPECT_EQ(single.PartnerName, "PlaneB");
  EXPECT_EQ(single.component_id, ComponentType::Airplane);  // as read

  single.PartnerName = "PlaneA";
  // The read above left Airplane's number here. It is put back before this object is written in
  // its turn.
  single.component_id = ComponentType::AirplaneSingle;
  RecordOf(ComponentType::Airplane).Read(RecordOf(ComponentType::AirplaneSingle).Write(single), pair);
  EXPECT_EQ(pair.PartnerName, "PlaneA");
  // Equal key lists are what let either type read the other's record. A key added to just one of
  // them would break the exchange.
  EXPECT_EQ(RecordOf(ComponentType::Airplane).Keys(), RecordOf(ComponentType::AirplaneSingle).Keys());
}

TEST(EnumerationRecords, StoredAsTheirNumbers) {
  ForceWalkTrigger walk;
  EXPECT_EQ(walk._TriggerType, ForceWalkType::DISTANCE);
  EXPECT_EQ(walk._WalkDirection, ForceWalkDir::RIGHT);
  Json::Value w = RecordOf(ComponentType::ForceWalkTrigger).Write(walk);
  // Json::Value equality compares the stored kind as well as the number, so 0u also requires the
  // value to be held as unsigned. A signed 0 would not be equal.
  EXPECT_EQ(w["_TriggerType"], Json::Value(0u));
  EXPECT_EQ(w["_WalkDirection"], Json::Value(1u));
  // Both numbers differ from the defaults checked above, so a read that changed nothing would fail
  // the next two checks.
  RecordOf(ComponentType::ForceWalkTrigger)
      .Read(Parse(R"({"_TriggerType": 1, "_WalkDirection": 0})"), walk);
  EXPECT_EQ(walk._TriggerType, ForceWalkType::TIME);
  EXPECT_EQ(walk._WalkDirection, ForceWalkDir::LEFT);

  // The effect's own number, not an index; one outside the enumeration stays as it is.
  DSPField dsp;
  EXPECT_EQ(RecordOf(ComponentType::DSPField).Write(dsp)["whatToDSP"], Json::Value(3u));
  RecordOf(ComponentType::DSPField).Read(Parse(R"({"whatToDSP": 40})"), dsp);
  EXPECT_EQ(static_cast<unsigned>(dsp.whatToDSP), 40u);
  EXPECT_EQ(RecordOf(ComponentType::DSPField).Write(dsp)["whatToDSP"], Json::Value(40u));

  TextPopUpTrigger pop;
  EXPECT_EQ(pop._PopType, HIDETEXT);
  RecordOf(ComponentType::TextPopUpTrigger).Read(Parse(R"({"_PopType": 15})"), pop);
  EXPECT_EQ(pop._PopType, LOADING);
  EXPECT_TRUE(RecordOf(ComponentType::TextPopUpTrigger).Write(pop)["_PopType"].isUInt());

  Roller roller;
  Jumper jumper;
  EnemyHealth health;
  BossDeath death;
  RecordOf(ComponentType::Roller).Read(Parse(R"({"Difficulty": 3})"), roller);
  RecordOf(ComponentType::Jumper).Read(Parse(R"({"Difficulty": 7})"), jumper);
  RecordOf(ComponentType::EnemyHealth).Read(Parse(R"({"m_MyEnemyType": 0})"), health);
  RecordOf(ComponentType::BossDeath).Read(Parse(R"({"m_DeathType": 2})"), death);
  EXPECT_EQ(roller.Difficulty, EnemyDifficulty::BLACK);
  // Compared as a number, since the read keeps 7 just as the file gave it.
  EXPECT_EQ(static_cast<unsigned>(jumper.Difficulty), 7u);
  EXPECT_EQ(health.m_MyEnemyType, EnemyType::SPIDER);
  EXPECT_EQ(death.m_DeathType, BossType::SNAKE);
}

TEST(EnumerationRecords, DashRedirectWithoutDirectionShootsUp) {
  DashRedirect dash;
  // Set to something other than UP first, so the UP expected below must come from the read. An
  // absent key overwrites the member instead of leaving it as it was.
  dash._ShootDirection = Direction::RIGHT;
  RecordOf(ComponentType::DashRedirect).Read(Parse(R"({"_CoolDown": 2})"), dash);
  EXPECT_EQ(dash._ShootDirection, Direction::UP);
  EXPECT_EQ(dash._CoolDown, 2.0f);
  EXPECT_TRUE(RecordOf(ComponentType::DashRedirect).Write(dash)["_ShootDirection"].isInt());
}

TEST(TagRecord, AlwaysWritesAllFiveTags) {
  Tag tag;
  tag.Tag_02 = "Enemy";
  const Json::Value written = RecordOf(ComponentType::Tag).Write(tag);
  // Json::Value keeps object keys sorted by character code, and capitals come before small
  // letters, so component_id follows the tags. FastWriter ends its single line with a newline.
  // Tags that were never set still appear.
  EXPECT_EQ(Json::FastWriter().write(written),
            "{\"Tag_01\":\"\",\"Tag_02\":\"Enemy\",\"Tag_03\":\"\",\"Tag_04\":\"\",\"Tag_05\":\"\","
            "\"component_id\":92}\n");
}

TEST(SharedRecord, TypesWithoutSavedMembersKeepOnlyTheirNumber) {
  KillAfterTime kill;
  const Json::Value written = RecordOf(ComponentType::KillAfterTime).Write(kill);
  EXPECT_EQ(Json::FastWriter().write(written), "{\"component_id\":145}\n");
  // Checking the key list needs no component object, and the type's name in the message tells
  // which of the four has gained a key.
  for (ComponentType t : {ComponentType::MainMenuCreator, ComponentType::HideMouse,
                          ComponentType::WeakSpot, ComponentType::SwitchMenuPicWithGamepad})
    EXPECT_EQ(RecordOf(t).Keys(), std::vector<std::string>{"component_id"}) << RecordOf(t).Name();
}

// Defaults that the other subsystems' constructors give, where the record
// would otherwise hide them (a record sets every member it names).
TEST(ConstructorDefaults, SecondHalf) {
  EXPECT_TRUE(MakeOwnerGhost().m_VisibleFlag && MakeOwnerGhost().m_GhostFlag);
  EXPECT_EQ(LockDebrie().m_TimeToLock, 5.0f);
  EXPECT_EQ(BossSpawner().state, 2);
  EXPECT_EQ(ForceLoadLevel().Delay, -1.0f);
  EXPECT_EQ(SkipSplash().InputDelay, 0.125f);
  // The f suffix matters in these exact comparisons: 1.6f and the double 1.6 are different
  // numbers, whereas 0.125 is the same in both.
  EXPECT_EQ(PlayerSpawner().InitialCameraZoom, 1.6f);
  EXPECT_FALSE(PlayerSpawner().HasDash);
  EXPECT_TRUE(SetCollisionGroup().SetGhosted);
  EXPECT_EQ(TypingText().CharactersBeforePlaying, 2);
  EXPECT_TRUE(TypingText().FadeWhenFinished);
  EXPECT_EQ(TypingText().Speed, 0.125f);
  EXPECT_EQ(Tank().Idle_BombThrowDirection, glm::vec2(0, 1));
  EXPECT_EQ(Tank().ActivateDistance, 60.0f);
  EXPECT_TRUE(LevelMusic().StartPlaying);
  EXPECT_EQ(SoundScapeTrigger().RandomSound3Volume, 1.0f);
  EXPECT_TRUE(HealthBuddyHive().isPulsingDown);
  EXPECT_EQ(HealthBuddyHive().SpawnSpeed, 1.0f) << "without a value a hive waits 1 s";
  EXPECT_EQ(BreakableObject().Slices, glm::vec2(5, 5));
  EXPECT_EQ(ShadowMover().WaitTime, -1.0f);
  EXPECT_TRUE(EnvironmentTrigger().KillOnTrigger);
  EXPECT_EQ(EnemyHealth().m_StartingHealth, 1);
  EXPECT_EQ(EnemyHealth().m_MyEnemyType, EnemyType::NONE);
  // This is the value that the DSPField record above writes as 3.
  EXPECT_EQ(DSPField().whatToDSP, MY_LOWPASS);
  EXPECT_EQ(DSPField().intensity, 0.5f);
  EXPECT_EQ(DSPField().fieldRange, 50.0f);
  EXPECT_TRUE(AudioCueTrigger().IsCueNotFilename);
  EXPECT_TRUE(AudioScatter().enabled);
  EXPECT_EQ(MusicControl().Volume, 0.5f);
  EXPECT_EQ(PistonImpact()._ConstructDelay, 0.3f);
  EXPECT_EQ(LaserBeam()._ActiveDistance, 200.0f);
  EXPECT_EQ(DeathChain().DeathTime, 0.5f);
  EXPECT_EQ(LevelSwitchTrigger()._PlayerLockedControlTime, 1.5f);
  EXPECT_EQ(DashRedirect()._CoolDown, 1.0f);
  EXPECT_EQ(FlyTowardTarget().TargetName, "Player");
  EXPECT_EQ(GenericWeakPoint().weakPointSize, glm::vec2(2, 2));
  EXPECT_EQ(NodeTrail().length, 10);
  EXPECT_EQ(NodeTrail().nodeScale, glm::vec2(1, 1));
  EXPECT_EQ(BirdSwarm().amount, 5);
  EXPECT_EQ(BirdSwarm().maxDistanceFromTarget_y, 15.0f);
  EXPECT_EQ(LightFlicker().flickerRate, 1.0f);
  EXPECT_EQ(SewerPiston().FullyCloseWaitTime, 1.0f);
  EXPECT_EQ(TextPopUp().DisapearFadeOutTime, 1.0f);
}

// --- one component of every type, as an object holds them ---


// The records of one set of live components of all 148 types, by class name.
class EveryType {
 public:
  EveryType() {
    for (int i = 0; i < COMPONENT_NUM; ++i) {
      const auto t = static_cast<ComponentType>(i);
      // Both arrays are filled together or not at all. Read and Write test only records_[i] before
      // dereferencing components_[i], so a record must never be stored without its component.
      if (const ComponentRecord* r = FindComponentRecord(t)) {
        records_[i] = r;
        components_[i] = RecordTest::MakeComponent(t);
      }
    }
  }

  Json::Value Write() const {
    Json::Value object(Json::objectValue);
    // These three are not reached through FindComponentRecord. They have their own proxy layouts
    // and fixed key names.
    object["Transform"] = TransformSerializationProxy::Layout().Write(transform_);
    object["RigidBody"] = RigidBodySerializationProxy::Layout().Write(body_);
    object["Collider"] = PhysColliderProxyObject::Layout().Write(collider_);
    // The record's name becomes the key, so two types sharing a name would overwrite each other
    // here and leave the object with fewer than COMPONENT_NUM entries.
    for (int i = 0; i < COMPONENT_NUM; ++i)
      if (records_[i]) object[records_[i]->Name()] = records_[i]->Write(*components_[i]);
    return object;
  }

  // Because object is const, looking up a missing key yields a null value and does not insert one.
  void Read(const Json::Value& object) {
    TransformSerializationProxy::Layout().Read(object["Transform"], transform_);
    RigidBodySerializationProxy::Layout().Read(object["RigidBody"], body_);
    PhysColliderProxyObject::Layout().Read(object["Collider"], collider_);
    for (int i = 0; i < COMPONENT_NUM; ++i)
      if (records_[i]) records_[i]->Read(object[records_[i]->Name()], *components_[i]);
  }

  int Count() const {
    // Starts at 3 for the transform, body and collider proxies, which have no entry in records_.
    // With 148 types, 145 records bring the sum to 148.
    int n = 3;
    for (const ComponentRecord* r : records_) n += r != nullptr;
    return n;
  }

 private:
  TransformSerializationProxy transform_;
  RigidBodySerializationProxy body_;
  PhysColliderProxyObject collider_;
  // The empty braces set every pointer to null, which marks a type without a record. The records
  // are only pointed to, while the components below are owned.
  const ComponentRecord* records_[COMPONENT_NUM] = {};
  std::unique_ptr<Component> components_[COMPONENT_NUM];
};

TEST(EveryComponentType, WriteReadWriteGivesTheSameBytes) {
  EveryType first;
  // A type that has neither a record nor a proxy stops the test here, before its absence could be
  // mistaken for a good round trip.
  ASSERT_EQ(first.Count(), COMPONENT_NUM);
  // The values are altered so that they can be told from what a fresh EveryType holds. Otherwise a
  // member that Read skipped would go unnoticed.
  const Json::Value changed = RecordTest::Mutate(first.Write());
  EXPECT_EQ(changed.size(), static_cast<Json::ArrayIndex>(COMPONENT_NUM));

  EveryType second;
  second.Read(changed);
  const std::string once = Json::FastWriter().write(second.Write());
  // Comparing text avoids a difference that does not matter: Json::Value equality would tell
  // signed from unsigned integers even where both print the same.
  EXPECT_EQ(once, Json::FastWriter().write(changed));

  EveryType third;
  // Here the values pass through text and back, so number formatting and parsing are covered as
  // well as the records themselves.
  third.Read(Parse(once));
  EXPECT_EQ(Json::FastWriter().write(third.Write()), once);
}

}  // namespace
}  // namespace QX
