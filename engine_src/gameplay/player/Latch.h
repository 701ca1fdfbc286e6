#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class PickUpEvent;

/// Component type 65: a grapple point. The player controller raises
/// `Activated` while it targets the latch and sends a PickUpEvent each frame
/// the player hangs on it; the latch shows that by colour, a lean and the
/// look of its optional particle object.
class Latch : public Component, public HandleFuncs<Latch> {
public:
    static constexpr ComponentType StaticType = ComponentType::Latch;

    void Initialize() override;
    void Update(float dt);
    void OnPickUp(const PickUpEvent* event);

    ComponentType component_id = StaticType;
    bool IsStationary = false;
    bool Activated = false;
    bool OnPlayer = false;
    bool WasOnPlayer = false;
    bool LaunchPast = true;
    bool VisibleLatch = true;
    GameObjHandle Particles;
    TransformHandle ownTransform;
    glm::vec2 homePosition{0.0f, 0.0f};
    glm::vec2 targetPosition{0.0f, 0.0f};
    glm::vec2 displayPosition{0.0f, 0.0f};
    TransformHandle playerTransform;
    bool started = false;

private:
    void Start();
};

}  // namespace QX
