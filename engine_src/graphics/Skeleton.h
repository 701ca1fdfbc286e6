#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 35.
class Skeleton : public Component, public HandleFuncs<Skeleton> {
public:
    static constexpr ComponentType StaticType = ComponentType::Skeleton;

    ComponentType component_id = StaticType;
    std::string atlas_name = "NOT SET";
    std::string json_name = "NOT SET";
    std::string default_animation = "NOT SET";
    bool flip = false;
    float texture_scale = 1.0f;
    bool draw_debug_bones = false;
    glm::vec2 offset{0.0f, 0.0f};
    int SkeletonZLayer = 0;
};

}  // namespace QX
