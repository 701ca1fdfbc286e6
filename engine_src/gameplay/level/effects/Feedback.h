#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Sprite;

/// Component type 32: shakes, flashes and rings on its object's sprite (the
/// sprite's offsets and tint, never the Transform), and an impact sound.
/// Nothing runs until the space has an object named "Player".
class Feedback : public Component, public HandleFuncs<Feedback> {
public:
    static constexpr ComponentType StaticType = ComponentType::Feedback;

    /// Which sprite offset a shake drives.
    enum Shake_Type : int { TRANSLATE = 0, SCALE = 1, ROTATE = 2 };

    void Start();
    void Update(float dt);

    // Each request is dropped while the same effect runs, and refused (with a
    // message) when there is no sprite to drive.
    void Shake(float speed, float magnitude, float duration, int axis = 2, std::string subobject = "WHOLE_OBJECT");
    void ShakeScale(float speed, float magnitude, float duration, int axis = 2,
                    std::string subobject = "WHOLE_OBJECT");
    void ShakeRotate(float speed, float magnitude, float duration, std::string subobject = "WHOLE_OBJECT");
    /// An empty pattern counts as {1}.
    void Flash(float rate, glm::vec4 colour, float duration, std::vector<int> pattern = {1},
               std::string subobject = "WHOLE_OBJECT");
    void CreateRings(float rate, float ringScaleSpeed, float ringSpinSpeed, float ringLifetime, float duration,
                     float ringSize = 0.0f, bool followOwner = true, glm::vec2 offset = glm::vec2(0.0f),
                     bool absolutePosition = false, std::vector<int> pattern = {1});
    /// Plays "GenericImpact" on the first call only.
    void CreateExplosion(float, float, glm::vec2 = glm::vec2(0.0f));

    struct ShakeRecord {
        bool active = false;
        HandleSys<Sprite>::Handle target;
        float speed = 0.0f;
        float magnitude = 0.0f;
        float timer = 0.0f;
        int axis = 0;
    };
    struct FlashRecord {
        bool active = false;
        HandleSys<Sprite>::Handle target;
        float rate = 0.0f;
        glm::vec4 colour{0.0f};
        glm::vec4 saved{0.0f};
        float timer = 0.0f;
        std::vector<int> pattern;
        unsigned index = 0;
    };
    struct RingRecord {
        bool active = false;
        float rate = 0.0f;
        float scaleSpeed = 0.0f;
        float spinSpeed = 0.0f;
        float lifetime = 0.0f;
        float timer = 0.0f;
        float size = 0.0f;
        bool followOwner = false;
        glm::vec2 offset{0.0f};
        bool absolutePosition = false;
        std::vector<int> pattern;
        unsigned index = 0;
        bool spawnedThisPhase = false;
    };

    ComponentType component_id = StaticType;
    bool started = false;
    TransformHandle ownerTransform;
    ShakeRecord translation;
    ShakeRecord scale;
    ShakeRecord rotation;
    FlashRecord flash;
    RingRecord rings;
    bool impactPlayed = false;

private:
    /// The owner's sprite, or the sprite of the skeleton sub-object of that name.
    HandleSys<Sprite>::Handle FindTarget(const std::string& subobject, const char* who) const;
    void StartShake(ShakeRecord& record, float speed, float magnitude, float duration, int axis,
                    const std::string& subobject, const char* who);
    void UpdateFlash(float dt);
    void UpdateRings(float dt);
    void UpdateTranslation(float dt);
    void UpdateScale(float dt);
    void UpdateRotation(float dt);
    void MakeRing();
};

}  // namespace QX
