#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 127: a game-pad rumble, endless or timed with fades in and
/// out per motor.
class ControllerRumble : public Component, public HandleFuncs<ControllerRumble> {
public:
    static constexpr ComponentType StaticType = ComponentType::ControllerRumble;

    void Initialize() override { doRumble = false; }
    void Start();
    /// Stops and lets the motors go: the pad would otherwise keep the last speeds.
    void Stop();
    void Update(float dt);
    void Rumble(float dt);
    void SetRumble(unsigned short left, unsigned short right) {
        leftMotorVal = left;
        rightMotorVal = right;
    }
    /// Sends the current speeds to the session's pad.
    void SetRumble();
    void SetFadeInRight(float t) { fadeInRight = t; }
    float GetTimeForRumble() const { return timeForRumble; }

    ComponentType component_id = StaticType;
    // Motor speeds, 65535 = full; a file value keeps its low 16 bits.
    unsigned short leftMotorVal = 10000;
    unsigned short rightMotorVal = 10000;
    unsigned short curLeftMotorVal = 0;
    unsigned short curRightMotorVal = 0;
    float fadeInRight = 0.0f;
    float fadeInLeft = 0.0f;
    float fadeOutRight = 0.0f;
    float fadeOutLeft = 0.0f;
    bool doRumble = false;
    float timeForRumble = 0.0f;
    float _time = 0.0f;

    float GetFadeInLeft() const { return fadeInLeft; }
    float GetFadeInRight() const { return fadeInRight; }
    float GetFadeOutLeft() const { return fadeOutLeft; }
    float GetFadeOutRight() const { return fadeOutRight; }
    unsigned short GetLeftMotorIntensity() const { return leftMotorVal; }
    unsigned short GetRightMotorIntensity() const { return rightMotorVal; }
    void SetFadeInLeft(float t) { fadeInLeft = t; }
    void SetFadeOutLeft(float t) { fadeOutLeft = t; }
    void SetFadeOutRight(float t) { fadeOutRight = t; }
    void SetTimeForRumble(float t) { timeForRumble = t; }
    void SetLeftMotorIntensity(unsigned short value) { leftMotorVal = value; }
    void SetRightMotorIntensity(unsigned short value) { rightMotorVal = value; }
};

}  // namespace QX
