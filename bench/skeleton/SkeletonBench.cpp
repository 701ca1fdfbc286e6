// One engine frame of a 60-bone skeleton (setup pose, two tracks each
// cross-fading between two animations, world transforms with two IK chains),
// and of the shipped player rig under the same load with both tentacle IKs.
// Goals: under 10 microseconds a frame; the player rig (half the bones) at most
// 0.7 times the 60-bone frame.
#include <benchmark/benchmark.h>
#include <runtime/SkeletonRuntime.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

extern "C" void _spAtlasPage_createTexture(spAtlasPage* self, const char*) { self->rendererObject = nullptr; }
extern "C" void _spAtlasPage_disposeTexture(spAtlasPage*) {}
extern "C" char* _spUtil_readFile(const char* path, int* length) { return _spReadFile(path, length); }

namespace {

// The root, six limbs (7 + 5 x 10 bones) and two IK targets: 60 bones. Two limbs
// end in two-bone IK chains; each animation keys rotation and translation of
// every limb bone.
std::string SixtyBoneSkeleton() {
  std::string bones = R"({ "name": "root" })";
  std::string ik, walk, run;
  for (int limb = 0; limb < 6; ++limb) {
    for (int i = 0; i < (limb == 0 ? 7 : 10); ++i) {
      std::string name = "b" + std::to_string(limb) + "_" + std::to_string(i);
      std::string parent = i == 0 ? "root" : "b" + std::to_string(limb) + "_" + std::to_string(i - 1);
      bones += R"(, { "name": ")" + name + R"(", "parent": ")" + parent + R"(", "length": 10, "x": )" +
               (i == 0 ? "0" : "10") + R"(, "rotation": )" + std::to_string(limb * 60 + (i == 0 ? 0 : 5)) + " }";
      auto keys = [&](int phase) {
        return R"(")" + name + R"(": { "rotate": [ { "time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1] },
          { "time": 0.5, "angle": )" + std::to_string(10 + phase) + R"( }, { "time": 1, "angle": 0 } ],
          "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 2, "y": )" + std::to_string(phase % 3) + " } ] }";
      };
      walk += (walk.empty() ? "" : ", ") + keys(i);
      run += (run.empty() ? "" : ", ") + keys(limb);
    }
  }
  bones += R"(, { "name": "t0", "parent": "root", "x": 30, "y": 5 }, { "name": "t1", "parent": "root", "x": -5, "y": 30 })";
  ik = R"([ { "name": "ik0", "bones": [ "b1_8", "b1_9" ], "target": "t0" },
            { "name": "ik1", "bones": [ "b2_8", "b2_9" ], "target": "t1", "bendPositive": false } ])";
  return R"({ "skeleton": { "spine": "3.6.52" }, "bones": [ )" + bones + R"( ], "ik": )" + ik +
         R"(, "animations": { "walk": { "bones": { )" + walk + R"( } }, "run": { "bones": { )" + run + " } } } }";
}

// A loaded skeleton with its animation state, freed at the end.
struct Loaded {
  spAtlas* atlas = nullptr;
  spSkeletonJson* json = nullptr;
  spSkeletonData* data = nullptr;
  spSkeleton* skeleton = nullptr;
  spAnimationStateData* stateData = nullptr;
  spAnimationState* state = nullptr;

  Loaded(spAtlas* a, float scale, const char* text, const char* path) : atlas(a) {
    json = spSkeletonJson_create(atlas);
    json->scale = scale;
    data = text ? spSkeletonJson_readSkeletonData(json, text) : spSkeletonJson_readSkeletonDataFile(json, path);
    if (!data) return;
    skeleton = spSkeleton_create(data);
    stateData = spAnimationStateData_create(data);
    state = spAnimationState_create(stateData);
  }
  ~Loaded() {
    if (state) spAnimationState_dispose(state);
    if (stateData) spAnimationStateData_dispose(stateData);
    if (skeleton) spSkeleton_dispose(skeleton);
    if (data) spSkeletonData_dispose(data);
    spSkeletonJson_dispose(json);
    spAtlas_dispose(atlas);
  }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;

