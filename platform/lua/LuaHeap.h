#pragma once
// A Lua state's allocator with a ceiling: a script asking for more than the
// ceiling (string.rep of a billion, a table grown without end) gets Lua's
// "not enough memory" error in its call instead of the process running out.
#include <lua.hpp>

#include <cstddef>
#include <cstdlib>

namespace QX::LuaUtil {

struct LuaHeap {
  static constexpr std::size_t kDefaultLimit = std::size_t(1) << 30;  // 1 GiB

  std::size_t used = 0;
  std::size_t limit = kDefaultLimit;

  /// A new state on a heap of its own; CloseState frees both.
  static lua_State* NewState() {
    auto* heap = new LuaHeap();
    lua_State* L = lua_newstate(&Allocate, heap);
    if (L == nullptr) delete heap;
    return L;
  }

  static void CloseState(lua_State* L) {
    void* heap = nullptr;
    const lua_Alloc alloc = lua_getallocf(L, &heap);
    lua_close(L);
    if (alloc == &Allocate) delete static_cast<LuaHeap*>(heap);
  }

  static void* Allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* heap = static_cast<LuaHeap*>(ud);
    if (block == nullptr) oldSize = 0;
    if (newSize == 0) {
      std::free(block);
      heap->used -= oldSize;
      return nullptr;
    }
    if (newSize > oldSize && newSize - oldSize > heap->limit - heap->used) return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved != nullptr) heap->used = heap->used - oldSize + newSize;
    return moved;
  }
};

}  // namespace QX::LuaUtil
