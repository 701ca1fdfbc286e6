/*
 * Runs a list of nodes and replaces each finished one with its children.
 */
#include "gameplay/level/objects/ActionTree.h"

#include <iterator>
#include <utility>

namespace QX {

std::vector<std::unique_ptr<ActionNode>>* ActionNode::GetChildNodes(int* count) {
    if (count != nullptr) *count = static_cast<int>(_next.size());
    return &_next;
}

void ActionTree::Update(float dt) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->Update(dt)) continue;
        std::vector<std::unique_ptr<ActionNode>> children = std::move(nodes[i]->_next);
        nodes.insert(nodes.end(), std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
        // If A of A, B, C ends holding D and E, the list becomes E, B, C, D: D can still run in
        // this pass, E waits for the next.
        std::swap(nodes[i], nodes.back());
        nodes.pop_back();
    }
}

}  // namespace QX
