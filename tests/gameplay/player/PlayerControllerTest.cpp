// The player controller's set-up, queries and handlers.
#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "core/Events.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/ParticleSystemData.h"

namespace QX::Testing {
namespace {

class PlayerControllerTest : public PlayerWorld {};

TEST_F(PlayerControllerTest, WithoutAnObjectNamedPlayerNothingRuns) {
  MakeFloor();
  // The controller looks for an object by the name Player; under Hero it finds none, so the held
  // keys do nothing and drag and gravity keep their defaults.
  MakePlayer({0.0f, kStandY}, PlayerParts{.name = "Hero"});
  Frames(20, {keys.RightKey, keys.JumpKey});
  EXPECT_FALSE(controller->started);
  EXPECT_FALSE(body->ignoreDrag);
  EXPECT_FLOAT_EQ(body->gravityMultiplier, 1.0f);
  EXPECT_NEAR(V().x, 0.0f, 1e-6f);
  EXPECT_EQ(controller->moveX, 0.0f);
}

TEST_F(PlayerControllerTest, StartSetsUpTheBodyAndTellsTheSpace) {
  std::vector<PlayerSpawnedEvent> spawned;
  // Listening begins before the player is made, so the event sent at its start cannot be missed.
  Listen(*space, &spawned);
  // High up with no floor made, so the air values for gravity and friction are the ones to expect.
  MakePlayer({0.0f, 100.0f});
  controller->attackingOn = true;
  Frame({});
  ASSERT_TRUE(controller->started);
  EXPECT_TRUE(body->ignoreDrag);
  EXPECT_TRUE(body->IsRotationLocked());
  EXPECT_FLOAT_EQ(body->gravityMultiplier, 5.4f) << "airborne";
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].PlayerHandle.Get(), player);
  EXPECT_EQ(controller->respawnPosition, glm::vec2(0.0f, 100.0f));
  EXPECT_FLOAT_EQ(controller->frictionWithInput, 8.0f) << "frictionInAir";
  EXPECT_FLOAT_EQ(controller->frictionNoInput, 8.0f);
  Frames(5);
  EXPECT_EQ(spawned.size(), 1u) << "once";
}

TEST_F(PlayerControllerTest, StartMakesTheWeaponAndTheDashParticles) {
  Standing();
  controller->attackingOn = true;
  Object* weapon = space->GetObjectByName("PlayerWeapon").Get();
  Object* particles = space->GetObjectByName("dashParticles").Get();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(controller->GetWeapon(), weapon->GetComponent<PlayerWeapon>());
  auto* system = particles->GetComponent<ParticleSystemData>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->emissionRate, 0u) << "not dashing";
  const glm::vec2 p = At();
  // The particles sit 1 unit to the side of the player and 1.3 above it; the aim picks the side.
  EXPECT_NEAR(particles->GetComponent<Transform>()->GetWorldTranslation().x, p.x - 1.0f, 1e-4f) << "never aimed: left";
  EXPECT_NEAR(particles->GetComponent<Transform>()->GetWorldTranslation().y, p.y + 1.3f, 1e-4f);
  Frame({keys.DashKey});
  // The first frame with the key starts the dash, the second emits: 600 a second over 1/60 s is
  // 10.
  Frame({keys.DashKey});
  EXPECT_EQ(system->emissionRate, 10u) << "600 a second, whole numbers";
  // Forty steps of 10 on top of 10 would make 410; the rate stops at 400 because it is raised only
  // while below that. The held dash is still on, as a full pool lasts 50 frames.
  Frames(40, {keys.DashKey});
  EXPECT_EQ(system->emissionRate, 400u) << "raised while below 400";
  EXPECT_EQ(space->GetObjectByName("PlayerWeapon").Get(), weapon) << "made once";
}

// A deleted weapon or camera leaves its pool slot to the next one made; the
// player must not read that other object's component as its own.
TEST_F(PlayerControllerTest, AGoneWeaponOrCameraIsLookedUpAgainNotReadThroughItsOldSlot) {
  ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
  Standing();
  // Kept as plain addresses to compare with later; once their objects are deleted they must not be
  // read.
  PlayerWeapon* first = controller->GetWeapon();
  CameraController* firstCamera = controller->GetCamera();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(firstCamera, nullptr);
  space->GetObjectByName("PlayerWeapon")->Delete();
  space->GetObjectByName("Camera")->Delete();
  // The frames let the deletions finish and free the slots before anything new is made.
  Frames(2);
  // Others of the same kinds, in the slots just freed.
  Object* stranger = ObjectPresets::CreatePresetObject(ObjectPresets::_PlayerWeapon, space->GetHandle(), "Stranger",
                                                       50.0f, 50.0f, 1.0f, 1.0f)
                         .Get();
  ASSERT_NE(stranger, nullptr);
  ASSERT_EQ(stranger->GetComponent<PlayerWeapon>(), first) << "the fault needs the slot reused";
  Object* otherCamera = space->CreateObject("OtherCamera").Get();
  otherCamera->CreateComponent<Transform>();
  ASSERT_EQ(otherCamera->CreateComponent<CameraController>(), firstCamera);
  otherCamera->InitializeObject();
  // Both old addresses hold live components again, so testing a kept pointer for null would not
  // reveal the change; the lookup goes by name and finds nothing.
  EXPECT_EQ(controller->GetWeapon(), nullptr);
  EXPECT_EQ(controller->GetCamera(), nullptr);
  // THROWN is the state that would tie the tether, so a player reading the old slot would be
  // caught here.
  stranger->GetComponent<PlayerWeapon>()->state = PlayerWeapon::THROWN;
  controller->TieTetherToWeapon();
  EXPECT_FALSE(controller->tetherLine.weaponTether) << "another's thrown weapon is not the player's";
  stranger->GetComponent<PlayerWeapon>()->state = PlayerWeapon::IDLE;
  // New ones under the player's names are found.
  Object* again = ObjectPresets::CreatePresetObject(ObjectPresets::_PlayerWeapon, space->GetHandle(), "PlayerWeapon",
                                                    0.0f, 0.0f, 1.0f, 1.0f)
                      .Get();
  GameObjHandle camera = ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
  EXPECT_EQ(controller->GetWeapon(), again->GetComponent<PlayerWeapon>());
  EXPECT_EQ(controller->GetCamera(), camera->GetComponent<CameraController>());
}

