/*
 * Checks when a hive hands out health buddies and how its size and colour show whether it is
 * active. Contacts are dispatched to the hive by hand between frames, so no physical overlap is
 * needed, and the result is counted by the name of the buddies made. The difficulty set in the
 * session decides how many the player may hold and whether the hive is active.
 */
#include <algorithm>

#include "HealthBuddyTestSupport.h"

namespace QX::Testing {
namespace {

class HealthBuddyHiveTest : public BuddyWorld {
 protected:
  HealthBuddyHive* MakeHive(glm::vec2 at, float spawnSpeed) {
    Object* o = MakeObject("Hive", at, {8.5f, 8.5f});
    o->CreateComponent<Sprite>();
    HealthBuddyHive* hive = o->CreateComponent<HealthBuddyHive>();
    hive->SpawnSpeed = spawnSpeed;
    o->InitializeObject();
    return hive;
  }
  void Touch(HealthBuddyHive* hive) {
    CollisionEvent contact;
    contact.other_object = player->GetHandle();
    hive->GetOwner()->Dispatch(&contact);
  }
  int BuddiesMade() {
    return static_cast<int>(space->FindObjectsByName("HealthBuddy").size());
  }
  void Difficulty(const char* setting) {
    session->GetConfig()["DifficultySetting"] = setting;
    // Applies the setting just written to the config, so it has to come second.
    session->SetGeneralSettings();
  }
};

TEST_F(HealthBuddyHiveTest, WithoutASpawnSpeedItWaitsOneSecond) { EXPECT_FLOAT_EQ(HealthBuddyHive().SpawnSpeed, 1.0f); }

TEST_F(HealthBuddyHiveTest, OneBuddyAtOnceThenOnePerSpawnSpeed) {
  Difficulty("2");
  MakePlayer({1.0f, 2.0f});
  HealthBuddyHive* hive = MakeHive({0.0f, 0.0f}, 0.5f);
  Frames(1);
  Touch(hive);
  EXPECT_EQ(BuddiesMade(), 1);
  Object* buddy = space->GetObjectByName("HealthBuddy").Get();
  ASSERT_NE(buddy, nullptr);
  // The buddy appears where the player is, (1, 2), not at the hive's own (0, 0).
  EXPECT_EQ(buddy->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(1.0f, 2.0f));
  EXPECT_EQ(buddy->GetComponent<Transform>()->GetWorldScale(), glm::vec2(1.5f, 1.5f));
  Object* flash = space->GetObjectByName("SpawnFlash").Get();
  ASSERT_NE(flash, nullptr);
  EXPECT_FLOAT_EQ(flash->GetComponent<LightComponent>()->GetRadius(), 15.0f);
  // 29 frames are 0.483 s, still under the 0.5 s delay; the 2 after them make 0.517 s.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    Touch(hive);
  }
  EXPECT_EQ(BuddiesMade(), 1) << "not before 0.5 s";
  Frames(2);
  Touch(hive);
  EXPECT_EQ(BuddiesMade(), 2);
  // Once the player holds its maximum (3 on NORMAL), no more.
  for (int i = 0; i < 3; ++i) controller->Buddies.push_back(player->GetHandle());
  // Twice the 0.5 s delay, so a missing buddy can only be due to the limit.
  Frames(60);
  Touch(hive);
  EXPECT_EQ(BuddiesMade(), 2);
  EXPECT_FALSE(hive->isActive);
}

TEST_F(HealthBuddyHiveTest, InactiveOnExtremeAndPulsesToItsFloors) {
  Difficulty("0");
  MakePlayer({0.0f, 0.0f});
  HealthBuddyHive* hive = MakeHive({0.0f, 0.0f}, 1.0f);
  Transform* t = hive->GetOwner()->GetComponent<Transform>();
  Frames(1);
  EXPECT_FALSE(hive->isActive);
  Touch(hive);
  EXPECT_EQ(BuddiesMade(), 0);
  Frames(60 * 6);
  EXPECT_FLOAT_EQ(t->GetWorldScale().x, 7.0f);
  EXPECT_NEAR(hive->GetOwner()->GetComponent<Sprite>()->GetColor().r, 0.7f, 1e-5f);
  Difficulty("2");
  float low = 10.0f, high = 0.0f;
  for (int i = 0; i < 60 * 6; ++i) {
    Frames(1);
    // The first two seconds are skipped, or the growth back from 7.0 would be taken for the
    // pulse's low.
    if (i > 60 * 2) {
      low = std::min(low, t->GetWorldScale().x);
      high = std::max(high, t->GetWorldScale().x);
    }
  }
  EXPECT_TRUE(hive->isActive);
  EXPECT_FLOAT_EQ(low, 8.2f);
  EXPECT_FLOAT_EQ(high, 8.5f);
  EXPECT_EQ(hive->GetOwner()->GetComponent<Sprite>()->GetColor(), glm::vec4(1.0f));
}

TEST_F(HealthBuddyHiveTest, WithoutAPlayerNothingCountsDown) {
  HealthBuddyHive* hive = MakeHive({0.0f, 0.0f}, 1.0f);
  hive->spawnDelayTimer = 0.5f;
  // A running timer would lose 10/60 s here and fall to 0.33.
  Frames(10);
  EXPECT_FLOAT_EQ(hive->spawnDelayTimer, 0.5f);
  EXPECT_FLOAT_EQ(hive->GetOwner()->GetComponent<Transform>()->GetWorldScale().x, 8.5f);
}

}  // namespace
}  // namespace QX::Testing
