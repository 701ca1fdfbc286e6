// Twenty copies of the shipped player rig playing two mixing tracks, one frame:
// through Skeleton components in a space (posing, the refresh of their mesh
// sub-objects' sprites and the batch rebuild that uploads them, nothing
// rasterised) against the same twenty posed through the skeleton layer alone.
// Goal: the components at most 1.5 times the bare posing. A third case poses
// them through the layer with a copy of the rig's data each, as the components have.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <runtime/SkeletonRuntime.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchScratch.h"
#include "HiddenBenchWindow.h"
#include "EngineExports.h"
#include "core/session/AllComponents.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "graphics/DeferredRenderer.h"

namespace {

constexpr int kCount = 20;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kScale = 0.0015f;
constexpr int kWidth = 1280, kHeight = 720;

// A hidden window's GL context for the batches' buffers.
GLFWwindow* Window() { return HiddenBenchWindow(kWidth, kHeight); }

// Mixes that never finish keep both tracks cross-fading every frame.
void MixForever(spAnimationState* state, spSkeleton* skeleton) {
  spAnimationState_setAnimationByName(state, 0, "Walk_f60_Loop", 1);
  spAnimationState_setAnimationByName(state, 1, "Run_f30_Loop", 1);
  spAnimationState_update(state, kStep);
  spAnimationState_apply(state, skeleton);
  spAnimationState_setAnimationByNameWithMix(state, 0, "Run_f30_Loop", 1, 1e9f, 1);
  spTrackEntry* top = spAnimationState_setAnimationByNameWithMix(state, 1, "Walk_f60_Loop", 1, 1e9f, 1);
  top->alpha = 0.5f;
}

void BM_SkeletonComponents20(benchmark::State& bench) {
  if (Window() == nullptr) {
    bench.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  const auto dir = BenchScratchDir("quill-skeleton-bench");
  std::filesystem::create_directories(dir);
  auto* session = new QX::GameSession((dir / "config.json").c_str());
  session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
  QX::gGameSession = session;
  session->GetResourceManager().setup();
  session->forceWindowSize(kWidth, kHeight);
  session->SetPixelsPerUnit(43);  // the camera holds all twenty
  QX::Space* space = session->CreateSpace("GAMEPLAY").Get();
  int subobjects = 0;
  for (int i = 0; i < kCount; ++i) {
    QX::Object* object = space->CreateObject("Player" + std::to_string(i)).Get();
    object->CreateComponent<QX::Transform>()->SetWorldTranslation({static_cast<float>(i) - 9.5f, 0.0f});
    object->CreateComponent<QX::Skeleton>("Skeleton_Player.atlas", "Skeleton_Player.json", "NOT SET", kScale);
    object->InitializeObject();
    QX::Skeleton* skeleton = object->GetComponent<QX::Skeleton>();
    if (skeleton->DidInitializationFail()) {
      bench.SkipWithError("the player rig did not load");
      break;
    }
    MixForever(skeleton->GetAnimationState(), skeleton->GetInternalSkeleton());
    subobjects += static_cast<int>(skeleton->GetSubobjectList().size());
  }
  space->Update(kStep);  // batches made
  for (auto _ : bench) {
    space->Update(kStep);
    space->GetRenderer()->Update();
  }
  bench.counters["subobjects"] = subobjects;
  QX::gGameSession = nullptr;
  DestroyGameSession(session);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SkeletonComponents20)->Unit(benchmark::kMicrosecond);

struct Posed {
  spSkeleton* skeleton;
  spAnimationStateData* stateData;
  spAnimationState* state;
};

// The rig's files as the layer reads them.
struct Loaded {
  spAtlas* atlas;
  spSkeletonJson* json;
  spSkeletonData* data;
};

Loaded Load() {
  Loaded loaded{spAtlas_createFromFile(QX_ASSETS_DIR "/spine/Skeleton_Player.atlas", nullptr), nullptr, nullptr};
  loaded.json = spSkeletonJson_create(loaded.atlas);
  loaded.json->scale = kScale;
  loaded.data = spSkeletonJson_readSkeletonDataFile(loaded.json, QX_ASSETS_DIR "/spine/Skeleton_Player.json");
  return loaded;
}

void Release(const Loaded& loaded) {
  if (loaded.data != nullptr) spSkeletonData_dispose(loaded.data);
  spSkeletonJson_dispose(loaded.json);
  spAtlas_dispose(loaded.atlas);
}

// The twenty posed through the layer; with `ownData` each reads the files
// itself, as each Skeleton component does, instead of all sharing one copy.
void PoseThroughTheLayer(benchmark::State& bench, bool ownData) {
  std::vector<Loaded> files(ownData ? kCount : 1);
  for (Loaded& loaded : files) loaded = Load();
  std::vector<Posed> posed;
  for (int i = 0; i < kCount; ++i) {
    spSkeletonData* data = files[ownData ? static_cast<std::size_t>(i) : 0].data;
    if (data == nullptr) {
      bench.SkipWithError("the player rig did not load");
      break;
    }
    Posed p{spSkeleton_create(data), spAnimationStateData_create(data), nullptr};
    p.state = spAnimationState_create(p.stateData);
    MixForever(p.state, p.skeleton);
    posed.push_back(p);
  }
  for (auto _ : bench) {
    for (std::size_t i = 0; i < posed.size(); ++i) {
      spSkeleton* skeleton = posed[i].skeleton;
      spSkeleton_setToSetupPose(skeleton);
      skeleton->x = static_cast<float>(i) - 9.5f;
      spSkeleton_update(skeleton, kStep);
      spAnimationState_update(posed[i].state, kStep);
      spAnimationState_apply(posed[i].state, skeleton);
      for (int b = 0; b < skeleton->bonesCount; ++b) spBone_copyLocalToApplied(skeleton->bones[b]);
      spSkeleton_updateWorldTransform(skeleton);
      benchmark::DoNotOptimize(skeleton->bones[skeleton->bonesCount - 1]->worldX);
    }
  }
  for (Posed& p : posed) {
    spAnimationState_dispose(p.state);
    spAnimationStateData_dispose(p.stateData);
    spSkeleton_dispose(p.skeleton);
  }
  for (const Loaded& loaded : files) Release(loaded);
}

void BM_SkeletonLayer20(benchmark::State& bench) { PoseThroughTheLayer(bench, false); }
BENCHMARK(BM_SkeletonLayer20)->Unit(benchmark::kMicrosecond);

// Not the goal's measure: shows how much of the gap is the twenty copies of
// the rig's data, which the components keep (each skeleton has data of its own).
void BM_SkeletonLayer20OwnData(benchmark::State& bench) { PoseThroughTheLayer(bench, true); }
BENCHMARK(BM_SkeletonLayer20OwnData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
