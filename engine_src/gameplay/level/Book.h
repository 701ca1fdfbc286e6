/*
 * Marks an object by component type alone; with no settings to store, its record is added without
 * a layout.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 48.
class Book : public Component, public HandleFuncs<Book> {
public:
    static constexpr ComponentType StaticType = ComponentType::Book;

    ComponentType component_id = StaticType;
};

}  // namespace QX
