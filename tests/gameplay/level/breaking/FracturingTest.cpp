// Breaking a sprite into a grid of flung, fading physics fragments.
#include <cmath>
#include <vector>

#include "EventRecorder.h"
#include "BreakingTestSupport.h"
#include "core/Random.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

using FracturingTest = BreakFixture;

// Breaks boxes in a running space and reads the fragments back: their places, texture cells,
// colours, velocities, fading and collisions. A test sets the Fracturing's fields, initialises the
// object, plays frames so that it starts, then sends the break or lets the object break on its
// own. The fragments exist as soon as the break returns, listed row by row from the lower left,
// and stand where they were made until the next frame. Frames played after that drive the fall,
// the fade and the wait before another break.
TEST_F(FracturingTest, TwoByTwoGridGivesFourQuarterFragments) {
  Fracturing* f = Box({0.3f, 0.6f, 0.9f, 0.8f});
  f->GetOwner()->InitializeObject();
  std::vector<PostDestructionEvent> done;
  Listen(*f->GetOwner().Get(), &done);
  Frames(1);
  Break(f);
  ASSERT_EQ(f->GetFragments().size(), 4u);
  // The box is 4 x 2 around (10, 0), so each of the four cells is 2 x 1 and their centres lie 1 to
  // the side and 0.5 above or below the middle.
  const glm::vec2 where[] = {{9.0f, -0.5f}, {11.0f, -0.5f}, {9.0f, 0.5f}, {11.0f, 0.5f}};
  for (std::size_t k = 0; k < 4; ++k) {
    const GameObjHandle& h = f->GetFragments()[k];
    EXPECT_NEAR(At(h).x, where[k].x, 1e-4f) << k;
    EXPECT_NEAR(At(h).y, where[k].y, 1e-4f) << k;
    EXPECT_EQ(h->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 1.0f));
    const Sprite* s = h->GetComponent<Sprite>();
    const float x0 = where[k].x < 10.0f ? 0.0f : 0.5f, y0 = where[k].y < 0.0f ? 0.0f : 0.5f;
    ASSERT_EQ(s->uvOverwrite.size(), 4u);
    // The corners run upper right, upper left, lower left, lower right, each cell covering half
    // the texture both ways. The piece at (9, -0.5) has its lower left corner at (0, 0).
    EXPECT_EQ(s->uvOverwrite[0], glm::vec2(x0 + 0.5f, y0 + 0.5f));
    EXPECT_EQ(s->uvOverwrite[1], glm::vec2(x0, y0 + 0.5f));
    EXPECT_EQ(s->uvOverwrite[2], glm::vec2(x0, y0));
    EXPECT_EQ(s->uvOverwrite[3], glm::vec2(x0 + 0.5f, y0));
    EXPECT_EQ(s->GetColor(), glm::vec4(0.3f, 0.6f, 0.9f, 0.8f));
    // Colliders were not asked for, so the fragments' colliders are ghosts.
    EXPECT_TRUE(h->GetComponent<Collider>()->getGhost());
  }
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].m_FragmentList.size(), 4u);
  // The event carries the place where the box stood, which can't be read from the box afterwards
  // because the break moves it away.
  EXPECT_EQ(done[0].m_OriginalTransform, glm::vec2(10.0f, 0.0f));
  // The box itself moved far away.
  EXPECT_GT(At(f->GetOwner()).y, 1.0e6f);
}

