#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CanvasEnterEvent;
class CanvasExitEvent;

/// Component type 52: scrolls the credit lines up while the credits canvas is
/// shown, holding the last line in the middle, with the credits music.
class CreditsManager : public Component, public HandleFuncs<CreditsManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::CreditsManager;

    explicit CreditsManager(float scrollSpeed = 0.0f) : m_ScrollSpeed(scrollSpeed) {}

    void Initialize() override;
    void AddChildToCredits(GameObjHandle line);
    std::size_t GetListSize() const { return m_Credits.size(); }
    const std::vector<GameObjHandle>& GetCredits() const { return m_Credits; }
    void SetScrollSpeed(float speed);
    float GetScrollSpeed() const { return m_ScrollSpeed; }
    bool IsScrolling() const { return m_Scrolling; }
    void OnCanvasEnter(const CanvasEnterEvent* event);
    void OnCanvasLeave(const CanvasExitEvent* event);
    void Update(float dt);

    ComponentType component_id = StaticType;
    bool m_Scrolling = false;
    float m_ScrollSpeed = 0.0f;
    std::vector<GameObjHandle> m_Credits;
    std::vector<glm::vec2> m_StartPositions;

private:
    // The music playing when the roll began, played again when it ends.
    std::string musicBefore;
};

}  // namespace QX
