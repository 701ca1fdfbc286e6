// The roller: its difficulty table, its parts, how it is started, the roll,
// the charge and leap, its spears, its core and its death, in 1/60 s frames.
#include <cmath>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Random.h"
#include "core/Tnt.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Builds a roller out of separate components on a flat floor and checks it in two ways. Running
// whole frames lets the game move everything, which shows what happens over time. Forcing body
// velocity, spin and the next random draw and then calling Update once gives exact numbers for a
// single step. The two mix within one test, so state left by earlier frames, above all a charge
// already begun, has to be cleared before a forced step. Parts the roller makes for itself (eye,
// spikes, outer spots, core) are found through its handles or by object name.
constexpr int kSecond = 60;

// What a roller needs besides itself; each can be left out.
struct Parts {
  // The order matters: the test of a bare roller fills these by position.
  bool body = true, fracturing = true, sprite = true, emitter = true;
};

// Shared scene and helpers. The helpers reach straight through to the components they read, so a
// roller made without a part must not be passed to the helper for that part.
class RollerTest : public EnemyFixture {
 protected:
  // The base set-up comes first, because the camera, floor and player calls below work on what it
  // creates.
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
    MakeCamera({0.0f, 0.0f});
    // A fixed seed makes the draws of the free-running frames the same on each run.
    SeedRand(1);
    // Centred at -0.5 and 1 high, its top lies at y = 0 and it runs from x = -300 to 300. A roller
    // 4 across therefore rests on it with its centre at y = 2.
    Object* floor = MakeObject("Floor", {0.0f, -0.5f}, {600.0f, 1.0f});
    floor->CreateComponent<Collider>();
    floor->InitializeObject();
    floor->AddTag("Wall");
    PlacePlayer({-100.0f, 2.0f});
  }

  // A roller as the level places one, resting on the floor.
  Roller* MakeRoller(EnemyDifficulty difficulty, bool triggered = true, Parts parts = {}, glm::vec2 at = {0.0f, 2.0f}) {
    Object* o = MakeObject("Roller", at, {4.0f, 4.0f});
    if (parts.sprite) {
      auto* sprite = o->CreateComponent<Sprite>();
      sprite->SetTexture("Roller_Body.png");  // its size sets the fragments'
      sprite->SetZlayer(2);
    }
    auto* collider = o->CreateComponent<Collider>();
    if (parts.body) o->CreateComponent<RigidBody>();
    if (parts.emitter) o->CreateComponent<AudioEmitter>();
    if (parts.fracturing) o->CreateComponent<Fracturing>()->SetSlices(4, 4);  // as the level has it
    o->CreateComponent<EnemyHealth>(EnemyType::DEFAULT, 1);
    auto* roller = o->CreateComponent<Roller>();
    // Difficulty and the start flag go in before the object is initialized and before a frame
    // runs, so set-up finds the values the test asked for.
    roller->Difficulty = difficulty;
    roller->StartTriggered = triggered;
    o->InitializeObject();
    collider->setEllipse(true);
    // Off the level's layer, so its own ground probe does not find its shell (as the level has it).
    collider->GetSimCollider()->selfLayers = Phys::LayerBit(3);
    return roller;
  }

  void PlacePlayer(glm::vec2 at) { player->GetComponent<Transform>()->SetWorldTranslation(at); }
  static glm::vec2 At(const Component* c) { return c->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 At(const GameObjHandle& h) { return h->GetComponent<Transform>()->GetWorldTranslation(); }
  // Needs a roller made with `body`; neither the component nor its simulated body is checked here.
  static Phys::RigidBody* Body(const Roller* r) { return r->GetOwner()->GetComponent<RigidBody>()->GetSimBody(); }
  std::size_t Count(const char* name) { return space->FindObjectsByName(name).size(); }
  CueData* Cue(const char* name) { return space->GetSoundSpace()->GetCuePool()->GetCue(name); }
  // Returns the cue itself, so tests compare it by pointer with what Cue() finds under a name.
  static CueData* CurrentCue(const Roller* r) { return r->GetOwner()->GetComponent<AudioEmitter>()->_currentCue; }

  void Hit(const GameObjHandle& spot, int damage) {
    // 20 frames are 0.33 s. The whole scene runs on meanwhile, so the roller may have moved by the
    // time the hit lands; the hit comes after these frames, and callers run at least one more to
    // let the roller react.
    Frames(20);  // past the spot's 0.3 s between hits
    GotHitEvent hit;
    hit.Damage = damage;
    spot->Dispatch(&hit);
  }

  // Makes the next randBetween_int(0, 1) give `draw` (the roller's charge draw).
  static void NextDraw(int draw) {
    // Tries seeds from 1 upward until the first number has the wanted parity. `draw` must be 0 or
    // 1: with another value the condition is never met and the loop does not end.
    for (std::uint32_t seed = 1;; ++seed) {
      // A separate generator does the looking, so the game's own is touched just once, by the
      // final SeedRand, and still has its first number to give.
      CRandom peek;
      peek.Seed(seed);
      if (peek.Next() % 2 == draw) {
        SeedRand(seed);
        return;
      }
    }
  }

  // One update of the roller alone, its body moving at `v` and its spin at `spin` before it.
  void StepWith(Roller* r, glm::vec2 v, float spin, int draw) {
    // Velocity and spin are both set because the charge depends on the sign changing between them:
    // the spin is the old value, the pushed velocity the new one.
    Body(r)->SetVelocity(v);
    r->Spin = spin;
    // Seeded right before Update, so nothing else can use up the chosen draw.
    NextDraw(draw);
    // Physics does not step here, so the velocity read afterwards is exactly what Update left,
    // without gravity or contacts mixed in.
    r->Update(kStep);
  }
};

