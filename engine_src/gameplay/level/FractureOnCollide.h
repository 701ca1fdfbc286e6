/*
 * Plain settings for fracturing on contact: a flag and a time for reconstruction, a flag for
 * weapon and dash, and the name of an object, empty at first.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 76.
class FractureOnCollide : public Component, public HandleFuncs<FractureOnCollide> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureOnCollide;

    ComponentType component_id = StaticType;
    bool ReconstructAfterTime = false;
    float TheTime = 0.0f;
    bool FractureOnWeaponAndDash = false;
    std::string m_ObjectToFractureOn;
};

}  // namespace QX