TEST_F(PlayerControllerTest, TheHealthLimitFollowsTheDifficulty) {
  MakePlayer({0.0f, 0.0f});
  // The same controller lives through all the settings, so its limit has to follow the session and
  // not stay at the value it started with.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 3}, {"3", 7}, {"9", 10000}};
  for (auto [setting, limit] : cases) {
    session->GetConfig()["DifficultySetting"] = setting;
    session->SetGeneralSettings();
    EXPECT_EQ(controller->GetMaxHealth(), limit) << setting;
  }
  EXPECT_EQ(controller->GetHealth(), 0);
}

TEST_F(PlayerControllerTest, FarFromTheOriginThePlayerIsHitEveryFrame) {
  // Nothing touches the player here: the distance alone brings the hit, one of 10 in each of the
  // three frames.
  MakePlayer({10001.0f, 0.0f});
  std::vector<GotHitEvent> hits;
  Listen(*player, &hits);
  Frames(3);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].Damage, 10);
  EXPECT_EQ(hits[0].ContactPoint, glm::vec2(0.0f, 0.0f));
}

TEST_F(PlayerControllerTest, TheDashKeepsThePlayerInvincibleAWhileAfter) {
  Standing();
  controller->attackingOn = true;
  Frame({keys.DashKey});
  Frame({});
  EXPECT_TRUE(controller->GetInvincible());
  while (controller->attacking) Frame({});
  int after = 0;
  // Counts the frames until the protection ends, about 18 for 0.3 s with 2.5 frames of slack; the
  // cap keeps a flag that never drops from looping forever.
  while (controller->GetInvincible() && after < 100) {
    Frame({});
    ++after;
  }
  EXPECT_NEAR(after * kStep, 0.3f, 2.5f * kStep);
  controller->SetInvincible(true);
  EXPECT_TRUE(controller->GetInvincible());
  Frame({});
  EXPECT_FALSE(controller->GetInvincible()) << "recomputed from the timer";
}

TEST_F(PlayerControllerTest, LockedControlsHoldThePlayerStill) {
  Standing();
  // Ten frames of running first, so the zero right after the lock shows that the speed is taken
  // away and not merely left unbuilt.
  Frames(10, {keys.RightKey});
  controller->LockControls = true;
  Frame({keys.RightKey});
  EXPECT_EQ(V().x, 0.0f);
  Frames(5, {keys.RightKey, keys.JumpKey});
  EXPECT_EQ(V().x, 0.0f);
  EXPECT_LT(V().y, 1.0f) << "no jump";
}

TEST_F(PlayerControllerTest, HandlersStoreTheirValues) {
  Standing();
  ToggleInputEvent off;
  off.SetInput = false;
  player->Dispatch(&off);
  EXPECT_FALSE(controller->InputEnabled);
  Frames(3, {keys.RightKey});
  EXPECT_NEAR(V().x, 0.0f, 1e-6f);
  CheckpointCollisionEvent checkpoint;
  checkpoint.SpawnPos = {7.0f, 3.0f};
  controller->weaponOn = true;
  space->Dispatch(&checkpoint);
  EXPECT_EQ(controller->respawnPosition, glm::vec2(7.0f, 3.0f));
  EXPECT_EQ(controller->respawnHealth, 0);
}

TEST_F(PlayerControllerTest, TheRecordKeepsItsKeysAndLeavesTwoTunablesOut) {
  MakePlayer({0.0f, 0.0f});
  Json::Value record;
  Object::WriteRecord(record, player);
  const Json::Value& saved = record["PlayerController"];
  EXPECT_TRUE(saved.isMember("currentTilt"));
  EXPECT_TRUE(saved.isMember("goalTilt"));
  EXPECT_FALSE(saved.isMember("frictionInAir"));
  EXPECT_FALSE(saved.isMember("bounceOffRatWall"));
  // Leaving them out of the record does not touch the live fields, which keep their defaults.
  EXPECT_FLOAT_EQ(controller->frictionInAir, 8.0f);
  EXPECT_FALSE(controller->bounceOffRatWall);
  const Json::Value& animation = record["PlayerSkeletonController"];
  const std::pair<const char*, float> defaults[] = {
      {"moving_threshold", 0.001f}, {"walking_lower_threshold", 0.5f},     {"walking_upper_threshold", 6.0f},
      {"running_threshold", 15.0f}, {"jump_velocity_fall_threshold", 10.0f}, {"minimum_jump_animation_time", 0.1f}};
  // A missing key would read as 0 in JsonCpp, and no default here is 0, so this also proves that
  // each key is written.
  for (auto [key, value] : defaults) EXPECT_FLOAT_EQ(animation[key].asFloat(), value) << key;
}

}  // namespace
}  // namespace QX::Testing