TEST_F(RollerTest, RollerDifficultySetsItsNumbersScaleEyeAndOuterSpots) {
  struct Row {
    EnemyDifficulty difficulty;
    bool shoots;
    float shootDelay;
    int outerSpots, outerHealth;
    float scale;
  };
  // The last row casts a number that is none of the four levels above, to show what stays in force
  // when no level's numbers are applied.
  const Row rows[] = {
      {EnemyDifficulty::GREEN, false, 1.0f, 0, 3, 4.0f},
      {EnemyDifficulty::YELLOW, false, 1.0f, 0, 3, 4.0f},
      {EnemyDifficulty::RED, true, 0.7f, 2, 1, 4.0f},
      {EnemyDifficulty::BLACK, true, 0.5f, 3, 1, 8.0f},
      {static_cast<EnemyDifficulty>(7), false, 1.0f, 2, 3, 2.0f},  // the constructor's numbers
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.difficulty));
    // Not triggered, so that the check further down can find the core still closed, even on levels
    // without outer spots.
    Roller* roller = MakeRoller(row.difficulty, false);
    Frames(2);  // set up, then the eye placed
    ASSERT_TRUE(roller->IsSetUp);
    EXPECT_EQ(roller->Shoots, row.shoots);
    EXPECT_EQ(roller->ShootDelay, row.shootDelay);
    EXPECT_EQ(roller->OuterWeakSpots, row.outerSpots);
    EXPECT_EQ(roller->OuterWeakSpotsHealth, row.outerHealth);
    EXPECT_EQ(roller->Scale, row.scale);
    EXPECT_EQ(roller->GetOwner()->GetComponent<Transform>()->GetWorldScale(), glm::vec2(row.scale));
    EXPECT_EQ(Body(roller)->gravityMultiplier, 7.0f);
    const std::vector<GameObjHandle> spots = space->FindObjectsByName("RollerWeakSpot");
    EXPECT_EQ(static_cast<int>(spots.size()), row.outerSpots);
    for (const GameObjHandle& spot : spots) {
      EXPECT_EQ(spot->GetComponent<WeakSpot>()->MaxHealth, row.outerHealth);
      EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
    }
    // The spots fill in the order left, right, top: two give left and right, and the third adds
    // the top.
    EXPECT_EQ(roller->TopWeakSpot.Get() != nullptr, row.outerSpots == 3);
    EXPECT_EQ(roller->RightWeakSpot.Get() != nullptr, row.outerSpots >= 2);
    EXPECT_EQ(roller->LeftWeakSpot.Get() != nullptr, row.outerSpots >= 1);
    EXPECT_EQ(roller->CoreWeakSpot.Get(), nullptr);  // not before it is started
    Object* eye = roller->Eye.Get();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->name, "RollerEye");
    // The eye grows with the roller: 6.4 at scale 4, 12.8 for the black one at scale 8.
    EXPECT_EQ(eye->GetComponent<Transform>()->GetWorldScale(), glm::vec2(1.6f * row.scale));
    EXPECT_EQ(eye->GetComponent<Sprite>()->getTexName(), "RollerEye.png");
    // One layer above the body sprite, which MakeRoller puts on 2, so the eye is drawn over it.
    EXPECT_EQ(eye->GetComponent<Sprite>()->GetZlayer(), 3);
    EXPECT_TRUE(eye->GetComponent<Sprite>()->transparent_layer);
    EXPECT_EQ(At(roller->Eye), At(roller));
    ASSERT_EQ(Count("roller_spike"), 5u);
    const ParticleSystemData* sparks = space->GetObjectByName("roller_spike")->GetComponent<ParticleSystemData>();
    EXPECT_EQ(sparks->GetEmissionRate(), 400u);
    EXPECT_EQ(sparks->GetEffectIntensity(), 2.0f);
    EXPECT_EQ(sparks->GetStartColor(), glm::vec4(1.0f, 0.5f, 0.1f, 1.0f));
    EXPECT_EQ(sparks->GetEndColor(), glm::vec4(1.0f, 0.5f, 0.1f, 1.0f));
    const Fracturing* f = roller->GetOwner()->GetComponent<Fracturing>();
    EXPECT_TRUE(f->_HasColliders);
    EXPECT_TRUE(f->_CollidesWithSelves);
    EXPECT_FALSE(f->_CollidesWithPlayer);
    EXPECT_EQ(f->_VelAngleRange, glm::vec2(0.0f, 359.0f));
    EXPECT_EQ(f->_VelMagRange, glm::vec2(40.0f, 60.0f));
    EXPECT_TRUE(f->_KillOwnerOnFadeDone);
    EXPECT_FALSE(f->_KillOwnerOnDestruct);
    EXPECT_EQ(f->_FadeDelay, 1.5f);
    EXPECT_EQ(f->_FadeTime, 1.0f);
    // Spikes, spots and eye are objects of their own and are deleted one by one. Any left over
    // would be counted with the next row's, which expects exactly 5 spikes and its own number of
    // spots.
    for (const GameObjHandle& h : space->FindObjectsByName("roller_spike")) h->Delete();
    for (const GameObjHandle& h : spots) h->Delete();
    roller->Eye->Delete();
    roller->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(RollerTest, RollerIsStartedByItsFlagDistanceOrTriggerNameAndNeverWithNone) {
  Roller* flagged = MakeRoller(EnemyDifficulty::GREEN, true);
  Roller* near = MakeRoller(EnemyDifficulty::GREEN, false, {}, {60.0f, 2.0f});
  // Set after the roller is made but before its first frame, like the trigger name below.
  near->TriggerDistance = 10.0f;
  Roller* named = MakeRoller(EnemyDifficulty::GREEN, false, {}, {120.0f, 2.0f});
  named->TriggerName = "LetItGo";
  Roller* none = MakeRoller(EnemyDifficulty::GREEN, false, {}, {180.0f, 2.0f});
  Frames(2);
  EXPECT_TRUE(flagged->Triggered);
  EXPECT_FALSE(near->Triggered);
  // 11 units from the roller at x = 60, just outside its distance of 10.
  PlacePlayer({71.0f, 2.0f});
  Frames(2);
  EXPECT_FALSE(near->Triggered);
  // Now 9.5 units away, inside the distance.
  PlacePlayer({69.5f, 2.0f});
  Frames(2);
  EXPECT_TRUE(near->Triggered);
  EnvironmentTriggerEvent other;
  other.triggerName = "SomethingElse";
  space->Dispatch(&other);
  EXPECT_FALSE(named->Triggered);
  EnvironmentTriggerEvent go;
  go.triggerName = "LetItGo";
  space->Dispatch(&go);
  EXPECT_TRUE(named->Triggered);
  space->Dispatch(&go);  // a name it does not have starts nothing
  // Right on top of the last roller: with its trigger distance left at the default, even a player
  // at no distance does not start it.
  PlacePlayer({180.0f, 2.0f});
  Frames(5 * kSecond);
  EXPECT_FALSE(none->Triggered);
  // Waiting, it neither rolls nor opens its core.
  EXPECT_EQ(none->CoreWeakSpot.Get(), nullptr);
  EXPECT_EQ(none->Spin, 0.0f);
}

