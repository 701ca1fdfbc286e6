/*
 * Holds the settings of a fracture as plain data: slices, physics, sound, fading, velocity ranges
 * and what becomes of the owner. The two flags for the end of a fade start true although
 * _FadeDebrie starts false, so switching fading on brings both with it.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 61.
class Fracturing : public Component, public HandleFuncs<Fracturing> {
public:
    static constexpr ComponentType StaticType = ComponentType::Fracturing;

    ComponentType component_id = StaticType;
    // Zero on both axes by default, where BreakableObject's Slices starts at 5 by 5.
    glm::vec2 _NumSlices{0.0f, 0.0f};
    float _FracturePercent = 1.0f;
    bool _ResetFracturedFlagAfterTime = false;
    float _GravityMull = 1.0f;
    bool _HasColliders = false;
    bool _CollidesWithPlayer = false;
    bool _CollidesWithSelves = false;
    std::string _SoundName;
    std::string _SpawnArchetype;
    std::string _ApplyPhysicsMaterial;
    bool _FadeDebrie = false;
    bool _DestroyAfterFade = true;
    bool _KillOwnerOnFadeDone = true;
    float _FadeDelay = 0.0f;
    float _FadeTime = 1.0f;
    glm::vec2 _VelMagRange{0.0f, 0.0f};
    glm::vec2 _VelAngleRange{0.0f, 0.0f};
    bool _FractureOnStart = false;
    bool _HideOwnerOnDestruct = false;
    bool _KillOwnerOnDestruct = false;
    bool _MoveOwnerOnDestruct = true;
    bool _FractureOnEnterCamera = false;
};

}  // namespace QX