// The percentage is the share of fragments kept: 0.5 of 4 leaves 2. Values outside 0 to 1 act like
// the nearer end, so -1 leaves none and 2 leaves all 4.
TEST_F(FracturingTest, RemovedFragmentsTakeTheirCellsWithThem) {
  struct Row {
    float percent;
    std::size_t left;
  };
  for (const Row row : {Row{0.5f, 2u}, Row{0.0f, 0u}, Row{-1.0f, 0u}, Row{2.0f, 4u}}) {
    Fracturing* f = Box();
    f->_FracturePercent = row.percent;
    f->GetOwner()->InitializeObject();
    Frames(1);
    Break(f);
    ASSERT_EQ(f->GetFragments().size(), row.left) << row.percent;
    for (const GameObjHandle& h : f->GetFragments()) {
      const Sprite* s = h->GetComponent<Sprite>();
      // Entry 2 is the cell's lower left corner. Checking it against the fragment's own place
      // shows that a survivor keeps its piece of the picture; cells handed out by position in the
      // shortened list would fail here.
      EXPECT_EQ(s->uvOverwrite[2], glm::vec2(At(h).x < 10.0f ? 0.0f : 0.5f, At(h).y < 0.0f ? 0.0f : 0.5f));
    }
    f->GetOwner()->Delete();
  }
  // Deleted objects go at the start of a frame, so the boxes are gone before the look-up. The name
  // is matched with its spelling as it stands.
  Frames(1);
  EXPECT_EQ(space->GetObjectByName("DestuctableObject").Get() != nullptr, true);
}

// The second try comes 1 s after the break and must leave the first fragment in place. The third
// comes after 122 frames, 2.03 s, just past the wait, and gives new fragments.
TEST_F(FracturingTest, ASecondBreakWaitsTwoSecondsOrForever) {
  Fracturing* once = Box();
  once->GetOwner()->InitializeObject();
  Fracturing* again = Box();
  again->_ResetFracturedFlagAfterTime = true;
  again->GetOwner()->InitializeObject();
  Frames(2);
  Break(once);
  Break(again);
  const GameObjHandle first = again->GetFragments().front();
  Frames(60);
  Break(once);
  Break(again);
  EXPECT_TRUE(again->GetFragments().front() == first);
  Frames(62);
  Break(once);
  Break(again);
  EXPECT_FALSE(again->GetFragments().front() == first);
  // The new break replaces the list, so there are 4 entries and not 8.
  EXPECT_EQ(again->GetFragments().size(), 4u);
  EXPECT_EQ(once->GetFragments().size(), 4u);
}