TEST_F(RollerTest, RollerGreenAndYellowOpenTheirCoreAtOnceRedAndBlackOnceTheirOuterSpotsDie) {
  for (const EnemyDifficulty d : {EnemyDifficulty::GREEN, EnemyDifficulty::YELLOW}) {
    Roller* roller = MakeRoller(d);
    Frames(2);
    ASSERT_NE(roller->CoreWeakSpot.Get(), nullptr);
    EXPECT_EQ(roller->CoreWeakSpot->GetComponent<WeakSpot>()->MaxHealth, 3);
    // The core exists after two frames; its position is compared after one more, once it has been
    // moved along with the roller.
    Frames(1);
    EXPECT_EQ(At(roller->CoreWeakSpot), At(roller));
  }
  for (const EnemyDifficulty d : {EnemyDifficulty::RED, EnemyDifficulty::BLACK}) {
    SCOPED_TRACE(static_cast<int>(d));
    // At y = 4 the black roller, 8 across, just stands on the floor, while the red one, 4 across,
    // starts 2 units above it.
    Roller* roller = MakeRoller(d, true, {}, {200.0f, 4.0f});
    PlacePlayer({200.0f, 30.0f});  // straight above: it hardly rolls
    Frames(2);
    // 3 units from the centre for the red roller and 6 for the black, so the spots sit outside the
    // shell's half width of 2 or 4.
    const float out = 0.75f * roller->Scale;
    const glm::vec2 at = At(roller);
    EXPECT_NEAR(glm::distance(At(roller->LeftWeakSpot), at + glm::vec2(-out, 0.0f)), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(At(roller->RightWeakSpot), at + glm::vec2(out, 0.0f)), 0.0f, 0.05f);
    if (d == EnemyDifficulty::BLACK) {
      EXPECT_NEAR(glm::distance(At(roller->TopWeakSpot), at + glm::vec2(0.0f, out)), 0.0f, 0.05f);
    }
    std::vector<GameObjHandle> outer{roller->LeftWeakSpot, roller->RightWeakSpot};
    if (d == EnemyDifficulty::BLACK) outer.push_back(roller->TopWeakSpot);
    for (std::size_t i = 0; i < outer.size(); ++i) {
      // Checked before each hit, so the last pass proves that a single living spot still keeps the
      // core shut.
      EXPECT_EQ(roller->CoreWeakSpot.Get(), nullptr) << i << " of the outer spots dead";
      Hit(outer[i], 1);
      Frames(1);
    }
    // One frame more than the loop gives after the last kill, for the roller to notice it and open
    // the core.
    Frames(1);
    EXPECT_NE(roller->CoreWeakSpot.Get(), nullptr);
    PlacePlayer({-100.0f, 2.0f});
  }
}

