// The shipped player skeleton: it loads at the player's texture scale, holds
// every animation and constraint the game names, fits the player's collider in
// its setup pose, and its tentacles reach targets by IK with their segments
// spread along the chain.
#include <gtest/gtest.h>
#include <json/json.h>
#include <SOIL/SOIL.h>
#include <runtime/SkeletonRuntime.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "JsonText.h"

namespace QX {
namespace {

// Applied while the JSON is read, so bone lengths, offsets and vertices come out in the same units
// as the collider: 1000 units in the skeleton file become 1.5 here.
constexpr float kScale = 0.0015f;  // the player preset's texture scale
const std::string kAtlas = QX_ASSETS_DIR "/spine/Skeleton_Player.atlas";
const std::string kJson = QX_ASSETS_DIR "/spine/Skeleton_Player.json";

// Owns one complete load, from atlas to skeleton instance. Each stage needs the one before it, and
// a failure leaves the later pointers null, so a test asserts data or skeleton before it calls
// Bone or Pose, which do not check.
struct Rig {
  spAtlas* atlas = spAtlas_createFromFile(kAtlas.c_str(), nullptr);
  spSkeletonJson* json = nullptr;
  spSkeletonData* data = nullptr;
  spSkeleton* skeleton = nullptr;

  // The atlas is already loaded by its member initialiser when this body runs. The json reader is
  // kept after the read because it holds the error text that a failed load reports.
  Rig() {
    if (!atlas) return;
    json = spSkeletonJson_create(atlas);
    // Must be set before the read, since the reader multiplies values as it parses them.
    json->scale = kScale;
    data = spSkeletonJson_readSkeletonDataFile(json, kJson.c_str());
    if (data) skeleton = spSkeleton_create(data);
  }
  // Tears down in reverse order of creation: the skeleton points into its data, and the data's
  // attachments point at atlas regions. The null checks let a partly failed load clean up too.
  ~Rig() {
    if (skeleton) spSkeleton_dispose(skeleton);
    if (data) spSkeletonData_dispose(data);
    if (json) spSkeletonJson_dispose(json);
    if (atlas) spAtlas_dispose(atlas);
  }
  // The pointers are owned, so a copy would dispose everything a second time.
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  spBone* Bone(const char* name) const { return spSkeleton_findBone(skeleton, name); }

  // The engine's frame without animation: setup pose, applied values, world update.
  void Pose(const std::vector<std::pair<spBone*, float>>& stretch = {}) const {
    // Nothing is reset to the setup pose here: a target moved by a test keeps its x and y, and
    // that is how the tests steer the constraints.
    for (int i = 0; i < skeleton->bonesCount; ++i) spBone_copyLocalToApplied(skeleton->bones[i]);
    // Multiplies the setup scale, not the current one, so repeated calls do not compound: a factor
    // of 1.5 on a setup scale of 1 gives 1.5 each time. A bone left out of the list keeps the
    // scale an earlier call gave it.
    for (const auto& [bone, s] : stretch) bone->scaleX = s * bone->data->scaleX;
    spSkeleton_updateWorldTransform(skeleton);
  }

