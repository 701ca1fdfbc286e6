/*
 * Checks the life of objects in a space: names, component slots, the parent and child hierarchy,
 * tags, deletion, and member lookup from Lua. The fixtures work on one space created on the
 * session of SessionFixture, and LuaMembers adds a Lua state. Handles serve as probes, since they
 * turn false when their target is destroyed. Delete unlinks an object at once but only queues its
 * destruction, so a test has to update the space before it can expect the handles to be empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectsTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/ComponentPool.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/TagSystem.h"

namespace QX {
namespace {

// Records every ChildAddedEvent dispatched on the owner it is added to.
class ChildAddedRecorder final : public EventFunctors::FunctorBase {
 public:
  explicit ChildAddedRecorder(std::vector<GameObjHandle>* out) : out_(out) { type = ChildAddedEvent::StaticType; }
  // The cast is unchecked and relies on the type set in the constructor, which limits the recorder
  // to this event.
  void Invoke(const EventBase* event) override { out_->push_back(static_cast<const ChildAddedEvent*>(event)->m_Child); }
  const std::type_info& EventClass() const override { return typeid(ChildAddedEvent); }

 private:
  // Borrowed from the test, so it must outlive every event that reaches the recorder.
  std::vector<GameObjHandle>* out_;
};

class Objects : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  // An object with a Transform, so that it can take part in the hierarchy.
  GameObjHandle Placed(const char* name) {
    GameObjHandle h = space->CreateObject(name);
    h->CreateComponent<Transform>();
    return h;
  }

  template <class T>
  ComponentPool<T>& Pool() {
    // The manager is looked up by the component's type number, which is what makes the downcast to
    // that type's pool valid.
    return *static_cast<ComponentPool<T>*>(space->GetComponentManager(T::StaticType));
  }

  Space* space = nullptr;
};

TEST_F(Objects, NewObjectIsEmptyAndNamed) {
  // Built outside any space, so these are the values of the constructor alone; even here the id is
  // already drawn.
  Object loose;
  EXPECT_EQ(loose.name, "UNSET");
  EXPECT_TRUE(loose.serializable);
  for (Component* slot : loose.components) EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(loose.GetParent());
  EXPECT_TRUE(loose.children.empty());
  EXPECT_TRUE(loose.tags.empty());
  EXPECT_FALSE(loose.id == Object_ID{});

  GameObjHandle made = space->CreateObject("Door");
  EXPECT_EQ(made->name, "Door");
  EXPECT_EQ(made->GetSpace().Get(), space);
  EXPECT_EQ(made->GetGameSession(), session);
  EXPECT_EQ(space->GetObjectByName("Door"), made);
}

TEST_F(Objects, GetComponentOutsideTheTypesIsNull) {
  GameObjHandle o = Placed("o");
  EXPECT_NE(o->GetComponent(2), nullptr);
  // Numbers outside the types must give null and not read beyond the slot array.
  for (int bad : {-1, 148, 149, 1000}) EXPECT_EQ(o->GetComponent(bad), nullptr) << bad;
}

TEST_F(Objects, CreatingAComponentFillsOnlyItsSlot) {
  GameObjHandle o = space->CreateObject("o");
  const auto count = o.RefCount();
  Transform* t = o->CreateComponent<Transform>();
  for (int type = 0; type < COMPONENT_NUM; ++type)
    EXPECT_EQ(o->components[type], type == 2 ? t : nullptr) << type;
  EXPECT_EQ(t->GetOwner(), o);
  // The new component refers back to its owner, which accounts for the one extra reference.
  EXPECT_EQ(o.RefCount(), count + 1);
  EXPECT_EQ(o->CreateComponent<AudioScatter>()->component_id, ComponentType::AudioScatter);
}

TEST_F(Objects, CreatingTheSameClassAgainReplacesTheOldComponent) {
  GameObjHandle o = space->CreateObject("o");
  auto old = o->CreateComponent<Sprite>()->GetHandle();
  Sprite* old_address = old.Get();
  Sprite* replacement = o->CreateComponent<Sprite>();
  // The old handle is empty even though the new component sits at the same address: a handle
  // follows the life of its component, not the memory it occupied.
  EXPECT_FALSE(old);
  EXPECT_EQ(replacement, old_address);  // the freed slot is the one handed out next
  EXPECT_EQ(o->GetComponent<Sprite>(), replacement);
}

TEST_F(Objects, DestroyTableNamesEachClassByType) {
// Expanded once for each listed class, this compares the table entry at the class's type number
// with that class's destroy function. An entry out of order would destroy a component as the wrong
// class.
#define QX_CHECK_DESTROYER(cls, ...) \
  EXPECT_TRUE(Object::componentDestroyers[static_cast<int>(ComponentType::cls)] == &Object::DestroyComponent<cls>) << #cls;
  QX_FOR_EACH_COMPONENT(QX_CHECK_DESTROYER)
#undef QX_CHECK_DESTROYER
}

TEST_F(Objects, ThirtyOneComponentsSpanTwoPagesAndFreedSlotsAreReused) {
  std::vector<GameObjHandle> objects;
  std::vector<HandleSys<Sprite>::Handle> sprites;
  std::vector<TransformHandle> transforms;
  // A page holds 30 components, so the 31st opens a second page and leaves 29 of its slots free.
  for (int i = 0; i < 31; ++i) {
    objects.push_back(space->CreateObject("o"));
    transforms.push_back(objects.back()->CreateComponent<Transform>()->GetHandle());
    sprites.push_back(objects.back()->CreateComponent<Sprite>()->GetHandle());
    objects.back()->CreateComponent<ScriptComponent>();
  }
  EXPECT_EQ(Pool<Sprite>().PageCount(), 2);
  EXPECT_EQ(Pool<Transform>().PageCount(), 2);
  EXPECT_EQ(Pool<Sprite>().GetPage(1).freeCount, 29);

  Transform* freed_first = transforms[0].Get();
  Transform* freed_last = transforms[30].Get();
  objects[30]->Delete();
  objects[0]->Delete();
  EXPECT_TRUE(sprites[0]);  // only queued until the next update
  space->Update(0.0f);
  for (int i : {0, 30}) {
    EXPECT_FALSE(objects[i]);
    EXPECT_FALSE(sprites[i]);
    EXPECT_FALSE(transforms[i]);
  }
  EXPECT_TRUE(sprites[1]);
  // The second page is now entirely free, yet it is kept for reuse, as the page count at the end
  // confirms.
  EXPECT_EQ(Pool<Transform>().GetPage(1).freeCount, 30);

  // The lowest page with room is used first, and within it the slot freed last.
  GameObjHandle again = space->CreateObject("again");
  EXPECT_EQ(again->CreateComponent<Transform>(), freed_first);
  GameObjHandle next = space->CreateObject("next");
  // The creation before filled the only gap in the first page, so this one has to come from the
  // second.
  EXPECT_EQ(next->CreateComponent<Transform>(), freed_last);
  EXPECT_EQ(Pool<Transform>().PageCount(), 2);
}

TEST_F(Objects, SetNameMovesTheNameEntry) {
  GameObjHandle o = space->CreateObject("B");
  o->SetName("A");
  EXPECT_FALSE(space->GetObjectByName("B"));
  EXPECT_EQ(space->GetObjectByName("A"), o);
  EXPECT_EQ(o->name, "A");
}

TEST_F(Objects, DeleteQueuesTheSubtreeAndUnlinksAtOnce) {
  GameObjHandle parent = Placed("P");
  GameObjHandle a = Placed("a"), b = Placed("b");
  parent->AddChild(a);
  parent->AddChild(b);
  parent->Delete();
  EXPECT_TRUE(parent->children.empty());
  EXPECT_FALSE(a->GetParent());
  EXPECT_FALSE(b->GetParent());
  ASSERT_EQ(space->objectsToDelete.size(), 3u);
  EXPECT_EQ(space->objectsToDelete[0], a);  // each object after its descendants
  EXPECT_EQ(space->objectsToDelete[1], b);
  EXPECT_EQ(space->objectsToDelete[2], parent);
  EXPECT_FALSE(space->GetObjectByName("P"));
  EXPECT_TRUE(parent && a && b);
  parent->Delete();  // queued twice, destroyed once
  space->Update(0.0f);
  EXPECT_FALSE(parent || a || b);
  EXPECT_TRUE(space->objectsToDelete.empty());
}

TEST_F(Objects, DeletingOneOfTwoEqualNamesNullsTheEntry) {
  GameObjHandle first = space->CreateObject("A");
  GameObjHandle second = space->CreateObject("A");
  EXPECT_EQ(space->GetObjectByName("A"), second);
  first->Delete();
  // The name entry pointed to the second object, but deleting the first clears it all the same. A
  // lookup by name then finds nothing although the second object lives; FindObjectsByName still
  // finds it.
  EXPECT_FALSE(space->GetObjectByName("A"));
  space->Update(0.0f);
  const auto found = space->FindObjectsByName("A");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], second);
}

TEST_F(Objects, DeleteRemovesTheTags) {
  GameObjHandle o = space->CreateObject("o");
  o->AddTag("t");
  o->tagArgument = "u";
  // Without an argument, AddTag takes the tag from tagArgument.
  o->AddTag();
  ASSERT_EQ(session->GetTagSystem()->Get("u").size(), 1u);
  o->Delete();
  EXPECT_TRUE(o->tags.empty());
  EXPECT_TRUE(session->GetTagSystem()->Get("t").empty());
  EXPECT_TRUE(session->GetTagSystem()->Get("u").empty());
}

TEST_F(Objects, AddChildRefusals) {
  GameObjHandle g = Placed("G"), p = Placed("P"), c = Placed("C");
  g->AddChild(p);
  p->AddChild(c);
  // With the chain G, P, C, each of these three calls would close a cycle: C under itself, under
  // its parent and under its grandparent. All are refused and the existing links stay.
  c->AddChild(c);
  c->AddChild(p);
  c->AddChild(g);
  EXPECT_FALSE(g->GetParent());
  EXPECT_EQ(p->GetParent(), g);
  EXPECT_TRUE(c->children.empty());

  GameObjHandle body = Placed("body");
  // An object with a RigidBody cannot become a child, neither through AddChild nor through
  // AddChildLocal.
  body->CreateComponent<RigidBody>();
  g->AddChild(body);
  g->AddChildLocal(body);
  EXPECT_FALSE(body->GetParent());
  EXPECT_EQ(g->children.size(), 1u);

  GameObjHandle bare = space->CreateObject("bare");
  // AddChild needs a Transform on both sides, so the bare object is refused first as a child and
  // then as a parent.
  g->AddChild(bare);
  EXPECT_FALSE(bare->GetParent());
  bare->AddChild(space->CreateObject("other"));
  EXPECT_TRUE(bare->children.empty());
}

TEST_F(Objects, AddChildLocalLinksWithoutTransformsButNeverInACycle) {
  GameObjHandle a = space->CreateObject("a"), b = space->CreateObject("b");
  a->AddChildLocal(b);
  EXPECT_EQ(b->GetParent(), a);
  ASSERT_EQ(a->children.size(), 1u);
  b->AddChildLocal(a);  // would make a its own ancestor
  a->AddChildLocal(a);
  EXPECT_FALSE(a->GetParent());
  EXPECT_TRUE(b->children.empty());
  EXPECT_EQ(b->FindRootParent(), a);
}

TEST_F(Objects, ReparentingLeavesTheOldParent) {
  GameObjHandle first = Placed("first"), second = Placed("second"), child = Placed("child");
  first->AddChild(child);
  second->AddChild(child);
  EXPECT_TRUE(first->children.empty());
  EXPECT_EQ(child->GetParent(), second);
  // The local form also takes the child off its old parent's list, so a child is never listed
  // under two parents.
  first->AddChildLocal(child);
  EXPECT_TRUE(second->children.empty());
  ASSERT_EQ(first->children.size(), 1u);
  first->AddChild(child);  // attaching again does not list it twice
  EXPECT_EQ(first->children.size(), 1u);
}

TEST_F(Objects, ChildAddedGoesUpTheAncestors) {
  GameObjHandle g = Placed("G"), p = Placed("P"), c = Placed("C");
  g->AddChild(p);
  std::vector<GameObjHandle> onP, onG, onC;
  p->AddFunctor(new ChildAddedRecorder(&onP));
  g->AddFunctor(new ChildAddedRecorder(&onG));
  c->AddFunctor(new ChildAddedRecorder(&onC));
  // The event starts at the new parent and climbs to G; the child itself is not told.
  p->AddChild(c);
  ASSERT_EQ(onP.size(), 1u);
  ASSERT_EQ(onG.size(), 1u);
  EXPECT_EQ(onP[0], c);
  EXPECT_EQ(onG[0], c);
  EXPECT_TRUE(onC.empty());
  GameObjHandle d = Placed("D");
  p->AddChildLocal(d);
  // AddChildLocal sends no event, so the count stays at 1.
  EXPECT_EQ(onP.size(), 1u);
}

TEST_F(Objects, RemoveChildAndRootParent) {
  GameObjHandle g = Placed("G"), p = Placed("P"), c = Placed("C");
  g->AddChild(p);
  p->AddChild(c);
  EXPECT_EQ(c->FindRootParent(), g);
  EXPECT_EQ(g->FindRootParent(), g);
  // Only a direct child can be removed; C is a grandchild of G, so its link to P must survive.
  g->RemoveChild(c);  // not g's child
  EXPECT_EQ(c->GetParent(), p);
  p->RemoveChild(c);
  EXPECT_FALSE(c->GetParent());
  EXPECT_TRUE(p->children.empty());
  EXPECT_EQ(c->FindRootParent(), c);
}

TEST_F(Objects, DestroyedChildLeavesItsParentsList) {
  GameObjHandle p = Placed("P"), c = Placed("C");
  p->AddChild(c);
  // Destroyed without Delete, as a space's own teardown may.
  Object* raw = c.Get();
  // The destructor runs before the block goes back to the manager, because it still needs the
  // object's fields to take it off the parent's list.
  raw->~Object();
  space->GetObjectManager().deleteblock(raw);
  EXPECT_FALSE(c);
  EXPECT_TRUE(p->children.empty());
}

}  // namespace
}  // namespace QX

#include "core/Tnt.h"

namespace QX {
namespace {

TEST_F(Objects, TagAndTransformHelpers) {
  GameObjHandle a = Placed("a"), bare = space->CreateObject("bare");
  a->AddTag("enemy");
  EXPECT_TRUE(tnt::HasTagInVector(a, {"door", "enemy"}));
  // Tags are compared with regard to case.
  EXPECT_FALSE(tnt::HasTagInVector(a, {"Enemy"}));
  EXPECT_FALSE(tnt::HasTagInVector(a, {}));

  GameObjHandle gone = Placed("gone");
  gone->Delete();
  space->Update(0.0f);
  // Of the three handles, one object has no Transform and one is destroyed; both are skipped
  // rather than returned as empty handles.
  const auto transforms = tnt::GetTransformsFromGameObjects({bare, a, gone});
  ASSERT_EQ(transforms.size(), 1u);
  EXPECT_EQ(transforms[0].Get(), a->GetComponent<Transform>());
}

}  // namespace
}  // namespace QX

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace QX {
namespace {

class LuaMembers : public Objects {
 protected:
  void TearDown() override {
    // The state is closed while the session still exists, because values left in it can hold
    // references to components.
    lua_close(L);
    Objects::TearDown();
  }
  // The binding's call: the object at 1, the member name at 2.
  int Lookup(Object& o, const char* member) {
    // Drops whatever an earlier lookup left, so that the object and the name land at positions 1
    // and 2.
    lua_settop(L, 0);
    lua_pushlightuserdata(L, &o);
    if (member)
      lua_pushstring(L, member);
    else
      lua_pushnil(L);
    return o.ComponentLookupExtensionProperty(L);
  }
  lua_State* L = luaL_newstate();
};

TEST_F(LuaMembers, ComponentNamesGiveTheComponentOrNil) {
  GameObjHandle o = Placed("o");
  const auto transform = o->GetComponent<Transform>()->GetHandle();
  const int before = transform.RefCount();
  EXPECT_EQ(Lookup(*o, "Transform"), 1);
  // For a component name the arguments are removed and only the result remains, unlike the plain
  // nil answer in the next test.
  EXPECT_EQ(lua_gettop(L), 1);
  EXPECT_TRUE(lua_isuserdata(L, -1));
  // The value given to Lua holds a reference of its own to the component.
  EXPECT_EQ(transform.RefCount(), before + 1);

  // A known component name, but the object has no such component, so the answer is nil.
  EXPECT_EQ(Lookup(*o, "Collider"), 1);
  EXPECT_EQ(lua_gettop(L), 1);
  EXPECT_TRUE(lua_isnil(L, -1));
}

TEST_F(LuaMembers, OtherNamesWithoutScriptsAreNil) {
  GameObjHandle o = Placed("o");
  // "transform" is not taken for the component, as case matters, and the null entry is passed to
  // the lookup as nil.
  for (const char* member : {"Health", "transform", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(Lookup(*o, member), 1);
    EXPECT_EQ(lua_gettop(L), 3);  // pushed on top of the two arguments
    EXPECT_TRUE(lua_isnil(L, -1));
  }
  // With a script component present the lookup takes another path, which leaves only the result on
  // the stack even when the name is not found.
  o->CreateComponent<ScriptComponent>();
  EXPECT_EQ(Lookup(*o, "Health"), 1);
  EXPECT_EQ(lua_gettop(L), 1);
  EXPECT_TRUE(lua_isnil(L, -1));
}

}  // namespace
}  // namespace QX
