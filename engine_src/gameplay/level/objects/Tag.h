#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 92: gives its object up to five tags from its record.
class Tag : public Component, public HandleFuncs<Tag> {
public:
    static constexpr ComponentType StaticType = ComponentType::Tag;

    void Initialize() override;
    /// Does nothing: tags have no frame step.
    void Update(float) {}

    ComponentType component_id = StaticType;
    std::string Tag_01;
    std::string Tag_02;
    std::string Tag_03;
    std::string Tag_04;
    std::string Tag_05;
};

}  // namespace QX
