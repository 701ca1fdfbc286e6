#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/Beam.h"

namespace QX {

class AudioEmitter;
class CollisionEvent;
class PlayerController;

/// The weapon a player throws; ammunition pick-ups carry one too.
enum WeaponType : int { WT_Spear = 0, WT_Bomb = 1, WT_Sword = 2, WT_Flower = 3, WT_Eye = 4, WT_None = 5 };

/// Component type 93: the player's weapon, an object of its own that floats
/// beside the object named "Player", is aimed and charged in slowed time,
/// thrown, sticks in weak spots and detonates there. The idle weapon, the spin
/// and the hits are in PlayerWeapon.cpp, the throw in PlayerWeaponThrow.cpp.
class PlayerWeapon : public Component, public HandleFuncs<PlayerWeapon> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerWeapon;

    enum States : int { IDLE = 0, MELEE = 1, THROWN = 2 };

    // The throw's sub-states.
    static constexpr int kEnter = 0, kAim = 1, kFlight = 2, kStuck = 3, kReturn = 4;

    void Update(float dt);
    /// Grows the type's count, then caps it; no lower bound. Other types change nothing.
    void AddAmmo(WeaponType type, int amount);
    bool IsThrowing() const;
    bool IsThrown() const { return state == THROWN && subState >= kFlight; }
    bool IsCharging() const { return charge > 0.25f; }

    void Start();
    void FollowPlayer();
    void UpdateIdle();
    /// The spin; the autoplay calls it directly. A throw (aim, flight, stick,
    /// return) is left alone.
    void UpdateMelee();
    void OnCollision(const CollisionEvent* event);

    // The throw (PlayerWeaponThrow.cpp).
    void UpdateThrown();
    /// Ends the aim's slow motion and puts the level's grading back.
    void UnSlowTime();
    /// One detonation burst at the weapon, `scale` the weak spot's share.
    GameObjHandle CreateWeakSpotBurst(float scale);

    ComponentType component_id = StaticType;
    int StartType = 0;  // saved and editable; the weapon does not read it
    bool autoplay = false;  // the autoplay writes aimInput
    bool started = false;
    GameObjHandle stuckTarget;
    float lastDt = 0.0f;
    std::string restoreCorrectionName;
    bool attackHeld = false;  // the attack action at the end of the last update
    float spinAngle = 0.0f;
    int spinDirection = 1;
    float throwRange = 0.0f;
    bool recatchBlocked = false;
    States state = IDLE;
    int subState = 0;
    std::vector<int> ammo{1, 0, 0, 0, 0};
    std::vector<int> maxAmmo{1, 0, 0, 0, 0};
    std::vector<int> damage{4, 0, 0, 0, 0};
    WeaponType weaponType = WT_Spear;
    TransformHandle playerTransform;
    TransformHandle weaponTransform;
    Beam beam;
    std::vector<std::string> weakSpotTags;
    bool weakSpotHit = false;
    glm::vec2 aim{0.0f, 0.0f};
    float holdDistance = 4.5f;
    float baseDistance = 4.5f;
    float charge = 0.0f;  // how far a throw is charged, 0 to 1; not saved
    bool canHit = false;
    glm::vec2 aimInput{0.0f, 0.0f};
    GameObjHandle carriedBuddy;
    GameObjHandle burstObject;

private:
    PlayerController* Controller() const;
    glm::vec2 WeaponPosition() const;
    glm::vec2 PlayerPosition() const;
    void MoveWeaponTo(glm::vec2 at);
    void PlayCue(const char* name);
    static void PlayCueOn(AudioEmitter* emitter, const char* name);
    /// The renderer's blend between its two gradings.
    float& CorrectionBlend();
    void EnterThrow();
    void UpdateAim();
    void Release();
    void UpdateFlight();
    void UpdateStuck();
    void Detonate(Object& target);
    void UpdateReturn();
    void ChargingLook();
    void ReleaseLook();
};

}  // namespace QX
