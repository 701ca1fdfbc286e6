// A bound member function called 1,000,000 times from a Lua loop, against the
// same call through a hand-written lua_CFunction. Prints both and the ratio.

#include <binding/LuaBinding.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

class Accumulator {
 public:
  double Add(double n) { return m_total += n; }
  double Total() const { return m_total; }

 private:
  double m_total = 0;
};

int HandAdd(lua_State* L) {
  auto* acc = *static_cast<Accumulator**>(luaL_checkudata(L, 1, "HandAccumulator"));
  lua_pushnumber(L, acc->Add(luaL_checknumber(L, 2)));
  return 1;
}

void PushHandWritten(lua_State* L, Accumulator* acc) {
  *static_cast<Accumulator**>(lua_newuserdata(L, sizeof(Accumulator*))) = acc;
  if (luaL_newmetatable(L, "HandAccumulator")) {
    lua_newtable(L);
    lua_pushcfunction(L, &HandAdd);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
  }
  lua_setmetatable(L, -2);
}

constexpr char kLoop[] = "local o = ...; for i = 1, 1000000 do o:Add(i) end";
constexpr char kCachedLoop[] = "local o = ...; local add = o.Add; for i = 1, 1000000 do add(o, i) end";

// Every timed loop of each variant; the ratio is of medians.
std::vector<double> gSeconds[3];

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

enum Variant { kBound, kBoundCached, kHand };

void RunLoop(benchmark::State& state, Variant variant) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luabridge::getGlobalNamespace(L).beginClass<Accumulator>("Accumulator").addFunction("Add", &Accumulator::Add).endClass();
  Accumulator acc;
  luaL_loadstring(L, variant == kBoundCached ? kCachedLoop : kLoop);
  int chunk = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
    if (variant == kHand) {
      PushHandWritten(L, &acc);
    } else {
      luabridge::Stack<Accumulator*>::push(L, &acc);
    }
    auto start = std::chrono::steady_clock::now();
    if (lua_pcall(L, 1, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    gSeconds[variant].push_back(took.count());
  }
  benchmark::DoNotOptimize(acc.Total());
  state.SetItemsProcessed(state.iterations() * 1000000);
  lua_close(L);
}

void BM_BoundMemberCall(benchmark::State& state) { RunLoop(state, kBound); }
void BM_BoundMemberCallCachedMethod(benchmark::State& state) { RunLoop(state, kBoundCached); }
void BM_HandWrittenCFunction(benchmark::State& state) { RunLoop(state, kHand); }

// Repeated with the three cases interleaved, so a burst of load elsewhere on
// the machine falls on all of them alike.
BENCHMARK(BM_BoundMemberCall)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_BoundMemberCallCachedMethod)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);
BENCHMARK(BM_HandWrittenCFunction)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);  // a later flag of the caller's wins
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double bound = Median(gSeconds[kBound]) * 1e3;
  const double cached = Median(gSeconds[kBoundCached]) * 1e3;
  const double hand = Median(gSeconds[kHand]) * 1e3;
  if (hand <= 0.0) return 0;
  // The summary goes to standard error: standard output is the benchmark library's (for --benchmark_format=json).
  std::fprintf(stderr,
               "median of %zu interleaved runs, 1,000,000 calls: bound o:Add(i) %.1f ms, bound with cached method "
               "%.1f ms, hand-written lua_CFunction %.1f ms\n",
               gSeconds[kHand].size(), bound, cached, hand);
  std::fprintf(stderr, "ratio bound/hand-written: %.2f (cached method: %.2f); goal <= 1.5\n", bound / hand,
               cached / hand);
  return 0;
}
