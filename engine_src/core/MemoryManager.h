#pragma once
// Page pools: fixed-size slots handed out page by page. Occupants never move,
// so raw pointers and handle cells stay valid for an occupant's whole life.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>

namespace QX::Memory {

/// `size` raised to the next multiple of 4, plus 4 for the slot header.
constexpr int PaddedSize(int size) {
  // Unsigned, so sizes near the top wrap instead of overflowing.
  return static_cast<int>(((static_cast<unsigned>(size) + 3u) & ~3u) + 4u);
}

/// Declared for the reflection database; no pool operation raises them.
class HasIteratedPastEndException : public std::exception {
public:
    const char* what() const noexcept override { return "Memory::HasIteratedPastEndException"; }
};
class HasIteratedBeforeEndException : public std::exception {
public:
    const char* what() const noexcept override { return "Memory::HasIteratedBeforeEndException"; }
};

/// Type-erased pool, as a space keeps one per component type.
class Manager_base {
public:
    virtual void* allocate(std::size_t bytes) = 0;
    virtual void* getInstance_kek() = 0;
    virtual void deleteblock(void* p) = 0;
    /// When no slot is occupied, hands slots out from the first page's slot 0
    /// upward again, as a new pool would; returns whether it did.
    virtual bool RewindIfEmpty() = 0;
    // Spaces free their pools through this base, so the occupants' destructors
    // must be reached from here.
    virtual ~Manager_base() = default;
};

/// Pool of T in pages of N slots. A slot is a header word (the owning page's
/// number while occupied, 0 while free) right before the T. A freed slot is the
/// next one its page hands out, unless the page is then wholly free: it starts
/// again from its first slot. The lowest page with room is filled first.
/// Constructing and destroying occupants is the caller's business, except that
/// destroying the pool destroys whatever still occupies it.
template <class T, int size = static_cast<int>(sizeof(T)), int N = 30, bool flag = false>
class Manager : public Manager_base {
    static_assert(size == static_cast<int>(sizeof(T)), "size must be sizeof(T)");
    static_assert(N > 0);

public:
    // The header sits in the last 4 bytes of an alignment unit in front of the T,
    // so a T with stricter alignment than int is still aligned. With 4-byte
    // alignment the stride is exactly PaddedSize(size).
    static constexpr std::size_t Align = alignof(T) > alignof(int) ? alignof(T) : alignof(int);
    static constexpr std::size_t HeaderSpace = Align;
    static constexpr std::size_t Stride = (sizeof(T) + Align - 1) / Align * Align + HeaderSpace;
    static constexpr std::size_t PageBytes = Stride * N;
    static constexpr int SlotsPerPage = N;

    template <bool>
    struct Page_imp;

    using Page = Page_imp<false>;

    Manager() {
        pages.data = static_cast<Page*>(::operator new(sizeof(Page)));
        pages.count = 0;
        pages.capacity = 1;
        AddPage(allocatePage(), 1);
    }

    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    ~Manager() override {
        ForEachOccupant([](T* occupant) { occupant->~T(); });
        for (int i = 0; i < pages.count; ++i)
            releasePage(pages.data[i].storage);
        ::operator delete(pages.data);
    }

    void* allocate(std::size_t) override { return TakeSlot(); }
    void* getInstance_kek() override { return TakeSlot(); }
    void deleteblock(void* p) override { GiveSlot(p); }

    // An emptied space's free lists run from its last freed slot down, which
    // would make the next level's objects take their slots (and walk, and be
    // saved) in the opposite order. A page rewinds itself when its last
    // occupant leaves; this also sends the pool back to its first page. Slots
    // freed on a page with occupants are still reused last-freed first.
    bool RewindIfEmpty() override {
        for (int i = 0; i < pages.count; ++i)
            if (pages.data[i].freeCount != N)
                return false;
        for (int i = 0; i < pages.count; ++i) {
            pages.data[i].nextFree = 0;
            pages.data[i].used = 0;
        }
        firstFreePage = 0;
        return true;
    }

    /// What getInstance_kek does, without the virtual call, for callers that
    /// know the pool's type.
    void* TakeSlot() {
        int i = firstFreePage;
        while (i < pages.count) {
            if (pages.data[i].freeCount > 0) [[likely]]
                return Take(pages.data[i]);
            firstFreePage = i;
            ++i;
        }
        return TakeFromNewPage();
    }

    /// What deleteblock does, without the virtual call.
    void GiveSlot(void* p) {
        int& header = HeaderOf(p);
        const int pageIndex = header - 1;
        // A slot given back twice (header already 0) or a foreign header would
        // corrupt a free list; such calls are dropped.
        if (static_cast<unsigned>(pageIndex) >= static_cast<unsigned>(pages.count)) [[unlikely]]
            return;
        Page& page = pages.data[pageIndex];
        if (pageIndex < firstFreePage)
            firstFreePage = pageIndex;
        char* slot = static_cast<char*>(p) - HeaderSpace;
        const int slotIndex = SlotIndexOf(static_cast<std::size_t>(slot - page.storage));
        header = 0;
        if (++page.freeCount == N) {
            // A wholly free page hands its slots out in order again, from the
            // front, without reading free links out of cold slots.
            page.used = 0;
            page.nextFree = 0;
            return;
        }
        std::memcpy(p, &page.nextFree, sizeof(int));
        page.nextFree = slotIndex;
    }

