// One engine frame of a 60-bone skeleton (setup pose, two tracks each
// cross-fading between two animations, world transforms with two IK chains).
// Goal: under 10 microseconds a frame.
#include <benchmark/benchmark.h>
#include <spine/spine.h>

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

void BM_SkeletonFrame(benchmark::State& bench) {
  const std::string atlasText = "\npage.png\nsize: 1,1\n";
  spAtlas* atlas = spAtlas_create(atlasText.c_str(), static_cast<int>(atlasText.size()), "", nullptr);
  spSkeletonJson* json = spSkeletonJson_create(atlas);
  const std::string text = SixtyBoneSkeleton();
  spSkeletonData* data = spSkeletonJson_readSkeletonData(json, text.c_str());
  if (!data) {
    bench.SkipWithError(json->error ? json->error : "no skeleton");
    return;
  }
  spSkeleton* skeleton = spSkeleton_create(data);
  spAnimationStateData* stateData = spAnimationStateData_create(data);
  spAnimationState* state = spAnimationState_create(stateData);
  // Mixes that never finish keep both tracks cross-fading every frame.
  spAnimationState_setAnimationByName(state, 0, "walk", 1);
  spAnimationState_setAnimationByName(state, 1, "run", 1);
  spAnimationState_update(state, 0.016f);
  spAnimationState_apply(state, skeleton);
  spAnimationState_setAnimationByNameWithMix(state, 0, "run", 1, 1e9f, 1);
  spTrackEntry* top = spAnimationState_setAnimationByNameWithMix(state, 1, "walk", 1, 1e9f, 1);
  top->alpha = 0.5f;

  for (auto _ : bench) {
    spSkeleton_setToSetupPose(skeleton);
    skeleton->x = 10;
    spSkeleton_update(skeleton, 0.016f);
    spAnimationState_update(state, 0.016f);
    spAnimationState_apply(state, skeleton);
    for (int i = 0; i < skeleton->bonesCount; ++i) spBone_copyLocalToApplied(skeleton->bones[i]);
    spSkeleton_updateWorldTransform(skeleton);
    benchmark::DoNotOptimize(skeleton->bones[skeleton->bonesCount - 1]->worldX);
  }
  bench.counters["bones"] = skeleton->bonesCount;

  spAnimationState_dispose(state);
  spAnimationStateData_dispose(stateData);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
  spSkeletonJson_dispose(json);
  spAtlas_dispose(atlas);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