TEST_F(RollerTest, RollerCoreDeathTakesItsEyeAndSpikesAndBreaksIt) {
  Roller* roller = MakeRoller(EnemyDifficulty::GREEN);
  Frames(3);
  ASSERT_EQ(Count("roller_spike"), 5u);
  ASSERT_NE(roller->CoreWeakSpot.Get(), nullptr);
  // A handle rather than a pointer, because the object is deleted before the last check and the
  // handle then gives null.
  const GameObjHandle self = roller->GetOwner();
  // The green roller's core has 3 health, so this one hit kills it.
  Hit(roller->CoreWeakSpot, 3);
  Frames(2);
  EXPECT_EQ(Count("RollerEye"), 0u);
  // Their colliders hurt: they go with it instead of burning where it broke.
  EXPECT_EQ(Count("roller_spike"), 0u);
  EXPECT_EQ(self->GetComponent<Fracturing>()->GetFragments().size(), 16u);  // broken 4 x 4
  EXPECT_TRUE(roller->GetOwner()->GetComponent<EnemyHealth>()->IsDying());
  // The fragments fade (1.5 s, then 1 s) and the roller goes with them.
  Frames(4 * kSecond);
  EXPECT_EQ(self.Get(), nullptr);
}

TEST_F(RollerTest, RollerRollsAtFifteenASecondTowardThePlayerNeverFasterThanSixty) {
  Roller* roller = MakeRoller(EnemyDifficulty::GREEN);
  PlacePlayer({300.0f, 2.0f});
  Frames(2);
  const float before = Body(roller)->GetVelocity().x;
  // The free frames above may have started a charge, which would hold the body still instead of
  // pushing it.
  roller->Charging = false;
  // Velocity and spin agree in sign and the draw is 0, so this step is a plain push: 15 / 60 =
  // 0.25 added to the speed.
  StepWith(roller, {before, 0.0f}, before, 0);
  EXPECT_EQ(roller->RollDirection, 1);
  EXPECT_NEAR(Body(roller)->GetVelocity().x - before, 15.0f * kStep, 1e-4f);
  EXPECT_EQ(roller->Spin, Body(roller)->GetVelocity().x);
  // The limit cuts 70.25 to 60 and leaves the vertical speed of 3 alone.
  StepWith(roller, {70.0f, 3.0f}, 70.0f, 0);
  EXPECT_EQ(Body(roller)->GetVelocity(), glm::vec2(60.0f, 3.0f));
  // The limit works both ways: although the push is to the right, -89.75 comes out as -60.
  StepWith(roller, {-90.0f, 0.0f}, -90.0f, 0);
  EXPECT_EQ(Body(roller)->GetVelocity().x, -60.0f);
  // Played for a while at full push toward a far player: never past 60.
  Body(roller)->SetVelocity({55.0f, 0.0f});
  // Checked after each frame, since a peak between two samples would be missed by looking only at
  // the end.
  for (int i = 0; i < 10 * kSecond; ++i) {
    Frames(1);
    ASSERT_LE(std::abs(Body(roller)->GetVelocity().x), 60.0f) << "frame " << i;
  }
}

