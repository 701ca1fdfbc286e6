// The placeholder that becomes a breakable, self-rebuilding prop.
#include <cmath>

#include "BreakingTestSupport.h"
#include "audio/AudioEmitter.h"
#include "gameplay/level/breaking/BreakableObject.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// Placeholders are built with distinctive values, played for a frame or two, and the prop that
// replaces them is found by the name "Breakable" and compared. The last test instead puts the
// component on an already breakable box, to look at the break alone.
class BreakableObjectTest : public BreakFixture {
 protected:
  // A placeholder at (3, 4), 2 x 3, turned by 0.5, with a tinted sprite on layer 7.
  BreakableObject* Placeholder(bool withSprite = true) {
    // Position, scale, turn, tint and layer all differ from one another and from plain defaults,
    // so a value that is dropped or mixed up on the way to the prop shows in the comparison.
    Object* o = MakeObject("Crate", {3.0f, 4.0f}, {2.0f, 3.0f});
    o->GetComponent<Transform>()->SetRotation(0.5f);
    if (withSprite) {
      Sprite* look = o->CreateComponent<Sprite>();
      look->SetTextureAbsolutePath(Texture8x8().c_str());
      look->SetTint({0.2f, 0.4f, 0.6f, 0.8f});
      look->SetZlayer(7);
      look->scale_offset = {1.5f, 0.5f};
    }
    auto* b = o->CreateComponent<BreakableObject>();
    o->InitializeObject();
    return b;
  }
};

TEST_F(BreakableObjectTest, PutsABreakablePropInItsPlaceAndGoes) {
  struct Row {
    bool barrier;
    glm::vec2 slices;
    std::size_t fragments;
  };
  // The slice counts are cut down to whole numbers: 2.7 by 3.2 gives 2 × 3 = 6 fragments, where
  // rounding to nearest would give 9. The barrier flag decides whether the prop's collider is
  // solid or a ghost.
  for (const Row row : {Row{false, {5.0f, 5.0f}, 25u}, Row{true, {2.7f, 3.2f}, 6u}}) {
    BreakableObject* b = Placeholder();
    b->Barrier = row.barrier;
    b->Slices = row.slices;
    // A handle, not the component pointer, is kept across the frames: the owner is deleted there,
    // and the handle then yields null while the pointer would dangle.
    const GameObjHandle owner = b->GetOwner();
    Frames(2);  // made in the first, the owner gone at the start of the second
    EXPECT_TRUE(owner.Get() == nullptr);
    const GameObjHandle prop = space->GetObjectByName("Breakable");
    ASSERT_TRUE(prop.Get() != nullptr);
    const Transform* t = prop->GetComponent<Transform>();
    EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(t->GetWorldScale(), glm::vec2(2.0f, 3.0f));
    EXPECT_FLOAT_EQ(t->GetWorldRotation(), 0.5f);
    const Sprite* s = prop->GetComponent<Sprite>();
    EXPECT_EQ(s->getTexName(), Texture8x8());
    EXPECT_EQ(s->GetColor(), glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(s->GetZlayer(), 7);
    EXPECT_EQ(s->scale_offset, glm::vec2(1.5f, 0.5f));
    EXPECT_EQ(prop->GetComponent<Collider>()->getGhost(), !row.barrier) << row.barrier;
    auto* f = prop->GetComponent<Fracturing>();
    EXPECT_EQ(f->_SoundName, "BreakableObject");
    Break(f);
    EXPECT_EQ(f->GetFragments().size(), row.fragments) << row.barrier;
    // The prop has to be gone before the next row, or the search by name could find this one
    // instead of the new one.
    prop->Delete();
    Frames(1);
  }
}

// Pins the settings the prop is made with, as gameplay depends on them. The cue name matches the
// fracture's sound name checked above, and the 2 s wait before the rebuild equals the recorded
// time, so a change to one of a pair should be weighed against the other.
TEST_F(BreakableObjectTest, ThePropsRecipe) {
  Placeholder();
  Frames(1);
  Object* prop = space->GetObjectByName("Breakable").Get();
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->GetComponent<RigidBody>(), nullptr);
  const auto* f = prop->GetComponent<Fracturing>();
  EXPECT_EQ(f->_GravityMull, 7.0f);
  EXPECT_TRUE(f->_HasColliders);
  EXPECT_FALSE(f->_CollidesWithSelves);
  EXPECT_TRUE(f->_MoveOwnerOnDestruct);
  EXPECT_EQ(f->_VelAngleRange, glm::vec2(0.0f, 360.0f));
  EXPECT_EQ(f->_VelMagRange, glm::vec2(20.0f, 30.0f));
  const auto* onCollide = prop->GetComponent<FractureOnCollide>();
  EXPECT_TRUE(onCollide->FractureOnWeaponAndDash);
  EXPECT_TRUE(onCollide->ReconstructAfterTime);
  EXPECT_EQ(onCollide->TheTime, 2.0f);
  const auto* c = prop->GetComponent<Construction>();
  EXPECT_EQ(c->m_ConstructMultiplier, 0.4f);
  EXPECT_EQ(c->m_RecordTime, 2.0f);
  const auto* emitter = prop->GetComponent<AudioEmitter>();
  EXPECT_EQ(emitter->CueName, "BreakableObject");
  EXPECT_FALSE(emitter->_positional);
  EXPECT_FALSE(emitter->playOnStart);
  EXPECT_FALSE(emitter->isFilenameAndNotCue);
}

TEST_F(BreakableObjectTest, WithoutASpriteThePropIsBlank) {
  Placeholder(false);
  // Capturing starts after the placeholder is initialised, so the complaint must come from the
  // frame that makes the prop. A prop is still made, with a plain white tint.
  testing::internal::CaptureStderr();
  Frames(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Crate\" has no Sprite"), std::string::npos) << said;
  const Object* prop = space->GetObjectByName("Breakable").Get();
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->GetComponent<Sprite>()->GetColor(), glm::vec4(1.0f));
}

// A stand-in collider named by the placeholder's record goes with the break.
TEST_F(BreakableObjectTest, TheDummyColliderGoesWithTheBreak) {
  Fracturing* f = Box();
  Object* dummy = MakeObject("Dummy", {0.0f, 0.0f});
  dummy->InitializeObject();
  const GameObjHandle dummyHandle = dummy->GetHandle();
  // The handle is set before the object is initialised, as it would be for a component loaded from
  // a record.
  f->GetOwner()->CreateComponent<BreakableObject>()->dummyCollider = dummyHandle;
  f->GetOwner()->InitializeObject();
  // Must be set before any frame runs; otherwise the component would replace the box with a prop
  // and the fracture under test would go with it.
  f->GetOwner()->GetComponent<BreakableObject>()->setUpDone = true;  // stays a plain box
  Break(f);
  // One frame lets the deletion take effect before the handle is checked.
  Frames(1);
  EXPECT_TRUE(dummyHandle.Get() == nullptr);
}

}  // namespace
}  // namespace QX::Testing
