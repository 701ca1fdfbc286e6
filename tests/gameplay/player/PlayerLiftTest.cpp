// A lift (a box collider driven by MoveObject, carrying by MovingPlatform)
// with the player on the floor under it and riding it, in frames of 1/60 s.
#include <vector>

#include "PlayerTestSupport.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"

namespace QX::Testing {
namespace {

constexpr float kHalfThick = 0.25f;

class PlayerLiftTest : public PlayerWorld {
 protected:
  // A 4 x 0.5 lift at `at` looping through `legs` (displacements and seconds).
  Object* MakeLift(glm::vec2 at, const std::vector<glm::vec2>& legs, const std::vector<float>& times) {
    Object* o = space->CreateObject("Lift").Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(at);
    t->SetLocalScale({4.0f, 2.0f * kHalfThick});
    o->CreateComponent<Collider>();
    auto* m = o->CreateComponent<MoveObject>();
    glm::vec2* moves[] = {&m->move_1, &m->move_2, &m->move_3, &m->move_4, &m->move_5};
    float* durations[] = {&m->time_1, &m->time_2, &m->time_3, &m->time_4, &m->time_5};
    for (std::size_t k = 0; k < legs.size(); ++k) {
      *moves[k] = legs[k];
      *durations[k] = times[k];
    }
    m->movements_amount = static_cast<int>(legs.size());
    m->m_MovementType = MoveObjectType::AMOUNT;
    m->m_IsLooping = true;
    o->CreateComponent<MovingPlatform>();
    o->InitializeObject();
    lift = o;
    return o;
  }
  float LiftY() const { return lift->GetComponent<Transform>()->GetWorldTranslation().y; }

  Object* lift = nullptr;
};

// The sewer's lift: 8 down in 2.5 s to a rest 0.5 over the floor, 1.5 s there, 8 up, 1.5 s there.
TEST_F(PlayerLiftTest, ComingDownOnThePlayerItWaitsOverThemAndGoesOnOnceTheyStepOut) {
  Standing();
  MakeLift({0.0f, 8.75f}, {{0, -8}, {0, 0}, {0, 8}, {0, 0}}, {2.5f, 1.5f, 2.5f, 1.5f});
  for (int i = 0; i < 240; ++i) {
    Frame({});
    ASSERT_GT(At().y, kStandY - 0.15f) << "frame " << i << ": pushed into the floor";
    ASSERT_FALSE(controller->dead) << "frame " << i;
  }
  EXPECT_GT(LiftY() - kHalfThick, 2.3f) << "it waits on the player's head";
  EXPECT_LT(LiftY() - kHalfThick, 2.6f) << "it came down as far as the player";
  Frames(45, {keys.RightKey});
  ASSERT_GT(At().x, 2.6f) << "out from under it";
  float lowest = LiftY();
  for (int i = 0; i < 120; ++i) {
    Frame({});
    lowest = std::min(lowest, LiftY());
  }
  EXPECT_NEAR(lowest, 0.75f, 1e-3f) << "down to its rest";
  // The loop goes on from where it waited: the same top and bottom.
  float highest = LiftY();
  for (int i = 0; i < 8 * 60; ++i) {
    Frame({});
    highest = std::max(highest, LiftY());
    lowest = std::min(lowest, LiftY());
  }
  EXPECT_NEAR(highest, 8.75f, 1e-3f);
  EXPECT_NEAR(lowest, 0.75f, 1e-3f);
}

TEST_F(PlayerLiftTest, APlayerOnItRidesItDownAndUp) {
  MakeFloor();
  MakeLift({0.0f, 5.0f}, {{0, 0}, {0, -3}, {0, 0}, {0, 3}}, {0.5f, 1.0f, 0.5f, 1.0f});
  MakePlayer({0.0f, 5.0f + kHalfThick + kStandY});
  Frames(20);
  float lowest = LiftY();
  for (int i = 0; i < 3 * 60; ++i) {
    Frame({});
    lowest = std::min(lowest, LiftY());
    ASSERT_NEAR(At().y, LiftY() + kHalfThick + kStandY, 0.2f) << "frame " << i;
  }
  EXPECT_NEAR(lowest, 2.0f, 1e-3f) << "it went all the way down with the player on it";
  EXPECT_NEAR(At().x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace QX::Testing
