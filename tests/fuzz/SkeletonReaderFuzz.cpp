// Feeds arbitrary bytes to the skeleton runtime: as skeleton JSON (read
// against a small fixed atlas, then posed) or as an atlas file, as chosen
// when the target is built.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "runtime/SkeletonRuntime.h"

namespace {

// The atlas the skeleton JSON is read against.
spAtlas* FixedAtlas() {
  static spAtlas* atlas = [] {
    const std::string text =
        "skeleton.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "body\n  rotate: false\n  xy: 0, 0\n  size: 4, 2\n  orig: 4, 2\n  offset: 0, 0\n  index: -1\n";
    return spAtlas_create(text.c_str(), static_cast<int>(text.size()), "", nullptr);
  }();
  return atlas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
#if QX_FUZZ_SKELETON_JSON
  spSkeletonJson* json = spSkeletonJson_create(FixedAtlas());
  if (spSkeletonData* skeletonData = spSkeletonJson_readSkeletonData(json, text.c_str())) {
    spSkeleton* skeleton = spSkeleton_create(skeletonData);
    spSkeleton_setToSetupPose(skeleton);
    spSkeleton_updateWorldTransform(skeleton);
    // Every animation at a few times, and the first through the mixing state.
    for (int i = 0; i < skeletonData->animationsCount; ++i) {
      for (float t : {0.0f, 0.25f, 1.0f, 100.0f}) spAnimation_apply(skeletonData->animations[i], skeleton, 0.0f, t, 1, 0.5f);
    }
    if (skeletonData->animationsCount > 0) {
      spAnimationStateData* stateData = spAnimationStateData_create(skeletonData);
      spAnimationState* state = spAnimationState_create(stateData);
      spAnimationState_setAnimation(state, 0, skeletonData->animations[0], 1);
      for (int frame = 0; frame < 3; ++frame) {
        spAnimationState_update(state, 0.3f);
        spAnimationState_apply(state, skeleton);
      }
      spAnimationState_dispose(state);
      spAnimationStateData_dispose(stateData);
    }
    spSkeleton_updateWorldTransform(skeleton);
    spSkeleton_dispose(skeleton);
    spSkeletonData_dispose(skeletonData);
  }
  spSkeletonJson_dispose(json);
#else
  (void)FixedAtlas;
  if (spAtlas* atlas = spAtlas_create(text.data(), static_cast<int>(text.size()), "dir", nullptr))
    spAtlas_dispose(atlas);
#endif
  return 0;
}