  // Returns x and y interleaved. The cast is valid only for a slot holding a vertex attachment, so
  // the caller checks the type first. worldVerticesLength counts floats, not points: four vertices
  // give 8.
  std::vector<float> WorldVertices(spSlot* slot) const {
    auto* mesh = reinterpret_cast<spVertexAttachment*>(slot->attachment);
    std::vector<float> out(static_cast<size_t>(mesh->worldVerticesLength));
    spVertexAttachment_computeWorldVertices(mesh, slot, 0, mesh->worldVerticesLength, out.data(), 0, 2);
    return out;
  }
};

float Tip(const spBone* b, bool y) {
  return (y ? b->worldY + b->c * b->data->setupLength : b->worldX + b->a * b->data->setupLength);
}

TEST(PlayerRig, LoadsWithEveryAnimationAtItsLength) {
  Rig rig;
  ASSERT_NE(rig.data, nullptr) << (rig.json && rig.json->error ? rig.json->error : "no atlas");
  struct Case {
    const char* name;
    float seconds;
  };
  // The lengths are in seconds at 60 frames per second, so a name with f120 lasts 2.0 and one with
  // f36 lasts 0.6.
  const Case cases[] = {
      {"Idle_f120_Loop", 2.0f}, {"Walk_f60_Loop", 1.0f}, {"Run_f30_Loop", 0.5f},
      {"Jump_up_f20_Loop", 20 / 60.0f}, {"Jump_Falling_F120_Loop", 2.0f}, {"Jump_f5_Landing", 5 / 60.0f},
      {"dash_f10_Loop", 10 / 60.0f}, {"Wall_Run_f36_Loop_InProgress", 0.6f},
      {"Wall_Slide_f_Loop_InProgress", 1.0f}, {"Sit Idle2", 2.0f}, {"Idle", 2.0f}, {"IdleWithLeg", 1.0f},
      {"JustLegs", 1.0f}, {"jump1", 0.3f}, {"jump2", 0.5f}, {"jump3", 0.3f},
  };
  for (const Case& c : cases) {
    const spAnimation* a = spSkeletonData_findAnimation(rig.data, c.name);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_NEAR(a->duration, c.seconds, 1e-3f) << c.name;
  }
}

TEST(PlayerRig, HoldsTheTentacleConstraints) {
  Rig rig;
  ASSERT_NE(rig.skeleton, nullptr);
  for (const char* name : {"IK_LTentacle", "IK_RTentacle"}) {
    spIkConstraint* ik = spSkeleton_findIkConstraint(rig.skeleton, name);
    ASSERT_NE(ik, nullptr) << name;
    EXPECT_EQ(ik->bonesCount, 2) << name;
    // The two-bone solver bends a parent and its direct child, so the order and the parent link
    // both matter.
    EXPECT_EQ(ik->bones[1]->parent, ik->bones[0]) << name;
  }
  for (const char* name : {"PC_LeftTentacle", "PC_RightTentacle"}) {
    spPathConstraint* pc = spSkeleton_findPathConstraint(rig.skeleton, name);
    ASSERT_NE(pc, nullptr) << name;
    EXPECT_GE(pc->bonesCount, 4) << name;
    EXPECT_EQ(pc->data->positionMode, SP_POSITION_MODE_PERCENT) << name;
    EXPECT_EQ(pc->data->spacingMode, SP_SPACING_MODE_PERCENT) << name;
    // With percent spacing each segment takes its share of the path, and the shares must add up to
    // the whole: five bones need 0.2 each. A smaller sum would bunch the segments near the root.
    EXPECT_NEAR(pc->spacing * pc->bonesCount, 1.0f, 1e-3f) << name;
  }
  for (const char* bone : {"Bone_Hip", "Bone_Torso", "Bone_Head", "Bone_FrontLeg1", "Bone_FrontLeg2",
                           "Bone_TentacleControl1", "Bone_TentacleControl2"})
    EXPECT_NE(rig.Bone(bone), nullptr) << bone;
}

// The preset's collider: an ellipse 1.2 x 2.5 whose centre is 1.1 above the feet.
TEST(PlayerRig, SetupPoseShowsOnlyMeshesInsideTheCollider) {
  Rig rig;
  ASSERT_NE(rig.skeleton, nullptr);
  rig.Pose();
  // Starting from zero means the extents include the origin at the feet.
  float top = 0, left = 0, right = 0;
  int meshes = 0;
  for (int i = 0; i < rig.skeleton->slotsCount; ++i) {
    spSlot* slot = rig.skeleton->slots[i];
    ASSERT_NE(slot->attachment, nullptr) << slot->data->name;
    const spAttachmentType type = slot->attachment->type;
    EXPECT_TRUE(type == SP_ATTACHMENT_MESH || type == SP_ATTACHMENT_PATH) << slot->data->name;
    // Paths only guide the tentacle segments and are not drawn, so they may leave the collider.
    if (type != SP_ATTACHMENT_MESH) continue;
    ++meshes;
    const std::vector<float> v = rig.WorldVertices(slot);
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
      // Scales the ellipse to a unit circle using its half axes 0.6 and 1.25. A vertex at (0.3,
      // 2.1) becomes (0.5, 0.8), and 0.25 + 0.64 = 0.89 lies inside.
      const float ex = v[k] / 0.6f, ey = (v[k + 1] - 1.1f) / 1.25f;
      EXPECT_LE(ex * ex + ey * ey, 1.0f) << slot->data->name << " vertex " << k / 2;
      top = std::max(top, v[k + 1]);
      left = std::min(left, v[k]);
      right = std::max(right, v[k]);
    }
  }
  EXPECT_EQ(meshes, 9);
  EXPECT_GT(top, 2.0f);  // it fills the collider: a head at about 2.2 units
  EXPECT_GT(right - left, 0.7f);
}

// One page the size its image is; every mesh's region unrotated, unstripped
// and on the page.
TEST(PlayerRig, OnePageWithWholeRegions) {
  Rig rig;
  ASSERT_NE(rig.skeleton, nullptr);
  const spAtlasPage* page = rig.atlas->pages;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->next, nullptr);
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels =
      SOIL_load_image(QX_ASSETS_DIR "/spine/Skeleton_Player.png", &w, &h, &channels, SOIL_LOAD_RGBA);
  ASSERT_NE(pixels, nullptr);
  // Only the decoded size is needed from here on, so the pixels go before the checks.
  SOIL_free_image_data(pixels);
  EXPECT_EQ(page->width, w);
  EXPECT_EQ(page->height, h);
  int regions = 0;
  for (const spAtlasRegion* r = rig.atlas->regions; r; r = r->next, ++regions) {
    EXPECT_FALSE(r->rotate) << r->name;
    // The packer records a smaller width than the original when it trims transparent borders, so
    // equality shows that nothing was cut off.
    EXPECT_EQ(r->width, r->originalWidth) << r->name;
    EXPECT_EQ(r->height, r->originalHeight) << r->name;
    EXPECT_LE(r->x + r->width, w) << r->name;
    EXPECT_LE(r->y + r->height, h) << r->name;
  }
  EXPECT_EQ(regions, 9);
}

