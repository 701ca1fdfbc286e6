/*
 * A component without settings: its type tag is the only data it adds to its bases.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 81.
class MainMenuCreator : public Component, public HandleFuncs<MainMenuCreator> {
public:
    static constexpr ComponentType StaticType = ComponentType::MainMenuCreator;

    ComponentType component_id = StaticType;
};

}  // namespace QX
