/*
 * Checks that handles to an object read null once it is destroyed, count their copies and compare
 * by shared cell rather than by target. Most tests build a small object on the stack, on the heap
 * or in a pool slot, take copies through GetHandle() and end the object's life while copies
 * remain. The expected counts include the handle the object holds itself, so one copy of a live
 * object's handle reads 2.
 */
#include "core/Handle.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>

#include "core/MemoryManager.h"

namespace QX {
namespace {

struct Thing : HandleFuncs<Thing> {
    int value = 0;
};

// Records what its own handle reads while its destructor body runs.
struct Watcher : HandleFuncs<Watcher> {
    bool* sawSelf;
    explicit Watcher(bool* out) : sawSelf(out) {}
    ~Watcher() { *sawSelf = GetHandle().Get() == this; }
};

using ThingHandle = HandleSys<Thing>::Handle;

TEST(Handle, EveryCopyReadsNullOnceTheTargetIsDestroyed) {
    auto* thing = new Thing;
    ThingHandle a = thing->GetHandle();
    ThingHandle b = a;
    ThingHandle c;
    c = b;
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(a.Get(), thing);
    delete thing;
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(a.RefCount(), 3);  // the cell lives on for the three copies
    EXPECT_THROW(a->value = 1, HandleException);
}

TEST(Handle, OldCopiesStayNullWhenThePoolSlotIsReused) {
    Memory::Manager<Thing> pool;
    void* slot = pool.getInstance_kek();
    auto* first = new (slot) Thing;
    ThingHandle old = first->GetHandle();
    first->~Thing();
    pool.deleteblock(slot);

    void* again = pool.getInstance_kek();
    // Without the same address twice, the comparisons below would prove nothing about reuse.
    ASSERT_EQ(again, slot);
    auto* second = new (again) Thing;
    ThingHandle fresh = second->GetHandle();

    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old == fresh);
    second->~Thing();
    pool.deleteblock(again);
}

TEST(Handle, CountsFollowCopiesAndTheOwnHandleKeepsTheCell) {
    Thing thing;
    const ThingHandle own = thing.GetHandle();
    EXPECT_EQ(own.RefCount(), 2);  // the own handle and this copy
    {
        ThingHandle a = own;
        ThingHandle b = a;
        // The object's own handle, `own`, `a` and `b` make 4; the inner scope gives two back.
        EXPECT_EQ(own.RefCount(), 4);
    }
    EXPECT_EQ(own.RefCount(), 2);
    EXPECT_TRUE(own);
}

TEST(Handle, EqualityIsSameCell) {
    Thing live;
    ThingHandle dead;
    {
        Thing gone;
        dead = gone.GetHandle();
    }
    const ThingHandle null1 = HandleSys<Thing>::GenerateNullHandle();
    const ThingHandle null2;
    EXPECT_TRUE(null1 == null2);
    EXPECT_FALSE(dead);
    // Both read null, yet `dead` still holds the cell of the destroyed object and `null1` the
    // shared null cell.
    EXPECT_FALSE(dead == null1);
    EXPECT_TRUE(live.GetHandle() == live.GetHandle());
    EXPECT_FALSE(live.GetHandle() == null1);
}

TEST(Handle, OwnHandleReadsTheThingDuringItsDestructorBody) {
    bool sawSelf = false;
    { Watcher w(&sawSelf); }
    EXPECT_TRUE(sawSelf);
}

TEST(Handle, MoveLeavesTheSourceWithoutACellAndKeepsTheCount) {
    Thing thing;
    ThingHandle source = thing.GetHandle();
    ThingHandle target;
    // The object's own handle, `source` and the temporary asked for the count.
    EXPECT_EQ(thing.GetHandle().RefCount(), 3);
    target = std::move(source);
    EXPECT_EQ(source.RefCount(), 0);
    EXPECT_FALSE(source);
    EXPECT_EQ(target.RefCount(), 2);
    source = target;  // a cell-less handle may be assigned to
    EXPECT_EQ(target.RefCount(), 3);
}

TEST(Handle, SelfAssignmentOfASoleHandleKeepsItsCellAlive) {
    ThingHandle sole;
    {
        Thing thing;
        sole = thing.GetHandle();
    }
    ASSERT_EQ(sole.RefCount(), 1);
    ThingHandle& alias = sole;
    // Releasing the old cell before taking the new one would drop the count from 1 to 0 and free
    // the cell being assigned.
    sole = alias;
    EXPECT_EQ(sole.RefCount(), 1);
    EXPECT_FALSE(sole);
}

TEST(Handle, NullCellCountRisesAndFallsWithNullHandles) {
    const ThingHandle probe;
    // Null handles of one type share a cell, so the test compares with a starting count instead of
    // a fixed number.
    const int before = probe.RefCount();
    EXPECT_GE(before, 2);  // the static's own reference and the probe
    {
        ThingHandle a = HandleSys<Thing>::GenerateNullHandle();
        ThingHandle b = a;
        EXPECT_EQ(probe.RefCount(), before + 2);
    }
    EXPECT_EQ(probe.RefCount(), before);
}

TEST(Handle, ACopiedThingGetsACellOfItsOwn) {
    Thing original;
    // Copying the base's handle along would leave the copy's handle pointing at `original`.
    Thing copy(original);
    EXPECT_FALSE(copy.GetHandle() == original.GetHandle());
    EXPECT_EQ(copy.GetHandle().Get(), &copy);
}

}  // namespace
}  // namespace QX
