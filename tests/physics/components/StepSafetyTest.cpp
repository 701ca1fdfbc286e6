// Collision handlers that change the world in the middle of a step: nothing
// the narrow phase walks may be freed or moved under it (run under ASan).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentWorld.h"

namespace QX {
namespace {

using Testing::ComponentWorld;

class ColliderStepSafety : public ComponentWorld {
 protected:
  // A cart with a child skid resting on a floor, and a crate on the cart.
  void Build() {
    floor = Place("Floor", {0, 0}, kCollider, {20, 1});
    cart = Place("Cart", {0, 1.25f}, kBoth);
    skid = Place("Skid", {0, 0.62f}, kCollider, {3, 0.25f});
    cart->AddChild(skid->GetHandle());
    crate = Place("Crate", {0, 2.24f}, kBoth);
  }
  Object* floor = nullptr;
  Object* cart = nullptr;
  Object* skid = nullptr;
  Object* crate = nullptr;
};

TEST_F(ColliderStepSafety, AHandlerDeletingObjectsAndReplacingAChildColliderMidStep) {
  Build();
  GameObjHandle crateHandle = crate->GetHandle();
  int calls = 0;
  Testing::OnEvent<CollisionEvent>(*floor, [&](const CollisionEvent& e) {
    ++calls;
    if (Object* other = e.other_object.Get()) {
      // The child's collider is replaced while the walk is inside its parent's tree.
      if (other == cart && skid->GetComponent<Collider>()) skid->CreateComponent<Collider>()->Initialize();
    }
    if (Object* c = crateHandle.Get()) c->Delete();
  });
  Frames(3);
  EXPECT_GT(calls, 0);
  Frames(60);
  EXPECT_EQ(Named(space, "Crate").size(), 0u);
}

TEST_F(ColliderStepSafety, AHandlerSwappingShapesAndAddingCollidersMidStep) {
  Build();
  int made = 0;
  Testing::OnEvent<CollisionEvent>(*skid, [&](const CollisionEvent&) {
    Collider* c = skid->GetComponent<Collider>();
    c->setEllipse(!c->getIsEllipse());
    floor->GetComponent<Collider>()->vpropSetColliderByName("box.json");
    if (made++ < 5) Place("Extra" + std::to_string(made), {float(made) * 2.0f, 0.9f}, kBoth);
    cart->RemoveChild(skid->GetHandle());
    cart->AddChild(skid->GetHandle());
  });
  Frames(30);
  EXPECT_GT(made, 0);
  EXPECT_TRUE(skid->GetComponent<Collider>()->GetSimCollider()->GetShape() != nullptr);
}

TEST_F(ColliderStepSafety, AHandlerDestroyingTheWholeLevelWaitsForTheNextUpdate) {
  Build();
  std::vector<GameObjHandle> all{floor->GetHandle(), cart->GetHandle(), skid->GetHandle(), crate->GetHandle()};
  Testing::OnEvent<CollisionEvent>(*cart, [&](const CollisionEvent&) {
    for (GameObjHandle& h : all)
      if (Object* o = h.Get()) o->Delete();
  });
  Frames(5);
  EXPECT_EQ(LiveObjects(space), 0);
  EXPECT_EQ(LiveBodies(), 0);
}

}  // namespace
}  // namespace QX
