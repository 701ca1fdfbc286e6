#pragma once
// One segment of the crow's body (and of the bird trails): it follows its
// neighbour, chases the player or wriggles in the ground, and places and
// animates its own legs and spikes. The head only sets its state fields.

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace Phys {
class RigidBody;
}

namespace QX {

/// Component type 14.
class BirdNode : public Component, public HandleFuncs<BirdNode> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdNode;

    enum WingStates : int { WS_NORMAL = 0, WS_RUFFLE = 1, WS_CHARGE = 2, WS_TUNNELING = 3, WS_ELEGANT = 4, WS_NUM = 5 };
    enum NodeStates : int { NS_NORMAL = 0, NS_INGROUND = 1, NS_CHASE_PLAYER = 2, NS_NUM = 3 };

    /// Parked spikes' shapes wait here.
    static constexpr glm::vec2 kOutOfReach{9999.0f, 9999.0f};

    void Update(float dt);
    /// Sends the legs and spikes 10000 up, out of view.
    void FakeDestroy();
    TransformHandle GetLeftSpike() const { return leftSpike; }
    TransformHandle GetRightSpike() const { return rightSpike; }
    bool IsSetUp() const { return isSetUp; }

    ComponentType component_id = StaticType;
    bool IAmDead = false;
    int nodeNumber = 0;
    float maxSpeedQuotient = 1.5f;
    float speed = 40.0f;
    float desiredDistance = 0.6f;
    bool DisableBehavior = false;
    TransformHandle head;
    TransformHandle Next;
    TransformHandle Previous;
    TransformHandle leg_Left;
    TransformHandle leg_Right;
    float leg_spread = 1.0f;
    float leg_length = 8.0f;
    float leg_rotation = 0.0f;
    bool HasWings = true;
    bool HasSpikes = true;
    bool HasSpikesAtAll = false;
    float SpikeDistanceOffset = 0.0f;
    WingStates WingState = WS_NORMAL;
    NodeStates NodeState = NS_NORMAL;
    bool ReverseMovement = false;
    float chase_minSpeed = 5.0f;
    float chase_maxSpeed = 30.0f;
    float chase_acceleration = 30.0f;

private:
    void SetUp();
    void PlaceLegs();
    void PlaceSpikes();
    void Follow();
    void Chase();
    Phys::RigidBody* Body() const;

    bool isSetUp = false;
    float frameTime = 0.0f;
    TransformHandle player;
    TransformHandle leftSpike;
    TransformHandle rightSpike;
    bool followEnabled = true;
    TransformHandle selfTransform;
};

}  // namespace QX
