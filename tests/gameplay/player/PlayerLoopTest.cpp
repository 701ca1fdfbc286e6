// The player's whole loop in fixed frames, in a level read from its file: past
// a checkpoint with buddies, into spikes until the last buddy goes, the death,
// the reload, and back at the checkpoint with its camera and its buddies.
#include <glm/geometric.hpp>

#include "PlayerTestSupport.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/PlayerSpawner.h"

namespace QX::Testing {
namespace {

// At standing height, so the player respawns on the floor.
constexpr glm::vec2 kCheckpointAt{12.0f, 0.15f};

// Where the level's player and camera come from.
enum class Source { LevelObjects, Spawner };

class PlayerLoopTest : public PlayerWorld, public ::testing::WithParamInterface<Source> {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    HealthBuddies::buddyCount = 0;
    session->GetConfig()["DifficultySetting"] = "3";  // EASY: room for the buddies
    session->SetGeneralSettings();
  }

  // A ghost box: the player passes through and each frame's contact is reported.
  Object* MakeZone(const std::string& name, glm::vec2 centre, glm::vec2 size) {
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(centre);
    t->SetLocalScale(size);
    o->CreateComponent<Collider>();
    return o;
  }

  // Floor, checkpoint, spikes before a wall and the player's source, saved as a level and read back.
  void BuildLevel(Source source) {
    MakeFloor();
    Object* checkpoint = MakeZone("Checkpoint", kCheckpointAt, {2.0f, 4.0f});
    checkpoint->CreateComponent<Checkpoint>()->CheckpointID = 1;
    checkpoint->InitializeObject();
    checkpoint->GetComponent<Collider>()->setGhost(true);
    Object* spikes = MakeZone("Spikes", {34.0f, 1.0f}, {2.0f, 2.0f});
    spikes->CreateComponent<HazardCollider>();
    spikes->InitializeObject();
    spikes->GetComponent<Collider>()->setGhost(true);
    MakeBlock("Wall", {36.0f, 5.0f}, {1.0f, 10.0f});  // holds the player in the spikes
    if (source == Source::Spawner) {
      Object* spawner = space->CreateObject("Spawner").Get();
      spawner->CreateComponent<Transform>()->SetWorldTranslation({0.0f, 3.0f});
      spawner->CreateComponent<PlayerSpawner>()->InitialCameraZoom = 1.5f;
      spawner->InitializeObject();
    } else {
      MakePlayer({0.0f, kStandY});
      ObjectPresets::CreateCamera(space->GetHandle(), -20.0f, 5.0f);
    }
    Save(space, assets / "Levels" / "Loop.json");
    Load(space, "Loop.json");
    ASSERT_EQ(complaints, "");
  }

