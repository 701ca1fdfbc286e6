#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 64: carries the bodies that rest on its object this frame
/// by the velocity of the object's MoveObject, and holds that MoveObject while
/// it would go down onto a body under the object.
class MovingPlatform : public Component, public HandleFuncs<MovingPlatform> {
public:
    static constexpr ComponentType StaticType = ComponentType::MovingPlatform;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);
    void Update(float dt);

    ComponentType component_id = StaticType;
    bool carrying = false;
    /// This frame's riders, each once however often it touched.
    std::vector<GameObjHandle> riders;
    bool pressing = false;  // this frame a moving body touched it from below
    bool holding = false;   // it paused its MoveObject for such a body
};

}  // namespace QX
