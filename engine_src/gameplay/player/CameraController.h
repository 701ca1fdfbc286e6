#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "core/Tnt.h"

namespace QX {

class CameraTrigger;
class CameraTriggerEvent;
class CheckpointCollisionEvent;

/// Component type 30: moves the camera object after the object named "Player",
/// leading it, pulling towards trigger anchors, zooming, tilting and shaking.
/// It writes only the camera object's Transform.
class CameraController : public Component, public HandleFuncs<CameraController> {
public:
    static constexpr ComponentType StaticType = ComponentType::CameraController;

    void Initialize() override;
    void Update(float dt);

    void OnCameraTrigger(const CameraTriggerEvent* event);
    void OnCheckPointCollision(const CheckpointCollisionEvent* event);
    void SetDisabledCamera(bool value) { disabled = value; }
    /// Ignored while more than 0.3 s of a shake remain; a duration of 0 or less
    /// stops the shake at once.
    void Shake(float frequency, float amplitude, float duration);
    /// Puts the camera at `position` at once, its eased position and target
    /// with it, so the next update starts there (a reload, the checkpoint cheat).
    void PlaceAt(glm::vec2 position);
    /// Makes `value` the zoom without a trigger and the zoom now (a reload's recorded zoom).
    void SetZoomAtOnce(float value);

    ComponentType component_id = StaticType;
    bool editorVisibleFlag = true;
    float speed = 0.3f;
    float zoomSpeed = 1.0f;
    float defaultZoom = 1.25f;
    float defaultTilt = 0.0f;
    float GoalTilt = 0.0f;
    float CurrentTilt = 0.0f;
    float tiltSpeed = 0.4f;
    float PlayerTilt = 0.0f;
    float DefaultZoom = 0.0f;
    float GoalZoom = 1.25f;  // starts as defaultZoom

    Timer blendTimer;
    TransformHandle cameraTransform;
    TransformHandle playerTransform;
    glm::vec2 target{0.0f};
    glm::vec2 cameraPosition{0.0f};
    float shakeDuration = 0.0f;
    float shakeRemaining = 0.0f;
    float shakeAmplitude = 0.0f;
    float shakeFrequency = 0.0f;
    glm::vec2 shakeOffset{0.0f};
    glm::vec2 lookAhead{0.0f};
    glm::vec2 lookAheadGoal{0.0f};
    tnt::Axis targetAxis = tnt::BOTH_AXES;
    bool triggerActive = false;
    TransformHandle anchorFrom;
    TransformHandle anchorTo;
    glm::vec2 anchorDelta{0.0f};
    glm::vec2 blendedAnchor{-9999.0f, -9999.0f};
    float blend = 0.0f;
    tnt::Axis triggerAxis = tnt::X_AXIS;
    float triggerBegin = 0.0f;
    float triggerEnd = 0.0f;
    // A handle: a trigger deleted after use may leave its slot to a new one.
    HandleSys<CameraTrigger>::Handle activeTrigger;
    float weightFrom = 0.0f;
    float weightTo = 0.0f;
    float zoomFrom = 0.0f;
    float zoomTo = 0.0f;
    float zoom = 1.25f;
    float weight = 0.0f;
    float tiltFrom = 0.0f;
    float tiltTo = 0.0f;
    bool disabled = false;
    bool playerFound = false;

private:
    void FindPlayer();
    /// Steps 1 and 2 of the update: the blend factor and the zoom it asks for.
    void UpdateBlend();
    /// The anchor blend and the tilt.
    void UpdateAnchorsAndTilt(float dt);
    /// Target from the player, lead and anchor pull, then leash and zoom.
    void UpdateTarget(float dt, glm::vec2 player);
    void Follow(float dt);
    void UpdateShake(float dt);
    void ResetToDefaults();
};

}  // namespace QX
