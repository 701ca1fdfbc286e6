#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 77: makes its object a child of the object named
/// `m_ParentName` as soon as that object exists.
class ParentOnInit : public Component, public HandleFuncs<ParentOnInit> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParentOnInit;

    void Update(float dt);

    ComponentType component_id = StaticType;
    std::string m_ParentName;
    bool done = false;
};

}  // namespace QX
