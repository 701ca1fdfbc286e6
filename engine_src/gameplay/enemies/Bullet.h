#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;
class KillYourselfEvent;

/// Component type 10: the general projectile. It flies straight or steered,
/// spins and grows, damages objects with a damage tag, stops at objects with a
/// stopper tag and deletes its object when its time is up (a spear stays).
class Bullet : public Component, public HandleFuncs<Bullet> {
public:
    static constexpr ComponentType StaticType = ComponentType::Bullet;

    /// What a bullet leaves behind; shown in the editor, read by nothing here.
    struct ItemSpawn {
        bool spawnOnDeath = false;
        bool spawnOnHit = false;
        int objectType = 0;
        int count = 1;
    };
    /// Homing: the direction bends towards the target (or by the vector).
    struct ChangeDirection {
        bool active = false;
        float rate = 1.0f;
        glm::vec2 vector{0.0f, 0.0f};
        TransformHandle target;
    };

    void Initialize() override;
    void Update(float dt);
    void OnKillYourself(const KillYourselfEvent* event);
    void OnCollision(const CollisionEvent* event);
    /// Ends the flight: the object goes at once, or 0.2 s later when it has a trail.
    void Stop();

    ComponentType component_id = StaticType;
    float speed = 0.0f;  // world units per second
    glm::vec2 direction{1.0f, 0.0f};
    float spinSpeed = 0.0f;  // radians per second
    glm::vec2 scaleDirection{1.0f, 1.0f};
    float scaleSpeed = 0.0f;  // world scale per second
    float lifetime = 10.0f;  // seconds
    TransformHandle parent;
    float fadeRate = 1.0f;  // read by nothing here
    int damage = 1;
    bool turnTowardDirection = true;
    bool IsSpear = false;
    ItemSpawn itemSpawn;
    ChangeDirection changeDirection;
    std::vector<std::string> DamageTags;
    std::vector<std::string> StopperTags;

    bool started = false;
    bool stopped = false;
    float killTimer = 0.0f;
    /// The world position, or the offset from `parent` while `followsParent`.
    glm::vec2 position{0.0f, 0.0f};
    bool followsParent = false;
    TransformHandle ownTransform;

private:
    void Start();
    void PlaceOwner();
};

}  // namespace QX
