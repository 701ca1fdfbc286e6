#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 111: a stop of a shadow's journey, with the values the
/// shadow takes on there. The story flags and AngerShadow are stored only.
class ShadowNode : public Component, public HandleFuncs<ShadowNode> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowNode;

    /// Registered for scripts (nothing in the engine calls it): plays
    /// `PassSFX` and tells the space the node was passed.
    void OnPassed();

    ComponentType component_id = StaticType;
    std::string NextNodeName;
    float WaitTime = 0.0f;
    float NextSpeed = 5.0f;
    std::string PassSFX;
    bool AngerShadow = false;
    bool StartPlayerStoryState = false;
    bool StopPlayerStoryState = false;
};

}  // namespace QX
