/*
 * Exercises a pool that hands out fixed-size slots from pages and takes them back for reuse. The
 * helpers construct objects in raw slots and destroy them before returning the slots, and tests
 * compare the addresses handed out with positions worked out from the page layout. Slots come from
 * the lowest page with room, the last freed first, then from the page's untouched tail, and a new
 * page is added when the others are full. Further tests cover walking the occupants, rewinding an
 * empty pool and destroying a pool that still has occupants.
 */
#include "core/MemoryManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace QX::Memory {
namespace {

// The destruction count is static and shared by the tests in this program, so a test that reads it
// must set it to zero first.
struct Counted {
    static inline int destroyed = 0;
    int id = 0;
    virtual ~Counted() { ++destroyed; }
};

struct alignas(16) Wide {
    double a[3];
};

using Pool = Manager<Counted>;

// The pool gives raw storage, so the object is built in place; `id` later tells which occupant a
// walk has reached.
Counted* Make(Pool& pool, int id) {
    auto* c = new (pool.getInstance_kek()) Counted;
    c->id = id;
    return c;
}

// The destructor runs first because deleteblock only takes the slot back, and the slot may then be
// reused for the pool's own links.
void Free(Pool& pool, Counted* c) {
    c->~Counted();
    pool.deleteblock(c);
}

std::vector<Counted*> Fill(Pool& pool, int n) {
    std::vector<Counted*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Make(pool, i));
    return out;
}

int Visits(Pool& pool) {
    int n = 0;
    pool.ForEachOccupant([&](Counted*) { ++n; });
    return n;
}

// Pages count from 0 here, while their pageNumber starts at 1. The object lies HeaderSpace bytes
// past the start of its stride, so slot 2 is at storage + HeaderSpace + 2 * Stride.
char* SlotAddress(const Pool& pool, int page, int slot) {
    return pool.GetPage(page).storage + Pool::HeaderSpace + static_cast<std::size_t>(slot) * Pool::Stride;
}

TEST(MemoryPool, PaddedSizeRoundsToFourAndAddsTheHeader) {
    // 5 rounds up to 8 and gains 4 for the header, giving 12; 776 is already a multiple of four
    // and gives 780; 0 leaves the header alone.
    const struct {
        int in, out;
    } cases[] = {{1, 8}, {4, 8}, {5, 12}, {776, 780}, {0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(PaddedSize(c.in), c.out) << c.in;
}

TEST(MemoryPool, FirstPageFillsInSlotOrderAndThe31stTakeAddsPageTwo) {
    Pool pool;
    EXPECT_EQ(pool.PageCount(), 1);
    EXPECT_EQ(pool.PageCapacity(), 1);
    EXPECT_EQ(pool.GetPage(0).freeCount, 30);
    EXPECT_EQ(pool.GetPage(0).pageNumber, 1);

    std::vector<Counted*> all = Fill(pool, 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(reinterpret_cast<char*>(all[i]), SlotAddress(pool, 0, i)) << i;
    EXPECT_EQ(pool.PageCount(), 1);

    Counted* extra = Make(pool, 30);
    EXPECT_EQ(pool.PageCount(), 2);
    // Capacity grows together with the page count here, from 1 to 2.
    EXPECT_EQ(pool.PageCapacity(), 2);
    EXPECT_EQ(pool.GetPage(1).pageNumber, 2);
    EXPECT_EQ(reinterpret_cast<char*>(extra), SlotAddress(pool, 1, 0));
}

TEST(MemoryPool, LastFreedSlotIsReusedFirst) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 30);
    char* slot5 = reinterpret_cast<char*>(all[5]);
    char* slot2 = reinterpret_cast<char*>(all[2]);
    Free(pool, all[5]);
    Free(pool, all[2]);
    // Slot 5 was freed before slot 2, so slot 2 comes back first.
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 100)), slot2);
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 101)), slot5);
    EXPECT_EQ(pool.PageCount(), 1);
}

TEST(MemoryPool, TypedAndVirtualCallsShareOneFreeList) {
    Pool pool;
    Manager_base& base = pool;
    std::vector<Counted*> all = Fill(pool, 40);
    char* slot33 = reinterpret_cast<char*>(all[33]);
    char* slot4 = reinterpret_cast<char*>(all[4]);
    char* slot9 = reinterpret_cast<char*>(all[9]);
    all[33]->~Counted();
    pool.GiveSlot(all[33]);
    all[9]->~Counted();
    base.deleteblock(all[9]);
    all[4]->~Counted();
    pool.GiveSlot(all[4]);
    // Page 0's list holds slot 4 on top of slot 9, whichever call freed them. Once both are taken,
    // page 1 gives its freed slot, number 33 overall. Page 1 had held objects 30 to 39, so the
    // take after that reaches its untouched slot 10.
    EXPECT_EQ(reinterpret_cast<char*>(new (base.getInstance_kek()) Counted), slot4);
    EXPECT_EQ(reinterpret_cast<char*>(new (pool.TakeSlot()) Counted), slot9);
    EXPECT_EQ(reinterpret_cast<char*>(new (pool.TakeSlot()) Counted), slot33);
    EXPECT_EQ(reinterpret_cast<char*>(new (pool.TakeSlot()) Counted), SlotAddress(pool, 1, 10));
}

