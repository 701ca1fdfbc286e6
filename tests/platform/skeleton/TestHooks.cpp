/*
 * Supplies the texture and file callbacks used by the skeleton runtime, counting texture calls in
 * one shared log, and loads the fixture skeleton in stages: atlas, JSON reader, skeleton data,
 * skeleton, animation state. The constructor computes the world transforms once, so a test can
 * read them straight away. Frame poses the skeleton anew, and the destructor releases the stages
 * in reverse, users before what they were built from.
 */
#include "TestHooks.h"

#include <cstring>

namespace QX::test {

HookLog& Hooks() {
  static HookLog log;
  return log;
}

std::string FixturePath(const std::string& name) { return std::string(QX_FIXTURES_DIR) + "/skeleton/" + name; }

LoadedSkeleton::LoadedSkeleton(float scale) {
  atlas = spAtlas_createFromFile(FixturePath("skeleton.atlas").c_str(), nullptr);
  json = spSkeletonJson_create(atlas);
  // A failed stage ends loading and leaves the later pointers null, so a test can check skeleton.
  if (!json) return;
  json->scale = scale;
  data = spSkeletonJson_readSkeletonDataFile(json, FixturePath("skeleton.json").c_str());
  if (!data) return;
  skeleton = spSkeleton_create(data);
  stateData = spAnimationStateData_create(data);
  state = spAnimationState_create(stateData);
  spSkeleton_updateWorldTransform(skeleton);
}

LoadedSkeleton::~LoadedSkeleton() {
  spAnimationState_dispose(state);
  spAnimationStateData_dispose(stateData);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
  spSkeletonJson_dispose(json);
  spAtlas_dispose(atlas);
}

void LoadedSkeleton::Frame(float dt) {
  spSkeleton_setToSetupPose(skeleton);
  spSkeleton_update(skeleton, dt);
  spAnimationState_update(state, dt);
  spAnimationState_apply(state, skeleton);
  // Follows the animation, so the applied values start from this frame's pose.
  for (int i = 0; i < skeleton->bonesCount; ++i) spBone_copyLocalToApplied(skeleton->bones[i]);
  spSkeleton_updateWorldTransform(skeleton);
}

}  // namespace QX::test

extern "C" void _spAtlasPage_createTexture(spAtlasPage* self, const char* path) {
  // The path copy, with its terminator, stands in for a texture; _spAtlasPage_disposeTexture frees
  // it with the matching delete[].
  char* copy = new char[std::strlen(path) + 1];
  std::strcpy(copy, path);
  self->rendererObject = copy;
  ++QX::test::Hooks().texturesCreated;
}

extern "C" void _spAtlasPage_disposeTexture(spAtlasPage* self) {
  delete[] static_cast<char*>(self->rendererObject);
  self->rendererObject = nullptr;
  ++QX::test::Hooks().texturesDisposed;
}

extern "C" char* _spUtil_readFile(const char* path, int* length) { return _spReadFile(path, length); }
