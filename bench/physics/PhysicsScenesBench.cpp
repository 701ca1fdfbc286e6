// Three scenes of unit boxes on a static floor at 60 Hz, each through our
// library and through Box2D as the yardstick, in the same run: the pyramid
// with gaps (boxes 1.125 apart in a row), a pyramid whose boxes touch (each
// rests on two below), and a vertical stack of 30 boxes. Each repetition of a
// case simulates 10 s (and on until everything sleeps, at most 20 s); the cases
// are interleaved and the table gives the median of the repetitions.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "physics/Phys/PhysTransform.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace {

// Layout gives the starting centres of a scene, and QuillWorld or Box2DWorld builds a floor and
// boxes from them. Run steps either world through the same four methods, timing each step and
// noting when boxes sleep, and has Judge compare the positions after 10 s with the start. BM_Scene
// files each Outcome in runs under its case, and main pairs the two libraries' results into one
// table row after the benchmarks are done. Judge compares by index, so a world must keep its boxes
// in the order of the layout.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kSteps = 600;         // the 10 s the means cover
constexpr int kMaxSteps = 1200;     // how long we wait for sleep
constexpr int kVelocityIterations = 10;  // ours: iterations; Box2D: velocity iterations
constexpr int kPositionIterations = 3;   // Box2D only; ours corrects position through the velocity bias
constexpr float kFriction = 0.2828427f;  // what our default materials mix to
constexpr float kRestitution = 0.1f;

enum Scene { GappedPyramid, TouchingPyramid, Stack };
const char* SceneName(int s) { return s == GappedPyramid ? "pyramid 1.125" : s == TouchingPyramid ? "pyramid 1.0" : "stack"; }

struct Start {
  float x, y;
};

// For the stack, size is its height, with centres at 0.5, 1.5 and so on. For a pyramid it is the
// number of boxes in the bottom row, so size 20 gives 20 + 19 + ... + 1 = 210 boxes and size 40
// gives 820. The floor's top is at y = 0, so the lowest boxes start resting on it.
std::vector<Start> Layout(int scene, int size) {
  std::vector<Start> out;
  if (scene == Stack) {
    for (int i = 0; i < size; ++i) out.push_back({0.0f, 0.5f + float(i)});
    return out;
  }
  const float spacing = scene == GappedPyramid ? 1.125f : 1.0f;
  float x0 = -0.5f * spacing * float(size - 1), y = 0.5f;
  for (int i = 0; i < size; ++i) {
    float x = x0;
    // Starting at i leaves row i with size - i boxes, one fewer than the row below.
    for (int j = i; j < size; ++j) {
      out.push_back({x, y});
      x += spacing;
    }
    // Half a spacing centres each box over the gap between two below. At 1.125 apart, it overlaps
    // each of them by 0.4375.
    x0 += 0.5f * spacing;
    y += 1.0f;
  }
  return out;
}

struct Outcome {
  double meanMs = 0;       // over the first 10 s
  double awakeMeanMs = 0;  // over the steps before any box slept
  double sleepSeconds = -1;  // when every box slept; -1: not within kMaxSteps
  bool standing = false;
  float maxDrop = 0, maxDrift = 0;
};

// Standing after 10 s: no box more than half a box below its start (after 2 %
// settling) nor half a box sideways.
void Judge(const std::vector<Start>& starts, const std::vector<Start>& now, Outcome& o) {
  o.standing = true;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // A box that started at y = 29.5 is measured from 28.91, so it counts as fallen below 28.41. A
    // box above its allowance gives a negative drop, which leaves maxDrop at 0 or more.
    const float drop = 0.98f * starts[i].y - now[i].y, drift = std::abs(now[i].x - starts[i].x);
    o.maxDrop = std::max(o.maxDrop, drop);
    o.maxDrift = std::max(o.maxDrift, drift);
    if (drop > 0.5f || drift > 0.5f) o.standing = false;
  }
}

