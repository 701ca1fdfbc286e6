#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// How the letters of a text are placed around their object.
enum class TextAlignment : unsigned { CENTER = 0, LEFT = 1, RIGHT = 2 };

/// Component type 39.
class SpriteText : public Component, public HandleFuncs<SpriteText> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpriteText;

    ComponentType component_id = StaticType;
    std::string m_DisplayText;
    std::string m_SpritePath = "TextSheet_V3.png";
    int m_TextLength = 0;
    glm::vec4 m_TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment m_Alignment = TextAlignment::LEFT;
    int m_ZOrder = 0;
};

}  // namespace QX