// Pairs the IK constraint of a tentacle with the path constraint that lays segments along the same
// chain.
struct TentacleCase {
  const char* ik;
  const char* path;
};

class TentacleReach : public ::testing::TestWithParam<TentacleCase> {};

// A target in reach: the chain bends onto it and the segments stay spaced along it.
TEST_P(TentacleReach, IkBendsTheChainOntoATargetInReach) {
  Rig rig;
  ASSERT_NE(rig.skeleton, nullptr);
  // The first pose supplies the chain root's world position, from which the target is worked out.
  rig.Pose();
  spIkConstraint* ik = spSkeleton_findIkConstraint(rig.skeleton, GetParam().ik);
  ASSERT_NE(ik, nullptr);
  spBone* b0 = ik->bones[0];
  spBone* b1 = ik->bones[1];
  const float reach = (b0->data->setupLength + b1->data->setupLength);
  const float sx = b0->worldX, sy = b0->worldY;
  // Points away from the body on whichever side the root lies. The factors 0.9 and 0.436 below
  // form a direction of length about 1 (0.81 + 0.19), which leaves the target at 0.8 of the reach.
  const float side = sx < 0 ? -1.0f : 1.0f;
  // Out to the side and a little up, at 80 % of the chain's length.
  const float tx = sx + side * 0.8f * reach * 0.9f, ty = sy + 0.8f * reach * 0.436f;
  // World coordinates go straight into the target's local position, which relies on its parent
  // leaving them unchanged.
  ik->target->x = tx;
  ik->target->y = ty;
  rig.Pose();
  EXPECT_NEAR(Tip(b1, false), tx, 1e-3f);
  EXPECT_NEAR(Tip(b1, true), ty, 1e-3f);

  spPathConstraint* pc = spSkeleton_findPathConstraint(rig.skeleton, GetParam().path);
  ASSERT_NE(pc, nullptr);
  // The segments' shares cover the whole path, so the first one starts at the chain's root and the
  // last one ends on the target.
  EXPECT_NEAR(pc->bones[0]->worldX, sx, 1e-3f);
  EXPECT_NEAR(pc->bones[0]->worldY, sy, 1e-3f);
  spBone* last = pc->bones[pc->bonesCount - 1];
  EXPECT_NEAR(Tip(last, false), tx, 2e-3f);
  EXPECT_NEAR(Tip(last, true), ty, 2e-3f);
}

// A target out of reach: stretching the first bone as the engine does carries
// the tip onto it and spreads the segments evenly over the longer chain.
TEST_P(TentacleReach, StretchedChainSpreadsTheSegments) {
  Rig rig;
  ASSERT_NE(rig.skeleton, nullptr);
  rig.Pose();
  spIkConstraint* ik = spSkeleton_findIkConstraint(rig.skeleton, GetParam().ik);
  spPathConstraint* pc = spSkeleton_findPathConstraint(rig.skeleton, GetParam().path);
  ASSERT_TRUE(ik && pc);
  spBone* b0 = ik->bones[0];
  const float reach = b0->data->setupLength + ik->bones[1]->data->setupLength;
  const float sx = b0->worldX, sy = b0->worldY;
  const float side = sx < 0 ? -1.0f : 1.0f;
  // Here 0.8 and 0.6 form an exact unit direction, so the target lies 1.5 times the reach away and
  // the unstretched chain cannot touch it.
  const float tx = sx + side * 1.5f * reach * 0.8f, ty = sy + 1.5f * reach * 0.6f;
  ik->target->x = tx;
  ik->target->y = ty;
  const float stretch = std::hypot(tx - sx, ty - sy) / reach;
  // Only the first bone is scaled, so the second has to lengthen through its parent's transform.
  // The floor of 1 keeps a near target from shrinking the chain.
  rig.Pose({{b0, std::max(1.0f, stretch)}});
  spBone* b1 = ik->bones[1];
  EXPECT_NEAR(Tip(b1, false), tx, 2e-3f);
  EXPECT_NEAR(Tip(b1, true), ty, 2e-3f);
  // A fully stretched chain is straight, so the distance between neighbouring joints equals their
  // spacing along the path: a reach of 1 with five bones gives 0.3.
  const float gap = 1.5f * reach / static_cast<float>(pc->bonesCount);
  for (int i = 1; i < pc->bonesCount; ++i) {
    const spBone* a = pc->bones[i - 1];
    const spBone* b = pc->bones[i];
    EXPECT_NEAR(std::hypot(b->worldX - a->worldX, b->worldY - a->worldY), gap, 0.01f * gap) << i;
  }
}

