#pragma once
// Places one pooled point light at its object and keeps its colour,
// brightness, radius, depth and falloff up to date.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

struct Light;
class LightingManager;

enum class LightType : unsigned { Point = 0 };

/// Component type 8.
class LightComponent : public Component, public HandleFuncs<LightComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightComponent;

    LightComponent() = default;
    ~LightComponent() override;
    LightComponent(const LightComponent&) = delete;
    LightComponent& operator=(const LightComponent&) = delete;

    void Initialize() override;
    void Destroy() override;
    void flubdate(float dt);
    void EditorUpdate() { flubdate(0.0f); }

    glm::vec4 GetColor() const { return glm::vec4(color, 1.0f); }
    /// Stores the colour as a unit vector (brightness is the intensity);
    /// nothing while no light is attached.
    void SetColor(glm::vec4 colour);
    float GetIntensity() const { return color_intensity; }
    void SetIntensity(float value);
    /// The quadratic share of the falloff, in percent.
    float GetQuadraticvsLinear() const { return quadratic_vs_linear * 100.0f; }
    void SetQuadraticvsLinear(float percent);
    float GetRadius() const { return radius; }
    void SetRadius(float value);
    int GetDepth() const { return depth; }
    void SetDepth(int value);
    LightType GetLightType() const { return LightType(type); }
    void SetLightType(LightType value) { type = unsigned(value); }
    /// Works the light's two coefficients out of the scaled radius, so the
    /// light is at 1/1000 of its strength at that distance.
    void RecalculateLightConstants();

    Light* GetLight() const { return light; }
    float GetScaledRadius() const { return scaledRadius; }

    ComponentType component_id = StaticType;
    int depth = 0;
    glm::vec3 color{1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;  // stored, used by nothing
    float quadratic_vs_linear = 1.0f;
    float radius = 10.0f;  // world units
    float scaledRadius = 0.0f;  // radius times the view's horizontal scale
    unsigned int type = 0;  // a LightType
    float color_intensity = 1.0f;
    Light* light = nullptr;

private:
    LightingManager* Manager() const;
    LightingManager* owner_manager = nullptr;  // where light came from
};

}  // namespace QX
