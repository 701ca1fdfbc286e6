#pragma once
// A ray-cast beam held by a component and driven from its update: it stops at
// the first object carrying one of its stopper tags, is drawn by particle
// objects and a row of node sprites, and the hazardous kind charges, then
// damages what stops it.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Handle.h"

namespace QX {

class ParticleEmitter;
class ParticleSystemData;

class Beam {
public:
    enum BeamType : int { BT_Hazardous = 0, BT_Aiming = 1, BT_AimGrapple = 2 };

    /// Makes the beam's objects in the space; call once.
    void Construct(SpaceHandle space, float range = 300.0f, BeamType type = BT_Hazardous,
                   TransformHandle castingObject = TransformHandle());
    /// Casts and redraws the beam for this frame; a frame time of 0 never starts a charge.
    void Cast(float dt = 0.0f);
    /// Hides the beam; the next Cast with a frame time above 0 charges again.
    void StopCasting();
    /// Deletes the beam object; the end, glow and node objects stay.
    void Destroy();

    GameObjHandle GetObjectHit() const { return hitObject; }
    glm::vec2 GetStopPoint() const { return stopPoint; }
    glm::vec2 GetColorChangePoint() const { return glm::vec2(0.0f); }
    void SetCastDirection(glm::vec2 direction);
    void SetCastPosition(glm::vec2 position) { castPosition = position; }
    void SetCastingObject(TransformHandle t) { castingTransform = t; }
    void SetStopperTags(std::vector<std::string> tags) { stopperTags = std::move(tags); }

    bool IsConstructed() const { return constructed; }
    bool IsCasting() const { return casting; }
    bool IsCharged() const { return chargeTimer <= 0.0f; }
    const std::vector<TransformHandle>& GetNodes() const { return nodes; }
    GameObjHandle GetBeamObject() const { return beamObject; }
    GameObjHandle GetEndObject() const { return endObject; }
    GameObjHandle GetGlowObject() const { return glowObject; }

    BeamType Type = BT_Hazardous;
    float Range = 300.0f;
    float ChargeTime = 0.0f;
    bool EndParticles = true;

private:
    void MakeNodes(int count, glm::vec4 tint);
    void SetRates(float length);

    bool constructed = false;
    bool casting = false;
    float chargeTimer = 0.0f;
    std::vector<std::string> stopperTags;
    std::vector<TransformHandle> nodes;
    TransformHandle castingTransform;
    glm::vec2 castPosition{0.0f};
    glm::vec2 castDirection{0.0f};
    SpaceHandle space;
    GameObjHandle beamObject;
    GameObjHandle endObject;
    GameObjHandle glowObject;
    GameObjHandle hitObject;
    glm::vec2 stopPoint{0.0f};
};

}  // namespace QX
