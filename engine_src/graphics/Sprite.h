#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// How a sprite's colour is combined with what is behind it.
enum class BlendType : unsigned { NORMAL = 0, ADDITIVE = 1, SUBTRACTIVE = 2, MULTIPLY = 3, SILVER = 4 };

/// Component type 1.
class Sprite : public Component, public HandleFuncs<Sprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::Sprite;

    ComponentType component_id = StaticType;
    glm::vec4 tintColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 scale_offset{1.0f, 1.0f};
    glm::vec2 translation_offset{0.0f, 0.0f};
    float rotation_offset = 0.0f;
    int zlayer = 0;
    int depth = 0;
    BlendType blendType = BlendType::NORMAL;
    std::string texture_name;
    std::string material_name;
    bool visible = true;
    bool transparent_layer = false;
    std::vector<glm::vec2> uvOverwrite;
};

}  // namespace QX
