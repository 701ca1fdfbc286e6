#pragma once
// Hooks a host would supply, recording what the runtime asked of them.
#include <runtime/SkeletonRuntime.h>

#include <memory>
#include <string>

namespace QX::test {

struct HookLog {
  int texturesCreated = 0;
  int texturesDisposed = 0;
};
HookLog& Hooks();

std::string FixturePath(const std::string& name);

// The fixture skeleton loaded the way the engine loads one.
struct LoadedSkeleton {
  spAtlas* atlas = nullptr;
  spSkeletonJson* json = nullptr;
  spSkeletonData* data = nullptr;
  spSkeleton* skeleton = nullptr;
  spAnimationStateData* stateData = nullptr;
  spAnimationState* state = nullptr;

  explicit LoadedSkeleton(float scale = 1);
  ~LoadedSkeleton();
  LoadedSkeleton(const LoadedSkeleton&) = delete;
  LoadedSkeleton& operator=(const LoadedSkeleton&) = delete;

  spBone* Bone(const char* name) const { return spSkeleton_findBone(skeleton, name); }
  // One engine frame: setup pose, animation, world transforms.
  void Frame(float dt);
};

}  // namespace QX::test
