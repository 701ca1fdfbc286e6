#pragma once
// What keeps scripts from taking the game down with them, one per Lua state:
//
// - A time limit on each call from the engine into Lua. A count hook looks at
//   the clock every few thousand instructions; a call running past the limit
//   is stopped with a Lua error naming the script, the line and the function,
//   and the engine goes on. The limit is per outermost call, so a long level
//   load (many short calls) never reaches it.
// - The error messages of those calls, each distinct one said once; repeats
//   (a faulty handler fails every frame) are counted and summed up every few
//   seconds of game time.
//
// It lives in a userdata in the state's registry and goes with the state.
#include <lua.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace QX::LuaUtil {

class LuaCallGuard {
 public:
  static constexpr double kDefaultCallLimit = 1.0;  // seconds
  static constexpr double kSummaryEvery = 5.0;      // seconds of game time
  static constexpr int kHookEvery = 4096;           // instructions
  static constexpr std::size_t kMostRemembered = 4096;  // distinct messages

  /// The guard of L's state, made (and the hook set) on first use.
  static LuaCallGuard& Of(lua_State* L) {
    if (Cache().state == L) return *Cache().guard;
    lua_pushlightuserdata(L, &registryKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* guard = static_cast<LuaCallGuard*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (guard == nullptr) guard = Make(L);
    // Only a main thread is kept: a coroutine's address may be reused by another state.
    if (lua_pushthread(L) == 1) Cache() = {L, guard};
    lua_pop(L, 1);
    return *guard;
  }

  /// Seconds a call may run; 0 or less lifts the limit.
  void SetCallLimit(double seconds) { limit = seconds; }
  double CallLimit() const { return limit; }

  /// Marks one call from the engine into Lua for its length.
  class Call {
   public:
    explicit Call(lua_State* L) : guard(Of(L)) {
      if (guard.depth++ == 0) {
        guard.expired = false;
        guard.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(guard.limit > 0.0 ? guard.limit : 1e9));
      }
    }
    ~Call() {
      if (--guard.depth == 0 && guard.mainEveryInstruction) {
        lua_sethook(guard.main, &Hook, LUA_MASKCOUNT, kHookEvery);
        guard.mainEveryInstruction = false;
      }
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    LuaCallGuard& guard;
  };

  /// Writes the message on standard error the first time; later the same
  /// message is only counted.
  void Say(const std::string& message) {
    if (repeats.size() >= kMostRemembered && repeats.count(message) == 0) {
      std::cerr << message << '\n';  // an endless variety is said as it comes
      return;
    }
    auto [entry, first] = repeats.try_emplace(message, 0);
    if (first) {
      order.push_back(message);
      std::cerr << message << '\n';
      return;
    }
    ++entry->second;
  }

  /// Game time passes: every kSummaryEvery seconds the repeats are said.
  void Tick(double seconds) {
    sinceSummary += seconds;
    if (sinceSummary < kSummaryEvery) return;
    for (const std::string& message : order) {
      std::size_t& count = repeats[message];
      if (count == 0) continue;
      std::cerr << message << " (" << count << " more time" << (count == 1 ? "" : "s") << " in the last "
                << sinceSummary << " s)\n";
      count = 0;
    }
    sinceSummary = 0.0;
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Cached {
    lua_State* state = nullptr;
    LuaCallGuard* guard = nullptr;
  };
  static Cached& Cache() {
    static thread_local Cached cached;
    return cached;
  }

  static LuaCallGuard* Make(lua_State* L) {
    void* memory = lua_newuserdata(L, sizeof(LuaCallGuard));
    auto* guard = new (memory) LuaCallGuard();
    lua_newtable(L);
    lua_pushcfunction(L, &Collect);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, &registryKey);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_sethook(L, &Hook, LUA_MASKCOUNT, kHookEvery);
    if (lua_pushthread(L) == 1) guard->main = L;
    lua_pop(L, 1);
    return guard;
  }

  static int Collect(lua_State* L) {
    auto* guard = static_cast<LuaCallGuard*>(lua_touserdata(L, 1));
    if (Cache().guard == guard) Cache() = {};
    guard->~LuaCallGuard();
    return 0;
  }

  // The key under which the running function is found in its environment
  // (its script's table), or empty.
  static std::string NameInEnvironment(lua_State* L, lua_Debug& ar) {
    std::string name;
    if (!lua_getinfo(L, "f", &ar)) return name;
    const int function = lua_gettop(L);
    lua_getfenv(L, function);
    if (lua_istable(L, -1)) {
      lua_pushnil(L);
      while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_rawequal(L, -1, function)) name = lua_tostring(L, -2);
        lua_pop(L, 1);
        if (!name.empty()) {
          lua_pop(L, 1);
          break;
        }
      }
    }
    lua_settop(L, function - 1);
    return name;
  }

  static void Hook(lua_State* L, lua_Debug*) {
    LuaCallGuard& guard = Of(L);
    if (guard.depth == 0) return;
    if (!guard.expired && Clock::now() < guard.deadline) return;
    // Until the outermost call ends, every instruction of this thread stops
    // it again: a pcall in the script catches the error, and the next
    // instruction after it raises another, until none is left to catch it.
    guard.expired = true;
    lua_sethook(L, &Hook, LUA_MASKCOUNT, 1);
    if (L == guard.main) guard.mainEveryInstruction = true;
    // Lua's error leaves by a long jump: no C++ object may be alive then.
    char message[512];
    Describe(L, guard.limit, message, sizeof message);
    lua_pushstring(L, message);
    lua_error(L);
  }

  static void Describe(lua_State* L, double limit, char* out, std::size_t size) {
    std::ostringstream text;
    lua_Debug ar{};
    if (lua_getstack(L, 0, &ar) && lua_getinfo(L, "Sln", &ar)) {
      const std::string name = ar.name != nullptr ? ar.name : NameInEnvironment(L, ar);
      text << ar.short_src << ":" << ar.currentline << ": stopped: the script ran longer than " << limit
           << " s in function '" << (name.empty() ? "?" : name) << "' (defined at line " << ar.linedefined << ")";
    } else {
      text << "stopped: the script ran longer than " << limit << " s";
    }
    std::snprintf(out, size, "%s", text.str().c_str());
  }

  static inline char registryKey;

  double limit = kDefaultCallLimit;
  lua_State* main = nullptr;
  bool mainEveryInstruction = false;
  int depth = 0;
  bool expired = false;
  Clock::time_point deadline{};
  std::unordered_map<std::string, std::size_t> repeats;
  std::vector<std::string> order;
  double sinceSummary = 0.0;
};

}  // namespace QX::LuaUtil