TEST_F(RollerTest, RollerChargesOnlyOnASignChangeHalfTheTimeThenLeapsAfterTwoSeconds) {
  Roller* roller = MakeRoller(EnemyDifficulty::GREEN);
  // To the right: its first push keeps the sign of its still spin (0 counts as positive).
  PlacePlayer({300.0f, 2.0f});
  Frames(3);
  ASSERT_FALSE(roller->Charging);
  // Same sign before and after: no charge, whatever the draw.
  StepWith(roller, {5.0f, 0.0f}, 5.0f, 1);
  EXPECT_FALSE(roller->Charging);
  // A sign change with a draw of 0: no charge.
  StepWith(roller, {-0.1f, 0.0f}, -0.1f, 0);
  EXPECT_FALSE(roller->Charging);
  EXPECT_EQ(roller->ChargeParticles.Get(), nullptr);
  // A sign change with a draw of 1: the charge, its sparks sized from the roller and drifting back.
  StepWith(roller, {-0.1f, 0.0f}, -0.1f, 1);
  ASSERT_TRUE(roller->Charging);
  ASSERT_NE(roller->ChargeParticles.Get(), nullptr);
  // Held through the charge and read after the leap, so the sparks object has to outlive the
  // charge; its emission is turned off instead.
  const ParticleSystemData* sparks = roller->ChargeParticles->GetComponent<ParticleSystemData>();
  // A scale of 4 gives sparks between 1.6 and 1.7 in size.
  EXPECT_EQ(sparks->GetMinSize(), glm::vec2(4.0f / 2.5f));
  EXPECT_EQ(sparks->GetMaxSize(), glm::vec2(4.0f / 2.5f + 0.1f));
  EXPECT_NEAR(sparks->GetVelocity().x, -0.8f - kStep, 1e-5f);  // away from the way it rolls, drifting on
  // The charge counts its spin from zero and takes its first 0.25 in the same update that begins
  // it; the -0.1 from before is dropped.
  EXPECT_NEAR(roller->Spin, 15.0f * kStep, 1e-5f);
  // Starts at 1 because the StepWith that began the charge was already one update of it.
  int frames = 1;
  bool loopAll = true, sparksAll = true;
  while (roller->Charging && frames < 4 * kSecond) {
    Frames(1);
    ++frames;
    // The frame that ends the charge also launches the roller, so the velocity, cue and emission
    // checks below would fail on it.
    if (!roller->Charging) break;
    EXPECT_NEAR(Body(roller)->GetVelocity().x, 0.0f, 1e-5f);
    loopAll = loopAll && CurrentCue(roller) == Cue("LazerLoop");
    sparksAll = sparksAll && sparks->GetEmissionRate() == 80u;
  }
  EXPECT_TRUE(loopAll) << "\"LazerLoop\" plays through the charge";
  EXPECT_TRUE(sparksAll);
  // 30 / 0.25 is 120 updates; the one frame of slack covers rounding in the repeated sum.
  EXPECT_NEAR(frames, 2 * kSecond, 1);  // |Spin| 0 to 30 at 15 a second
  // The sideways speed of the leap is the spin built up during the charge, here 30.
  EXPECT_NEAR(Body(roller)->GetVelocity().x, 30.0f, 1e-3f);
  EXPECT_NEAR(Body(roller)->GetVelocity().y, 40.0f, 1e-3f);
  EXPECT_EQ(CurrentCue(roller), Cue("RollerLaunch"));
  EXPECT_EQ(sparks->GetEmissionRate(), 0u);
  // In the air its gravity is seven times; back on the ground, one.
  Frames(5);
  EXPECT_EQ(Body(roller)->gravityMultiplier, 7.0f);
  // The landing frame is not fixed, so it is polled for; the 3 s bound lets a roller that never
  // lands fail the check below instead of hanging.
  for (int i = 0; i < 3 * kSecond && Body(roller)->gravityMultiplier != 1.0f; ++i) Frames(1);
  EXPECT_EQ(Body(roller)->gravityMultiplier, 1.0f);
}