TEST(MemoryPool, SlotsDeepInALargePageAreGivenBackToTheirOwnPlace) {
    using Big = Manager<Wide, sizeof(Wide), 4096>;
    Big pool;
    std::vector<void*> all;
    for (int i = 0; i < 4096; ++i)
        all.push_back(pool.TakeSlot());
    // The last, a middle and a low slot are tried, since a slot's index must be recovered from its
    // address or header even far into the page. The free list then names that index, and the next
    // take returns the same address.
    for (int slot : {4095, 2048, 1}) {
        pool.GiveSlot(all[slot]);
        EXPECT_EQ(pool.GetPage(0).nextFree, slot);
        EXPECT_EQ(pool.TakeSlot(), all[slot]);
    }
    EXPECT_EQ(pool.PageCount(), 1);
}

TEST(MemoryPool, LowestPageWithRoomIsFilledFirst) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 60);
    ASSERT_EQ(pool.PageCount(), 2);
    // Object 7 lies on page 0 while both pages are full, so its slot is the one place free and no
    // third page may appear.
    char* freed = reinterpret_cast<char*>(all[7]);
    Free(pool, all[7]);
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 7)), freed);
    EXPECT_EQ(pool.PageCount(), 2);
}

TEST(MemoryPool, AnEmptiedPageIsKeptAndReusedBeforeANewPage) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 30);
    for (Counted* c : all)
        Free(pool, c);
    // The emptied page keeps its memory; filling 30 again must not raise the page count.
    EXPECT_EQ(pool.GetPage(0).freeCount, 30);
    Fill(pool, 30);
    EXPECT_EQ(pool.PageCount(), 1);
}

// Emptied in slot order, a pool would hand the slots out last-freed first,
// so the next set of occupants would lie (and be walked) in reverse.
TEST(MemoryPool, RewindingAnEmptiedPoolHandsSlotsOutInAscendingOrderAgain) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 40);
    for (Counted* c : all)
        Free(pool, c);
    EXPECT_TRUE(pool.RewindIfEmpty());
    EXPECT_EQ(Visits(pool), 0);
    std::vector<Counted*> again = Fill(pool, 40);
    EXPECT_EQ(pool.PageCount(), 2);
    // Object 35 must lie at page 1, slot 5: 35 / 30 is 1 and 35 % 30 is 5.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(reinterpret_cast<char*>(again[i]), SlotAddress(pool, i / 30, i % 30)) << i;
    std::vector<int> walked;
    pool.ForEachOccupant([&](Counted* c) { walked.push_back(c->id); });
    ASSERT_EQ(walked.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(walked[i], i);
}

// A page whose last occupant leaves hands its slots out from the front again,
// as a new page does, and reads nothing the freed slots hold (the free links
// it would otherwise follow lie in memory the pool has not touched for long).
TEST(MemoryPool, AWhollyFreedPageHandsItsSlotsOutFromTheFrontAgain) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 60);
    char* slot0_4 = reinterpret_cast<char*>(all[4]);
    char* slot0_9 = reinterpret_cast<char*>(all[9]);
    Free(pool, all[4]);
    Free(pool, all[9]);
    // Objects 30 to 59 fill page 1. These six leave in mixed order, so the free links would run
    // through the page irregularly if they were followed later.
    for (int i : {47, 30, 59, 31, 33, 58})
        Free(pool, all[i]);
    // `used` counts the slots handed out since the page was last fresh, not its present occupants,
    // so six frees leave it at 30.
    EXPECT_EQ(pool.GetPage(1).used, 30);  // not yet wholly free
    for (int i = 30; i < 60; ++i)
        if (i != 47 && i != 30 && i != 59 && i != 31 && i != 33 && i != 58)
            Free(pool, all[i]);
    EXPECT_EQ(pool.GetPage(1).freeCount, 30);
    ASSERT_EQ(pool.GetPage(1).used, 0);
    ASSERT_EQ(pool.GetPage(1).nextFree, 0);
    // Garbage over the freed page, where free links would lie.
    std::memset(pool.GetPage(1).storage, 0xA5, Pool::PageBytes);
    // The page with occupants keeps reusing its last freed slot first.
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 100)), slot0_9);
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 101)), slot0_4);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 200 + i)), SlotAddress(pool, 1, i)) << i;
    EXPECT_EQ(pool.PageCount(), 2);
    // Objects 0 to 29 fill page 0 again, with slots 4 and 9 retaken, and the 30 new ones fill page
    // 1.
    EXPECT_EQ(Visits(pool), 60);
}

