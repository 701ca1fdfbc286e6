/*
 * Holds the name of a parent as text, not as a handle; it is empty until something sets it.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 77.
class ParentOnInit : public Component, public HandleFuncs<ParentOnInit> {
public:
    static constexpr ComponentType StaticType = ComponentType::ParentOnInit;

    ComponentType component_id = StaticType;
    std::string m_ParentName;
};

}  // namespace QX