TEST_F(RollerTest, RollerThrowsSpearsOnlyAboveTenAtItsDelay) {
  Roller* roller = MakeRoller(EnemyDifficulty::RED);
  PlacePlayer({300.0f, 2.0f});
  for (int i = 0; i < kSecond; ++i) {  // held still while its shoot timer passes 0.7 s
    Body(roller)->SetVelocity({0.0f, 0.0f});
    Frames(1);
  }
  // The delay has long passed, so it is the low speed alone that has held the spear back.
  ASSERT_EQ(Count("EnemySpear"), 0u);
  roller->Charging = false;
  // The push makes this 9.25, still under 10; the next step reaches 12.25 and throws at once, as
  // the timer is already due.
  StepWith(roller, {9.0f, 0.0f}, 9.0f, 0);
  EXPECT_EQ(Count("EnemySpear"), 0u);
  StepWith(roller, {12.0f, 0.0f}, 12.0f, 0);
  ASSERT_EQ(Count("EnemySpear"), 1u);
  const Object* spear = space->GetObjectByName("EnemySpear").Get();
  const Bullet* b = spear->GetComponent<Bullet>();
  EXPECT_EQ(b->direction, glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(b->speed, 23.0f);
  EXPECT_EQ(b->DamageTags, (std::vector<std::string>{"Player"}));
  EXPECT_EQ(spear->GetComponent<AudioEmitter>()->_currentCue, Cue("SonicBoom"));
  StepWith(roller, {12.0f, 0.0f}, 12.0f, 0);
  EXPECT_EQ(Count("EnemySpear"), 1u);  // the delay
  // Rolling fast for 3 s: a spear each 0.7 s (the timer is read at the frames).
  std::size_t before = Count("EnemySpear");
  for (int i = 0; i < 3 * kSecond; ++i) {
    Body(roller)->SetVelocity({20.0f, 0.0f});
    // Kept at the same sign as the velocity, so no charge can begin and stop the roll.
    roller->Spin = 20.0f;
    Frames(1);
  }
  // 3 s hold four full delays of 0.7 s (2.8 s); a fifth would need 3.5 s.
  EXPECT_EQ(Count("EnemySpear") - before, 4u);
  // The green one never throws.
  Roller* green = MakeRoller(EnemyDifficulty::GREEN, true, {}, {-200.0f, 2.0f});
  Frames(kSecond);
  before = Count("EnemySpear");
  for (int i = 0; i < 2 * kSecond; ++i) {
    Body(green)->SetVelocity({30.0f, 0.0f});
    green->Spin = 30.0f;
    Frames(1);
  }
  // The red roller is still in the scene. In 2 s it has room for at most three throws, at 0, 0.7
  // and 1.4 s if its timer is due at the start.
  EXPECT_LE(Count("EnemySpear") - before, 3u);  // only the red one's
  EXPECT_FALSE(green->Shoots);
}

TEST_F(RollerTest, RollerSpikesCircleAtThreeAndItsEyeWatchesThePlayer) {
  Roller* roller = MakeRoller(EnemyDifficulty::BLACK, true, {}, {0.0f, 4.0f});
  PlacePlayer({20.0f, 14.0f});
  Frames(10);
  const glm::vec2 at = At(roller);
  const float rotation = roller->GetOwner()->GetComponent<Transform>()->GetWorldRotation();
  ASSERT_EQ(roller->Spikes.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Five spikes stand a fifth of a turn apart, about 1.257 radians, and the body's rotation is
    // added so they turn with it. For this roller, 8 across, a radius of 3 lies within the shell's
    // half width of 4.
    const glm::vec2 expected = at + 3.0f * tnt::RotateVector({1.0f, 0.0f}, rotation + 6.2831855 * i / 5.0);
    EXPECT_NEAR(glm::distance(roller->Spikes[i]->GetWorldTranslation(), expected), 0.0f, 1e-3f) << i;
  }
  const Transform* eye = roller->Eye->GetComponent<Transform>();
  EXPECT_EQ(eye->GetWorldTranslation(), at);
  // The direction runs from the roller to the player, near (20, 10) here, and is taken from where
  // the roller is now, since it has rolled a little.
  EXPECT_NEAR(eye->GetWorldRotation(), tnt::AngleFromVec(tnt::normalize(glm::vec2(20.0f, 14.0f) - at)), 1e-4f);
}

TEST_F(RollerTest, RollerMissingPartsAreNamedOnceAndItGoesOnWithoutThem) {
  // Capture begins before the roller is made, so a message from its creation or set-up is caught
  // too.
  testing::internal::CaptureStderr();
  Roller* bare = MakeRoller(EnemyDifficulty::GREEN, true, {false, false, false, false});
  PlacePlayer({20.0f, 2.0f});
  Frames(3 * kSecond);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Roller on \"Roller\" lacks a RigidBody (it does not roll), a Fracturing (it cannot break), "
                      "a Sprite, an AudioEmitter (it is silent)"),
            std::string::npos)
      << said;
  // First and last match are the same place, so the complaint was printed once in 180 frames and
  // not on each update.
  EXPECT_EQ(said.find("lacks"), said.rfind("lacks"));
  EXPECT_TRUE(bare->IsSetUp);
  EXPECT_EQ(Count("roller_spike"), 5u);
  // Without a body sprite to stand above, the eye falls to layer 1.
  EXPECT_EQ(bare->Eye->GetComponent<Sprite>()->GetZlayer(), 1);
}

