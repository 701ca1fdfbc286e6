// Loading a level and how long a save holds its caller, for two levels in one
// run: the plain one (2,000 objects, two components each) and a realistic one
// (2,000 objects, each with a Transform, Sprite, SpriteAnimation, RigidBody,
// Collider, ParticleEmitter and LightComponent record changed from its
// defaults).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScratch.h"
#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"
#include "serialization/ComponentRecord.h"
#include "serialization/FieldCodecs.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kParents = 1000;  // the plain level: each with one child, 2,000 objects
constexpr int kRealistic = 2000;

enum Level { kPlain = 0, kRealisticLevel = 1 };

fs::path BenchFolder() {
  const fs::path dir = BenchScratchDir("quill-level-bench");
  fs::create_directories(dir);
  return dir;
}

void FillPlain(QX::Space& space) {
  for (int i = 0; i < kParents; ++i) {
    QX::GameObjHandle parent = space.CreateObject("crate" + std::to_string(i));
    parent->CreateComponent<QX::Transform>()->SetLocalTranslation(glm::vec2(static_cast<float>(i), 2.0f));
    parent->CreateComponent<QX::Parallax>();
    QX::GameObjHandle child = space.CreateObject("lid");
    child->CreateComponent<QX::Transform>()->SetLocalTranslation(glm::vec2(0.0f, 1.0f));
    child->CreateComponent<QX::TestComponent>();
    parent->AddChildLocal(child);
  }
}

// Every number, flag and text of a record changed; lists and the type number kept.
Json::Value Changed(const Json::Value& v, const std::string& key = std::string()) {
  if (key == "component_id") return v;
  switch (v.type()) {
    case Json::booleanValue: return Json::Value(!v.asBool());
    case Json::intValue: return Json::Value(v.asInt() + 1);
    case Json::uintValue: return Json::Value(static_cast<Json::UInt64>(v.asUInt64() + 1));
    case Json::realValue: return Json::Value(static_cast<double>(v.asFloat() + 0.5f));
    case Json::stringValue: return Json::Value(v.asString() + "_b");
    case Json::objectValue: {
      Json::Value out(Json::objectValue);
      for (const std::string& k : v.getMemberNames()) out[k] = Changed(v[k], k);
      return out;
    }
    default: return v;
  }
}

// One object record of the realistic level; `model` holds one component of each recorded class.
Json::Value RealisticRecord(int i, const QX::Object& model) {
  Json::Value record(Json::objectValue);
  record["name"] = "thing" + std::to_string(i);
  record["id"]["x"] = static_cast<Json::UInt64>(i + 1);
  record["id"]["y"] = 7u;
  Json::Value& t = record["Transform"];
  t["localpos"]["x"] = static_cast<double>(i);
  t["localpos"]["y"] = 2.5;
  t["localscl"]["x"] = 1.5;
  t["localscl"]["y"] = 0.5;
  t["rotation"] = 0.25;
  for (QX::ComponentType type : {QX::ComponentType::Sprite, QX::ComponentType::SpriteAnimation,
                                 QX::ComponentType::ParticleEmitter, QX::ComponentType::LightComponent}) {
    const QX::Component* component = model.GetComponent(type);
    record[QX::ComponentHelper::GetComponentName(type)] = Changed(QX::ComponentRecordOf(type).Write(*component));
  }
  record["RigidBody"] = Changed(QX::Serialize(QX::RigidBodySerializationProxy{}));
  record["Collider"] = Changed(QX::Serialize(QX::PhysColliderProxyObject{}));
  return record;
}

// The level file a load reads, written once per level.
const std::string& LevelPath(int level) {
  static const std::string plain = [] {
    const std::string p = (BenchFolder() / "two_thousand.json").string();
    QX::Space space("bench", nullptr);
    FillPlain(space);
    space.SaveLevelAsync(p);
    space.saveThread.Join();
    return p;
  }();
  static const std::string realistic = [] {
    const std::string p = (BenchFolder() / "realistic.json").string();
    QX::Space space("bench", nullptr);
    QX::GameObjHandle model = space.CreateObject("model");
    model->CreateComponent<QX::Sprite>();
    model->CreateComponent<QX::SpriteAnimation>();
    model->CreateComponent<QX::ParticleEmitter>();
    model->CreateComponent<QX::LightComponent>();
    Json::Value document(Json::objectValue);
    document["name"] = "realistic";
    for (int i = 0; i < kRealistic; ++i) document["objects"].append(RealisticRecord(i, *model));
    std::ofstream(p) << Json::FastWriter().write(document);
    return p;
  }();
  return level == kPlain ? plain : realistic;
}

int ObjectsIn(int level) { return level == kPlain ? 2 * kParents : kRealistic; }

// Time per load of the whole file into a space (emptied first); objects_per_s
// counts the objects read per second of the caller's wall-clock time (goal for
// the realistic level: 30,000 or more). Wall time, as the load runs partly on
// other threads while the caller waits.
void BM_LoadLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::string& path = LevelPath(level);
  QX::Space space("bench", nullptr);
  for (auto _ : state) space.LoadLevelFile(path);
  state.counters["objects_per_s"] =
      benchmark::Counter(ObjectsIn(level), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadLevel)
    ->ArgName("realistic")
    ->Arg(kPlain)
    ->Arg(kRealisticLevel)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Time the caller is held by a save of the loaded level (goal: 10 ms at
// most): the document is built on its thread, the file written on the
// space's writer. Each write is waited for outside the timing, so no save
// waits for the one before.
void BM_SaveLevelCallerTime(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  QX::Space space("bench", nullptr);
  space.LoadLevelFile(LevelPath(level));
  const std::string path = (BenchFolder() / "saved.json").string();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    space.SaveLevelAsync(path);
    const auto held = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(held).count());
    space.saveThread.Join();
  }
}
BENCHMARK(BM_SaveLevelCallerTime)
    ->ArgName("realistic")
    ->Arg(kPlain)
    ->Arg(kRealisticLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole save, with the file written and renamed into place.
void BM_SaveLevelToDisk(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  QX::Space space("bench", nullptr);
  space.LoadLevelFile(LevelPath(level));
  const std::string path = (BenchFolder() / "saved.json").string();
  for (auto _ : state) {
    space.SaveLevelAsync(path);
    space.saveThread.Join();
  }
}
BENCHMARK(BM_SaveLevelToDisk)->ArgName("realistic")->Arg(kPlain)->Arg(kRealisticLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
