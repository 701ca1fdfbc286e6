// A trail whose level asks for two thousand million nodes: it is cut to the
// bound, said, and the level goes on to its next frame.
#include <string>

#include "LevelTestSupport.h"
#include "gameplay/level/machinery/NodeTrail.h"

namespace QX::Testing {
namespace {

using TrailBoundTest = LevelTest;

TEST_F(TrailBoundTest, AnEndlessTrailFromALevelIsCutToTheBoundWithAMessage) {
  Load(space, "LongTrail.json");
  ASSERT_EQ(Named(space, "Flyer").size(), 1u) << complaints;
  ::testing::internal::CaptureStderr();
  space->Update(1.0f / 60.0f);
  space->Update(1.0f / 60.0f);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Flyer\""), std::string::npos) << said;
  EXPECT_NE(said.find("\"length\" 2000000000 is more than 1000"), std::string::npos) << said;
  EXPECT_EQ(Named(space, "Node").size(), static_cast<std::size_t>(NodeTrail::kMaxLength));
  const auto* trail = Named(space, "Flyer")[0]->GetComponent<NodeTrail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->IsSetUp());
  space->Update(1.0f / 60.0f);
  EXPECT_EQ(Named(space, "Node").size(), static_cast<std::size_t>(NodeTrail::kMaxLength)) << "built once";
}

}  // namespace
}  // namespace QX::Testing
