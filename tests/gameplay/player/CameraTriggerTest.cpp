/*
 * Checks what a CameraTrigger sends when something touches it, without relying on physics for the
 * contact. Touch places the other object, makes sure that the trigger has had its first Update and
 * dispatches a CollisionEvent on the trigger's object; the camera events that result are collected
 * in `sent` by the listener on the session. The last test adds a CameraController and checks how
 * it takes such events.
 */
#include "CameraTestSupport.h"

#include <vector>

#include "EventRecorder.h"

namespace QX::Testing {
namespace {

class CameraTriggerTest : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    Listen(*session, &sent);
    player = MakeObject("Player", {0.0f, 0.0f});
  }
  // A trigger object at `at` of scale `scale`, set up by one frame.
  CameraTrigger* MakeTrigger(glm::vec2 at, glm::vec2 scale) {
    // The trigger's first Update is left to Touch, so a test can still set the axis, zooms and
    // other fields before it.
    Object* o = MakeObject("Trigger", at, scale);
    auto* trigger = o->CreateComponent<CameraTrigger>();
    o->InitializeObject();
    return trigger;
  }
  void Touch(CameraTrigger* trigger, Object* other, glm::vec2 otherAt) {
    TransformOf(other)->SetWorldTranslation(otherAt);
    // The contact needs a trigger whose setup is done; later touches skip this.
    if (!trigger->initialized) trigger->Update(kStep);
    CollisionEvent contact;
    contact.other_object = other->GetHandle();
    trigger->GetOwner()->Dispatch(&contact);
  }
  std::vector<CameraTriggerEvent> sent;
  Object* player = nullptr;
};

TEST_F(CameraTriggerTest, TheSideOfTheTouchPicksTheBlendAndItsSettings) {
  CameraTrigger* trigger = MakeTrigger({10.0f, 0.0f}, {4.0f, 1.0f});
  trigger->PositiveZoom = 3.0f;
  trigger->NegativeZoom = 1.5f;
  trigger->PositiveTilt = 90.0f;
  // Centre 10 and width 4 give edges at 8 and 12. From 7 the blend runs 8 to 12 with the positive
  // settings, from 13 it runs 12 to 8 with the negative ones; the tilt of 90 degrees arrives as
  // 1.5707964 radians.
  Touch(trigger, player, {7.0f, 0.0f});
  Touch(trigger, player, {13.0f, 0.0f});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_FLOAT_EQ(sent[0].triggerBegin, 8.0f);
  EXPECT_FLOAT_EQ(sent[0].triggerEnd, 12.0f);
  EXPECT_FLOAT_EQ(sent[0].newZoom, 3.0f);
  EXPECT_FLOAT_EQ(sent[0].newTilt, 1.5707964f);
  EXPECT_EQ(sent[0].axis, tnt::X_AXIS);
  EXPECT_EQ(sent[0].self, trigger);
  EXPECT_EQ(sent[0].TypeID, -1);
  EXPECT_FLOAT_EQ(sent[1].triggerBegin, 12.0f);
  EXPECT_FLOAT_EQ(sent[1].triggerEnd, 8.0f);
  EXPECT_FLOAT_EQ(sent[1].newZoom, 1.5f);
}

TEST_F(CameraTriggerTest, AlongYThePullIsAlwaysOnBothAxes) {
  CameraTrigger* trigger = MakeTrigger({0.0f, 10.0f}, {1.0f, 4.0f});
  trigger->MainAxis = 1;
  // This setting is overridden when the main axis is y: the event still carries both axes.
  trigger->TargetAxis = 0;
  Touch(trigger, player, {0.0f, 7.0f});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].axis, tnt::Y_AXIS);
  EXPECT_EQ(sent[0].targetAxis, tnt::BOTH_AXES);
  EXPECT_FLOAT_EQ(sent[0].triggerBegin, 8.0f);
  EXPECT_FLOAT_EQ(sent[0].triggerEnd, 12.0f);
}

TEST_F(CameraTriggerTest, OnlyThePlayerFiresIt) {
  CameraTrigger* trigger = MakeTrigger({0.0f, 0.0f}, {1.0f, 1.0f});
  // Made the same way as the player, so only its name tells the two apart.
  Object* crate = MakeObject("Crate", {0.0f, 0.0f});
  Touch(trigger, crate, {-1.0f, 0.0f});
  EXPECT_TRUE(sent.empty());
}