// Runs both tests once per tentacle, which also exercises both signs of side.
INSTANTIATE_TEST_SUITE_P(BothTentacles, TentacleReach,
                         ::testing::Values(TentacleCase{"IK_LTentacle", "PC_LeftTentacle"},
                                           TentacleCase{"IK_RTentacle", "PC_RightTentacle"}));

// State animations key every body bone the same way (a walk left on track 0
// under the idle must not show through), and loops end on the pose they start with.
TEST(PlayerRig, StateAnimationsKeyEveryBodyBoneAndLoopsClose) {
  // Reads the raw JSON instead of a Rig, because the check compares the keys as they are written.
  std::ifstream in(kJson, std::ios::binary);
  const Json::Value doc = Testing::Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  const Json::Value& anims = doc["animations"];
  const char* turned[] = {"Bone_Hip", "Bone_Torso", "Bone_Head", "Bone_BackLeg1", "Bone_BackLeg2",
                          "Bone_FrontLeg1", "Bone_FrontLeg2"};
  const char* moved[] = {"Bone_Hip", "Bone_TentacleControl1", "Bone_TentacleControl2"};
  const char* states[] = {"Idle_f120_Loop", "Walk_f60_Loop", "Run_f30_Loop", "Jump_up_f20_Loop",
                          "Jump_Falling_F120_Loop", "Jump_f5_Landing", "dash_f10_Loop",
                          "Wall_Run_f36_Loop_InProgress", "Wall_Slide_f_Loop_InProgress", "Sit Idle2"};
  std::set<std::string> keyed;  // bone/type over all state animations
  // Collects the union first, so that a bone keyed in one state is then demanded of all of them. A
  // missing state adds nothing here and fails at isMember below.
  for (const char* state : states)
    for (const std::string& bone : anims[state]["bones"].getMemberNames())
      for (const std::string& type : anims[state]["bones"][bone].getMemberNames()) keyed.insert(bone + "/" + type);
  // Guards the union itself: if no state keyed one of these bones, the loop below would have
  // nothing to demand for it.
  for (const char* bone : turned) EXPECT_EQ(keyed.count(std::string(bone) + "/rotate"), 1u) << bone;
  for (const char* bone : moved) EXPECT_EQ(keyed.count(std::string(bone) + "/translate"), 1u) << bone;

  for (const char* state : states) {
    ASSERT_TRUE(anims.isMember(state)) << state;
    // The landing plays once, so its end may differ from its start.
    const bool loop = std::string(state) != "Jump_f5_Landing";
    for (const std::string& entry : keyed) {
      // Splits "Bone_Hip/rotate" at the first slash, so a bone name must not contain one.
      const std::string bone = entry.substr(0, entry.find('/')), type = entry.substr(entry.find('/') + 1);
      const Json::Value& keys = anims[state]["bones"][bone][type];
      // A missing timeline reads as null with size 0, so this catches an absent key list as well
      // as a single key.
      ASSERT_GE(keys.size(), 2u) << state << " " << entry;
      if (!loop) continue;
      // Copies, because the time is removed before comparing: it differs between the two ends by
      // nature, while everything else in the keys has to match.
      Json::Value first = keys[0], last = keys[keys.size() - 1];
      first.removeMember("time");
      last.removeMember("time");
      EXPECT_EQ(first, last) << state << " " << entry;
    }
  }
}

// The run plays at half the walk's time scale: at equal speeds both cycles stay in step.
TEST(PlayerRig, RunCyclesInStepWithTheWalk) {
  Rig rig;
  ASSERT_NE(rig.data, nullptr);
  const spAnimation* walk = spSkeletonData_findAnimation(rig.data, "Walk_f60_Loop");
  const spAnimation* run = spSkeletonData_findAnimation(rig.data, "Run_f30_Loop");
  ASSERT_TRUE(walk && run);
  // 1.0 against twice 0.5: at half the time scale one run cycle takes exactly as long as one walk
  // cycle.
  EXPECT_FLOAT_EQ(walk->duration, 2 * run->duration);
}

}  // namespace
}  // namespace QX
