// Recording a break's fragments and playing them back into the object.
#include <vector>

#include "BreakingTestSupport.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/breaking/FractureDebrie.h"
#include "gameplay/level/breaking/LockDebrie.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

class ConstructionTest : public BreakFixture {
 protected:
  // A flung 2 x 2 box with a body and a Construction, initialised, one frame
  // played (its body has fallen a little).
  Construction* Rebuildable(glm::vec2 at = {10.0f, 0.0f}, float recordTime = 0.45f, bool breaksAgain = false) {
    Fracturing* f = Box({1.0f, 1.0f, 1.0f, 1.0f}, true, at);
    f->_ResetFracturedFlagAfterTime = breaksAgain;
    f->_VelMagRange = {5.0f, 10.0f};
    f->_VelAngleRange = {0.0f, 360.0f};
    Object* o = f->GetOwner().Get();
    o->CreateComponent<RigidBody>();
    auto* c = o->CreateComponent<Construction>();
    c->SetRecordTime(recordTime);
    o->InitializeObject();
    Frames(1);
    return c;
  }

  // Frames until the rebuild ends; the fragments' places in its last frame.
  std::vector<glm::vec2> PlayToTheEnd(Construction* c) {
    std::vector<glm::vec2> last;
    const std::vector<GameObjHandle> pieces = c->GetFragments();
    for (int i = 0; i < 600 && c->IsConstructing(); ++i) {
      last.clear();
      for (const GameObjHandle& h : pieces) last.push_back(h.Get() ? At(h) : glm::vec2(-1e9f));
      Frames(1);
    }
    EXPECT_FALSE(c->IsConstructing());
    if (Object* object = c->GetOwner().Get()) {
      restoredAt = At(object->GetHandle());
      restoredVelocity = object->GetComponent<RigidBody>()->vpropGetVelocity();
    }
    Frames(1);  // deleted objects go at the start of a frame
    for (const GameObjHandle& h : pieces) EXPECT_TRUE(h.Get() == nullptr);
    return last;
  }

  glm::vec2 restoredAt{0.0f}, restoredVelocity{0.0f};  // the object's, in the rebuild's last frame

  static void ExpectCellCentres(const std::vector<glm::vec2>& at, glm::vec2 centre) {
    const glm::vec2 cells[] = {{-1.0f, -0.5f}, {1.0f, -0.5f}, {-1.0f, 0.5f}, {1.0f, 0.5f}};
    ASSERT_EQ(at.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(at[k].x, centre.x + cells[k].x, 1e-4f) << k;
      EXPECT_NEAR(at[k].y, centre.y + cells[k].y, 1e-4f) << k;
    }
  }
};

TEST_F(ConstructionTest, SamplesEveryFifthFrameUntilTheRecordTimeIsOver) {
  Construction* c = Rebuildable();
  Break(c);
  ASSERT_EQ(c->GetSampleTimes().size(), 1u);
  EXPECT_FLOAT_EQ(c->GetSampleTimes()[0], 0.45f);
  Frames(4);
  EXPECT_EQ(c->GetSampleTimes().size(), 1u);
  Frames(1);
  ASSERT_EQ(c->GetSampleTimes().size(), 2u);
  // 1/12 s apart; the sample 0.5 s after the break is the last.
  Frames(60);
  const std::vector<float>& times = c->GetSampleTimes();
  ASSERT_EQ(times.size(), 7u);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.45f - i / 12.0f, 1e-4f) << i;
  EXPECT_FALSE(c->IsRecording());
  for (std::size_t k = 0; k < c->GetFragments().size(); ++k) EXPECT_EQ(c->GetSamples(k).size(), 7u);
}