TEST_F(CameraTriggerTest, TimedAndResetForms) {
  CameraTrigger* timed = MakeTrigger({0.0f, 0.0f}, {1.0f, 1.0f});
  timed->ChangeBasedOnTime = true;
  timed->theTime = 2.5f;
  timed->PositiveWeight = 0.25f;
  Touch(timed, player, {-1.0f, 0.0f});
  CameraTrigger* reset = MakeTrigger({5.0f, 0.0f}, {1.0f, 1.0f});
  reset->ResetTrigger = true;
  reset->DestroyAfterUse = true;
  Touch(reset, player, {4.0f, 0.0f});
  // Gives a deletion time to go through, so that the reset trigger's survival means something.
  Frames(1);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].changeOverTime);
  EXPECT_FLOAT_EQ(sent[0].theTime, 2.5f);
  EXPECT_FLOAT_EQ(sent[0].newWeight, 0.25f);
  EXPECT_TRUE(sent[1].thisIsAResetTrigger);
  EXPECT_FALSE(sent[1].changeOverTime);
  EXPECT_TRUE(reset->GetOwner()) << "a reset trigger stays";
}

TEST_F(CameraTriggerTest, DestroyAfterUseDeletesItsObject) {
  CameraTrigger* trigger = MakeTrigger({0.0f, 0.0f}, {1.0f, 1.0f});
  trigger->DestroyAfterUse = true;
  // A handle, since it turns false when the object is gone, where a raw pointer would dangle.
  GameObjHandle object = trigger->GetOwner();
  Touch(trigger, player, {-1.0f, 0.0f});
  Frames(1);
  EXPECT_FALSE(object);
}

TEST_F(CameraTriggerTest, AnchorsAreFoundByNameOnceAndCanBeReplaced) {
  Object* left = MakeObject("LeftAnchor", {-3.0f, 0.0f});
  Object* right = MakeObject("RightAnchor", {3.0f, 0.0f});
  // Built by hand so that the anchor names are set before InitializeObject.
  Object* o = MakeObject("Trigger", {0.0f, 0.0f});
  auto* trigger = o->CreateComponent<CameraTrigger>();
  trigger->positiveAnchorName = "RightAnchor";
  trigger->negativeAnchorName = "Nowhere";
  trigger->PositiveTilt = 45.0f;
  o->InitializeObject();
  trigger->Update(kStep);
  EXPECT_EQ(trigger->positiveAnchor, TransformOf(right)->GetHandle());
  EXPECT_FALSE(trigger->negativeAnchor);
  // Replaces anchor, weight and zoom; the tilt isn't passed and has to keep its 45.
  trigger->UpdateAnchorInfo(tnt::POSITIVE, TransformOf(left)->GetHandle(), 0.5f, 2.0f);
  EXPECT_EQ(trigger->positiveAnchor, TransformOf(left)->GetHandle());
  EXPECT_FLOAT_EQ(trigger->PositiveWeight, 0.5f);
  EXPECT_FLOAT_EQ(trigger->PositiveZoom, 2.0f);
  EXPECT_FLOAT_EQ(trigger->PositiveTilt, 45.0f);
  // LEFT counts as the negative side here.
  trigger->UpdateAnchorInfo(tnt::LEFT, TransformOf(right)->GetHandle(), 0.1f, 1.5f);
  EXPECT_EQ(trigger->negativeAnchor, TransformOf(right)->GetHandle());
  EXPECT_FLOAT_EQ(trigger->NegativeZoom, 1.5f);
}

TEST_F(CameraTriggerTest, TheControllerIgnoresRepeatsOfItsActiveTrigger) {
  CameraController* controller = MakeCamera({0.0f, 0.0f});
  Frames(1);
  CameraTrigger* trigger = MakeTrigger({10.0f, 0.0f}, {4.0f, 1.0f});
  trigger->PositiveZoom = 3.0f;
  Touch(trigger, player, {7.0f, 0.0f});
  EXPECT_TRUE(controller->triggerActive);
  EXPECT_EQ(controller->activeTrigger.Get(), trigger);
  // A marker value: had the touch from 13 been taken, it would be overwritten with the edge at 12.
  controller->triggerBegin = -100.0f;
  Touch(trigger, player, {13.0f, 0.0f});
  EXPECT_FLOAT_EQ(controller->triggerBegin, -100.0f);
}

}  // namespace
}  // namespace QX::Testing
