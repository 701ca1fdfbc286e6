// The classic pyramid: rows of unit boxes on a static floor at 60 Hz, through
// our library and, in the same run, through Box2D as the yardstick. Prints the
// mean step time of each, their ratio, and whether each pyramid still stands
// after 10 simulated seconds.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "physics/PhysTransform.h"
#include "physics/PhysicsSimulation.h"

namespace {

// Builds one pyramid layout in two engines, steps both with the same timing loop and scores both
// end states with the same check, so the numbers can be set side by side. Each benchmark iteration
// simulates a fresh world from start to finish. The outcome of the last iteration goes into a
// shared table keyed by library and row count, which main reads for its summary once the
// benchmarks have run.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kSteps = 600;  // 10 s
constexpr float kFriction = 0.2828427f;  // what our default materials mix to
constexpr float kRestitution = 0.1f;

struct Start {
  float x, y;
  // Counted from 0 at the bottom. End positions are stored with 0 here, because Standing takes the
  // row from the start layout.
  int row;
};

// Rows resting on each other, boxes 1.125 apart, each row shifted half a step.
std::vector<Start> PyramidLayout(int rows) {
  std::vector<Start> out;
  float x0 = -7.0f, y0 = 0.5f;
  for (int i = 0; i < rows; ++i) {
    float x = x0;
    // Row i holds rows - i boxes, so 20 rows make 210 boxes and the apex is pushed last. Row 1
    // starts at x = -6.4375, y = 1.5, and each of its boxes overlaps the two below by 0.4375.
    for (int j = i; j < rows; ++j) {
      out.push_back({x, y0, i});
      x += 1.125f;
    }
    x0 += 0.5625f;
    y0 += 1.0f;
  }
  return out;
}

struct Outcome {
  double stepSeconds = 0;
  // Kept apart because bodies that fall asleep later make steps cheaper and pull the 10 s mean
  // down.
  double awakeStepSeconds = 0;  // first 2 s
  bool standing = false;
  float topHeight = 0;
  float maxDrift = 0;
  int asleep = 0;
};

// Standing: no box has left its row, that is no box is more than half a box
// below the height its row rests at, allowing the pile 2% of settling. The
// largest sideways drift is reported beside it.
bool Standing(const std::vector<Start>& starts, const std::vector<Start>& now, Outcome& o) {
  o.maxDrift = 0;
  bool standing = true;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    o.maxDrift = std::max(o.maxDrift, std::abs(now[i].x - starts[i].x));
    // The apex of 20 rows rests at 19.5, so it fails below 0.98 * 19.5 - 0.5 = 18.61.
    if (now[i].y < 0.98f * (0.5f + float(starts[i].row)) - 0.5f) standing = false;
  }
  // Both vectors share the layout's order, so the last entry is the apex. This needs at least one
  // row.
  o.topHeight = now.back().y;
  return standing;
}

template <class StepFn>
void TimeSteps(StepFn step, Outcome& o) {
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  auto tAwake = t0;
  for (int i = 0; i < kSteps; ++i) {
    step();
    // Index 119 is the 120th step, which completes 2 s. With fewer than 120 steps tAwake would
    // stay at t0 and the early mean would be 0.
    if (i == 119) tAwake = Clock::now();
  }
  const auto t1 = Clock::now();
  o.stepSeconds = std::chrono::duration<double>(t1 - t0).count() / kSteps;
  o.awakeStepSeconds = std::chrono::duration<double>(tAwake - t0).count() / 120;
}

Outcome RunOurs(int rows) {
  Phys::PhysicsSimulation sim;
  // Each transform has its own heap allocation, so the raw pointers given to the simulation stay
  // valid while this vector grows.
  std::vector<std::unique_ptr<Phys::Transform>> transforms;
  auto make = [&](float x, float y, float w, float h) {
    transforms.push_back(std::make_unique<Phys::Transform>());
    Phys::Transform* t = transforms.back().get();
    t->SetLocalScale({w, h});
    t->SetLocalTranslation({x, y});
    Phys::PhysCollider* c = sim.CreateCollider(t, nullptr, &Phys::BasePolygon::UnitBox());
    return sim.CreateRigidBody(t, c, nullptr);
  };
  // Centred at -0.5 with height 1, the floor has its top at y = 0, where the bottom row's boxes
  // rest without a gap.
  Phys::RigidBody* floor = make(0.0f, -0.5f, 100.0f, 1.0f);
  floor->mode = 1;
  floor->ComputeMass();
  const std::vector<Start> starts = PyramidLayout(rows);
  std::vector<Phys::RigidBody*> boxes;
  for (const Start& s : starts) boxes.push_back(make(s.x, s.y, 1.0f, 1.0f));

  Outcome o;
  TimeSteps([&] { sim.Step(kDt); }, o);
  std::vector<Start> now;
  for (Phys::RigidBody* b : boxes) {
    now.push_back({b->transform->GetWorldTranslation().x, b->transform->GetWorldTranslation().y, 0});
    o.asleep += b->asleep;
  }
  o.standing = Standing(starts, now, o);
  return o;
}

