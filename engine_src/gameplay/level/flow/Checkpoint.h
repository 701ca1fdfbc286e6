#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;
class CheckpointCollisionEvent;

/// Component type 56: announces to its space that the player reached it, with
/// a sound and a brief orange light, so that every component that keeps reload
/// state records it. Another checkpoint's announcement makes it inactive.
class Checkpoint : public Component, public HandleFuncs<Checkpoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::Checkpoint;

    void Initialize() override;
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);
    void OnCheckpointCollision(const CheckpointCollisionEvent* event);

    ComponentType component_id = StaticType;
    bool IsActive = false;
    bool touchedLastFrame = false;
    bool touchedThisFrame = false;
    bool OnlyOnce = false;  // stored and saved; nothing reads it
    int CheckpointID = 0;
    glm::vec2 RespawnLocation{0.0f, 0.0f};  // stored and saved; the spawn is the checkpoint's position
    std::string SFXName;  // stored and saved; the cues are fixed

private:
    void MakeLight();
};

}  // namespace QX
