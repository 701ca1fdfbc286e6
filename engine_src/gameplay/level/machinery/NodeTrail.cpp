/*
 * Waits until the space holds an object named "Player", then builds the whole trail in a single
 * update and does nothing afterwards. Each node is created at the owner's position and is told to
 * follow the one before it, the first following the owner. If the owner has a DeathChain, the
 * nodes are linked through theirs in the same order.
 */
#include "gameplay/level/machinery/NodeTrail.h"

#include <vector>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/level/CountLimit.h"

namespace QX {

void NodeTrail::Update(float) {
    if (isSetUp) return;
    if (GetSpace()->GetObjectByName("Player").Get() == nullptr) return;
    Build();
    isSetUp = true;
}

void NodeTrail::Build() {
    Object* owner = GetOwner().Get();
    ClampToLimit(length, kMaxLength, "NodeTrail", owner->name, "\"length\"");
    ownTransform = owner->GetComponent<Transform>()->GetHandle();
    const glm::vec2 at = PositionOf(ownTransform);
    TransformHandle previous = ownTransform;
    std::vector<GameObjHandle> nodes;
    // A length of 0 or less makes no nodes, and the empty list then ends Build before nodes[0] is
    // read.
    for (int i = 0; i < length; ++i) {
        GameObjHandle o = MadeAtRunTime(ObjectPresets::CreatePresetObject(
            ObjectPresets::_NodeGeneric, GetSpace(), "Node", at.x, at.y, nodeScale.x, nodeScale.y));
        if (BirdNode* node = ComponentOf<BirdNode>(o)) {
            node->HasWings = NodesHaveWings;
            node->HasSpikes = NodesHaveSpikes;
            node->speed = followSpeed;
            node->desiredDistance = followDistance;
            node->Next = previous;
            node->leg_spread = 0.2f;
            node->leg_length = 4.0f;
            node->nodeNumber = i;
        }
        previous = TransformOf(o);
        nodes.push_back(o);
    }
    auto* chain = owner->GetComponent<DeathChain>();
    if (chain == nullptr || nodes.empty()) return;
    chain->NextTarget_obj = nodes[0];
    // The last node is given no target here: with 3 nodes the owner points at 0, 0 at 1 and 1 at
    // 2.
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k)
        if (auto* link = ComponentOf<DeathChain>(nodes[k])) {
            link->NextTarget_obj = nodes[k + 1];
            link->DeathTime = 0.1f;
        }
}

}  // namespace QX