TEST_F(FracturingTest, VelocitiesComeFromTheRanges) {
  // Only the angle range is set here; with the magnitude left at its default the pieces get no
  // speed in whatever direction.
  Fracturing* still = Box();
  still->_VelAngleRange = {0.0f, 360.0f};
  still->_GravityMull = 0.0f;
  still->GetOwner()->InitializeObject();
  Fracturing* up = Box();
  up->_VelMagRange = {5.0f, 5.0f};
  // The angle is in degrees: 5 at 90 degrees is (0, 5). The cosine of a rounded right angle is not
  // exactly 0, hence the tolerance.
  up->_VelAngleRange = {90.0f, 90.0f};
  up->_GravityMull = 0.0f;
  up->GetOwner()->InitializeObject();
  Frames(1);
  Break(still);
  Break(up);
  for (const GameObjHandle& h : still->GetFragments())
    EXPECT_EQ(h->GetComponent<RigidBody>()->vpropGetVelocity(), glm::vec2(0.0f, 0.0f));
  for (const GameObjHandle& h : up->GetFragments()) {
    EXPECT_NEAR(h->GetComponent<RigidBody>()->vpropGetVelocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(h->GetComponent<RigidBody>()->vpropGetVelocity().y, 5.0f, 1e-4f);
  }
}

// The scatter draws leave the shared Rand() sequence where it was, and two
// breaks in the same second of game time fling their pieces alike.
TEST_F(FracturingTest, ScatterDrawsAreTheirOwnAndFollowTheGameSecond) {
  auto flung = [&](Fracturing* f) {
    f->_VelMagRange = {1.0f, 9.0f};
    f->_VelAngleRange = {0.0f, 360.0f};
    f->_GravityMull = 0.0f;
    // Half the pieces are dropped, so the choice of survivors must also leave the shared sequence
    // alone.
    f->_FracturePercent = 0.5f;
    f->GetOwner()->InitializeObject();
    return f;
  };
  Fracturing* a = flung(Box());
  Fracturing* b = flung(Box());
  Frames(1);
  SeedRand(77);
  // A braced list is evaluated from left to right, so the three numbers are stored in the order
  // drawn. After the reseeding the same three must follow the two breaks; a single shared draw
  // inside a break would shift them.
  const int expected[] = {Rand(), Rand(), Rand()};
  SeedRand(77);
  Break(a);
  Break(b);
  for (const int e : expected) EXPECT_EQ(Rand(), e);
  ASSERT_EQ(a->GetFragments().size(), 2u);
  ASSERT_EQ(b->GetFragments().size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const glm::vec2 va = a->GetFragments()[k]->GetComponent<RigidBody>()->vpropGetVelocity();
    const glm::vec2 vb = b->GetFragments()[k]->GetComponent<RigidBody>()->vpropGetVelocity();
    EXPECT_EQ(va, vb) << k;
    // The magnitudes start at 1, so this rules out two breaks that agree only because nothing
    // moved.
    EXPECT_GT(glm::length(va), 0.9f);
  }
}

// The fade waits 0.5 s and then follows a cosine over 1 s. One second after the break it is
// half-way, at a quarter of pi, so the tint's alpha of 0.5 has become 0.5 * 0.707 = 0.354. The end
// is due at 1.5 s: everything is still there at 1.47 s and gone at 1.6 s.
TEST_F(FracturingTest, BreaksOnStartThenFadesAndGoesWithItsObject) {
  Fracturing* f = Box({1.0f, 1.0f, 1.0f, 0.5f});
  f->_FractureOnStart = true;
  f->_FadeDebrie = true;
  f->_FadeDelay = 0.5f;
  f->_FadeTime = 1.0f;
  f->_GravityMull = 0.0f;
  const GameObjHandle box = f->GetOwner();
  box->InitializeObject();
  Frames(2);  // started, then the break
  ASSERT_EQ(f->GetFragments().size(), 4u);
  // Copied, since the component and its list go with the box while the handles are still needed.
  const std::vector<GameObjHandle> pieces = f->GetFragments();
  Frames(60);
  EXPECT_NEAR(pieces[0]->GetComponent<Sprite>()->GetColor().a, 0.5f * std::cos(3.1415927f / 4.0f), 0.01f);
  Frames(28);  // 1.47 s after the break
  EXPECT_TRUE(box.Get() != nullptr);
  EXPECT_TRUE(pieces[0].Get() != nullptr);
  Frames(8);  // 1.6 s
  EXPECT_TRUE(box.Get() == nullptr);
  for (const GameObjHandle& h : pieces) EXPECT_TRUE(h.Get() == nullptr);
}

// A sprite without a texture gives no size to cut up. The refused break must leave no trace: no
// fragments, no fractured flag, and the box still in its place, not moved far away as after a real
// break.
TEST_F(FracturingTest, WithoutAPictureSizeNothingBreaks) {
  Fracturing* f = Box({1.0f, 1.0f, 1.0f, 1.0f}, false);
  f->GetOwner()->InitializeObject();
  Frames(1);
  testing::internal::CaptureStderr();
  Break(f);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Box"), std::string::npos) << said;
  EXPECT_NE(said.find("has no size"), std::string::npos) << said;
  EXPECT_TRUE(f->GetFragments().empty());
  EXPECT_FALSE(f->alreadyFractured);
  EXPECT_LT(At(f->GetOwner()).y, 1.0f);
}

TEST_F(FracturingTest, SlicesAreBoundedWithAMessage) {
  Fracturing* f = Box();
  // The second value is far beyond what an int can hold, so it has to be bounded before it is used
  // as a count. The bounded value is also written back to the field.
  f->_NumSlices = {100000.0f, 1e30f};
  f->GetOwner()->InitializeObject();
  Frames(1);
  testing::internal::CaptureStderr();
  Break(f);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Box\""), std::string::npos) << said;
  EXPECT_NE(said.find("_NumSlices"), std::string::npos) << said;
  EXPECT_EQ(f->_NumSlices, glm::vec2(Fracturing::kMaxSlices));
  EXPECT_EQ(f->GetFragments().size(), std::size_t(Fracturing::kMaxSlices * Fracturing::kMaxSlices));
}

