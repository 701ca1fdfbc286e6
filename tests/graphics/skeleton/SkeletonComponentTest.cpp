/*
 * Checks the skeleton component from the files it reads to the sub-objects it draws with. Creation
 * makes an object with a sprite for a slot that holds a mesh. Update then advances the animation,
 * applies the queued IK targets and rewrites the mesh positions relative to the owner, while
 * EditorUpdate rewrites them without moving time. The tests compare positions, bones and flags
 * with the runtime's own structures, which the component exposes. The last tests cover deletion,
 * which waits for the space's updates, and the bone view, which has to be read from the debug
 * batches before they are flushed.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "HiddenGLContext.h"
#include "SkeletonTestSupport.h"
#include "graphics/debugRenderer.h"

namespace QX {
namespace {

// Gives the tests a second source for vertex positions, computed by the runtime itself, so the
// component's meshes are not compared with their own output.
class SkeletonComponentTest : public Testing::SkeletonTest {
 protected:
  // The slot's world vertices as the runtime computes them.
  static std::vector<float> WorldVertices(Skeleton* skeleton, const char* slotName) {
    spSlot* slot = spSkeleton_findSlot(skeleton->GetInternalSkeleton(), slotName);
    // The slot must hold a mesh attachment. The runtime's mesh struct begins with the vertex
    // attachment struct, which is what makes this cast valid.
    auto* mesh = reinterpret_cast<spVertexAttachment*>(slot->attachment);
    std::vector<float> out(static_cast<std::size_t>(mesh->worldVerticesLength));
    // The length counts floats, not vertices: with a stride of 2, vertex j is at 2 * j and 2 * j +
    // 1, so a mesh of four vertices fills eight floats.
    spVertexAttachment_computeWorldVertices(mesh, slot, 0, mesh->worldVerticesLength, out.data(), 0, 2);
    return out;
  }
};

TEST_F(SkeletonComponentTest, OneSubobjectPerMeshSlotNoneForARegion) {
  Object* rig = MakeSkeletonObject("skeleton.atlas");
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  ASSERT_FALSE(skeleton->DidInitializationFail());
  EXPECT_EQ(Named("SPINE_SUBOBJ_leg"), 1);
  EXPECT_EQ(Named("SPINE_SUBOBJ_body"), 0);
  // A region slot has no sub-object, and asking for it gives an empty handle rather than a
  // failure.
  EXPECT_FALSE(skeleton->GetSubobject("body"));
  ASSERT_EQ(skeleton->GetSubobjectList().size(), 1u);
  Object* leg = skeleton->GetSubobject("leg").Get();
  ASSERT_NE(leg, nullptr);
  EXPECT_EQ(leg, skeleton->GetSubobjectList()[0].Get());
  // This flag keeps the sub-object out of a saved level; the skeleton makes it again from its
  // files.
  EXPECT_FALSE(leg->serializable);
  EXPECT_NE(leg->GetComponent<Transform>(), nullptr);
  Sprite* sprite = leg->GetComponent<Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->vprop_GetTransparencySorted());
  // The sprite's layer is the skeleton's own plus the record's zOffset, which is 1 for this slot.
  EXPECT_EQ(sprite->GetZlayer(), skeleton->GetSkeletonZLayer() + 1);

  const SkeletonSubobject& record = skeleton->subobjects.at("leg");
  ASSERT_NE(record.mesh, nullptr);
  EXPECT_EQ(sprite->GetMesh(), record.mesh);
  // Elements are vertices, not indices: four corners are shared by two triangles, which take six
  // indices.
  EXPECT_EQ(sprite->elementCount, 4);
  EXPECT_EQ(record.mesh->elements, 4);
  EXPECT_EQ(record.mesh->indices, (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(record.slotName, "leg");
  EXPECT_EQ(record.attachmentName, "leg");
  EXPECT_EQ(record.zOffset, 1);
  EXPECT_NE(record.texturePath.find("skeleton.png"), std::string::npos) << record.texturePath;
  // Texture coordinates are the atlas's with v turned over.
  spSlot* slot = spSkeleton_findSlot(skeleton->GetInternalSkeleton(), "leg");
  auto* mesh = reinterpret_cast<spMeshAttachment*>(slot->attachment);
  for (int j = 0; j < 4; ++j) {
    EXPECT_FLOAT_EQ(record.mesh->texCoords[static_cast<std::size_t>(j)].x, mesh->uvs[2 * j]);
    EXPECT_FLOAT_EQ(record.mesh->texCoords[static_cast<std::size_t>(j)].y, 1.0f - mesh->uvs[2 * j + 1]);
  }
}

// Moves the owner, updates, and takes the owner's place off the runtime's world vertices to get
// the expected mesh. The flip is then checked against the unflipped positions instead of the
// runtime's.
TEST_F(SkeletonComponentTest, VerticesAreWorldVerticesLessTheOwnerMirroredByFlip) {
  Object* rig = MakeSkeletonObject("skeleton.atlas");
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  const glm::vec2 at(3.0f, 4.0f);
  rig->GetComponent<Transform>()->SetWorldTranslation(at);
  skeleton->Update(0.1f);
  const std::vector<float> world = WorldVertices(skeleton, "leg");
  Sprite* sprite = skeleton->GetSubobject("leg")->GetComponent<Sprite>();
  // This is a reference into the live mesh, so after a later Update it shows the new values. The
  // unflipped positions therefore have to be copied before the flip.
  const std::vector<glm::vec3>& positions = sprite->GetMesh()->positions;
  ASSERT_EQ(positions.size(), 4u);
  std::vector<glm::vec3> unflipped = positions;
  for (std::size_t j = 0; j < 4; ++j) {
    // A world x of 13 with the owner at 3 is stored as 10; the sub-object's transform, placed at
    // the owner, adds the 3 back.
    EXPECT_NEAR(positions[j].x, world[2 * j] - at.x, 1e-4f);
    EXPECT_NEAR(positions[j].y, world[2 * j + 1] - at.y, 1e-4f);
    EXPECT_EQ(positions[j].z, 0.0f);
  }
  // The setup leg lies along +x from the owner.
  EXPECT_NEAR(positions[1].x, 10.0f, 1e-3f);
  Object* leg = skeleton->GetSubobject("leg").Get();
  EXPECT_EQ(leg->GetComponent<Transform>()->GetWorldTranslation(), at);

  skeleton->SetFlip(true);
  EXPECT_EQ(skeleton->GetFlip(), -1);
  // No time passes, so the pose is the same and the sign of x is the only difference to expect.
  skeleton->Update(0.0f);
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_NEAR(positions[j].x, -unflipped[j].x, 1e-4f);
    EXPECT_NEAR(positions[j].y, unflipped[j].y, 1e-4f);
  }
}

// One set of files that cannot be loaded. The label becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct BadFileCase {
  const char* label;
  const char* atlas;
  const char* named;  // what the message must name
  const char* says;
};

class SkeletonComponentBadFiles : public Testing::SkeletonTest,
                                  public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SkeletonComponentBadFiles, FailWithOneLineNamingTheFileAndMakeNothing) {
  const BadFileCase& c = GetParam();
  ::testing::internal::CaptureStderr();
  // Creation reads the files, so the capture has to be started before this call and ended right
  // after it.
  Object* rig = MakeSkeletonObject(c.atlas);
  const std::string said = ::testing::internal::GetCapturedStderr();
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  EXPECT_TRUE(skeleton->DidInitializationFail());
  // Counting line ends shows that the failure is reported once, with no second message from a
  // later step.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(c.named), std::string::npos) << said;
  EXPECT_NE(said.find(c.says), std::string::npos) << said;
  EXPECT_TRUE(skeleton->GetSubobjectList().empty());
  // The rig itself is the one object left; a sub-object made before the failure would raise the
  // count.
  EXPECT_EQ(LiveObjects(), 1);
  EXPECT_EQ(skeleton->GetInternalSkeleton(), nullptr);
  EXPECT_EQ(skeleton->GetAnimationState(), nullptr);
  // Every operation is ignored.
  skeleton->SetIKTarget("leg_ik", 1.0f, 1.0f, false, false);
  skeleton->SetIKMixTarget("leg_ik", 1.0f, 1.0f, false, false, 0.5f);
  skeleton->ScaleBoneX("hip", 2.0f);
  skeleton->SetDelayedUpdateOnBone(false, "hip");
  skeleton->ResetPose();
  skeleton->DrawDebugBones();
  // A skeleton that loaded queues even a request for an unknown constraint, so an empty queue here
  // means the call stopped at the failed state.
  EXPECT_TRUE(skeleton->ikTargets.empty());
  // Both kinds of update must also pass over the failed skeleton, without making objects or
  // touching the null runtime pointers.
  space->Update(0.1f);
  skeleton->EditorUpdate();
  EXPECT_EQ(LiveObjects(), 1);
}

// The two cases fail at different stages: the first has no atlas to open, while the second reads
// its atlas and stops at the skeleton file of the same name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonComponentBadFiles,
    ::testing::Values(BadFileCase{"MissingAtlas", "nowhere.atlas", "nowhere.atlas", "not found under the asset folder"},
                      BadFileCase{"TruncatedSkeletonFile", "broken.atlas", "broken.json",
                                  "Unable to read skeleton file: "}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.label); });

// Requests wait in a list until the next Update, which applies them in the order they were made
// and then empties the list. The second request for the same constraint therefore overwrites the
// first, and the target ends at (12, 3), not (5, 5).
TEST_F(SkeletonComponentTest, TwoIKTargetsInOneFrameTheLastWins) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  skeleton->Update(0.0f);
  skeleton->SetIKTarget("leg_ik", 5.0f, 5.0f, false, false);
  skeleton->SetIKTarget("leg_ik", 12.0f, 3.0f, true, true);
  skeleton->SetIKTarget("no_such_ik", 1.0f, 1.0f, false, false);
  ASSERT_EQ(skeleton->ikTargets.size(), 3u);
  // An unknown name is queued with a null constraint, so Update has to pass over such an entry.
  EXPECT_EQ(skeleton->ikTargets[2].constraint, nullptr);
  skeleton->Update(0.0f);
  EXPECT_TRUE(skeleton->ikTargets.empty());
  spBone* target = spSkeleton_findBone(skeleton->GetInternalSkeleton(), "foot_target");
  EXPECT_NEAR(target->worldX, 12.0f, 1e-4f);
  EXPECT_NEAR(target->worldY, 3.0f, 1e-4f);
}

TEST_F(SkeletonComponentTest, MixIsClampedAndMixZeroLeavesTheBoneButSetsTheFlags) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  skeleton->Update(0.0f);
  spSkeleton* sk = skeleton->GetInternalSkeleton();
  spBone* target = spSkeleton_findBone(sk, "foot_target");
  spBone* thigh = spSkeleton_findBone(sk, "thigh");
  spIkConstraint* ik = spSkeleton_findIkConstraint(sk, "leg_ik");

  skeleton->SetIKMixTarget("leg_ik", 12.0f, 3.0f, false, false, 1.5f);
  ASSERT_EQ(skeleton->ikMixTargets.size(), 1u);
  // The mix is limited when the request is queued, not when it is applied: 1.5 is already 1 in the
  // list, and the target then goes all the way to (12, 3).
  EXPECT_EQ(skeleton->ikMixTargets[0].mix, 1.0f);
  skeleton->Update(0.0f);
  EXPECT_NEAR(target->worldX, 12.0f, 1e-4f);
  EXPECT_NEAR(target->worldY, 3.0f, 1e-4f);

  skeleton->Update(0.0f);  // back where the pose puts it
  // The flags are turned off first, so the ones read as 1 at the end must have been set again by
  // the update that handled the request.
  skeleton->SetDelayedUpdateOnBone(false, "foot_target");
  skeleton->SetDelayedUpdateOnBone(false, "thigh");
  skeleton->SetDelayedUpdateOnIkConstraint(false, "leg_ik");
  EXPECT_EQ(target->update, 0);
  EXPECT_EQ(ik->update, 0);
  // With a mix of 0 the place asked for, (2, -7), has no weight at all, yet the request still has
  // to be processed for its effect on the update flags.
  skeleton->SetIKMixTarget("leg_ik", 2.0f, -7.0f, false, false, 0.0f);
  skeleton->Update(0.0f);
  // Where the pose put it: the setup place (20, 0).
  EXPECT_NEAR(target->worldX, 20.0f, 1e-4f);
  EXPECT_NEAR(target->worldY, 0.0f, 1e-4f);
  EXPECT_EQ(target->update, 1);
  EXPECT_EQ(thigh->update, 1);
  EXPECT_EQ(ik->update, 1);
}

// SetIKTargetNow acts at once, without the queue or an Update. When the target lies further away
// than the chain is long, the first bone's x scale becomes the distance divided by the chain's
// length.
TEST_F(SkeletonComponentTest, IKTargetBeyondReachStretchesTheFirstBone) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  skeleton->Update(0.0f);
  spSkeleton* sk = skeleton->GetInternalSkeleton();
  spBone* thigh = spSkeleton_findBone(sk, "thigh");
  Skeleton::SetIKTargetNow(spSkeleton_findIkConstraint(sk, "leg_ik"), 30.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(thigh->scaleX, 1.5f);  // 30 over the chain's 10 + 10

  // A one-bone chain measures with its only bone; a chain of length 0 keeps its scale.
  spBone* root = sk->root;
  spBone* target = spSkeleton_findBone(sk, "foot_target");
  struct Case {
    spBone* bone;
    float x;
    float scale;
  };
  // The thigh is 10 long, so a distance of 25 gives 2.5. The root has length 0, where the same
  // division has no finite result, so its setup scale is expected.
  for (const Case& c : {Case{thigh, 25.0f, 2.5f}, Case{root, 25.0f, root->data->scaleX}}) {
    spBone* bones[1] = {c.bone};
    // A constraint put together on the stack: it borrows the real one's data and target, and its
    // bone list is the local array, which lives as long as the call needs it.
    spIkConstraint single{};
    single.data = sk->ikConstraints[0]->data;
    single.bonesCount = 1;
    single.bones = bones;
    single.target = target;
    single.mix = 1.0f;
    // The thigh still has the 1.5 from the call above, so the scale goes back to setup before it
    // is measured.
    c.bone->scaleX = c.bone->data->scaleX;
    Skeleton::SetIKTargetNow(&single, c.x, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(c.bone->scaleX, c.scale) << c.bone->data->name;
    // A division by the zero length would show here as an infinite or undefined target position,
    // even if the scale had been kept.
    EXPECT_TRUE(std::isfinite(target->x));
  }
  // Nothing is checked afterwards: the call passes by returning, since a null constraint must be
  // ignored.
  Skeleton::SetIKTargetNow(nullptr, 1.0f, 1.0f, 1.0f);
}

// The factor multiplies the bone's current scale straight away, so 2 * 3 gives 6 before any
// Update. The next Update poses the bone again and the factor is lost, so a lasting change has to
// be asked for every frame.
TEST_F(SkeletonComponentTest, ScaleBoneLastsUntilTheNextUpdate) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  spBone* hip = spSkeleton_findBone(skeleton->GetInternalSkeleton(), "hip");
  skeleton->ScaleBoneX("hip", 3.0f);
  skeleton->ScaleBoneY("hip", 0.5f);
  skeleton->ScaleBoneX("no_such_bone", 3.0f);
  EXPECT_FLOAT_EQ(hip->scaleX, 6.0f);  // setup scale 2
  EXPECT_FLOAT_EQ(hip->scaleY, 0.5f);
  skeleton->Update(0.0f);
  EXPECT_FLOAT_EQ(hip->scaleX, 2.0f);
  EXPECT_FLOAT_EQ(hip->scaleY, 1.0f);
}

TEST_F(SkeletonComponentTest, EditorUpdateRefreshesWithoutTimeAndHidesWhileNoMesh) {
  Object* rig = MakeSkeletonObject("skeleton.atlas");
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  spAnimationState_setAnimationByName(skeleton->GetAnimationState(), 0, "swing", 1);
  skeleton->Update(0.5f);
  const float trackTime = spAnimationState_getCurrent(skeleton->GetAnimationState(), 0)->trackTime;
  rig->GetComponent<Transform>()->SetWorldTranslation({1.0f, 0.0f});
  // Copied by value, because the refresh below writes new positions into the same mesh.
  const glm::vec3 before = skeleton->subobjects.at("leg").mesh->positions[0];
  skeleton->EditorUpdate();
  EXPECT_EQ(spAnimationState_getCurrent(skeleton->GetAnimationState(), 0)->trackTime, trackTime);
  // The pose has not moved but the owner has gone one unit to the right, so the positions relative
  // to it are one less in x.
  EXPECT_NEAR(skeleton->subobjects.at("leg").mesh->positions[0].x, before.x - 1.0f, 1e-4f);

  spSkeleton* sk = skeleton->GetInternalSkeleton();
  // Emptying the slot hides the sprite but keeps the sub-object and its mesh, still with four
  // elements. When the attachment returns, the same mesh is shown again.
  spSkeleton_setAttachment(sk, "leg", nullptr);
  skeleton->EditorUpdate();
  Sprite* sprite = skeleton->GetSubobject("leg")->GetComponent<Sprite>();
  EXPECT_TRUE(skeleton->subobjects.at("leg").hidden);
  EXPECT_FALSE(sprite->GetVisible());
  EXPECT_EQ(skeleton->subobjects.at("leg").mesh->elements, 4);
  spSkeleton_setAttachment(sk, "leg", "leg");
  skeleton->EditorUpdate();
  EXPECT_FALSE(skeleton->subobjects.at("leg").hidden);
  EXPECT_TRUE(sprite->GetVisible());
  EXPECT_EQ(sprite->GetMesh(), skeleton->subobjects.at("leg").mesh);
  EXPECT_TRUE(skeleton->GetSubobject("leg"));

  // The swing clears the leg at 2.5 s; the frame after, the mesh is back.
  skeleton->Update(2.2f);
  // The track is at 0.5 + 2.2 = 2.7 s here, past the key at 2.5 s; the EditorUpdate calls in
  // between added nothing.
  EXPECT_TRUE(skeleton->subobjects.at("leg").hidden);
  spAnimationState_setAnimationByName(skeleton->GetAnimationState(), 0, "idle", 1);
  skeleton->Update(0.1f);
  EXPECT_FALSE(skeleton->subobjects.at("leg").hidden);
}

TEST_F(SkeletonComponentTest, SavedLevelHoldsNoSubobjects) {
  MakeSkeletonObject("skeleton.atlas");
  // Shows that the sub-object exists when the level is written, so its absence from the document
  // is not for want of one.
  ASSERT_EQ(Named("SPINE_SUBOBJ_leg"), 1);
  Json::Value document;
  Space::WriteLevel(document, space);
  ASSERT_EQ(document["objects"].size(), 1u);
  EXPECT_EQ(document["objects"][0]["name"].asString(), "Rig");
  EXPECT_EQ(document["objects"][0]["Skeleton"]["atlas_name"].asString(), "skeleton.atlas");
}

TEST_F(SkeletonComponentTest, DestroyDeletesTheSubobjects) {
  Object* rig = MakeSkeletonObject("skeleton.atlas");
  ASSERT_EQ(LiveObjects(), 2);
  rig->Delete();
  // Delete only marks the rig; the space removes objects as it updates. The count is read after
  // two updates, which lets the sub-object go one later than its owner.
  space->Update(0.0f);
  space->Update(0.0f);
  EXPECT_EQ(Named("SPINE_SUBOBJ_leg"), 0);
  EXPECT_EQ(LiveObjects(), 0);
}

// The refresh keeps the sub-object's sprite between frames: a destroyed one
// must be skipped, a replaced one given a mesh of its own.
TEST_F(SkeletonComponentTest, ASubobjectDestroyedOrGivenANewSpriteIsNotWrittenThroughTheOldOne) {
  const glm::vec2 at(2.0f, -1.0f);
  Object* rig = MakeSkeletonObject("skeleton.atlas", at);
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  skeleton->Update(0.1f);
  Object* leg = skeleton->GetSubobject("leg").Get();
  ASSERT_NE(leg, nullptr);

  // The new sprite takes the place of the one the skeleton had kept, so the next Update has to
  // notice the change and hand over both mesh and texture.
  Sprite* fresh = leg->CreateComponent<Sprite>();
  skeleton->Update(0.1f);
  ASSERT_NE(fresh->GetMesh(), nullptr);
  EXPECT_EQ(fresh->GetMesh(), skeleton->subobjects.at("leg").mesh);
  EXPECT_NE(fresh->GetTexture(), nullptr);
  const std::vector<float> world = WorldVertices(skeleton, "leg");
  const std::vector<glm::vec3>& positions = fresh->GetMesh()->positions;
  ASSERT_EQ(positions.size(), 4u);
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_NEAR(positions[j].x, world[2 * j] - at.x, 1e-4f);
    EXPECT_NEAR(positions[j].y, world[2 * j + 1] - at.y, 1e-4f);
  }

  leg->Delete();
  space->Update(0.1f);  // the sub-object is destroyed first, then the skeleton updated
  EXPECT_FALSE(skeleton->GetSubobject("leg"));
  skeleton->Update(0.1f);
  skeleton->EditorUpdate();
  // Neither kind of update may bring the deleted sub-object back; the rig is the one object left.
  EXPECT_EQ(Named("SPINE_SUBOBJ_leg"), 0);
  EXPECT_EQ(LiveObjects(), 1);
}

TEST_F(SkeletonComponentTest, HundredCreateAndDestroyCyclesLeaveNothing) {
  for (int i = 0; i < 100; ++i) {
    Object* rig = MakeSkeletonObject("skeleton.atlas", {static_cast<float>(i), 0.0f});
    // Gives each cycle a request to queue and apply, so the IK list is used as well as the
    // objects.
    rig->GetComponent<Skeleton>()->SetIKTarget("leg_ik", 1.0f, 2.0f, false, false);
    space->Update(1.0f / 60.0f);
    rig->Delete();
    space->Update(1.0f / 60.0f);
  }
  // One more update for whatever the last cycle's deletion left waiting.
  space->Update(0.0f);
  EXPECT_EQ(LiveObjects(), 0);
  // A space emptied with skeletons in it releases them too.
  MakeSkeletonObject("skeleton.atlas");
  // Reset has to empty the space by itself, with no Delete or Update before it.
  space->Reset();
  EXPECT_EQ(LiveObjects(), 0);
}

}  // namespace
}  // namespace QX

namespace QX {
namespace {

// The bone view, read from the space's debug batches (they need a GL context).
TEST_F(SkeletonComponentTest, DebugBonesDrawPointsWhereTheLinesAre) {
  QX_REQUIRE_GL();
  // The fixture's space is replaced before the rig is made, so the rig draws into the space whose
  // batches are read below.
  space = session->CreateSpace("BONES").Get();
  ASSERT_NE(space->debugDraw, nullptr);
  // Starts from empty batches, since the counts below must hold nothing but this skeleton's bones.
  space->debugDraw->Flush();
  space->debugDraw->push_render_state(true);
  Object* rig = MakeSkeletonObject("skeleton.atlas", {5.0f, 0.0f});
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  skeleton->SetDrawDebugBones(true);
  skeleton->Update(0.0f);

  const auto& lines = space->debugDraw->GetLineBatches();
  const auto& points = space->debugDraw->GetPointBatches();
  // The batches are maps keyed by a number. Bones with a length are lines under 3, the root is a
  // point under 3, and the zero-length target is a point under 5.
  ASSERT_EQ(lines.count(3.0f), 1u);
  const debugRenderLineBatch& bones = lines.at(3.0f);
  EXPECT_EQ(bones.lines.size(), 5u);  // hip, torso, head, thigh, shin
  for (const glm::vec3& colour : bones.colors) EXPECT_EQ(colour, glm::vec3(1.0f, 0.0f, 0.0f));
  // The root (black) where the thigh starts; the zero-length target (green) at its place.
  ASSERT_EQ(points.count(3.0f), 1u);
  ASSERT_EQ(points.count(5.0f), 1u);
  EXPECT_EQ(points.at(3.0f).points[0], glm::vec2(5.0f, 0.0f));
  EXPECT_EQ(points.at(3.0f).colors[0], glm::vec3(0.0f));
  // The owner's 5 plus the target's setup place at 20.
  EXPECT_NEAR(points.at(5.0f).points[0].x, 25.0f, 1e-4f);
  EXPECT_EQ(points.at(5.0f).colors[0], glm::vec3(0.0f, 1.0f, 0.0f));
  // The order of lines in the batch is not relied on, so the thigh is searched for: 10 long, it
  // runs from the root at (5, 0) to (15, 0).
  bool thighFromRoot = false;
  for (const debugRenderLine& line : bones.lines)
    if (glm::length(line.arr[0] - glm::vec2(5.0f, 0.0f)) < 1e-4f &&
        glm::length(line.arr[1] - glm::vec2(15.0f, 0.0f)) < 1e-4f)
      thighFromRoot = true;
  EXPECT_TRUE(thighFromRoot);
  space->debugDraw->Flush();
}

// Named bones stand out in the bone view by their colours; any other bone is red.
TEST_F(SkeletonComponentTest, DebugBonesAreColouredByName) {
  QX_REQUIRE_GL();
  // Bone_Tail and bone_head expect the red of any other bone. The second differs from Bone_Head,
  // which is yellow, in the case of one letter, so names have to match exactly.
  const std::pair<const char*, glm::vec3> colours[] = {
      {"Bone_TentacleControl1", {1.0f, 0.8f, 1.0f}}, {"Bone_TentacleControl2", {0.0f, 1.0f, 1.0f}},
      {"Bone_FrontLeg1", {0.0f, 0.0f, 1.0f}},        {"Bone_FrontLeg2", {0.0f, 1.0f, 1.0f}},
      {"Bone_Hip", {0.4f, 0.0f, 1.0f}},              {"Bone_Torso", {1.0f, 0.4f, 0.4f}},
      {"Bone_Head", {1.0f, 1.0f, 0.0f}},             {"IK_BackLeg", {0.0f, 1.0f, 0.0f}},
      {"IK_FrontLeg", {0.0f, 1.0f, 0.0f}},           {"IK_Tentacle", {0.0f, 1.0f, 0.0f}},
      {"Bone_T1", {0.0f, 0.0f, 0.0f}},               {"Bone_T2", {0.5f, 0.0f, 0.0f}},
      {"Bone_Tail", {1.0f, 0.0f, 0.0f}},             {"bone_head", {1.0f, 0.0f, 0.0f}},
  };
  // One bone a row, two units apart, each a unit long from the root.
  const std::filesystem::path dir = assets / "spine" / "fixture";
  std::filesystem::copy_file(dir / "skeleton.atlas", dir / "bones.atlas");
  Json::Value bones(Json::arrayValue);
  // The root has no length and so draws no line, which leaves exactly one line for each row of the
  // table.
  Json::Value root;
  root["name"] = "root";
  bones.append(root);
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    Json::Value bone;
    bone["name"] = colours[i].first;
    bone["parent"] = "root";
    bone["length"] = 1;
    // Rows start at y = 2, so a line at y = 0 would belong to no row.
    bone["y"] = 2.0 * double(i + 1);
    bones.append(bone);
  }
  Json::Value file;
  file["skeleton"]["spine"] = "3.6.52";
  file["bones"] = bones;
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the skeleton reads it.
  std::ofstream(dir / "bones.json") << file;

  space = session->CreateSpace("BONES").Get();
  space->debugDraw->Flush();
  space->debugDraw->push_render_state(true);
  Skeleton* skeleton = MakeSkeletonObject("bones.atlas")->GetComponent<Skeleton>();
  skeleton->SetDrawDebugBones(true);
  skeleton->Update(0.0f);
  const auto& lines = space->debugDraw->GetLineBatches();
  ASSERT_EQ(lines.count(3.0f), 1u);
  const debugRenderLineBatch& batch = lines.at(3.0f);
  ASSERT_EQ(batch.lines.size(), std::size(colours));
  for (std::size_t k = 0; k < batch.lines.size(); ++k) {
    // Turns the height back into a row: y = 6 gives 3 - 1 = 2, Bone_FrontLeg1. A height of 0 would
    // wrap round to a huge index, which the next check stops before the table is read.
    const std::size_t row = std::size_t(std::lround(batch.lines[k].arr[0].y / 2.0f)) - 1;
    ASSERT_LT(row, std::size(colours)) << batch.lines[k].arr[0].y;
    for (int end = 0; end < 2; ++end)  // a colour at each end
      EXPECT_EQ(batch.colors[2 * k + end], colours[row].second) << colours[row].first;
  }
  space->debugDraw->Flush();
}

}  // namespace
}  // namespace QX