TEST_F(RollerTest, RollerWithoutItsSparksArchetypeSaysSoOnceAndChargesWithout) {
  session->GetConfig()["ASSET_DIR"] = (std::filesystem::temp_directory_path() / "quill-roller-no-assets").string();
  // Begun before the reload, whose own output may land in it too; the checks therefore search for
  // one line instead of comparing the whole text.
  testing::internal::CaptureStderr();
  session->GetResourceManager().setup();
  Roller* roller = MakeRoller(EnemyDifficulty::GREEN);
  PlacePlayer({-300.0f, 2.0f});
  Frames(2);
  // Two charges are started, as one could not show that the message is not repeated. Each step
  // goes from 0.1 to -0.15, a sign change toward the player on the left, with a draw of 1.
  for (int i = 0; i < 2; ++i) {
    roller->Charging = false;
    StepWith(roller, {0.1f, 0.0f}, 0.1f, 1);
    EXPECT_TRUE(roller->Charging);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string line = "Roller on \"Roller\" has no archetype \"RollerChargeParticles.json\"";
  EXPECT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line), said.rfind(line));
  EXPECT_EQ(roller->ChargeParticles.Get(), nullptr);
  // A charge takes 2 s to reach its leap, so 3 s leave room for it.
  Frames(3 * kSecond);
  EXPECT_FALSE(roller->Charging);  // it leapt all the same
}

}  // namespace
}  // namespace QX::Testing