TEST_F(ConstructionTest, PlaysBackOntoTheBreakAndTheObjectBreaksAgain) {
  Construction* c = Rebuildable();
  Object* box = c->GetOwner().Get();
  const glm::vec2 broke = At(box->GetHandle());
  Break(c);
  const std::vector<GameObjHandle> pieces = c->GetFragments();
  Frames(90);
  EXPECT_GT(glm::length(At(pieces[0]) - glm::vec2(9.0f, -0.5f)), 0.5f);
  Rebuild(c);
  EXPECT_TRUE(c->IsConstructing());
  EXPECT_FALSE(pieces[0]->GetComponent<RigidBody>()->vpropGetActive());
  ExpectCellCentres(PlayToTheEnd(c), broke);
  EXPECT_EQ(restoredAt, broke);
  EXPECT_EQ(restoredVelocity, glm::vec2(0.0f, 0.0f));
  Break(c);
  EXPECT_EQ(box->GetComponent<Fracturing>()->GetFragments().size(), 4u);
  EXPECT_EQ(c->GetSampleTimes().size(), 1u);
}

TEST_F(ConstructionTest, ARebuildInTheLastSamplesFrameHasNoBridge) {
  struct Row {
    int framesAfterBreak;
    std::size_t extraRecords;
  };
  for (const Row row : {Row{5, 0u}, Row{7, 1u}}) {
    Construction* c = Rebuildable();
    const glm::vec2 broke = At(c->GetOwner());
    Break(c);
    Frames(row.framesAfterBreak);
    Rebuild(c);
    EXPECT_EQ(c->GetSamples(0).size(), c->GetSampleTimes().size() + row.extraRecords) << row.framesAfterBreak;
    ExpectCellCentres(PlayToTheEnd(c), broke);
    c->GetOwner()->Delete();
  }
}

// Elsewhere, the object is placed where the pieces meet even when its
// Fracturing never moved it away; a rebuild in the break's own frame has two
// samples of one time.
TEST_F(ConstructionTest, RebuildsAtTheOtherPlace) {
  struct Row {
    bool moveOwner;
    int framesAfterBreak;
  };
  for (const Row row : {Row{true, 30}, Row{false, 30}, Row{true, 0}}) {
    Construction* c = Rebuildable({0.0f, 0.0f});
    Object* box = c->GetOwner().Get();
    box->GetComponent<Fracturing>()->SetMoveOwnerOnDestruct(row.moveOwner);
    c->_ConstToDiffLocation = true;
    c->_DiffLocation = {20.0f, 0.0f};
    Break(c);
    Frames(row.framesAfterBreak);
    Rebuild(c);
    ExpectCellCentres(PlayToTheEnd(c), {20.0f, 0.0f});
    EXPECT_EQ(restoredAt, glm::vec2(20.0f, 0.0f)) << row.moveOwner << row.framesAfterBreak;
    box->Delete();
  }
}

TEST_F(ConstructionTest, GoneFragmentsAreSkipped) {
  Construction* c = Rebuildable();
  const glm::vec2 broke = At(c->GetOwner());
  Break(c);
  Frames(12);
  const std::vector<GameObjHandle> pieces = c->GetFragments();
  pieces[1]->Delete();
  Frames(12);
  Rebuild(c);
  const std::vector<glm::vec2> last = PlayToTheEnd(c);
  EXPECT_NEAR(last[0].x, broke.x - 1.0f, 1e-4f);
  EXPECT_NEAR(last[3].y, broke.y + 0.5f, 1e-4f);
}

