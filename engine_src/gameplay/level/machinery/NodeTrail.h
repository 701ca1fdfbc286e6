#pragma once
// A tail of bird-body nodes behind its object, built once a "Player" exists;
// the nodes then follow one another through their own BirdNode update.

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 139.
class NodeTrail : public Component, public HandleFuncs<NodeTrail> {
public:
    static constexpr ComponentType StaticType = ComponentType::NodeTrail;
    /// A trail of more nodes than this (each an object of its own) would stall
    /// the level: a longer one is cut to it.
    static constexpr int kMaxLength = 1000;

    void Update(float dt);
    bool IsSetUp() const { return isSetUp; }

    ComponentType component_id = StaticType;
    int length = 10;
    float followDistance = 1.0f;
    float followSpeed = 50.0f;
    glm::vec2 nodeScale{1.0f, 1.0f};
    bool NodesHaveWings = false;
    bool NodesHaveSpikes = false;

private:
    void Build();

    bool isSetUp = false;
    TransformHandle ownTransform;
};

}  // namespace QX
