/*
 * Goal sizes and positions for a title sequence, as plain data; the objects involved are referred
 * to by name, not by handle, and every goal is zero and every name empty until set.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 142.
class TitleManager : public Component, public HandleFuncs<TitleManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::TitleManager;

    ComponentType component_id = StaticType;
    bool Active = false;
    glm::vec2 TitleFirstGoalSize{0.0f, 0.0f};
    glm::vec2 Marker_GoalScale{0.0f, 0.0f};
    glm::vec2 LightEndPosition{0.0f, 0.0f};
    glm::vec2 SlightTitleGoalSize{0.0f, 0.0f};
    std::string TitleObjectName;
    std::string MarkerObjectName;
    std::string LightName;
};

}  // namespace QX
