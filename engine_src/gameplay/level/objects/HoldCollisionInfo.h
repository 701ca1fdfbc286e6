#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 140: gathers the object's contacts of a frame and announces
/// them to the space in one HoldCollisionInfoEvent after the physics step,
/// every frame, empty when nothing touched.
class HoldCollisionInfo : public Component, public HandleFuncs<HoldCollisionInfo> {
public:
    static constexpr ComponentType StaticType = ComponentType::HoldCollisionInfo;

    void Initialize() override;
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    // Parallel lists: entry i of each describes contact i.
    std::vector<GameObjHandle> m_CollidingObjects;
    std::vector<glm::vec2> m_CollisionPoints;
    std::vector<glm::vec2> m_CollisionNormals;
    std::vector<float> m_PenetrationDepths;
};

}  // namespace QX
