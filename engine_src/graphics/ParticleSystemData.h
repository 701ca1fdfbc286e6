#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Shape of each particle.
enum class ParticleShapeType : unsigned { RECTANGLE = 0, CIRCLE = 1 };
/// How an emitter gives its particles their motion.
enum class EmissionBehavior : unsigned { EXPLOSION = 0, STATIC = 1, CUSTOM = 2 };
/// Where in an emitter particles are born.
enum class EmitterShape : unsigned { POINT_EMITTER = 0, RECTANGLE_EMITTER = 1, LINE_EMITTER = 2, CIRCLE_EMITTER = 3 };
/// The axis of a line emitter.
enum class LineEmitterOption : unsigned { HORIZONTAL_LINE = 0, VERTICAL_LINE = 1 };

/// Component type 6.
class ParticleSystemData : public Component, public HandleFuncs<ParticleSystemData> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParticleSystemData;

    ComponentType component_id = StaticType;
    int zlayer = 0;
    float timeWarmth = 0.0f;
    float minDuration = 0.0f;
    float duration = 0.0f;
    glm::vec2 velocity{0.0f, 0.0f};
    glm::vec4 startColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 endColor{0.0f, 0.0f, 0.0f, 0.0f};
    int numParticles = 0;
    unsigned int emissionRate = 0;
    glm::vec2 startPosition{0.0f, 0.0f};
    glm::vec2 minSize{0.0f, 0.0f};
    glm::vec2 maxSize{0.0f, 0.0f};
    float speed = 0.0f;
    bool looping = false;
    glm::vec2 acceleration{0.0f, 0.0f};
    bool useTexture = false;
    std::string texture_name;
    ParticleShapeType pst = ParticleShapeType::RECTANGLE;
    float emissive_ = 0.0f;
    std::string material_name;
    bool TransparencySorted = false;
    float effectIntensity = 0.0f;
    float growRate = 0.0f;
    float minRandSpeed = 0.0f;
    float maxRandSpeed = 0.0f;
    glm::vec2 minRandVel{0.0f, 0.0f};
    glm::vec2 maxRandVel{0.0f, 0.0f};
    float minSpinIntensity = 0.0f;
    float maxSpinIntensity = 0.0f;
    bool activeIntermediateColors = false;
    glm::vec4 intColor1{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 intColor2{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 intColor3{0.0f, 0.0f, 0.0f, 0.0f};
    int depth = 0;
    bool translateSystem = false;
    glm::vec2 cullingBoxFatten{0.0f, 0.0f};
    unsigned int update_every_x_frames = 0;

    float GetDuration() const { return duration; }
    float GetMinDuration() const { return minDuration; }
    float GetTimeWarmth() const { return timeWarmth; }
    float GetEffectIntensity() const { return effectIntensity; }
    unsigned int GetEmissionRate() const { return emissionRate; }
    float GetEmissiveThingy() const { return emissive_; }
    float GetGrowRate() const { return growRate; }
    bool GetIsLooping() const { return looping; }
    float GetMaxRandSpeed() const { return maxRandSpeed; }
    float GetMinRandSpeed() const { return minRandSpeed; }
    float GetMaxSpin() const { return maxSpinIntensity; }
    float GetMinSpin() const { return minSpinIntensity; }
    ParticleShapeType GetParticleType() const { return pst; }
    int GetNumParticles() const { return numParticles; }
    float GetSpeed() const { return speed; }
    bool GetTranslateSystem() const { return translateSystem; }
    bool GetTransparencySorted() const { return TransparencySorted; }
    unsigned int GetUPF() const { return update_every_x_frames; }
    bool GetUseIntColor() const { return activeIntermediateColors; }
    bool GetUseTexture() const { return useTexture; }
    int GetZLayer() const { return zlayer; }
    int GetDepth() const { return depth; }
    glm::vec2 GetAcceleration() const { return acceleration; }
    glm::vec4 GetStartColor() const { return startColor; }
    glm::vec4 GetEndColor() const { return endColor; }
    glm::vec4 GetIntermediateColor1() const { return intColor1; }
    glm::vec4 GetIntermediateColor2() const { return intColor2; }
    glm::vec4 GetIntermediateColor3() const { return intColor3; }
    glm::vec2 GetFatten() const { return cullingBoxFatten; }
    glm::vec2 GetMinSize() const { return minSize; }
    glm::vec2 GetMaxSize() const { return maxSize; }
    glm::vec2 GetMinRandVelocity() const { return minRandVel; }
    glm::vec2 GetMaxRandVelocity() const { return maxRandVel; }
    glm::vec2 GetStartPosition() const { return startPosition; }
    glm::vec2 GetVelocity() const { return velocity; }
    std::string GetTextureName() const { return texture_name; }
    std::string GetMaterialName() const { return material_name; }
    // Stored as given; the changed flag is the other setters' business.
    void SetFatten(glm::vec2 fatten) { cullingBoxFatten = fatten; }
    void setUPF(unsigned int frames) { update_every_x_frames = frames; }
};

}  // namespace QX
