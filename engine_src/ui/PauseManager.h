#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class KeyPressedEvent;
class UnpauseEvent;

/// Component type 50: the pause of a gameplay space. Escape (or the pad's
/// Start) pauses its space into a new "PauseSpace" with the pause menu;
/// Escape again, or an UnpauseEvent, resumes it. Makes the "HUD" space when
/// none exists.
class PauseManager : public Component, public HandleFuncs<PauseManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::PauseManager;

    void Initialize() override;
    void Update(float dt);
    void Start();
    void OnKeyDown(const KeyPressedEvent* event);
    void OnUnpause(const UnpauseEvent* event);
    SpaceHandle GetPauseSpace() const { return m_PauseSpace; }

    /// The held flag of the pad's Start that every pause manager shares, cleared.
    static void ResetStartHeld();

    ComponentType component_id = StaticType;
    bool m_Started = false;
    SpaceHandle m_PauseSpace;
};

/// Makes the space "HUD" with its "Manager" unless a live one exists; the space.
SpaceHandle EnsureHudSpace(GameSession& session);

}  // namespace QX
