#pragma once
// The settings of one GPU particle effect. The component creates the effect's
// system in its space's particle cache and forwards its changes to it: most
// setters mark the settings changed and the next Update copies them over;
// the count and the layer rebuild the system; texture, material, shape and
// looping apply at once.
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Mesh;
class ParticleCache;

/// Shape of each particle.
enum class ParticleShapeType : unsigned { RECTANGLE = 0, CIRCLE = 1 };
/// How an emitter gives its particles their motion.
enum class EmissionBehavior : unsigned { EXPLOSION = 0, STATIC = 1, CUSTOM = 2 };
/// Where in an emitter particles are born.
enum class EmitterShape : unsigned { POINT_EMITTER = 0, RECTANGLE_EMITTER = 1, LINE_EMITTER = 2, CIRCLE_EMITTER = 3 };
/// The axis of a line emitter.
enum class LineEmitterOption : unsigned { HORIZONTAL_LINE = 0, VERTICAL_LINE = 1 };

/// What the emitter beside the settings says about where and how to emit.
struct EmitterShapeOptions {
    bool spawnOnEdge = false;
    float width = 0.0f;
    float height = 0.0f;
    float startRotation = 0.0f;  // radians
    EmissionBehavior emission = EmissionBehavior::EXPLOSION;
    EmitterShape shape = EmitterShape::POINT_EMITTER;
    LineEmitterOption lineOption = LineEmitterOption::HORIZONTAL_LINE;
};

/// Component type 6.
class ParticleSystemData : public Component, public HandleFuncs<ParticleSystemData> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParticleSystemData;
    static constexpr unsigned kNoSystem = 0xFFFFFFFFu;

    void Initialize() override;
    void Destroy() override;
    /// Copies the settings into the system while they are marked changed.
    void Update(float dt);
    void EditorUpdate();

    ComponentType component_id = StaticType;
    bool changed = false;
    /// kNoSystem until Initialize has made the system, and after Destroy.
    unsigned id = kNoSystem;
    int zlayer = 0;
    float timeWarmth = 0.0f;
    float minDuration = 10.0f;
    float duration = 10.0f;
    glm::vec2 velocity{0.0f, 0.0f};
    glm::vec4 startColor{0.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor{0.0f, 1.0f, 0.0f, 0.0f};
    int numParticles = 10000;
    unsigned int emissionRate = 1000;
    glm::vec2 startPosition{1.0f, 0.0f};
    glm::vec2 minSize{0.0f, 0.0f};
    glm::vec2 maxSize{0.75f, 0.75f};
    float speed = 10.0f;
    bool looping = true;
    glm::vec2 acceleration{0.0f, 0.0f};
    bool useTexture = false;
    std::string texture_name = "BirdHead.png";
    ParticleShapeType pst = ParticleShapeType::RECTANGLE;
    float emissive_ = 0.0f;
    std::string material_name;
    bool TransparencySorted = true;
    float effectIntensity = 1.0f;
    float growRate = 0.0f;
    float minRandSpeed = 0.0f;
    float maxRandSpeed = 0.0f;
    glm::vec2 minRandVel{0.0f, 0.0f};
    glm::vec2 maxRandVel{0.0f, 0.0f};
    float minSpinIntensity = 0.0f;
    float maxSpinIntensity = 0.0f;
    bool activeIntermediateColors = false;
    glm::vec4 intColor1{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 intColor2{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 intColor3{1.0f, 1.0f, 1.0f, 1.0f};
    int depth = 1;
    bool useRandomValues = false;
    bool translateSystem = false;
    glm::vec2 cullingBoxFatten{0.0f, 0.0f};
    unsigned int update_every_x_frames = 1;
    EmitterShapeOptions eso;
    glm::mat4 transform{1.0f};
    bool isPlayingInEditor = true;
    const Mesh* particleShape = nullptr;

    // Store and mark.
    void SetAcceleration(glm::vec2 value);
    void SetDepth(int value);
    void SetDuration(float value);
    void SetEffectIntensity(float value);
    void SetEmissiveThingy(float value);
    void SetGrowRate(float value);
    void SetMaxSpin(float value);
    void SetMinDuration(float value);
    void SetMinRandSpeed(float value);
    void SetMinSpin(float value);
    void SetSpeed(float value);
    void SetStartPosition(glm::vec2 value);
    void SetTimeWarmth(float value);
    void SetTranslateSystem(bool value);
    void SetTransparencySorted(bool value);
    void SetUseIntColors(bool value);
    void SetVelocity(glm::vec2 value);
    /// Both components.
    void SetMinSize(float value);
    void SetMaxSize(float value);
    void SetMinSize(glm::vec2 value);
    void SetMaxSize(glm::vec2 value);
    /// Also note that random values are in use.
    void SetMaxRandSpeed(float value);
    void SetMinRandVelocity(glm::vec2 value);
    void SetMaxRandVelocity(glm::vec2 value);
    /// Below 1 stores 0.
    void SetEmissionRate(int rate);
    /// Also have the system upload its colour table again.
    void SetStartColor(glm::vec4 value);
    void SetEndColor(glm::vec4 value);
    void SetIntermediateColor1(glm::vec4 value);
    void SetIntermediateColor2(glm::vec4 value);
    void SetIntermediateColor3(glm::vec4 value);
    // Applied at once.
    void SetLooping(bool value);
    void SetTextureName(std::string name);
    void SetMaterialName(std::string name);
    /// Clears the changed flag.
    void SetParticleType(ParticleShapeType type);
    void SetUseTexture(bool value);
    /// Rebuilds the system in the new layer; the same layer does nothing.
    void SetZLayer(int z);
    /// At least 1; below 1 rebuilds at once with one slot, else the count waits
    /// for the next rebuild.
    void SetNumParticles(int n);
    /// The emitter's options, copied to the system at once.
    void SetEmitterShapeOptions(const EmitterShapeOptions& options);
    /// Does nothing: the system owns and deletes its shape, which a caller's
    /// mesh must never become.
    void SetShape(const Mesh*) {}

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
    const Mesh* GetShape() const { return particleShape; }
    // Stored as given; the changed flag is the other setters' business.
    void SetFatten(glm::vec2 fatten) { cullingBoxFatten = fatten; }
    void setUPF(unsigned int frames) { update_every_x_frames = frames; }

private:
    /// The space's cache; null while the component has no live owner.
    ParticleCache* Cache() const;
    void ColorsChanged();
    template <class T>
    void StoreAndMark(T& field, const T& value) {
        field = value;
        changed = true;
    }
};

}  // namespace QX