Outcome RunBox2D(int rows) {
  b2World world(b2Vec2(0.0f, -10.0f));
  {
    b2BodyDef bd;
    bd.position.Set(0.0f, -0.5f);
    b2Body* ground = world.CreateBody(&bd);
    b2PolygonShape shape;
    // SetAsBox takes half extents, so this is the same 100 by 1 floor as in RunOurs.
    shape.SetAsBox(50.0f, 0.5f);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 0.0f;
    // Box2D mixes friction as the square root of the product, so equal values on both fixtures
    // give kFriction itself. Restitution mixes as the larger value, so the ground can leave its
    // own at 0.
    fd.friction = kFriction;
    ground->CreateFixture(&fd);
  }
  const std::vector<Start> starts = PyramidLayout(rows);
  std::vector<b2Body*> boxes;
  // One shape serves all the boxes, since CreateFixture clones it.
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
    fd.restitution = kRestitution;
    fd.restitutionThreshold = 2.5f;
    body->CreateFixture(&fd);
    boxes.push_back(body);
  }
  Outcome o;
  // 8 velocity and 3 position iterations per step.
  TimeSteps([&] { world.Step(kDt, 8, 3); }, o);
  std::vector<Start> now;
  for (b2Body* b : boxes) {
    now.push_back({b->GetPosition().x, b->GetPosition().y, 0});
    o.asleep += !b->IsAwake();
  }
  o.standing = Standing(starts, now, o);
  return o;
}

std::map<std::pair<int, int>, Outcome> results;  // (library, rows)

void Record(benchmark::State& state, int library, int rows, const Outcome& o) {
  state.counters["step_ms"] = o.stepSeconds * 1e3;
  state.counters["awake_step_ms"] = o.awakeStepSeconds * 1e3;
  state.counters["standing"] = o.standing ? 1 : 0;
  results[{library, rows}] = o;
}

void BM_Quill(benchmark::State& state) {
  const int rows = int(state.range(0));
  Outcome o;
  // Setup and teardown count towards the benchmark's own time, but not towards the step times in
  // the outcome.
  for (auto _ : state) o = RunOurs(rows);
  Record(state, 0, rows, o);
}

void BM_Box2D(benchmark::State& state) {
  const int rows = int(state.range(0));
  Outcome o;
  for (auto _ : state) o = RunBox2D(rows);
  Record(state, 1, rows, o);
}

BENCHMARK(BM_Quill)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2D)->Arg(20)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nMean step over 10 s at 60 Hz, and over the first 2 s. Standing: no box left its row after 10 s.\n");
  std::printf("rows boxes | 10 s: Quill ms  Box2D ms  ratio | first 2 s: Quill ms  Box2D ms  ratio | standing Quill/Box2D"
              " | top y, max drift, asleep at 10 s: Quill / Box2D\n");
  for (int rows : {20, 40}) {
    auto q = results.find({0, rows});
    auto b = results.find({1, rows});
    // A benchmark filter can leave out either library, and a ratio needs both.
    if (q == results.end() || b == results.end()) continue;
    const Outcome& oq = q->second;
    const Outcome& ob = b->second;
    // A ratio above 1 means our library took longer per step than Box2D.
    std::printf("%4d %5d | %14.3f  %8.3f  %5.2f | %19.3f  %8.3f  %5.2f | %s/%s | %.2f %.2f %d / %.2f %.2f %d\n", rows,
                rows * (rows + 1) / 2, oq.stepSeconds * 1e3, ob.stepSeconds * 1e3, oq.stepSeconds / ob.stepSeconds,
                oq.awakeStepSeconds * 1e3, ob.awakeStepSeconds * 1e3, oq.awakeStepSeconds / ob.awakeStepSeconds,
                oq.standing ? "yes" : "NO", ob.standing ? "yes" : "NO", oq.topHeight, oq.maxDrift, oq.asleep,
                ob.topHeight, ob.maxDrift, ob.asleep);
  }
  return 0;
}
