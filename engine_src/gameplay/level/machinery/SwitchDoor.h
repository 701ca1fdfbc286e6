#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class SwitchChangeEvent;

/// Component type 129: opens or closes a door (through its MoveObject) when a
/// grapple switch changes, with a short cut-scene that holds the player.
class SwitchDoor : public Component, public HandleFuncs<SwitchDoor> {
public:
    static constexpr ComponentType StaticType = ComponentType::SwitchDoor;

    void Initialize() override;
    void OnSwitchChangeEvent(const SwitchChangeEvent* event);
    void Update(float dt);

    ComponentType component_id = StaticType;
    float _TimeToMove = 0.0f;  // from the level file
    bool _CurrentState = false;
    glm::vec2 _ClosedPosition{0.0f, 0.0f};
    glm::vec2 _OpenPosition{0.0f, 0.0f};

    bool busy = false;
    float busyTimer = 0.0f;
    GameObjHandle player;
    bool warned = false;  // the missing MoveObject is named once

private:
    void StartCutScene();
    void MoveDoor();
    /// The player hangs still without input (`hold`), or gets both back.
    void HoldPlayer(bool hold);
};

}  // namespace QX