TEST(MemoryPool, APoolWithAnOccupantIsNotRewound) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 31);
    char* slot2 = reinterpret_cast<char*>(all[2]);
    Free(pool, all[2]);
    // Objects 0 and 1 stay behind. Object 30 was alone on the second page, so slot 29 is the last
    // one freed on the first page.
    for (int i = 3; i < 31; ++i)
        Free(pool, all[i]);
    Manager_base& base = pool;
    EXPECT_FALSE(base.RewindIfEmpty());
    EXPECT_EQ(Visits(pool), 2);
    // Still last freed first: slot 2 of page 1 was freed before its later slots.
    EXPECT_EQ(reinterpret_cast<char*>(Make(pool, 50)), SlotAddress(pool, 0, 29));
    EXPECT_NE(reinterpret_cast<char*>(Make(pool, 51)), slot2);
}

TEST(MemoryPool, IsValidInstanceTellsOccupiedFromFreed) {
    Pool pool;
    Counted* c = Make(pool, 1);
    EXPECT_TRUE(Pool::Page::IsValidInstance(static_cast<void*>(c)));
    Free(pool, c);
    // Asking about a freed slot is allowed here because the pool still owns the page's memory.
    EXPECT_FALSE(Pool::Page::IsValidInstance(static_cast<void*>(c)));
}

TEST(MemoryPool, WalkVisitsEveryOccupantOnceAcrossPartlyFilledPages) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 90);
    for (int i = 3; i < 60; ++i)
        Free(pool, all[i]);  // pages hold 3, 0 and 30
    EXPECT_EQ(Visits(pool), 33);

    std::vector<int> ids;
    pool.ForEachOccupant([&](Counted* c) { ids.push_back(c->id); });
    ASSERT_EQ(ids.size(), 33u);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[2], 2);
    // The walk passes over the empty middle page, so the entry after id 2 is id 60.
    EXPECT_EQ(ids[3], 60);
    EXPECT_EQ(ids[32], 89);
}

TEST(MemoryPool, LiveWalkSeesOccupantsCreatedAheadAndSkipsOnesFreedAhead) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 4);
    std::vector<int> seen;
    bool changed = false;
    // The callback changes the pool during the walk, once, while it stands on slot 0. The live
    // walk has to look at each slot when it gets there and not work from a list made at the start.
    pool.ForEachOccupantLive([&](Counted* c) {
        seen.push_back(c->id);
        if (!changed) {
            changed = true;
            Free(pool, all[2]);  // ahead of the walk: skipped
            Make(pool, 50);      // reuses slot 2, so it is visited there
            Make(pool, 51);      // the untouched tail, slot 4
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 50, 3, 51}));
}

TEST(MemoryPool, DestroyingThePoolThroughItsBaseDestroysEachOccupantOnce) {
    Counted::destroyed = 0;
    {
        // The last template argument selects a pool that destroys the occupants it still has when
        // it ends. Ownership through Manager_base also needs the base's destructor to reach the
        // derived one.
        std::unique_ptr<Manager_base> base = std::make_unique<Manager<Counted, sizeof(Counted), 30, true>>();
        auto* pool = static_cast<Manager<Counted, sizeof(Counted), 30, true>*>(base.get());
        std::vector<Counted*> all;
        for (int i = 0; i < 40; ++i)
            all.push_back(new (base->getInstance_kek()) Counted);
        all[3]->~Counted();
        base->deleteblock(all[3]);
        EXPECT_EQ(pool->PageCount(), 2);
        // Forgets the destruction of `all[3]` done by hand, so what is counted from here comes
        // from the pool's end alone: 40 made less 1 freed is 39.
        Counted::destroyed = 0;
    }
    EXPECT_EQ(Counted::destroyed, 39);
}

TEST(MemoryPool, GivingASlotBackTwiceDoesNotCorruptTheFreeList) {
    Pool pool;
    std::vector<Counted*> all = Fill(pool, 3);
    Free(pool, all[1]);
    // Entering slot 1 twice in the free list would let the next two takes return the same address.
    // With the repeat ignored, `a` gets slot 1 and `b` the untouched slot 3.
    pool.deleteblock(all[1]);
    Counted* a = Make(pool, 10);
    Counted* b = Make(pool, 11);
    EXPECT_NE(a, b);
    EXPECT_EQ(reinterpret_cast<char*>(b), SlotAddress(pool, 0, 3));
}

TEST(MemoryPool, OccupantsAreAlignedForTheirType) {
    Manager<Wide> pool;
    for (int i = 0; i < 35; ++i) {
        void* p = pool.getInstance_kek();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(Wide), 0u);
    }
}

TEST(MemoryPool, AllocateIgnoresItsByteCount) {
    Pool pool;
    void* a = pool.allocate(1);
    void* b = pool.allocate(100000);
    // Requests for 1 and for 100000 bytes each take one slot, so the two addresses are one stride
    // apart.
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), static_cast<std::ptrdiff_t>(Pool::Stride));
    pool.deleteblock(a);
    pool.deleteblock(b);
}

}  // namespace
}  // namespace QX::Memory
