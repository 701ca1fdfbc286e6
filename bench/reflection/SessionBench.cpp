// What making a game session costs with the whole reflection table, and how
// much of it is the database's registration. Each iteration makes one session
// through the CreateGameSession export and, once it is gone, one database on
// its own; each is timed alone, so the two cases interleave. A run is 20 of
// each, repeated; every repetition reports the medians of its 20.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "reflection/rtti_container.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
}

struct Medians {
  std::vector<double> session, database;
};

Medians& Results() {
  static Medians results;
  return results;
}

void CreateGameSessionWithTheTable(benchmark::State& state) {
  const auto dir = BenchScratchDir("quill-session-bench");
  std::filesystem::create_directories(dir);
  const std::string config = (dir / "config.json").string();
  std::vector<double> session, database;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    QX::GameSession* made = CreateGameSession(config.c_str());
    const double sessionMs = Milliseconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(made);
    DestroyGameSession(made);

    start = std::chrono::steady_clock::now();
    auto* db = new rtti::rtti_container();
    const double databaseMs = Milliseconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(db);
    delete db;

    session.push_back(sessionMs);
    database.push_back(databaseMs);
    state.SetIterationTime(sessionMs / 1000.0);
  }
  state.counters["session_ms"] = Median(session);
  state.counters["database_ms"] = Median(database);
  state.counters["database_share"] = Median(database) / Median(session);
  Results().session.push_back(Median(session));
  Results().database.push_back(Median(database));
}

BENCHMARK(CreateGameSessionWithTheTable)->Iterations(20)->Repetitions(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const Medians& r = Results();
  if (r.session.empty()) return 0;
  std::fprintf(stderr, "CreateGameSession, median of 20 per repetition:");
  for (double ms : r.session) std::fprintf(stderr, " %.2f", ms);
  std::fprintf(stderr, " ms\nthe database alone:");
  for (double ms : r.database) std::fprintf(stderr, " %.2f", ms);
  std::fprintf(stderr, " ms\nmedians of the repetitions: session %.2f ms, database %.2f ms (%.0f %% of it)\n",
               Median(r.session), Median(r.database), 100.0 * Median(r.database) / Median(r.session));
  return 0;
}
