// The action tree: finished nodes hand their children to the end and leave.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/level/objects/ActionTree.h"

namespace QX {
namespace {

// Runs for `frames` updates and writes its name into the log at each.
class Step final : public ActionNode {
 public:
  Step(std::string n, int f, std::string* l) : name(std::move(n)), frames(f), log(l) {}
  bool Update(float) override {
    *log += name;
    return --frames > 0;
  }
  std::string name;
  int frames;
  std::string* log;
};

TEST(ActionTree, FinishedNodesGiveTheirChildrenAndTheLastTakesTheirSlot) {
  std::string log;
  ActionTree tree;
  auto a = std::make_unique<Step>("A", 1, &log);
  a->_next.push_back(std::make_unique<Step>("a", 1, &log));
  tree.nodes.push_back(std::move(a));
  tree.nodes.push_back(std::make_unique<Step>("B", 2, &log));
  tree.nodes.push_back(std::make_unique<Step>("C", 3, &log));

  tree.Update(0.016f);  // A ends; its child goes to the end and moves into A's slot
  EXPECT_EQ(log, "ABC");
  ASSERT_EQ(tree.nodes.size(), 3u);
  EXPECT_EQ(static_cast<Step*>(tree.nodes[0].get())->name, "a");
  tree.Update(0.016f);  // a and B end; C moves into a's slot and waits for the next frame
  EXPECT_EQ(log, "ABCaB");
  ASSERT_EQ(tree.nodes.size(), 1u);
  tree.Update(0.016f);
  EXPECT_EQ(log, "ABCaBC");
  tree.Update(0.016f);
  EXPECT_EQ(log, "ABCaBCC");
  EXPECT_TRUE(tree.nodes.empty());
}

TEST(ActionTree, ChildNodesAreCountedAndActiveIsStored) {
  std::string log;
  Step node("n", 1, &log);
  node._next.push_back(std::make_unique<Step>("x", 1, &log));
  int count = -1;
  EXPECT_EQ(node.GetChildNodes(&count), &node._next);
  EXPECT_EQ(count, 1);
  node.SetActive(true);
  EXPECT_TRUE(node._active);
}

}  // namespace
}  // namespace QX
