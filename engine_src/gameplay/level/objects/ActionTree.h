#pragma once
// A small tree of actions that remove themselves: each node runs until its
// update says it is done, and then its children take its place.
#include <memory>
#include <vector>

namespace QX {

/// One action; a derived action gives Update. The node owns its children.
class ActionNode {
public:
    virtual ~ActionNode() = default;

    /// True while the action runs.
    virtual bool Update(float dt) = 0;
    void SetActive(bool active) { _active = active; }
    /// The children, with their number written through count when given.
    std::vector<std::unique_ptr<ActionNode>>* GetChildNodes(int* count = nullptr);

    std::vector<std::unique_ptr<ActionNode>> _next;
    bool _active = false;
};

class ActionTree {
public:
    /// Runs every node once; a finished node gives its children to the end of
    /// the tree and leaves, the last node moving into its slot (that node's
    /// first run is the next frame's).
    void Update(float dt);

    std::vector<std::unique_ptr<ActionNode>> nodes;
};

}  // namespace QX