  // Mixes that never finish keep both tracks cross-fading every frame.
  void MixForever(const char* a, const char* b) {
    spAnimationState_setAnimationByName(state, 0, a, 1);
    spAnimationState_setAnimationByName(state, 1, b, 1);
    spAnimationState_update(state, 0.016f);
    spAnimationState_apply(state, skeleton);
    spAnimationState_setAnimationByNameWithMix(state, 0, b, 1, 1e9f, 1);
    spTrackEntry* top = spAnimationState_setAnimationByNameWithMix(state, 1, a, 1, 1e9f, 1);
    top->alpha = 0.5f;
  }
};

// One engine frame; `between` runs where the engine applies its IK targets.
template <class Between>
void Frames(benchmark::State& bench, Loaded& s, Between between) {
  if (!s.data) {
    bench.SkipWithError(s.json->error ? s.json->error : "no skeleton");
    return;
  }
  spSkeleton* skeleton = s.skeleton;
  for (auto _ : bench) {
    spSkeleton_setToSetupPose(skeleton);
    skeleton->x = 10;
    spSkeleton_update(skeleton, 0.016f);
    spAnimationState_update(s.state, 0.016f);
    spAnimationState_apply(s.state, skeleton);
    for (int i = 0; i < skeleton->bonesCount; ++i) spBone_copyLocalToApplied(skeleton->bones[i]);
    between();
    spSkeleton_updateWorldTransform(skeleton);
    benchmark::DoNotOptimize(skeleton->bones[skeleton->bonesCount - 1]->worldX);
  }
  bench.counters["bones"] = skeleton->bonesCount;
}

void BM_SkeletonFrame(benchmark::State& bench) {
  const std::string atlasText = "\npage.png\nsize: 1,1\n";
  const std::string text = SixtyBoneSkeleton();
  Loaded s(spAtlas_create(atlasText.c_str(), static_cast<int>(atlasText.size()), "", nullptr), 1, text.c_str(),
           nullptr);
  if (s.data) s.MixForever("walk", "run");
  Frames(bench, s, [] {});
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

// The shipped player rig at the game's scale: walk and run mixing, both
// tentacles reaching targets by IK (the first bone stretched, as the engine
// does past the chain's reach) with their path-carried segments.
void BM_PlayerRigFrame(benchmark::State& bench) {
  Loaded s(spAtlas_createFromFile(QX_ASSETS_DIR "/spine/Skeleton_Player.atlas", nullptr), 0.0015f, nullptr,
           QX_ASSETS_DIR "/spine/Skeleton_Player.json");
  if (!s.data) {
    bench.SkipWithError("the player rig did not load");
    return;
  }
  s.MixForever("Walk_f60_Loop", "Run_f30_Loop");
  spIkConstraint* ik[2] = {spSkeleton_findIkConstraint(s.skeleton, "IK_LTentacle"),
                           spSkeleton_findIkConstraint(s.skeleton, "IK_RTentacle")};
  const float targets[2][2] = {{-1.2f, 2.6f}, {1.0f, 0.9f}};
  Frames(bench, s, [&] {
    for (int i = 0; i < 2; ++i) {
      spBone* t = ik[i]->target;
      t->x = targets[i][0];
      t->y = targets[i][1];
      spBone* b0 = ik[i]->bones[0];
      const float reach = b0->data->setupLength + ik[i]->bones[1]->data->setupLength;
      const float d = std::hypot(b0->worldX - 10 - targets[i][0], b0->worldY - targets[i][1]);
      b0->scaleX = std::max(1.0f, d / reach) * b0->data->scaleX;
    }
  });
}
BENCHMARK(BM_PlayerRigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
