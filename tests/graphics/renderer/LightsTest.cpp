// Point lights: the component's coefficients and setters, and the manager's
// pool and per-frame culling against the camera rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../sprites/SpriteSceneSupport.h"
#include "graphics/Light.h"
#include "graphics/LightComponent.h"
#include "graphics/LightingManager.h"

namespace QX {
namespace {

// Both suites below are aliases of this one fixture, so a lamp is built the same way whether the
// component or the manager is under test.
class LightScene : public testing::SpriteScene {
 protected:
  // The radius goes in before InitializeObject, which copies the component's fields into the
  // Light. The zero-length flubdate then works out the scaled radius and the coefficients, so
  // tests can read them without running a frame.
  LightComponent* MakeLight(glm::vec2 position, float radius = 10.0f) {
    GameObjHandle object = space->CreateObject("lamp");
    object->CreateComponent<Transform>()->SetLocalTranslation(position);
    auto* light = object->CreateComponent<LightComponent>();
    light->radius = radius;
    object->InitializeObject();
    light->flubdate(0.0f);
    return light;
  }
  LightingManager& Manager() { return Renderer().GetLightingManager(); }
};

using LightComponentTest = LightScene;
using LightingManagerTest = LightScene;

// The falloff is 1 / (1 + a*d*d + b*d), so reaching 0.001 at distance d needs a*d*d + b*d = 999.
// The percentage says how much of that 999 the quadratic term carries. With d = 10 and 25 percent,
// a = 2.4975 and b = 74.925, giving 249.75 + 749.25 = 999.
TEST_F(LightComponentTest, CoefficientsReachATenthOfAPercentAtTheScaledRadius) {
  struct Case {
    float percent;
  } cases[] = {{0.0f}, {25.0f}, {50.0f}, {100.0f}};
  LightComponent* lamp = MakeLight({0, 0}, 10.0f);  // view scale 1
  for (const Case& c : cases) {
    lamp->SetQuadraticvsLinear(c.percent);
    const float q = c.percent / 100.0f;
    EXPECT_NEAR(lamp->GetLight()->intensity_squared, 9.99f * q, 1e-4f) << c.percent;
    EXPECT_NEAR(lamp->GetLight()->intensity, 99.9f * (1.0f - q), 1e-3f) << c.percent;
    const float d = 10.0f, falloff = 1.0f / (1.0f + lamp->GetLight()->intensity_squared * d * d +
                                             lamp->GetLight()->intensity * d);
    EXPECT_NEAR(falloff, 0.001f, 1e-6f) << c.percent;
  }
  // The loop ended on 100. The getter speaks in percent while the field holds a fraction, so 50 is
  // stored as 0.5.
  EXPECT_FLOAT_EQ(lamp->GetQuadraticvsLinear(), 100.0f);
  lamp->SetQuadraticvsLinear(50.0f);
  EXPECT_FLOAT_EQ(lamp->GetQuadraticvsLinear(), 50.0f);
  EXPECT_FLOAT_EQ(lamp->quadratic_vs_linear, 0.5f);
}

// The view's x scale multiplies the radius: 10 * 2 = 20. The expected coefficient is the full 999
// divided by 20 squared, about 2.4975, which also pins a new light's falloff as wholly quadratic.
TEST_F(LightComponentTest, TheScaledRadiusFollowsTheViewScale) {
  LightComponent* lamp = MakeLight({0, 0}, 10.0f);
  space->actual_view[0][0] = 2.0f;
  lamp->flubdate(0.0f);
  EXPECT_FLOAT_EQ(lamp->GetScaledRadius(), 20.0f);
  EXPECT_NEAR(lamp->GetLight()->intensity_squared, 999.0f / 400.0f, 1e-4f);
}

// The coefficients come from dividing by the radius and its square, so zero would give infinity or
// NaN without special handling. The 50 percent mix puts both terms to the test.
TEST_F(LightComponentTest, RadiusZeroGivesFiniteCoefficients) {
  LightComponent* lamp = MakeLight({0, 0}, 0.0f);
  lamp->SetQuadraticvsLinear(50.0f);
  EXPECT_TRUE(std::isfinite(lamp->GetLight()->intensity));
  EXPECT_TRUE(std::isfinite(lamp->GetLight()->intensity_squared));
}

TEST_F(LightComponentTest, ColourIsStoredAsAUnitVector) {
  // Scaling (2, 0, 0) keeps just its direction. Black has no direction to normalise and becomes
  // white. (3, 4, 0) has length 5 and gives (0.6, 0.8, 0), with its alpha of 0.2 left out of the
  // length; the getter reports alpha 1 regardless.
  struct Case {
    glm::vec4 given;
    glm::vec3 stored;
  } cases[] = {{{2, 0, 0, 1}, {1, 0, 0}}, {{0, 0, 0, 1}, {1, 1, 1}}, {{3, 4, 0, 0.2f}, {0.6f, 0.8f, 0}}};
  LightComponent* lamp = MakeLight({0, 0});
  for (const Case& c : cases) {
    lamp->SetColor(c.given);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(lamp->color[i], c.stored[i], 1e-5f);
      EXPECT_NEAR(lamp->GetLight()->color[i], c.stored[i], 1e-5f);
    }
    EXPECT_FLOAT_EQ(lamp->GetColor().a, 1.0f);
  }
}

TEST_F(LightComponentTest, WithoutALightOnlyTheColourIsRefused) {
  // Built on the stack without an owner or initialisation, this component has no Light. SetColor
  // then leaves the white default in place, while the other three setters still store their values
  // in the component.
  LightComponent lamp;
  lamp.SetColor({1, 0, 0, 1});
  lamp.SetIntensity(7.0f);
  lamp.SetRadius(3.0f);
  lamp.SetDepth(4);
  EXPECT_EQ(lamp.color, glm::vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(lamp.GetIntensity(), 7.0f);
  EXPECT_FLOAT_EQ(lamp.GetRadius(), 3.0f);
  EXPECT_EQ(lamp.GetDepth(), 4);
  EXPECT_EQ(lamp.GetLight(), nullptr);
}

// The object is built by hand, without MakeLight, so that the copied fields can be checked before
// anything updates the light. The position is expected after the space's own update, as a point
// with z = 0 and w = 1.
TEST_F(LightComponentTest, InitializeCopiesTheFieldsAndUpdatesPlaceTheLight) {
  GameObjHandle object = space->CreateObject("lamp");
  object->CreateComponent<Transform>()->SetLocalTranslation({3, -2});
  auto* lamp = object->CreateComponent<LightComponent>();
  lamp->depth = 5;
  lamp->color_intensity = 20.0f;
  lamp->radius = 4.0f;
  object->InitializeObject();
  ASSERT_NE(lamp->GetLight(), nullptr);
  EXPECT_EQ(lamp->GetLight()->depth, 5);
  EXPECT_FLOAT_EQ(lamp->GetLight()->color_intensity, 20.0f);
  EXPECT_FLOAT_EQ(lamp->GetLight()->radius, 4.0f);
  space->Update(1.0f / 60.0f);
  EXPECT_EQ(lamp->GetLight()->translation, glm::vec4(3, -2, 0, 1));
  lamp->Destroy();
  EXPECT_EQ(lamp->GetLight(), nullptr);
}

// The 31st light is one more than a page holds, so it opens page two and shows the starting values
// there. The freed slot must be handed out again ahead of the unused slots on that page, and
// freeing null in between must not disturb this.
TEST_F(LightingManagerTest, APoolPageHoldsThirtyLightsAndFreedSlotsComeBack) {
  std::vector<Light*> lights;
  for (int i = 0; i < 31; ++i) lights.push_back(Manager().allocate_pointlight());
  EXPECT_EQ(Manager().PageCount(), 2);
  EXPECT_FLOAT_EQ(lights[30]->intensity, 5.0f);
  EXPECT_EQ(lights[30]->allocated, -1);
  Light* freed = lights[4];
  Manager().deallocate_pointlight(freed);
  Manager().deallocate_pointlight(nullptr);
  EXPECT_EQ(Manager().allocate_pointlight(), freed);
}

TEST_F(LightingManagerTest, LightsAreCulledByTheirBoxAgainstTheCameraRectangle) {
  // The box extends by the plain radius. At x = 14 it spans 10 to 18 and shares the edge at 10,
  // which counts as visible; at x = 15 it starts at 11 and is dropped. With the lamp at the origin
  // that leaves two.
  Manager().cam_bounding = Phys::AABB({-10, -10}, {10, 10});
  MakeLight({14, 0}, 4.0f);   // box touches the rectangle's edge
  MakeLight({15, 0}, 4.0f);   // box outside, though its disc of radius 8 reaches in
  MakeLight({0, 0}, 4.0f);
  Manager().PrepareLights(glm::mat4(1.0f), glm::vec4(0, 0, 100, 1), glm::mat4(1.0f));
  EXPECT_EQ(Manager().GetLightCount(), 2);

  // Off screen: no instance; the storage keeps what it held.
  Manager().cam_bounding = Phys::AABB({100, 100}, {110, 110});
  Manager().PrepareLights(glm::mat4(1.0f), glm::vec4(0, 0, 100, 1), glm::mat4(1.0f));
  EXPECT_EQ(Manager().GetLightCount(), 0);
  GLint bytes = 0;
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, Manager().GetColorBlock());
  glGetBufferParameteriv(GL_SHADER_STORAGE_BUFFER, GL_BUFFER_SIZE, &bytes);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
  // The size is still that of the two colours uploaded by the first call, so a frame without
  // visible lights must not shrink or reallocate the buffer. Readers have to rely on the light
  // count, not on the buffer size.
  EXPECT_EQ(bytes, GLint(2 * sizeof(glm::vec4)));
}

TEST_F(LightingManagerTest, PreparedDataIsTheLightsColourTimesItsBrightness) {
  Manager().cam_bounding = Phys::AABB({-10, -10}, {10, 10});
  LightComponent* lamp = MakeLight({1, 2}, 4.0f);
  // The setters must reach the Light directly, since no update runs before PrepareLights. (0, 2,
  // 0) is normalised to (0, 1, 0), and the brightness of 3 multiplies alpha too, giving (0, 3, 0,
  // 3).
  lamp->SetColor({0, 2, 0, 1});
  lamp->SetIntensity(3.0f);
  lamp->SetDepth(7);
  Manager().PrepareLights(glm::mat4(1.0f), glm::vec4(0, 0, 100, 1), glm::mat4(1.0f));
  // Fatal on purpose: without one prepared light the reads below would have no element to fetch.
  ASSERT_EQ(Manager().GetLightCount(), 1);
  glm::vec4 colour(0.0f);
  int depth = 0;
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, Manager().GetColorBlock());
  glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, sizeof(colour), &colour);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, Manager().GetDepthsBlock());
  glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, sizeof(depth), &depth);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
  EXPECT_EQ(colour, glm::vec4(0, 3, 0, 3));
  EXPECT_EQ(depth, 7);
}

}  // namespace
}  // namespace QX
