#pragma once

#include <string>

#include "core/Timer.h"
#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 76: breaks its object on a tagged object, the thrown
/// weapon or the dashing player, and asks for a rebuild `TheTime` seconds after
/// the last hit.
class FractureOnCollide : public Component, public HandleFuncs<FractureOnCollide> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureOnCollide;

    void Start();
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    bool ReconstructAfterTime = false;
    float TheTime = 0.0f;
    bool FractureOnWeaponAndDash = false;
    std::string m_ObjectToFractureOn;  // a tag

    bool started = false;
    Timer timer;  // its end time is the rebuild delay
};

}  // namespace QX
