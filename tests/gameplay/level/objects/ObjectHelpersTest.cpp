// The small helpers: deleting after a time, gathering contacts, ghosting, static
// pairing, collision groups and tags from a record.
#include <vector>

#include "../LevelObjectWorld.h"
#include "gameplay/level/objects/HoldCollisionInfo.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/objects/MakeOwnerGhost.h"
#include "gameplay/level/objects/MakeStaticCollide.h"
#include "gameplay/level/objects/MakeSureNotGhost.h"
#include "gameplay/level/objects/SetCollisionGroup.h"
#include "gameplay/level/objects/Tag.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

using KillAfterTimeTest = LevelObjectWorld;

// At 1/60 s a frame, a length of 1 s is reached after about 60 updates. The checks stand one frame
// before that and two after it, since the summed steps may land just under or over the length and
// the destruction takes one more update.
TEST_F(KillAfterTimeTest, DeletesInTheFirstUpdatePastItsLength) {
  struct Case {
    float length;
    int lastUpdateAlive;  // updates after which it still exists
  };
  for (const Case& c : {Case{1.0f, 60}, Case{0.5f, 30}}) {
    Object* o = Make("Puff", {0.0f, 0.0f}, 0);
    auto* kill = o->CreateComponent<KillAfterTime>();
    // A value set between creation and InitializeObject must be the one that counts, not the one
    // the component was created with.
    kill->m_KillLength = c.length;  // set after the pool made it
    o->InitializeObject();
    GameObjHandle puff = o->GetHandle();
    Frames(c.lastUpdateAlive - 1);
    EXPECT_TRUE(puff) << c.length;
    Frames(3);  // past the length, and the update that destroys it
    EXPECT_FALSE(puff) << c.length;
  }
}

using HoldCollisionInfoTest = LevelObjectWorld;

// The event goes out in each frame, with or without contacts, and its lists start afresh every
// time. A listener can therefore take an empty event as the end of all contact.
TEST_F(HoldCollisionInfoTest, TwoBodiesMakeOneEventOfTwoEntriesThenAnEmptyOne) {
  Object* floor = Make("Floor", {0.0f, 0.0f}, kCollider, {10.0f, 1.0f});
  floor->CreateComponent<HoldCollisionInfo>();
  floor->InitializeObject();
  // Both crates start out touching the floor, so the first frame already has the two contacts.
  Object* a = Place("CrateA", {-2.0f, 0.95f}, kBoth);
  Object* b = Place("CrateB", {2.0f, 0.95f}, kBoth);
  std::vector<HoldCollisionInfoEvent> sent;
  Listen(*space, &sent);
  Frames(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_OwnerName, "Floor");
  // The four lists run in parallel: entry i of each belongs to the same contact, so their sizes
  // must agree.
  ASSERT_EQ(sent[0].m_CollidingObjects.size(), 2u);
  EXPECT_EQ(sent[0].m_CollisionPoints.size(), 2u);
  EXPECT_EQ(sent[0].m_CollisionNormals.size(), 2u);
  EXPECT_EQ(sent[0].m_PenetrationDepths.size(), 2u);
  // The order in which the two contacts are reported is not fixed, so either one is accepted.
  const bool both = (sent[0].m_CollidingObjects[0] == a->GetHandle() && sent[0].m_CollidingObjects[1] == b->GetHandle()) ||
                    (sent[0].m_CollidingObjects[0] == b->GetHandle() && sent[0].m_CollidingObjects[1] == a->GetHandle());
  EXPECT_TRUE(both);
  a->Delete();
  b->Delete();
  Frames(1);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[1].m_CollidingObjects.empty());
  EXPECT_TRUE(sent[1].m_CollisionPoints.empty());
}

using ColliderHelpersTest = LevelObjectWorld;

// The two options are independent: the last case is solid and yet invisible. Both take effect
// during InitializeObject, with no frame needed, and hiding sets only the alpha to 0 while the
// colour stays.
TEST_F(ColliderHelpersTest, MakeOwnerGhostOptions) {
  struct Case {
    bool ghost, visible;
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
    Object* o = Make("Ghost", {0.0f, 0.0f}, kBoth);
    o->CreateComponent<Sprite>()->SetTint({0.2f, 0.3f, 0.4f, 0.9f});
    auto* ghost = o->CreateComponent<MakeOwnerGhost>();
    ghost->SetGhostOption(c.ghost);
    ghost->SetVisibleOption(c.visible);
    o->InitializeObject();
    EXPECT_EQ(o->GetComponent<Collider>()->getGhost(), c.ghost);
    EXPECT_EQ(o->GetComponent<Sprite>()->GetColor(), glm::vec4(0.2f, 0.3f, 0.4f, c.visible ? 0.9f : 0.0f));
  }
}

