#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "graphics/ParticleSystemData.h"

namespace QX {

/// Component type 7.
class ParticleEmitter : public Component, public HandleFuncs<ParticleEmitter> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParticleEmitter;

    ComponentType component_id = StaticType;
    int id = -1;
    bool spawnOnEdge = false;
    float width = 0.0f;
    float height = 0.0f;
    EmissionBehavior emission = EmissionBehavior::EXPLOSION;
    EmitterShape shape = EmitterShape::POINT_EMITTER;
    LineEmitterOption lineOption = LineEmitterOption::HORIZONTAL_LINE;
    float startRotation = 0.0f;  // radians
    std::string custom_behavior_name;
    std::string custom_behavior_shader_name;
    bool GetOriginFromTransform = false;

    float GetEmitterWidth() const { return width; }
    float GetEmitterHeight() const { return height; }
    EmitterShape GetEmitterShape() const { return shape; }
    EmissionBehavior GetBehavior() const { return emission; }
    std::string GetCustomBehaviorName() const { return custom_behavior_name; }
    std::string GetCustomShaderBehaviorName() const { return custom_behavior_shader_name; }
};

}  // namespace QX
