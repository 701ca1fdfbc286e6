#pragma once
// The Lua values that hand a dispatched event to scripts. An event lives only
// while it is dispatched (often a temporary of the caller): once the dispatch
// that made a value ends, the value is marked gone, so a script that kept it
// gets an error naming the event instead of reading a dead one.
#include <cstddef>
#include <vector>

struct lua_State;

namespace QX::LuaEventValues {

namespace detail {
struct Made {
  lua_State* L;
  int ref;  // in the registry: keeps the value alive until it is marked
};
inline std::vector<Made> made;
inline int depth = 0;  // dispatches running
void MarkGoneSince(std::size_t mark);
}  // namespace detail

/// Records the event value on top of L's stack as made by the running dispatch.
void Made(lua_State* L);

/// Marks the values made from its start as gone when it ends, however it ends.
class DispatchScope {
 public:
  DispatchScope() : mark_(detail::made.size()) { ++detail::depth; }
  ~DispatchScope() {
    --detail::depth;
    if (detail::made.size() > mark_) detail::MarkGoneSince(mark_);
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  std::size_t mark_;
};

}  // namespace QX::LuaEventValues
