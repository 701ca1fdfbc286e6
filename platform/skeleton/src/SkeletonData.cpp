/*
 * Looks up entries of shared skeleton data by name and frees the whole data tree. The find
 * functions accept null data and report it as not found. spSkeletonData_dispose walks the count
 * fields, so it also handles data the JSON reader abandoned part-way, provided each count covers
 * just the entries already stored.
 */
#include "Internal.h"

using namespace QX;

// Returns null for a null skin, a null name or a missing key. The string_view in the key lets the
// map compare names without building a std::string, which relies on the map's comparator accepting
// such a pair.
extern "C" spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name) {
  if (!self || !name) return nullptr;
  const auto& map = static_cast<const SkinImpl*>(self)->attachments;
  auto it = map.find(std::pair<int, std::string_view>(slotIndex, name));
  return it == map.end() ? nullptr : it->second;
}

// Frees everything the data owns; null is accepted. Skeletons created from this data keep pointers
// into it, so they must be disposed first.
extern "C" void spSkeletonData_dispose(spSkeletonData* self) {
  if (!self) return;
  for (int i = 0; i < self->bonesCount; ++i) {
    FreeString(self->bones[i]->name);
    delete self->bones[i];
  }
  delete[] self->bones;
  for (int i = 0; i < self->slotsCount; ++i) {
    FreeString(self->slots[i]->name);
    FreeString(self->slots[i]->attachmentName);
    // The dark colour is a separate allocation, present only on slots that define one.
    delete self->slots[i]->darkColor;
    delete self->slots[i];
  }
  delete[] self->slots;
  // The cast is needed so the attachments map in SkinImpl is destroyed too. defaultSkin is not
  // deleted on its own, because the reader points it at one of these skins.
  for (int i = 0; i < self->skinsCount; ++i) delete static_cast<SkinImpl*>(self->skins[i]);
  delete[] self->skins;
  for (int i = 0; i < self->eventsCount; ++i) {
    FreeString(self->events[i]->name);
    FreeString(self->events[i]->stringValue);
    delete self->events[i];
  }
  delete[] self->events;
  for (int i = 0; i < self->animationsCount; ++i) DisposeAnimation(self->animations[i]);
  delete[] self->animations;
  for (int i = 0; i < self->ikConstraintsCount; ++i) {
    FreeString(self->ikConstraints[i]->name);
    // Only the pointer array belongs to the constraint; the bones in it were deleted above.
    delete[] self->ikConstraints[i]->bones;
    delete self->ikConstraints[i];
  }
  delete[] self->ikConstraints;
  for (int i = 0; i < self->transformConstraintsCount; ++i) {
    FreeString(self->transformConstraints[i]->name);
    delete[] self->transformConstraints[i]->bones;
    delete self->transformConstraints[i];
  }
  delete[] self->transformConstraints;
  for (int i = 0; i < self->pathConstraintsCount; ++i) {
    FreeString(self->pathConstraints[i]->name);
    delete[] self->pathConstraints[i]->bones;
    delete self->pathConstraints[i];
  }
  delete[] self->pathConstraints;
  FreeString(self->version);
  FreeString(self->hash);
  delete self;
}

extern "C" spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* boneName) {
  return self ? FindByName(self->bones, self->bonesCount, boneName) : nullptr;
}
// The index form reports a miss as -1, since 0 is a valid index.
extern "C" int spSkeletonData_findBoneIndex(const spSkeletonData* self, const char* boneName) {
  return self ? FindIndexByName(self->bones, self->bonesCount, boneName) : -1;
}
extern "C" spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* slotName) {
  return self ? FindByName(self->slots, self->slotsCount, slotName) : nullptr;
}
extern "C" int spSkeletonData_findSlotIndex(const spSkeletonData* self, const char* slotName) {
  return self ? FindIndexByName(self->slots, self->slotsCount, slotName) : -1;
}
// The default skin is found here as well, as it is stored in skins under its own name.
extern "C" spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* skinName) {
  return self ? FindByName(self->skins, self->skinsCount, skinName) : nullptr;
}
extern "C" spEventData* spSkeletonData_findEvent(const spSkeletonData* self, const char* eventName) {
  return self ? FindByName(self->events, self->eventsCount, eventName) : nullptr;
}
extern "C" spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* animationName) {
  return self ? FindByName(self->animations, self->animationsCount, animationName) : nullptr;
}
extern "C" spIkConstraintData* spSkeletonData_findIkConstraint(const spSkeletonData* self, const char* name) {
  return self ? FindByName(self->ikConstraints, self->ikConstraintsCount, name) : nullptr;
}
extern "C" spTransformConstraintData* spSkeletonData_findTransformConstraint(const spSkeletonData* self,
                                                                             const char* name) {
  return self ? FindByName(self->transformConstraints, self->transformConstraintsCount, name) : nullptr;
}
extern "C" spPathConstraintData* spSkeletonData_findPathConstraint(const spSkeletonData* self, const char* name) {
  return self ? FindByName(self->pathConstraints, self->pathConstraintsCount, name) : nullptr;
}
