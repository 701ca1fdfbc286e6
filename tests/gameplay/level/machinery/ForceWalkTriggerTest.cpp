// A trigger that takes the player over and walks it, on a frictionless floor
// in frames of 1/60 s.
#include "../../player/PlayerTestSupport.h"
#include "gameplay/level/machinery/ForceWalkTrigger.h"

namespace QX::Testing {
namespace {

// Checks that touching the trigger takes control from the player, walks it by distance or by time,
// and gives control back at the end. Each test lets the player stand first, makes a trigger at (0,
// 1), sends it a contact and then advances frames while reading the `walking` flag and the
// controller's input flags.
class ForceWalkTriggerTest : public PlayerWorld {
 protected:
  ForceWalkTrigger* MakeTrigger(ForceWalkType type, ForceWalkDir direction) {
    Object* o = space->CreateObject("WalkIn").Get();
    o->CreateComponent<Transform>()->SetWorldTranslation({0.0f, 1.0f});
    walk = o->CreateComponent<ForceWalkTrigger>();
    walk->_TriggerType = type;
    walk->_WalkDirection = direction;
    o->InitializeObject();
    return walk;
  }
  // The contact is dispatched straight to the trigger's owner, so a walk starts without any real
  // collision and at a known moment.
  void Touch(Object* by) {
    CollisionEvent contact;
    contact.other_object = by->GetHandle();
    walk->GetOwner()->Dispatch(&contact);
  }
  float TriggerX() const { return walk->GetOwner()->GetComponent<Transform>()->GetWorldTranslation().x; }

  ForceWalkTrigger* walk = nullptr;
};

TEST_F(ForceWalkTriggerTest, ADistanceWalkGoesRightUntilFiftyFromTheTriggerThenHandsBackControl) {
  Standing();
  MakeTrigger(ForceWalkType::DISTANCE, ForceWalkDir::RIGHT);
  Touch(player);
  EXPECT_FALSE(controller->InputEnabled);
  EXPECT_TRUE(controller->DontClearInput);
  int frames = 0;
  float lastX = At().x;
  while (walk->walking && frames < 600) {
    Frame({keys.LeftKey});  // the player's own keys are ignored
    ++frames;
    EXPECT_GE(At().x, lastX) << frames;
    lastX = At().x;
    // The limit holds only while walking: the frame that ends the walk is the first one beyond 50,
    // as the check after the loop requires.
    if (walk->walking) {
      EXPECT_LE(glm::distance(At(), glm::vec2(TriggerX(), 1.0f)), 50.0f) << frames;
    }
  }
  ASSERT_FALSE(walk->walking) << "it ends";
  EXPECT_GT(glm::distance(At(), glm::vec2(TriggerX(), 1.0f)), 50.0f);
  EXPECT_TRUE(controller->InputEnabled);
  EXPECT_FALSE(controller->DontClearInput);
  Frames(30, {keys.LeftKey});
  EXPECT_LT(V().x, 0.0f) << "its own keys steer it again";
}

TEST_F(ForceWalkTriggerTest, ATimedWalkLastsItsTimeAndALaterTouchWalksAgain) {
  Standing();
  MakeTrigger(ForceWalkType::TIME, ForceWalkDir::LEFT);
  walk->SetWalkTime(1.0f);
  Object* crate = MakeBlock("Crate", {5.0f, 5.0f}, {1.0f, 1.0f});
  Touch(crate);
  EXPECT_FALSE(walk->walking) << "only a player is walked";
  Touch(player);
  // 60 frames are just 1 s, which does not yet count as past it; two more make 1.03 s.
  Frames(60);
  EXPECT_TRUE(walk->walking);
  EXPECT_LT(V().x, -1.0f);
  Frames(2);
  EXPECT_FALSE(walk->walking) << "past 1 s";
  EXPECT_TRUE(controller->InputEnabled);
  Touch(player);
  Touch(player);  // ignored while walking
  EXPECT_TRUE(walk->walking);
  // The first walk ran this timer beyond 1 s, so the new walk must start it from 0 or it would end
  // at once.
  EXPECT_FLOAT_EQ(walk->walkTimer, 0.0f);
}

}  // namespace
}  // namespace QX::Testing
