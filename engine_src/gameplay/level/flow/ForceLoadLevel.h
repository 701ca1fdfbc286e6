#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 79: after `Delay` seconds replaces its space by a fresh
/// space of the same name holding another level, with no fades.
class ForceLoadLevel : public Component, public HandleFuncs<ForceLoadLevel> {
public:
    static constexpr ComponentType StaticType = ComponentType::ForceLoadLevel;

    void Update(float dt);

    ComponentType component_id = StaticType;
    float Delay = -1.0f;  // seconds; exactly -1 never loads
    std::string LevelName;
    bool done = false;

private:
    void Load();
};

}  // namespace QX