// The thread's processor time: other work on a busy machine does not count.
double ThreadSeconds() {
  // This clock counts the calling thread alone, so work a step handed to other threads would not
  // show.
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Steps a world; step() advances it, allAsleep() and anyAsleep() read it, positions() reads the boxes.
template <class World>
Outcome Run(World& w, const std::vector<Start>& starts) {
  Outcome o;
  double total = 0, awake = 0;
  int awakeSteps = 0;
  bool anySlept = false;
  // Runs at least kSteps steps, so the 10 s mean covers the same span for every world, then goes
  // on only until all boxes sleep. A world asleep at step 400 stops after 600, one asleep at step
  // 700 stops there, and one that stays awake stops after 1200.
  for (int i = 0; i < kMaxSteps; ++i) {
    const double t0 = ThreadSeconds();
    w.Step();
    const double s = ThreadSeconds() - t0;
    if (i < kSteps) total += s;
    // The step in which the first box falls asleep still counts as awake. After it the awake mean
    // is closed, even if that box wakes again.
    if (!anySlept) {
      awake += s;
      ++awakeSteps;
      anySlept = w.AnyAsleep();
    }
    // Keeps the first moment when all sleep: after 300 steps this is 5 s.
    if (o.sleepSeconds < 0 && w.AllAsleep()) o.sleepSeconds = double(i + 1) * kDt;
    if (i == kSteps - 1) Judge(starts, w.Positions(), o);
    if (i >= kSteps - 1 && o.sleepSeconds >= 0) break;
  }
  o.meanMs = total / kSteps * 1e3;
  o.awakeMeanMs = awakeSteps ? awake / awakeSteps * 1e3 : 0;
  return o;
}

struct QuillWorld {
  Phys::PhysicsSimulation sim;
  // Held by pointer so that each transform keeps its address, which the simulation is given, while
  // the vector grows.
  std::vector<std::unique_ptr<Phys::Transform>> transforms;
  std::vector<Phys::RigidBody*> boxes;

  explicit QuillWorld(const std::vector<Start>& starts) {
    sim.iterations = kVelocityIterations;
    // The floor stays out of boxes, so it takes no part in the sleep checks or in Positions.
    Phys::RigidBody* floor = Make(0.0f, -0.5f, 100.0f, 1.0f);
    floor->mode = 1;
    floor->ComputeMass();
    for (const Start& s : starts) boxes.push_back(Make(s.x, s.y, 1.0f, 1.0f));
  }
  Phys::RigidBody* Make(float x, float y, float w, float h) {
    transforms.push_back(std::make_unique<Phys::Transform>());
    Phys::Transform* t = transforms.back().get();
    t->SetLocalScale({w, h});
    t->SetLocalTranslation({x, y});
    Phys::PhysCollider* c = sim.CreateCollider(t, nullptr, &Phys::BasePolygon::UnitBox());
    return sim.CreateRigidBody(t, c, nullptr);
  }
  void Step() { sim.Step(kDt); }
  bool AnyAsleep() const {
    return std::any_of(boxes.begin(), boxes.end(), [](const Phys::RigidBody* b) { return b->asleep; });
  }
  bool AllAsleep() const {
    return std::all_of(boxes.begin(), boxes.end(), [](const Phys::RigidBody* b) { return b->asleep; });
  }
  std::vector<Start> Positions() const {
    std::vector<Start> out;
    for (const Phys::RigidBody* b : boxes)
      out.push_back({b->transform->GetWorldTranslation().x, b->transform->GetWorldTranslation().y});
    return out;
  }
};

struct Box2DWorld {
  b2World world{b2Vec2(0.0f, -10.0f)};
  std::vector<b2Body*> boxes;

  explicit Box2DWorld(const std::vector<Start>& starts) {
    b2BodyDef gd;
    gd.position.Set(0.0f, -0.5f);
    b2Body* ground = world.CreateBody(&gd);
    b2PolygonShape floor;
    // SetAsBox takes half sizes, so this is the same 100 by 1 floor as in QuillWorld.
    floor.SetAsBox(50.0f, 0.5f);
    b2FixtureDef ffd;
    ffd.shape = &floor;
    // Box2D mixes friction as the square root of the product, so the same value on both fixtures
    // comes out unchanged in the contact.
    ffd.friction = kFriction;
    ground->CreateFixture(&ffd);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (const Start& s : starts) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(s.x, s.y);
      b2Body* body = world.CreateBody(&bd);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = 1.0f;
      fd.friction = kFriction;
      // Box2D takes the larger restitution of a pair, so contact with the floor, which is left at
      // the default 0, also uses this value.
      fd.restitution = kRestitution;
      fd.restitutionThreshold = 2.5f;
      // The fixture keeps its own copy of the shape, so one local box can serve every body.
      body->CreateFixture(&fd);
      boxes.push_back(body);
    }
  }
  void Step() { world.Step(kDt, kVelocityIterations, kPositionIterations); }
  bool AnyAsleep() const {
    return std::any_of(boxes.begin(), boxes.end(), [](const b2Body* b) { return !b->IsAwake(); });
  }
  bool AllAsleep() const {
    return std::all_of(boxes.begin(), boxes.end(), [](const b2Body* b) { return !b->IsAwake(); });
  }
  std::vector<Start> Positions() const {
    std::vector<Start> out;
    for (const b2Body* b : boxes) out.push_back({b->GetPosition().x, b->GetPosition().y});
    return out;
  }
};

struct Case {
  int scene, size, library;  // library 0 ours, 1 Box2D
  // Orders by scene, then size, then library, which sets the order of the table rows and puts our
  // entry just before its Box2D partner.
  bool operator<(const Case& o) const {
    return std::tie(scene, size, library) < std::tie(o.scene, o.size, o.library);
  }
};
std::map<Case, std::vector<Outcome>> runs;

