// The elevator trigger: the player's first touch while it is active locks the
// player's controls, announces the move to the space and removes the trigger.
// (A file of its own: the recorder of the move would otherwise share a unit
// with the boss's death, an empty event the compiler then warns about.)
#include <vector>

#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "core/Events.h"
#include "gameplay/level/flow/ElevatorTrigger.h"

namespace QX::Testing {
namespace {

class ElevatorTriggerTest : public PlayerWorld {};

TEST_F(ElevatorTriggerTest, InactiveIgnoresThePlayerActiveLocksItOnceAndGoes) {
  Standing();
  std::vector<ElevatorMoveEvent> moves;
  Listen(*space, &moves);
  Object* o = space->CreateObject("ElevatorTrigger").Get();
  o->CreateComponent<Transform>();
  auto* trigger = o->CreateComponent<ElevatorTrigger>();
  trigger->GoalDestination = {3.0f, 40.0f};
  trigger->ElevatorSpeed = 12.0f;
  o->InitializeObject();
  CollisionEvent touch;
  touch.other_object = player->GetHandle();
  o->Dispatch(&touch);
  EXPECT_TRUE(moves.empty());
  EXPECT_FALSE(controller->LockControls);
  trigger->IsActive = true;
  o->Dispatch(&touch);
  o->Dispatch(&touch);  // the same touch from the second sub-step
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].goalLocation, glm::vec2(3.0f, 40.0f));
  EXPECT_EQ(moves[0].speed, 12.0f);
  EXPECT_TRUE(controller->LockControls);
  const GameObjHandle handle = o->GetHandle();
  Frame({});
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace QX::Testing
