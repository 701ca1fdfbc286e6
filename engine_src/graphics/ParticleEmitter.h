#pragma once
// Where and how the particle effect of its object emits: the emitter shape,
// the emission behaviour (with a custom behaviour's name and file) and the
// start rotation. Each frame it moves the effect to its object and turns it
// with the object. It reaches the effect only through the settings
// component beside it and the space's particle cache.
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

    void Initialize() override;
    void Destroy() override;
    virtual void Update(float dt);
    void EditorUpdate();

    ComponentType component_id = StaticType;
    bool playing = false;
    /// The settings component's system id, copied at Initialize and every
    /// Update; -1 while the object has no settings.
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
    bool sendData = true;
    bool setCustom = false;
    bool GetOriginFromTransform = true;

    void PauseEmitter();
    void ResumeEmitter();
    void RestartEmitter();
    void SetPlaying(bool value);
    void SetBehavior(EmissionBehavior behavior);
    /// Switches the system to the named custom behaviour at once.
    void SetCustomBehaviorName(std::string name);
    /// Takes effect at the next custom set-up.
    void SetCustomShaderBehaviorName(std::string name);
    void SetEmitterWidth(float value);
    void SetEmitterHeight(float value);
    void SetEmitterShape(EmitterShape value);
    void SetEmitterSpawningOnEdge(bool value);
    void SetLineEmitterOption(LineEmitterOption value);
    void SetEmitterStartRotation(float degrees);

    float GetEmitterWidth() const { return width; }
    float GetEmitterHeight() const { return height; }
    EmitterShape GetEmitterShape() const { return shape; }
    EmissionBehavior GetBehavior() const { return emission; }
    std::string GetCustomBehaviorName() const { return custom_behavior_name; }
    std::string GetCustomShaderBehaviorName() const { return custom_behavior_shader_name; }
    float GetEmitterStartRotation() const { return startRotation; }
    LineEmitterOption GetLineEmitterOption() const { return lineOption; }
    bool IsEmitterSpawningOnEdge() const { return spawnOnEdge; }
    bool IsPlaying() const { return playing; }

    /// ASSET_DIR + "/custom_shaders/" + the shader name.
    std::string CustomShaderPath() const;
    EmitterShapeOptions ShapeOptions() const;

private:
    ParticleSystemData* Settings() const;
    ParticleCache* Cache() const;
    unsigned SystemId() const;
    void CopyId(const ParticleSystemData& settings);
    void SetUpCustom(const std::string& name);
};

}  // namespace QX