    /// Visits every occupant in page order, then slot order. Each page's free
    /// count is read once, when the walk reaches the page.
    template <class F>
    void ForEachOccupant(F&& visit) {
        for (int p = 0; p < pages.count; ++p) {
            const int occupants = N - pages.data[p].freeCount;
            int seen = 0;
            for (int s = 0; seen < occupants && s < pages.data[p].used; ++s) {
                char* slot = pages.data[p].storage + static_cast<std::size_t>(s) * Stride;
                if (HeaderAt(slot) != 0) {
                    ++seen;
                    visit(reinterpret_cast<T*>(slot + HeaderSpace));
                }
            }
        }
    }

    /// As ForEachOccupant, but the page's counts are re-read before every step,
    /// so an occupant created ahead of the walk is visited and one given back
    /// before the walk reaches it is not. The page record is looked up afresh
    /// each step because a visit may add a page and move the page table.
    template <class F>
    void ForEachOccupantLive(F&& visit) {
        for (int p = 0; p < pages.count; ++p) {
            int seen = 0;
            for (int s = 0; seen < N - pages.data[p].freeCount && s < pages.data[p].used; ++s) {
                char* slot = pages.data[p].storage + static_cast<std::size_t>(s) * Stride;
                if (HeaderAt(slot) != 0) {
                    ++seen;
                    visit(reinterpret_cast<T*>(slot + HeaderSpace));
                }
            }
        }
    }

    int PageCount() const { return pages.count; }
    int PageCapacity() const { return pages.capacity; }
    const Page& GetPage(int i) const { return pages.data[i]; }

    struct PageTable {
        Page* data;
        int count;
        int capacity;
    };

    PageTable pages;
    char* (*allocatePage)() = &AllocatePage;
    void (*releasePage)(char*) = &ReleasePage;
    int firstFreePage = 0;

private:
    // An offset within a page fits 32 bits, and dividing it as such by the
    // constant stride is a cheaper multiply than the 64-bit form.
    static int SlotIndexOf(std::size_t offset) {
        if constexpr (PageBytes <= 0xFFFFFFFFu)
            return static_cast<int>(static_cast<std::uint32_t>(offset) / static_cast<std::uint32_t>(Stride));
        else
            return static_cast<int>(offset / Stride);
    }

    static char* AllocatePage() { return static_cast<char*>(::operator new(PageBytes, std::align_val_t(Align))); }
    static void ReleasePage(char* storage) { ::operator delete(storage, std::align_val_t(Align)); }

    static int& HeaderOf(void* p) { return *reinterpret_cast<int*>(static_cast<char*>(p) - sizeof(int)); }
    static int HeaderAt(const char* slot) {
        int header;
        std::memcpy(&header, slot + HeaderSpace - sizeof(int), sizeof(int));
        return header;
    }

    // Out of line, so the common path stays small.
    [[gnu::noinline]] void* TakeFromNewPage() {
        char* storage = allocatePage();
        AddPage(storage, pages.count + 1);
        firstFreePage = pages.count - 1;
        return Take(pages.data[firstFreePage]);
    }

    void AddPage(char* storage, int pageNumber) {
        if (pages.count == pages.capacity) {
            Page* grown = static_cast<Page*>(::operator new(sizeof(Page) * static_cast<std::size_t>(pages.capacity) * 2));
            std::memcpy(static_cast<void*>(grown), pages.data, sizeof(Page) * static_cast<std::size_t>(pages.count));
            ::operator delete(pages.data);
            pages.data = grown;
            pages.capacity *= 2;
        }
        pages.data[pages.count] = Page{0, N, pageNumber, 0, storage};
        ++pages.count;
    }

    void* Take(Page& page) {
        const int s = page.nextFree;
        char* slot = page.storage + static_cast<std::size_t>(s) * Stride;
        void* p = slot + HeaderSpace;
        if (s == page.used) {
            page.nextFree = s + 1;
            page.used = s + 1;
        } else {
            std::memcpy(&page.nextFree, p, sizeof(int));
        }
        HeaderOf(p) = page.pageNumber;
        --page.freeCount;
        return p;
    }
};

template <class T, int size, int N, bool flag>
template <bool>
struct Manager<T, size, N, flag>::Page_imp {
    int nextFree;
    int freeCount;
    int pageNumber;
    int used;
    char* storage;

    /// True when the header word before p is set, i.e. p is an occupied slot.
    /// A host may pass any address: null is no slot and nothing is read for it.
    /// Does not check that p belongs to a pool.
    static bool IsValidInstance(void* p) { return IsValidInstance(static_cast<char*>(p)); }
    static bool IsValidInstance(char* p) {
        if (p == nullptr) return false;
        int header;
        std::memcpy(&header, p - sizeof(int), sizeof(int));
        return header != 0;
    }
};

/// The form a space creates for the component types it updates every frame.
template <class T, int size, int N>
class Manager<T, size, N, true> final : public Manager<T, size, N, false> {};

}  // namespace QX::Memory