// MakeOwnerGhost acts during InitializeObject and MakeSureNotGhost not before the first update, so
// the later one wins. Moving either to the other moment would change the result.
TEST_F(ColliderHelpersTest, GhostPlusNotGhostEndsSolid) {
  Object* o = Make("Wall", {0.0f, 0.0f}, kBoth);
  o->CreateComponent<MakeOwnerGhost>();
  o->CreateComponent<MakeSureNotGhost>();
  o->InitializeObject();
  EXPECT_TRUE(o->GetComponent<Collider>()->getGhost());
  Frames(1);
  EXPECT_FALSE(o->GetComponent<Collider>()->getGhost());
}

// The flag is read on the simulation's body, where InitializeObject must already have put it.
TEST_F(ColliderHelpersTest, MakeStaticCollideLetsStaticBodiesPair) {
  Object* o = Make("Slab", {0.0f, 0.0f}, kBoth);
  o->CreateComponent<MakeStaticCollide>();
  o->InitializeObject();
  EXPECT_TRUE(o->GetComponent<RigidBody>()->GetSimBody()->staticPairing);
}

TEST_F(ColliderHelpersTest, SetCollisionGroupPinsAndMovesToTheGhostLayer) {
  Object* o = Make("Pinned", {0.0f, 5.0f}, kBoth);
  o->CreateComponent<SetCollisionGroup>();
  o->InitializeObject();
  // The velocity is there to show the lock at work: without it the body would drift sideways as
  // well as fall.
  o->GetComponent<RigidBody>()->SetVelocity({3.0f, 0.0f});
  Frames(2);
  Phys::PhysCollider* sim = o->GetComponent<Collider>()->GetSimCollider();
  // Of the two lowest layer bits, only the second may be set: the collider must leave the first
  // layer and not merely join another.
  EXPECT_EQ(sim->selfLayers & 3u, 2u);
  EXPECT_TRUE(sim->ghost);
  EXPECT_TRUE(o->GetComponent<RigidBody>()->GetSimBody()->IsPositionLocked());
  // The place is read after the first two frames, as the lock is only checked from then on; 30
  // more frames must not move it at all.
  const glm::vec2 at = At(o);
  Frames(30);
  EXPECT_EQ(At(o), at);
}

TEST_F(ColliderHelpersTest, SetCollisionGroupWithoutBodyOrColliderSaysSoOnce) {
  // No parts, a body alone and a collider alone: each lacks something, and each must give one
  // message over three steps instead of one per step.
  for (int parts : {0, int(kBody), int(kCollider)}) {
    complaints.clear();
    Object* o = Make("Loose", {0.0f, 0.0f}, parts);
    o->CreateComponent<SetCollisionGroup>();
    o->InitializeObject();
    Steps(3);
    EXPECT_EQ(Lines(complaints, "SetCollisionGroup on \"Loose\" needs a RigidBody and a Collider"), 1) << parts;
    o->Delete();
    Frames(1);
  }
}

using TagComponentTest = LevelObjectWorld;

// Empty fields add nothing, so filling only Tag_03 gives one tag and not five, and gaps between
// filled fields do no harm. The session's tag system must know the tags as well, not just the
// object.
TEST_F(TagComponentTest, EachNonEmptyTagIsAdded) {
  Object* one = Make("One", {0.0f, 0.0f}, 0);
  one->CreateComponent<Tag>()->Tag_03 = "Wall";
  one->InitializeObject();
  EXPECT_EQ(one->tags.size(), 1u);
  EXPECT_TRUE(one->HasTag("Wall"));
  Object* many = Make("Many", {0.0f, 0.0f}, 0);
  auto* tag = many->CreateComponent<Tag>();
  tag->Tag_01 = "A";
  tag->Tag_02 = "B";
  tag->Tag_05 = "C";
  many->InitializeObject();
  EXPECT_EQ(many->tags.size(), 3u);
  EXPECT_EQ(session->GetTagSystem()->Get("C").size(), 1u);
}

}  // namespace
}  // namespace QX::Testing
