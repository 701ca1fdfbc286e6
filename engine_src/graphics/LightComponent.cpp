/*
 * Keeps a pooled point light in step with its owner's position and the view's zoom. Initialize
 * borrows a record from the renderer's lighting manager, flubdate moves it and rescales its
 * radius, and Destroy gives it back. The component holds its own copies of the settings, so they
 * can be set before a record exists, except the colour.
 */
#include "graphics/LightComponent.h"

#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/Light.h"
#include "graphics/LightingManager.h"

namespace QX {

namespace {

// A radius of 0 would make both coefficients infinite.
constexpr float kSmallestRadius = 1e-4f;

}  // namespace

LightComponent::~LightComponent() { Destroy(); }

LightingManager* LightComponent::Manager() const {
  Space* space = GetSpace().Get();
  if (space == nullptr || space->GetRenderer() == nullptr) return nullptr;
  return &space->GetRenderer()->GetLightingManager();
}

void LightComponent::Initialize() {
  if (light != nullptr) return;
  owner_manager = Manager();
  if (owner_manager == nullptr) return;  // a space without a renderer draws no light
  light = owner_manager->allocate_pointlight();
  light->depth = depth;
  light->color = color;
  light->color_intensity = color_intensity;
  light->radius = radius;
  RecalculateLightConstants();
}

void LightComponent::Destroy() {
  // The light returns to the manager that allocated it, remembered since Initialize. Clearing both
  // pointers makes a second call, such as the destructor's, do nothing.
  if (light != nullptr && owner_manager != nullptr) owner_manager->deallocate_pointlight(light);
  light = nullptr;
  owner_manager = nullptr;
}

void LightComponent::flubdate(float) {
  Space* space = GetSpace().Get();
  if (light != nullptr) {
    if (Object* object = GetOwner().Get()) {
      if (Transform* transform = object->GetComponent<Transform>()) {
        const glm::vec2 at = transform->GetWorldTranslation();
        light->translation = glm::vec4(at.x, at.y, 0.0f, 1.0f);
      }
    }
  }
  // Attenuation follows the zoom: a radius of 3 at view scale 2 becomes 6. Without a space the
  // scale is 1.
  const float viewScale = space != nullptr ? space->actual_view[0][0] : 1.0f;
  scaledRadius = radius * viewScale;
  RecalculateLightConstants();
}

void LightComponent::RecalculateLightConstants() {
  if (light == nullptr) return;
  const float r = std::max(scaledRadius, kSmallestRadius);
  const float q = quadratic_vs_linear;
  // With r = 2 and q = 0.25, the quadratic coefficient is 62.4375 and the linear one below is
  // 374.625.
  light->intensity_squared = 1.0f / (r * r) * q * 999.0f;
  light->intensity = 1.0f / r * (1.0f - q) * 999.0f;
}

void LightComponent::SetColor(glm::vec4 colour) {
  if (light == nullptr) return;
  const glm::vec3 rgb(colour);
  const float length = std::sqrt(rgb.r * rgb.r + rgb.g * rgb.g + rgb.b * rgb.b);
  // Only the hue is kept: (3, 4, 0) becomes (0.6, 0.8, 0). Near-black turns white, which avoids
  // dividing by zero.
  color = length > 0.0001f ? rgb / length : glm::vec3(1.0f);
  light->color = color;
  RecalculateLightConstants();
}

void LightComponent::SetIntensity(float value) {
  if (light != nullptr) light->color_intensity = value;
  color_intensity = value;
}

void LightComponent::SetQuadraticvsLinear(float percent) {
  // At 100 percent the linear coefficient is 0, at 0 percent the quadratic one; values are not
  // clamped.
  quadratic_vs_linear = percent / 100.0f;
  RecalculateLightConstants();
}

void LightComponent::SetRadius(float value) {
  radius = value;
  if (light != nullptr) light->radius = value;
  RecalculateLightConstants();
}

void LightComponent::SetDepth(int value) {
  depth = value;
  if (light != nullptr) light->depth = value;
}

}  // namespace QX
