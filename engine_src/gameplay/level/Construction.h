/*
 * Plain settings: the record interval and record time both start at 5 and the multiplier at 1,
 * while _DiffLocation stands beside the flag _ConstToDiffLocation, which starts off.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 62.
class Construction : public Component, public HandleFuncs<Construction> {
public:
    static constexpr ComponentType StaticType = ComponentType::Construction;

    ComponentType component_id = StaticType;
    int m_RecordInterval = 5;
    float m_RecordTime = 5.0f;
    bool _ConstructOnEnterCamera = false;
    float m_ConstructMultiplier = 1.0f;
    bool _ConstToDiffLocation = false;
    glm::vec2 _DiffLocation{0.0f, 0.0f};
};

}  // namespace QX