TEST_F(FracturingTest, AnArchetypeWhoseFragmentsAreItselfBreaksOnce) {
  Fracturing* f = Box();
  f->_FractureOnStart = true;
  // Set before the archetype is stored, so that each shard made from it is again an object that
  // breaks on start into "Shard". Unchecked, 4 pieces would become 16, then 64.
  f->SetArchetypeSpawn("Shard");
  ASSERT_NE(space->StoreArchetype(f->GetOwner().Get(), "Shard"), nullptr);
  f->GetOwner()->InitializeObject();
  testing::internal::CaptureStderr();
  Frames(2);  // started, then the break into four shards
  ASSERT_EQ(f->GetFragments().size(), 4u);
  Frames(10);  // each shard starts and would break into four more
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("does not break into it again"), std::string::npos) << said;
  for (const GameObjHandle& shard : f->GetFragments()) {
    ASSERT_TRUE(shard.Get() != nullptr);
    EXPECT_TRUE(shard->GetComponent<Fracturing>()->GetFragments().empty());
  }
}

// Shards with colliders fall on a player standing under the box: they land on
// it only when they collide with the player, and pass through it otherwise.
TEST_F(FracturingTest, ShardsLandOnThePlayerOnlyWhenTheyCollideWithIt) {
  // The hero's box spans y from -3.5 to -2.5 and a shard is 1 high. A shard lying flat on top has
  // its centre near -2, above the -2.6 limit; one below -4 has passed the whole body.
  Object* hero = MakeObject("Hero", {10.0f, -3.0f}, {10.0f, 1.0f});
  hero->AddTag("Player");
  RigidBody* body = hero->CreateComponent<RigidBody>();
  hero->CreateComponent<Collider>();
  hero->InitializeObject();
  body->vpropSetBodyMode(1);
  // Held in place, so the falling shards can't push the hero down and spoil the heights compared
  // below.
  body->vpropSetPositionallyLocked(true);
  for (const bool collides : {true, false}) {
    Fracturing* f = Box();
    f->SetHasColliders(true);
    f->SetCollidesWithPlayer(collides);
    f->GetOwner()->InitializeObject();
    Frames(1);
    Break(f);
    ASSERT_EQ(f->GetFragments().size(), 4u);
    Frames(90);
    for (const GameObjHandle& shard : f->GetFragments()) {
      EXPECT_EQ(shard->HasTag("NOPLAYERCOLLIDE"), !collides);
      if (collides)
        EXPECT_GT(At(shard).y, -2.6f) << "a shard fell through the player";
      else
        EXPECT_LT(At(shard).y, -4.0f) << "a shard rests on the player it should ignore";
    }
    // The rubble and the box must be gone before the next round, or old shards lying on the hero
    // could catch the new ones. The frame after it carries out the deletions.
    for (const GameObjHandle& shard : f->GetFragments()) shard->Delete();
    f->GetOwner()->Delete();
    Frames(1);
  }
}

// The object is looked up by the name "Player", which is why the fixture makes one for each test.
// Without it, a break on start is held back for 30 frames rather than lost, and follows within two
// frames of the player's arrival.
TEST_F(FracturingTest, WaitsForThePlayer) {
  space->GetObjectByName("Player")->Delete();
  Frames(1);
  Fracturing* f = Box();
  f->_FractureOnStart = true;
  f->GetOwner()->InitializeObject();
  Frames(30);
  EXPECT_TRUE(f->GetFragments().empty());
  MakeObject("Player", {0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(f->GetFragments().size(), 4u);
}

}  // namespace
}  // namespace QX::Testing
