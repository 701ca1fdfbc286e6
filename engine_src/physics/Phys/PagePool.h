#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Phys {

// Fixed-size slots in pages of N; an occupant never moves while it lives, and
// pages are kept until the pool dies, so steady creation and removal do not
// touch the heap. The last slot given back is the next handed out. Destroying
// the pool destroys whatever still occupies it.
template <class T, int N>
class PagePool {
 public:
  PagePool() { AddPage(); }
  ~PagePool() {
    for (auto& page : pages)
      for (int i = 0; i < N; ++i)
        if (page[i].occupied) page[i].Get()->~T();
  }
  PagePool(const PagePool&) = delete;
  PagePool& operator=(const PagePool&) = delete;

  template <class... Args>
  T* Create(Args&&... args) {
    if (freeSlots.empty()) AddPage();
    Slot* slot = freeSlots.back();
    T* t = new (slot->storage) T(std::forward<Args>(args)...);
    freeSlots.pop_back();
    slot->occupied = true;
    ++live;
    return t;
  }

  // p must be an occupant of this pool.
  void Destroy(T* p) {
    if (!p) return;
    Slot* slot = SlotOf(p);
    p->~T();
    slot->occupied = false;
    freeSlots.push_back(slot);
    --live;
  }

  int LiveCount() const { return live; }
  int PageCount() const { return int(pages.size()); }

 private:
  struct Slot {
    alignas(T) unsigned char storage[sizeof(T)];
    bool occupied = false;
    T* Get() { return std::launder(reinterpret_cast<T*>(storage)); }
  };

  static Slot* SlotOf(T* p) {
    return reinterpret_cast<Slot*>(reinterpret_cast<unsigned char*>(p) - offsetof(Slot, storage));
  }

  void AddPage() {
    pages.push_back(std::make_unique<Slot[]>(N));
    Slot* page = pages.back().get();
    freeSlots.reserve(freeSlots.size() + N);
    for (int i = N - 1; i >= 0; --i) freeSlots.push_back(&page[i]);
  }

  std::vector<std::unique_ptr<Slot[]>> pages;
  std::vector<Slot*> freeSlots;
  int live = 0;
};

}  // namespace Phys
