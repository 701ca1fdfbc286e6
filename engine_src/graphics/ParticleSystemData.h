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
};

}  // namespace QX
