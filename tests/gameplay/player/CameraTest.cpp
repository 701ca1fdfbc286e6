/*
 * Checks how a Camera turns its object's transform into its space's view: position negated and
 * scaled to pixels, rotation negated, scale inverted. MakeBareCamera leaves out the controller, so
 * nothing but the test changes the transform, and the view is read right after it returns or after
 * further Updates.
 */
#include "CameraTestSupport.h"

namespace QX::Testing {
namespace {

class CameraView : public CameraFixture {
 protected:
  Camera* MakeBareCamera(const std::string& name, glm::vec2 at, glm::vec2 scale, float rotation) {
    Object* o = MakeObject(name, at, scale);
    TransformOf(o)->SetRotation(rotation);
    auto* camera = o->CreateComponent<Camera>();
    // The view is ready once this returns, without an Update, so the transform has to be set
    // before.
    o->InitializeObject();
    return camera;
  }
};

TEST_F(CameraView, TheTransformBecomesTheSpacesView) {
  MakeBareCamera("Camera", {10.0f, -2.0f}, {1.0f, 1.0f}, 0.5f);
  const glm::vec2 k = session->GetPixelsPerUnitVec2();
  EXPECT_FLOAT_EQ(space->viewPos.x, -10.0f * k.x);
  EXPECT_FLOAT_EQ(space->viewPos.y, 2.0f * k.y);
  EXPECT_FLOAT_EQ(space->viewPos.z, 1.0f);
  EXPECT_FLOAT_EQ(space->viewRot, -0.5f);
  EXPECT_EQ(space->viewScale, glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST_F(CameraView, AScaleOfTwoHalvesTheViewScale) {
  MakeBareCamera("Camera", {0.0f, 0.0f}, {2.0f, 2.0f}, 0.0f);
  EXPECT_EQ(space->viewScale, glm::vec3(0.5f, 0.5f, 0.0f));
}

TEST_F(CameraView, ALaterCameraTakesOverTheSpace) {
  Camera* first = MakeBareCamera("First", {1.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
  Camera* second = MakeBareCamera("Second", {2.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
  EXPECT_EQ(space->camera, second->GetOwner());
  EXPECT_NE(space->camera, first->GetOwner());
}

TEST_F(CameraView, AZeroScaleKeepsTheLastViewAndSaysSoOnce) {
  Camera* camera = MakeBareCamera("Flat", {3.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
  const glm::vec3 before = space->viewScale;
  // One zero axis is enough: inverting it would give an infinite view scale.
  TransformOf(camera->GetOwner().Get())->SetLocalScale(glm::vec2(0.0f, 1.0f));
  testing::internal::CaptureStderr();
  camera->Update(kStep);
  camera->Update(kStep);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(space->viewScale, before);
  EXPECT_NE(err.find("\"Flat\""), std::string::npos) << err;
  // Searches on from just behind the start of the first match, so a second message would be found.
  EXPECT_EQ(err.find("\"Flat\"", err.find("\"Flat\"") + 1), std::string::npos) << "said once";
}

}  // namespace
}  // namespace QX::Testing