// An object that breaks again after a wait, broken during its rebuild: the
// rebuild starts over whole from the new break.
TEST_F(ConstructionTest, ABreakDuringTheRebuildStartsItOver) {
  Construction* c = Rebuildable({10.0f, 0.0f}, 0.45f, true);
  Frames(1);  // its wait starts with its first update
  Break(c);
  const std::vector<GameObjHandle> first = c->GetFragments();
  ASSERT_EQ(first.size(), 4u);
  Frames(150);  // past the record time and the wait before it can break again
  Rebuild(c);
  Frames(3);
  ASSERT_TRUE(c->IsConstructing());
  Break(c);
  EXPECT_FALSE(c->IsConstructing());
  EXPECT_TRUE(c->IsRecording());
  ASSERT_EQ(c->GetFragments().size(), 4u);
  EXPECT_NE(c->GetFragments()[0], first[0]);
  EXPECT_EQ(c->GetSampleTimes().size(), 1u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(c->GetSamples(k).size(), 1u);
  Frames(1);
  for (const GameObjHandle& h : first) EXPECT_EQ(h.Get(), nullptr) << "the frozen pieces of the rebuild go";
  Frames(90);
  Rebuild(c);
  EXPECT_TRUE(c->IsConstructing());
  PlayToTheEnd(c);
}

TEST_F(ConstructionTest, EdgeSettings) {
  // An interval below one frame samples every frame, with a message.
  Construction* every = Rebuildable();
  every->SetRecordInterval(0);
  testing::internal::CaptureStderr();
  Break(every);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("m_RecordInterval 0"), std::string::npos) << said;
  Frames(3);
  EXPECT_EQ(every->GetSampleTimes().size(), 4u);
  // Playback at speed 0 never ends; a request with nothing to rebuild or
  // during a rebuild changes nothing.
  Construction* still = Rebuildable({30.0f, 0.0f});
  still->SetConstuctTimeMultiplier(0.0f);
  Rebuild(still);
  EXPECT_FALSE(still->IsConstructing());
  Break(still);
  Frames(10);
  Rebuild(still);
  const std::size_t records = still->GetSamples(0).size();
  Frames(300);
  Rebuild(still);
  EXPECT_TRUE(still->IsConstructing());
  EXPECT_EQ(still->GetSamples(0).size(), records);
}

using LockDebrieTest = ConstructionTest;

TEST_F(LockDebrieTest, FreezesTheRubbleInTheFirstFramePastItsTimeAndEndsTheRecording) {
  Construction* c = Rebuildable({10.0f, 0.0f}, 60.0f);
  auto* lock = c->GetOwner()->CreateComponent<LockDebrie>();
  lock->SetLockTime(5.0f);
  lock->Initialize();
  Break(c);
  const GameObjHandle piece = c->GetFragments()[0];
  // The frames whose summed steps first pass 5 s.
  int frames = 0;
  for (float sum = 0.0f; sum <= 5.0f; sum += kStep) ++frames;
  Frames(frames - 1);
  EXPECT_TRUE(piece->GetComponent<RigidBody>()->vpropGetActive());
  EXPECT_TRUE(c->IsRecording());
  Frames(1);
  EXPECT_FALSE(piece->GetComponent<RigidBody>()->vpropGetActive());
  EXPECT_FALSE(c->IsRecording());
  const glm::vec2 lies = At(piece);
  Frames(30);
  EXPECT_EQ(At(piece), lies);
}

TEST_F(LockDebrieTest, ARebuildRequestCancelsTheLock) {
  Construction* c = Rebuildable();
  auto* lock = c->GetOwner()->CreateComponent<LockDebrie>();
  lock->SetLockTime(0.5f);
  lock->Initialize();
  Break(c);
  Frames(10);
  Rebuild(c);
  EXPECT_FALSE(lock->active);
  EXPECT_TRUE(lock->fragments.empty());
}

using FractureDebrieTest = BreakFixture;

TEST_F(FractureDebrieTest, FadesOutAndGoesFourSecondsAfterItWasMade) {
  Object* opaque = MakeObject("Debris", {0.0f, 0.0f});
  opaque->CreateComponent<Sprite>();
  opaque->CreateComponent<FractureDebrie>();
  opaque->InitializeObject();
  Object* bare = MakeObject("Bare", {0.0f, 0.0f});
  bare->CreateComponent<FractureDebrie>()->SetDebrieTime(0.5f);
  bare->InitializeObject();
  const GameObjHandle debris = opaque->GetHandle(), plain = bare->GetHandle();
  testing::internal::CaptureStderr();
  Frames(180);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Bare\" has no Sprite"), std::string::npos) << said;
  EXPECT_TRUE(plain.Get() == nullptr);
  EXPECT_NEAR(debris->GetComponent<Sprite>()->GetColor().a, 1.0f, 0.02f);
  Frames(30);
  EXPECT_NEAR(debris->GetComponent<Sprite>()->GetColor().a, 0.5f, 0.02f);
  Frames(28);
  EXPECT_TRUE(debris.Get() != nullptr);
  Frames(4);
  EXPECT_TRUE(debris.Get() == nullptr);
}

}  // namespace
}  // namespace QX::Testing
