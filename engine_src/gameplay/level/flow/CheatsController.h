#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class KeyPressedEvent;

/// Component type 66: the developer shortcuts, switched on and off with
/// Ctrl+Tab. Sits on the player; its level keys load in the player's space.
class CheatsController : public Component, public HandleFuncs<CheatsController> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheatsController;

    // GLFW key codes.
    static constexpr int kTab = 258;
    static constexpr int kKill = 75, kInvincible = 73, kHurt = 76, kFly = 77, kBuddy = 72, kNextCheckpoint = 78,
                         kDash = 89, kGrapple = 84, kWeapon = 85;
    static constexpr float kFlySpeed = 0.5f;  // world units a frame

    void Initialize() override;
    void Update(float dt);
    void OnKeyDown(const KeyPressedEvent* event);

    /// Process-wide: they outlive levels and every controller shares them.
    static bool IsInvincible() { return invincible; }
    static bool IsFlying() { return flying; }
    /// Back to program start, for tests.
    static void ResetFlags() { invincible = flying = false; }

    ComponentType component_id = StaticType;
    bool cheatsOn = false;
    std::vector<GameObjHandle> checkpointList;  // by CheckpointID, smallest first
    int checkpointIndex = 0;
    GameObjHandle player;

private:
    void ToggleCheats();
    void RunKey(int key);
    void NextCheckpoint();
    void FindCheckpoints();
    void Fly();

    static inline bool invincible = false;
    static inline bool flying = false;
};

}  // namespace QX
