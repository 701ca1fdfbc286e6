// A dash caught by a redirect, held, and let go upward, in 1/60 s frames.
#include "PlayerTestSupport.h"
#include "gameplay/player/DashRedirect.h"

namespace QX::Testing {
namespace {

// Real frames drive the first test, hand-sent contacts the second. Both start with a standing
// player whose `attackingOn` is set.
class DashRedirectTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    Standing();
    controller->attackingOn = true;
  }
  DashRedirect* MakeRedirect(glm::vec2 at) {
    Object* o = space->CreateObject("Redirect").Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(at);
    t->SetLocalScale({3.0f, 3.0f});
    Collider* collider = o->CreateComponent<Collider>();
    DashRedirect* redirect = o->CreateComponent<DashRedirect>();
    o->InitializeObject();
    collider->setGhost(true);
    return redirect;
  }
};

TEST_F(DashRedirectTest, CatchesADashHoldsItWeightlessUntilFullThenSendsItUp) {
  DashRedirect* redirect = MakeRedirect({-6.0f, 2.15f});
  Frame({keys.DashKey});
  bool caught = false;
  // The loop ends at the catch, so the checks below begin with the first held frames; 30 frames
  // without one fail the test.
  for (int i = 0; i < 30 && !caught; ++i) {
    Frame({keys.DashKey});
    caught = redirect->holding;
  }
  ASSERT_TRUE(caught);
  // The dash key stays held: input is off while held, and the release's dash takes it.
  for (int i = 0; i < 10; ++i) {
    // The hold has to pin the player to one spot in each frame, 2.15 - 2 = 0.15 high, with gravity
    // and input off.
    Frame({keys.DashKey});
    EXPECT_NEAR(At().x, -6.0f, 1e-4f);
    EXPECT_NEAR(At().y, 0.15f, 1e-4f) << "2 below the redirect";
    EXPECT_TRUE(body->ignoreGravity);
    EXPECT_FALSE(controller->InputEnabled);
  }
  // Starts at 10 for the frames already checked. The cap of 400 ends the loop if the redirect
  // never lets go, and the check after it then fails.
  int held = 10;
  while (redirect->holding && held < 400) {
    Frame({keys.DashKey});
    ++held;
  }
  EXPECT_FALSE(redirect->holding);
  EXPECT_GT(held, 30) << "held until the refill is complete";
  EXPECT_TRUE(controller->InputEnabled);
  EXPECT_FALSE(body->ignoreGravity);
  EXPECT_TRUE(redirect->coolingDown);
  // The released dash goes up at the dash speed.
  bool up = false;
  for (int i = 0; i < 5 && !up; ++i) {
    Frame({keys.DashKey});
    // Compared exactly: the release has to send the player straight up, with nothing left of the
    // sideways dash. A few frames are allowed before it shows.
    up = V().y == controller->attackSpeed && V().x == 0.0f;
  }
  EXPECT_TRUE(up) << V().x << ", " << V().y;
}

TEST_F(DashRedirectTest, OnlyADashWithinFiveUnitsIsCaughtAndACoolDownLetsOnePass) {
  DashRedirect* redirect = MakeRedirect({0.0f, 2.15f});
  CollisionEvent contact;
  contact.other_object = player->GetHandle();
  // Sent by hand, so the redirect's own conditions decide and not the physics. `attacking` hasn't
  // been set yet.
  redirect->GetOwner()->Dispatch(&contact);
  EXPECT_FALSE(redirect->holding) << "walking in";
  controller->attacking = true;
  redirect->GetOwner()->GetComponent<Transform>()->SetWorldTranslation({5.1f, 0.15f});
  redirect->GetOwner()->Dispatch(&contact);
  EXPECT_FALSE(redirect->holding) << "5.1 away";
  redirect->GetOwner()->GetComponent<Transform>()->SetWorldTranslation({4.9f, 0.15f});
  redirect->GetOwner()->Dispatch(&contact);
  EXPECT_TRUE(redirect->holding);
  // Ends the hold at once instead of waiting for the refill, which starts the cool-down.
  redirect->OnChargeDone();
  // Set again so that the cool-down alone can refuse the contact.
  controller->attacking = true;
  redirect->GetOwner()->Dispatch(&contact);
  EXPECT_FALSE(redirect->holding) << "cooling down";
  // 61 steps are 1.017 s; with 60 the result would hang on how the rounded steps add up to 1.
  for (int i = 0; i < 61; ++i) redirect->Update(kStep);
  redirect->GetOwner()->Dispatch(&contact);
  EXPECT_TRUE(redirect->holding) << "after 1 s";
}

}  // namespace
}  // namespace QX::Testing
