/*
 * Holds a checkpoint's state and settings as plain data; a new one is inactive, with OnlyOnce off,
 * ID 0 and the respawn point at the origin.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 56.
class Checkpoint : public Component, public HandleFuncs<Checkpoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::Checkpoint;

    ComponentType component_id = StaticType;
    bool IsActive = false;
    bool OnlyOnce = false;
    int CheckpointID = 0;
    glm::vec2 RespawnLocation{0.0f, 0.0f};
    std::string SFXName;
};

}  // namespace QX
