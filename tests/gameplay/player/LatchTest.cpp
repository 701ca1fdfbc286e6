/*
 * Checks a latch on its own: when it starts, how it leans toward the player, and how its tint and
 * particles show whether it is idle, targeted or hung on. Tests set its flags or send it a pick-up
 * and then run one frame, which uses the flags up and picks the look. A state that should last
 * therefore has to be renewed before each frame.
 */
#include "HealthBuddyTestSupport.h"
#include "gameplay/player/Latch.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"

namespace QX::Testing {
namespace {

class LatchTest : public BuddyWorld {
 protected:
  Latch* MakeLatch(glm::vec2 at) {
    Object* o = MakeObject("Latch", at);
    o->CreateComponent<Sprite>();
    Latch* latch = o->CreateComponent<Latch>();
    o->InitializeObject();
    return latch;
  }
  static void Hang(Latch* latch, Object* by) {
    PickUpEvent event;
    event.player = by->GetComponent<Transform>()->GetHandle();
    latch->GetOwner()->Dispatch(&event);
  }
  static glm::vec2 At(Latch* latch) { return latch->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec4 Tint(Latch* latch) { return latch->GetOwner()->GetComponent<Sprite>()->GetColor(); }
};

TEST_F(LatchTest, WaitsForThePlayerThenTagsAndSizesItself) {
  Latch* latch = MakeLatch({0.0f, 10.0f});
  EXPECT_TRUE(latch->GetOwner()->HasTag("Latch"));
  Frames(2);
  EXPECT_FALSE(latch->started);
  MakePlayer({8.0f, 10.0f});
  Frames(1);
  EXPECT_TRUE(latch->started);
  EXPECT_EQ(latch->GetOwner()->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
  EXPECT_EQ(latch->GetOwner()->GetComponent<Sprite>()->GetZlayer(), 99) << "100 clamped";
}

TEST_F(LatchTest, LeansTwoUnitsTowardAPlayerEightAwayUnlessStationary) {
  struct Row { bool stationary; float settlesAt; };
  for (Row row : {Row{false, 2.0f}, Row{true, 0.0f}}) {
    SCOPED_TRACE(row.stationary);
    // The first row makes the player and the second reuses it; only the latch is made anew.
    if (player == nullptr) MakePlayer({8.0f, 10.0f});
    Latch* latch = MakeLatch({0.0f, 10.0f});
    latch->IsStationary = row.stationary;
    // Ten seconds, ample time to settle; the player 8 units away draws the latch 2 units, or not
    // at all when stationary.
    for (int i = 0; i < 600; ++i) {
      Hang(latch, player);
      Frames(1);
    }
    EXPECT_NEAR(At(latch).x, row.settlesAt, 1e-3f);
    EXPECT_FLOAT_EQ(At(latch).y, 10.0f);
    latch->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(LatchTest, HangingShowsOverTargetedAndTheFlagsLastOneUpdate) {
  MakePlayer({8.0f, 10.0f});
  Latch* latch = MakeLatch({0.0f, 10.0f});
  Frames(1);
  EXPECT_EQ(Tint(latch), glm::vec4(0.3f, 0.3f, 0.9f, 1.0f)) << "idle";
  latch->Activated = true;
  Frames(1);
  EXPECT_EQ(Tint(latch), glm::vec4(1.0f)) << "targeted";
  EXPECT_FALSE(latch->Activated);
  // Both flags are set for the same update, and the green of hanging wins over the white of
  // targeted.
  latch->Activated = true;
  Hang(latch, player);
  Frames(1);
  EXPECT_EQ(Tint(latch), glm::vec4(0.5f, 1.0f, 0.5f, 1.0f)) << "hanging";
  // The update moves OnPlayer into WasOnPlayer and clears it, so with no new pick-up WasOnPlayer
  // is gone one frame later.
  EXPECT_TRUE(latch->WasOnPlayer);
  EXPECT_FALSE(latch->OnPlayer);
  Frames(1);
  EXPECT_FALSE(latch->WasOnPlayer);
  latch->VisibleLatch = false;
  Hang(latch, player);
  Frames(1);
  EXPECT_EQ(Tint(latch).a, 0.0f);
}

TEST_F(LatchTest, ItsParticleObjectShowsEachOfTheThreeLooks) {
  MakePlayer({8.0f, 10.0f});
  Latch* latch = MakeLatch({0.0f, 10.0f});
  // Made at the origin, 10 below the latch, so following it shows as a real move.
  Object* shown = MakeObject("LatchParticles", {0.0f, 0.0f});
  auto* particles = shown->CreateComponent<ParticleSystemData>();
  auto* emitter = shown->CreateComponent<ParticleEmitter>();
  shown->InitializeObject();
  latch->Particles = shown->GetHandle();
  enum class Look { Idle, Targeted, Hanging };
  const struct {
    Look look;
    glm::vec4 colour;
    float maxSize, speed;
    unsigned rate;
  } looks[] = {
      {Look::Targeted, {0.0f, 1.0f, 1.0f, 0.5f}, 0.5f, 1.0f, 200},
      {Look::Hanging, {0.0f, 1.0f, 0.0f, 1.0f}, 1.3f, 3.0f, 300},
      {Look::Idle, {0.0f, 0.0f, 1.0f, 0.0f}, 0.25f, 0.5f, 50},
  };
  // Idle comes last and sets nothing: the frame of the pass before has used up its flags, so this
  // also checks that the look falls back.
  for (const auto& l : looks) {
    SCOPED_TRACE(static_cast<int>(l.look));
    if (l.look == Look::Targeted) latch->Activated = true;
    if (l.look == Look::Hanging) Hang(latch, player);
    Frames(1);
    EXPECT_EQ(particles->GetStartColor(), l.colour);
    EXPECT_EQ(particles->GetEndColor(), l.colour);
    EXPECT_EQ(particles->GetMaxSize(), glm::vec2(l.maxSize));
    EXPECT_FLOAT_EQ(particles->GetSpeed(), l.speed);
    EXPECT_EQ(particles->GetEmissionRate(), l.rate);
    EXPECT_EQ(shown->GetComponent<Transform>()->GetWorldTranslation(), At(latch)) << "it follows the latch";
  }
  // Idle, the emitter takes the latch's size (2 x 2 from its start).
  EXPECT_FLOAT_EQ(emitter->GetEmitterWidth(), 2.0f);
  EXPECT_FLOAT_EQ(emitter->GetEmitterHeight(), 2.0f);
}

}  // namespace
}  // namespace QX::Testing