  PlayerController* Controller() {
    Object* o = space->GetObjectByName("Player").Get();
    return o != nullptr ? o->GetComponent<PlayerController>() : nullptr;
  }
  CameraController* CameraOf() {
    Object* o = space->GetObjectByName("Camera").Get();
    return o != nullptr ? o->GetComponent<CameraController>() : nullptr;
  }
  glm::vec2 WorldAt(const char* name) {
    Object* o = space->GetObjectByName(name).Get();
    return o != nullptr ? o->GetComponent<Transform>()->GetWorldTranslation() : glm::vec2(-1000.0f);
  }
};

TEST_P(PlayerLoopTest, HitsToDeathThenBackAtTheCheckpointWithCameraAndBuddies) {
  BuildLevel(GetParam());
  LevelSwitchManager* levels = space->GetLevelSwitchManager();
  Frames(30);  // settled; the spawner's player has started
  PlayerController* controller = Controller();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(CameraOf(), nullptr);
  EXPECT_FLOAT_EQ(CameraOf()->defaultZoom, GetParam() == Source::Spawner ? 1.5f : 1.25f);
  // Changed while playing (as a script may): the checkpoint records this one.
  const float recordedZoom = 1.75f;
  CameraOf()->defaultZoom = recordedZoom;
  controller->SpawnHealthBuddy();
  controller->SpawnHealthBuddy();
  for (int i = 0; i < 60 && controller->GetHealth() < 2; ++i) Frame({});
  ASSERT_EQ(controller->GetHealth(), 2);

  // Right, through the checkpoint, into the spikes, until the reload has moved everything.
  int hits = 0, deathFrame = -1, movedFrame = -1;
  bool passed = false;
  for (int frame = 0; frame < 1500 && movedFrame < 0; ++frame) {
    const int before = controller != nullptr ? controller->GetHealth() : 0;
    const bool wasHurt = controller != nullptr && controller->hurt;
    // Keys off once the reload runs: the new camera would lead where they point.
    Frame(levels->GetIsReloading() ? std::set<int>{} : std::set<int>{keys.RightKey});
    if (levels->GetIsReloading()) {
      if (levels->GetReloadStage() == 3) movedFrame = frame;
      continue;
    }
    ASSERT_EQ(controller, Controller()) << frame;
    if (!passed && controller->respawnPosition == kCheckpointAt) {
      passed = true;
      EXPECT_EQ(hits, 0) << "the checkpoint comes before the spikes";
      EXPECT_EQ(controller->respawnHealth, 2);
    }
    if (!wasHurt && controller->hurt) ++hits;
    if (controller->GetHealth() < before) {
      EXPECT_TRUE(controller->hurt);
    }
    if (deathFrame < 0 && controller->dead) deathFrame = frame;
  }
  ASSERT_TRUE(passed);
  EXPECT_EQ(hits, 3) << "two buddies, then the hit with none left";
  ASSERT_GE(deathFrame, 0);
  ASSERT_GE(movedFrame, 0);
  EXPECT_GE(movedFrame - deathFrame, 160) << "2.7 s of the death sequence, then the load";
  EXPECT_EQ(levels->GetReloadPosition(), kCheckpointAt);
  EXPECT_EQ(levels->GetReloadHealth(), 2);

  // The frame the reload moved the objects: both at the checkpoint.
  PlayerController* back = Controller();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->started) << "the level's new player";
  EXPECT_FALSE(back->dead);
  EXPECT_LT(glm::distance(WorldAt("Player"), kCheckpointAt), 0.25f);
  CameraController* camera = CameraOf();
  ASSERT_NE(camera, nullptr);
  EXPECT_LT(glm::distance(WorldAt("Camera"), WorldAt("Player")), 0.25f);
  EXPECT_LT(glm::distance(camera->cameraPosition, kCheckpointAt), 0.25f);
  EXPECT_FLOAT_EQ(camera->defaultZoom, recordedZoom) << "the zoom the checkpoint recorded";
  EXPECT_NEAR(camera->zoom, recordedZoom, 0.01f);
  EXPECT_EQ(space->FindObjectsByName("HealthBuddy").size(), 2u);
  EXPECT_EQ(space->FindObjectsByName("Camera").size(), 1u);

  // Held still 1.3 s, the camera stays with the player and the buddies join it again.
  for (int i = 0; i < 60; ++i) {
    Frame({});
    ASSERT_FALSE(back->InputEnabled) << i;
    ASSERT_LT(glm::distance(WorldAt("Camera"), WorldAt("Player")), 0.25f)
        << i << ": camera " << WorldAt("Camera").x << ", player " << WorldAt("Player").x;
  }
  EXPECT_EQ(back->GetHealth(), 2);
  EXPECT_LT(glm::distance(WorldAt("Player"), kCheckpointAt), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Sources, PlayerLoopTest, ::testing::Values(Source::LevelObjects, Source::Spawner),
                         [](const ::testing::TestParamInfo<Source>& info) {
                           return info.param == Source::Spawner ? std::string("Spawner")
                                                                : std::string("LevelObjects");
                         });

}  // namespace
}  // namespace QX::Testing
