/*
 * Loads fixture levels into the test's space and checks which objects the skeleton component
 * makes, what reaches stderr and what a save keeps. Both tests load through one helper that
 * captures stderr, so messages and object counts describe the same load. The first test then
 * saves, parses the written file and loads it again into the same space, which needs the save
 * thread to have finished.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "SkeletonTestSupport.h"

namespace QX {
namespace {

class SkeletonComponentLevels : public Testing::SkeletonTest {
 protected:
  std::string LoadThroughTheExports(const char* level) {
    ::testing::internal::CaptureStderr();
    LoadLevelIntoSpace(space, level);
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(SkeletonComponentLevels, ALevelGetsOneSubobjectPerMeshSlotAndSavesWithoutThem) {
  const std::string said = LoadThroughTheExports("Skeleton_Room");
  EXPECT_EQ(said.find("Skeleton \""), std::string::npos) << said;
  EXPECT_EQ(Named("Rig"), 1);
  EXPECT_EQ(Named("SPINE_SUBOBJ_leg"), 1);
  EXPECT_EQ(Named("SPINE_SUBOBJ_body"), 0);
  // The count is the rig plus the one sub-object for its leg; the body slot adds none.
  EXPECT_EQ(LiveObjects(), 2);
  Skeleton* skeleton = space->GetObjectByName("Rig")->GetComponent<Skeleton>();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_FALSE(skeleton->DidInitializationFail());
  EXPECT_EQ(skeleton->GetSkeletonZLayer(), 2);
  space->Update(0.1f);

  const std::string path = (scratch / "saved").string();
  SaveLevelFromSpace(space, path.c_str());
  // The level is written on a thread, so the file may be read only after this join.
  space->saveThread.Join();
  const Json::Value saved = Testing::ParseJson(Testing::ReadFile(path + ".json"));
  // Two objects are alive but one is saved. A saved sub-object would stand beside the one the
  // skeleton makes on loading.
  ASSERT_EQ(saved["objects"].size(), 1u);
  EXPECT_EQ(saved["objects"][0]["name"].asString(), "Rig");
  EXPECT_EQ(saved["objects"][0]["Skeleton"]["atlas_name"].asString(), "skeleton.atlas");

  // Loading it back makes the sub-object once more, not twice.
  EXPECT_EQ(LoadThroughTheExports((path + ".json").c_str()).find("Skeleton \""), std::string::npos);
  EXPECT_EQ(Named("SPINE_SUBOBJ_leg"), 1);
  EXPECT_EQ(LiveObjects(), 2);
}

TEST_F(SkeletonComponentLevels, MissingAtlasAndBrokenSkeletonFileAreNamedAndMakeNothing) {
  const std::string said = LoadThroughTheExports("Skeleton_Bad");
  EXPECT_NE(said.find("\"nowhere.atlas\": not found under the asset folder"), std::string::npos) << said;
  EXPECT_NE(said.find("\"broken.atlas\": Unable to read skeleton file: "), std::string::npos) << said;
  EXPECT_NE(said.find("broken.json"), std::string::npos) << said;
  EXPECT_EQ(Named("Lost"), 1);
  EXPECT_EQ(Named("Cut"), 1);
  // Both objects stay in the level although neither skeleton could be built, and no sub-object
  // joins them.
  EXPECT_EQ(LiveObjects(), 2);
  EXPECT_TRUE(space->GetObjectByName("Cut")->GetComponent<Skeleton>()->DidInitializationFail());
  space->Update(0.1f);  // the level goes on
  EXPECT_EQ(LiveObjects(), 2);
}

}  // namespace
}  // namespace QX
