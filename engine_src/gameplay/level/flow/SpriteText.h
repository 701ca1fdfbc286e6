#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// How the letters of a text are placed around their object.
enum class TextAlignment : unsigned { CENTER = 0, LEFT = 1, RIGHT = 2 };

/// Component type 39: a text drawn as one child object per character, each a
/// sprite showing one 90 x 128 cell of the 8 x 10 letter sheet.
class SpriteText : public Component, public HandleFuncs<SpriteText> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpriteText;

    explicit SpriteText(std::string text = std::string(), TextAlignment alignment = TextAlignment::LEFT,
                        glm::vec4 color = glm::vec4(1.0f), std::string spritePath = "TextSheet_V3.png");

    void Initialize() override;
    void SetText(std::string text);
    std::string GetText() const { return m_DisplayText; }
    glm::vec4& GetTextColor() { return m_TextColor; }
    void SetTextColor(glm::vec4 color);
    void SetZOrder(int layer);
    bool HasLetterObject(GameObjHandle object) const;
    const std::vector<GameObjHandle>& Letters() const { return letters; }

    /// The sheet cell of a character: 8 x row + column; unknown characters show "A".
    static int CellOf(char c);

    ComponentType component_id = StaticType;
    std::string m_DisplayText;
    std::string m_SpritePath = "TextSheet_V3.png";
    int m_TextLength = 0;
    glm::vec4 m_TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment m_Alignment = TextAlignment::LEFT;
    int m_ZOrder = 0;

private:
    std::vector<GameObjHandle> letters;
    bool transparencySorted = true;
};

}  // namespace QX