void BM_Scene(benchmark::State& state) {
  // The order of the arguments must match the one in Cases and in ArgNames.
  const Case c{int(state.range(0)), int(state.range(1)), int(state.range(2))};
  const std::vector<Start> starts = Layout(c.scene, c.size);
  Outcome o;
  for (auto _ : state) {
    if (c.library == 0) {
      // The world is built inside the loop, so the library's own time column includes setup and
      // the wait for sleep; the counters hold the step times.
      QuillWorld w(starts);
      o = Run(w, starts);
    } else {
      Box2DWorld w(starts);
      o = Run(w, starts);
    }
  }
  state.counters["mean_ms"] = o.meanMs;
  state.counters["awake_ms"] = o.awakeMeanMs;
  state.counters["sleep_s"] = o.sleepSeconds;
  state.counters["standing"] = o.standing;
  // With one iteration per run, this adds one outcome for each repetition.
  runs[c].push_back(o);
}

// Two pyramids in two sizes plus one stack, each for both libraries, make ten cases.
void Cases(benchmark::internal::Benchmark* b) {
  for (int scene : {GappedPyramid, TouchingPyramid})
    for (int size : {20, 40})
      for (int library : {0, 1}) b->Args({scene, size, library});
  for (int library : {0, 1}) b->Args({Stack, 30, library});
}
BENCHMARK(BM_Scene)->Apply(Cases)->ArgNames({"scene", "size", "lib"})->Iterations(1)->Unit(benchmark::kMillisecond);

template <class F>
double Median(const std::vector<Outcome>& v, F f) {
  std::vector<double> x;
  for (const Outcome& o : v) x.push_back(f(o));
  std::sort(x.begin(), x.end());
  if (x.empty()) return 0;
  return x.size() % 2 ? x[x.size() / 2] : 0.5 * (x[x.size() / 2 - 1] + x[x.size() / 2]);
}

std::string Sleep(double s) {
  char buf[32];
  // A negative time means the boxes never all slept within the limit, shown as >20 since 1200
  // steps at 60 Hz are 20 s.
  if (s < 0)
    std::snprintf(buf, sizeof buf, ">%.0f", kMaxSteps * kDt);
  else
    std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  // Interleaved repetitions unless the caller asks otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=5", mix = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  // Compares the 23 characters of the flag's name, so any value after it matches. A caller who
  // sets the repetitions gets neither default, and must ask for interleaving too.
  for (int i = 1; i < argc; ++i) given |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  if (!given) {
    args.push_back(reps.data());
    args.push_back(mix.data());
  }
  int n = int(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::fprintf(stderr, "\nIterations: Quill %d per step (1 sub-step; penetration pushed out in the same iterations); Box2D %d velocity + %d position.\n",
              kVelocityIterations, kVelocityIterations, kPositionIterations);
  std::fprintf(stderr, "Medians of %zu interleaved repetitions. Step times are thread processor time. Mean step ms over 10 s; awake: over the steps before any box slept;\n"
              "sleep: seconds until every box slept; stands: after 10 s no box dropped or drifted by half a box.\n\n",
              runs.empty() ? std::size_t(0) : runs.begin()->second.size());
  std::fprintf(stderr, "%-14s %5s | %8s %8s %5s | %8s %8s %5s | %6s %6s %5s | %s\n", "scene", "boxes", "Q 10s", "B 10s", "ratio",
              "Q awake", "B awake", "ratio", "Q sleep", "B sleep", "ratio", "stands Q/B");
  for (const auto& [c, v] : runs) {
    // Rows start from our entry and look up the Box2D one, so a scene that a filter ran for one
    // library only is left out.
    if (c.library != 0) continue;
    auto other = runs.find({c.scene, c.size, 1});
    if (other == runs.end()) continue;
    const auto& q = v;
    const auto& b = other->second;
    const double qm = Median(q, [](const Outcome& o) { return o.meanMs; });
    const double bm = Median(b, [](const Outcome& o) { return o.meanMs; });
    const double qa = Median(q, [](const Outcome& o) { return o.awakeMeanMs; });
    const double ba = Median(b, [](const Outcome& o) { return o.awakeMeanMs; });
    const double qs = Median(q, [](const Outcome& o) { return o.sleepSeconds; });
    const double bs = Median(b, [](const Outcome& o) { return o.sleepSeconds; });
    const int qStand = int(std::count_if(q.begin(), q.end(), [](const Outcome& o) { return o.standing; }));
    const int bStand = int(std::count_if(b.begin(), b.end(), [](const Outcome& o) { return o.standing; }));
    const int boxes = int(Layout(c.scene, c.size).size());
    char ratio[16] = "-";
    // A ratio needs a sleep time from both libraries; otherwise the dash stays.
    if (qs >= 0 && bs > 0) std::snprintf(ratio, sizeof ratio, "%.2f", qs / bs);
    std::fprintf(stderr, "%-14s %5d | %8.3f %8.3f %5.2f | %8.3f %8.3f %5.2f | %6s %6s %5s | %d/%zu, %d/%zu\n", SceneName(c.scene),
                boxes, qm, bm, qm / bm, qa, ba, qa / ba, Sleep(qs).c_str(), Sleep(bs).c_str(), ratio, qStand, q.size(),
                bStand, b.size());
  }
  return 0;
}
