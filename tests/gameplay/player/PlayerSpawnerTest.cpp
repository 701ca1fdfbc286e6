// The player spawner: the player and the camera from one object of a level.
#include "PlayerTestSupport.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerSpawner.h"

namespace QX::Testing {
namespace {

// The inherited player, controller and body pointers stay null here because these tests do not
// call MakePlayer. A spawned player has to be found by name through Named, and At() and V() must
// not be used.
class PlayerSpawnerTest : public PlayerWorld {
 protected:
  // Places the object and initializes it, but runs no frame. The returned spawner can therefore
  // still have its fields changed before the first update reads them.
  PlayerSpawner* MakeSpawner(glm::vec2 at, const char* name = "PlayerSpawner") {
    Object* o = space->CreateObject(name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(at);
    auto* spawner = o->CreateComponent<PlayerSpawner>();
    o->InitializeObject();
    return spawner;
  }
  // Passes a null object through as a null component, so a failed lookup ends in a readable
  // assertion instead of a crash.
  template <class T>
  static T* Of(Object* o) {
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
};

TEST_F(PlayerSpawnerTest, MakesThePlayerAndTheCameraWhereItStands) {
  PlayerSpawner* spawner = MakeSpawner({3.0f, 5.0f});
  EXPECT_FLOAT_EQ(spawner->InitialCameraZoom, 1.6f);
  spawner->InitialCameraZoom = 2.0f;
  spawner->HasGrapple = true;
  spawner->HasDash = true;
  // InitializeObject alone spawns nothing. The zoom and ability flags set after it still count
  // because the player is made by the first update.
  EXPECT_EQ(Named(space, "Player").size(), 0u);
  Frame({});
  ASSERT_EQ(Named(space, "Player").size(), 1u);
  ASSERT_EQ(Named(space, "Camera").size(), 1u);
  Object* player = Named(space, "Player")[0];
  auto* made = Of<PlayerController>(player);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(player->HasTag("Player"));
  EXPECT_EQ(player->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(3.0f, 5.0f));
  EXPECT_TRUE(made->grappleEnabled);
  // HasWeapon was left at its default while HasGrapple was set, so each ability has to follow its
  // own flag.
  EXPECT_FALSE(made->weaponOn);
  EXPECT_TRUE(made->attackingOn);
  Object* camera = Named(space, "Camera")[0];
  auto* follow = Of<CameraController>(camera);
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(camera->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(3.0f, 5.0f));
  EXPECT_FLOAT_EQ(follow->defaultZoom, 2.0f);
  // Initialize had copied the old default into these; the new one must show.
  EXPECT_FLOAT_EQ(follow->GoalZoom, 2.0f);
  EXPECT_FLOAT_EQ(follow->zoom, 2.0f);
  // The level switch manager and the global feedback hold their own copies of the zoom, so the
  // spawner's value has to reach both as well as the camera.
  EXPECT_FLOAT_EQ(space->GetLevelSwitchManager()->GetReloadCameraZoom(), 2.0f);
  EXPECT_FLOAT_EQ(space->GetGlobalFeedback()->defaultZoom, 2.0f);

  // Half a second of further updates: a spawner that ran more than once would raise the counts,
  // and a stale goal would pull the zoom away from 2.
  Frames(30);
  EXPECT_TRUE(made->started) << "the player starts itself on a later update";
  EXPECT_EQ(Named(space, "Player").size(), 1u) << "once";
  EXPECT_EQ(Named(space, "Camera").size(), 1u);
  EXPECT_FLOAT_EQ(follow->GoalZoom, 2.0f);
  EXPECT_NEAR(follow->zoom, 2.0f, 1e-5f) << "the camera eases to the spawner's zoom, not away from it";
}

TEST_F(PlayerSpawnerTest, TwoSpawnersMakeTwoPlayersAndTwoCameras) {
  MakeSpawner({-4.0f, 1.0f});
  MakeSpawner({4.0f, 1.0f}, "SecondSpawner");
  // One update serves both spawners. Neither is held back by a player or camera that the other has
  // already made.
  Frame({});
  EXPECT_EQ(Named(space, "Player").size(), 2u);
  EXPECT_EQ(Named(space, "Camera").size(), 2u);
  Frames(3);
  EXPECT_EQ(Named(space, "Player").size(), 2u);
}

TEST_F(PlayerSpawnerTest, AReloadedLevelSpawnsAgain) {
  MakeFloor();
  PlayerSpawner* spawner = MakeSpawner({0.0f, 1.0f});
  spawner->InitialCameraZoom = 2.0f;
  spawner->HasWeapon = true;
  const fs::path level = assets / "Levels" / "Spawned.json";
  // No frame has run yet, so the level is written with the spawner and no spawned player. A saved
  // player would be loaded next to the one the spawner makes and the count would be 2.
  Save(space, level);
  const Json::Value saved = ParseJson(ReadFile(level));
  bool found = false;
  for (const Json::Value& object : saved["objects"])
    if (object.isMember("PlayerSpawner")) {
      found = true;
      // Whether the spawner has already run is left out of the file, so a loaded spawner starts
      // afresh.
      EXPECT_FALSE(object["PlayerSpawner"].isMember("spawned"));
      EXPECT_DOUBLE_EQ(object["PlayerSpawner"]["InitialCameraZoom"].asDouble(), 2.0);
    }
  EXPECT_TRUE(found);
  // The second load goes into a space that already holds a spawned player and camera. Counts of 1
  // show that the load replaced them before spawning again.
  for (int load = 0; load < 2; ++load) {
    Load(space, "Spawned.json");
    EXPECT_EQ(complaints, "") << load;
    Frames(2);
    ASSERT_EQ(Named(space, "Player").size(), 1u) << load;
    EXPECT_TRUE(Of<PlayerController>(Named(space, "Player")[0])->weaponOn);
    ASSERT_EQ(Named(space, "Camera").size(), 1u) << load;
    EXPECT_FLOAT_EQ(Of<CameraController>(Named(space, "Camera")[0])->GoalZoom, 2.0f);
  }
}

TEST_F(PlayerSpawnerTest, TheSpawnedPlayerStandsOnTheFloor) {
  MakeFloor();
  MakeSpawner({0.0f, 0.2f});
  // The spawn point is 0.05 above kStandY, and 90 frames give the player 1.5 s to drop and settle.
  Frames(90);
  Object* player = Named(space, "Player").at(0);
  auto* made = Of<PlayerController>(player);
  EXPECT_TRUE(made->IsGroundedDown());
  EXPECT_NEAR(player->GetComponent<Transform>()->GetWorldTranslation().y, kStandY, 0.05f);
  EXPECT_NEAR(made->body->velocity.y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace QX::Testing
