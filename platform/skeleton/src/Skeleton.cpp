/*
 * Builds a posable skeleton instance from shared spSkeletonData and holds its pose: bones, slots,
 * constraints, draw order and skin. spSkeleton_create copies setup values and maps data indices to
 * its own objects, then spSkeleton_updateCache flattens bones and constraints into one ordered
 * list. spSkeleton_updateWorldTransform replays that list, so the list must be rebuilt when
 * constraint orders or the path attachments in the skins change. Attachments are looked up in the
 * current skin first, then in the default skin. The data is referenced, not owned, and must
 * outlive the skeleton.
 */
#include <algorithm>

#include "Internal.h"

using namespace QX;

// ---- Slot ----

extern "C" void spSlot_setAttachment(spSlot* self, spAttachment* attachment) {
  // Setting the attachment the slot already shows changes nothing, so vertices held for it
  // survive.
  if (self->attachment == attachment) return;
  self->attachment = attachment;
  // The stored vertices belong to the previous attachment. Zeroing the count drops them while
  // leaving the buffer itself in place.
  self->attachmentVerticesCount = 0;
}

// Restores colours and attachment from the slot data. The attachment is resolved through the
// skeleton's current skin, so the same setup name can give different attachments under different
// skins.
extern "C" void spSlot_setToSetupPose(spSlot* self) {
  self->color = self->data->color;
  // Both sides are checked because spSkeleton_create allocates the slot's dark colour only where
  // the data has one.
  if (self->darkColor && self->data->darkColor) *self->darkColor = *self->data->darkColor;
  self->attachmentVerticesCount = 0;
  if (!self->data->attachmentName) {
    self->attachment = nullptr;
    return;
  }
  // Cleared first so that spSlot_setAttachment sees a change even if the lookup returns the
  // attachment that was already showing. If the lookup finds nothing, the slot stays empty.
  self->attachment = nullptr;
  spSlot_setAttachment(self, spSkeleton_getAttachmentForSlotIndex(self->bone->skeleton, self->data->index,
                                                                  self->data->attachmentName));
}

// ---- Skeleton ----

namespace {

// Appends a bone to the update cache after its ancestors, once per sorted flag. For a chain root,
// arm, hand, sorting hand appends root, arm, hand; sorting arm afterwards returns at once.
void SortBone(SkeletonImpl* s, spBone* bone) {
  if (bone->sorted) return;
  if (bone->parent) SortBone(s, bone->parent);
  bone->sorted = 1;
  s->updateCache.push_back({UpdateItem::kBone, bone});
}

// Clears the sorted flag on these bones and goes down through those that were sorted, so a later
// SortBone appends them again after the constraint that moved their parent.
void SortReset(spBone** bones, int count) {
  for (int i = 0; i < count; ++i) {
    spBone* bone = bones[i];
    if (bone->sorted) SortReset(bone->children, bone->childrenCount);
    bone->sorted = 0;
  }
}

// The path's own bones (weighted) or the slot's bone must be posed first.
void SortPathAttachment(SkeletonImpl* s, const spAttachment* attachment, spBone* slotBone) {
  if (!attachment || attachment->type != SP_ATTACHMENT_PATH) return;
  auto* path = reinterpret_cast<const spVertexAttachment*>(attachment);
  if (!path->bones) {
    SortBone(s, slotBone);
    return;
  }
  // The list is a run of groups, each a bone count followed by that many bone indices. {2, 0, 3,
  // 1, 4} sorts bones 0 and 3 for the first vertex and 4 for the second. The inner bound on i
  // stops a group whose count runs past the end.
  for (int i = 0; i < path->bonesCount;) {
    int n = path->bones[i++];
    for (int j = 0; j < n && i < path->bonesCount; ++j) SortBone(s, s->bones[path->bones[i++]]);
  }
}

// Needs two passes: a constrained bone may be a child of another one, and the first pass then
// clears its flag. The second pass marks it sorted again, so the bone is not appended after the
// constraint and recomputed over its result.
void FinishConstrained(spBone** bones, int count) {
  for (int i = 0; i < count; ++i) SortReset(bones[i]->children, bones[i]->childrenCount);
  for (int i = 0; i < count; ++i) bones[i]->sorted = 1;
}

}  // namespace

// Returns null for null data. The result must be released with spSkeleton_dispose, which leaves
// the data alone.
extern "C" spSkeleton* spSkeleton_create(spSkeletonData* data) {
  if (!data) return nullptr;
  auto* s = new SkeletonImpl{};
  s->data = data;
  s->bonesCount = data->bonesCount;
  s->bones = new spBone*[std::max(1, data->bonesCount)];
  // Children are collected by parent index here and copied into plain arrays once the whole bone
  // list exists.
  std::vector<std::vector<spBone*>> children(data->bonesCount);
  for (int i = 0; i < data->bonesCount; ++i) {
    spBone* bone = new spBone{};
    bone->data = data->bones[i];
    bone->skeleton = s;
    // Reads an entry filled by an earlier pass of this loop, so a parent must come before its
    // children in data->bones. The JSON reader enforces that order.
    bone->parent = bone->data->parent ? s->bones[bone->data->parent->index] : nullptr;
    if (bone->parent) children[bone->parent->data->index].push_back(bone);
    bone->update = 1;
    s->bones[i] = bone;
  }
  for (int i = 0; i < data->bonesCount; ++i) {
    s->bones[i]->childrenCount = static_cast<int>(children[i].size());
    s->bones[i]->children = CopyArray(children[i]);
  }
  s->root = data->bonesCount ? s->bones[0] : nullptr;

  s->slotsCount = data->slotsCount;
  s->slots = new spSlot*[std::max(1, data->slotsCount)];
  s->drawOrder = new spSlot*[std::max(1, data->slotsCount)];
  for (int i = 0; i < data->slotsCount; ++i) {
    spSlot* slot = new spSlot{};
    slot->data = data->slots[i];
    slot->bone = s->bones[slot->data->boneData->index];
    // The slot gets its own copy, so changing the colour on this skeleton leaves the shared data
    // untouched.
    if (slot->data->darkColor) slot->darkColor = new spColor(*slot->data->darkColor);
    s->slots[i] = slot;
    // drawOrder holds the same slot pointers as slots, only in an order that can change.
    s->drawOrder[i] = slot;
  }

  s->ikConstraintsCount = data->ikConstraintsCount;
  s->ikConstraints = new spIkConstraint*[std::max(1, data->ikConstraintsCount)];
  for (int i = 0; i < data->ikConstraintsCount; ++i) {
    spIkConstraintData* d = data->ikConstraints[i];
    auto* c = new spIkConstraint{};
    c->data = d;
    c->bonesCount = d->bonesCount;
    c->bones = new spBone*[d->bonesCount];
    // Data bones are translated by index into this skeleton's own bones; the constraint must not
    // point into the shared data.
    for (int j = 0; j < d->bonesCount; ++j) c->bones[j] = s->bones[d->bones[j]->index];
    c->target = s->bones[d->target->index];
    c->bendDirection = d->bendDirection;
    c->mix = d->mix;
    c->update = 1;
    s->ikConstraints[i] = c;
  }
  s->transformConstraintsCount = data->transformConstraintsCount;
  s->transformConstraints = new spTransformConstraint*[std::max(1, data->transformConstraintsCount)];
  for (int i = 0; i < data->transformConstraintsCount; ++i) {
    spTransformConstraintData* d = data->transformConstraints[i];
    auto* c = new spTransformConstraint{};
    c->data = d;
    c->bonesCount = d->bonesCount;
    c->bones = new spBone*[d->bonesCount];
    for (int j = 0; j < d->bonesCount; ++j) c->bones[j] = s->bones[d->bones[j]->index];
    c->target = s->bones[d->target->index];
    c->rotateMix = d->rotateMix;
    c->translateMix = d->translateMix;
    c->scaleMix = d->scaleMix;
    c->shearMix = d->shearMix;
    c->update = 1;
    s->transformConstraints[i] = c;
  }
  s->pathConstraintsCount = data->pathConstraintsCount;
  s->pathConstraints = new spPathConstraint*[std::max(1, data->pathConstraintsCount)];
  for (int i = 0; i < data->pathConstraintsCount; ++i) {
    spPathConstraintData* d = data->pathConstraints[i];
    auto* c = new spPathConstraint{};
    c->data = d;
    c->bonesCount = d->bonesCount;
    c->bones = new spBone*[d->bonesCount];
    for (int j = 0; j < d->bonesCount; ++j) c->bones[j] = s->bones[d->bones[j]->index];
    // A path constraint targets a slot, not a bone, since the path is an attachment shown in that
    // slot.
    c->target = s->slots[d->target->index];
    c->position = d->position;
    c->spacing = d->spacing;
    c->rotateMix = d->rotateMix;
    c->translateMix = d->translateMix;
    c->update = 1;
    s->pathConstraints[i] = c;
  }
  s->color = {1, 1, 1, 1};
  // Runs after the bones, slots and constraints are in place, because it walks them all. The setup
  // pose follows and fills in the slots' attachments, using the default skin as no other is set
  // yet.
  spSkeleton_updateCache(s);
  spSkeleton_setToSetupPose(s);
  for (int i = 0; i < s->bonesCount; ++i) spBone_copyLocalToApplied(s->bones[i]);
  return s;
}

// Frees the instance objects and their arrays. Slots are deleted through slots; drawOrder is
// deleted as an array only, because it points at the same objects.
extern "C" void spSkeleton_dispose(spSkeleton* self) {
  if (!self) return;
  for (int i = 0; i < self->bonesCount; ++i) {
    delete[] self->bones[i]->children;
    delete self->bones[i];
  }
  delete[] self->bones;
  for (int i = 0; i < self->slotsCount; ++i) {
    delete self->slots[i]->darkColor;
    delete[] self->slots[i]->attachmentVertices;
    delete self->slots[i];
  }
  delete[] self->slots;
  delete[] self->drawOrder;
  for (int i = 0; i < self->ikConstraintsCount; ++i) {
    delete[] self->ikConstraints[i]->bones;
    delete self->ikConstraints[i];
  }
  delete[] self->ikConstraints;
  for (int i = 0; i < self->transformConstraintsCount; ++i) {
    delete[] self->transformConstraints[i]->bones;
    delete self->transformConstraints[i];
  }
  delete[] self->transformConstraints;
  for (int i = 0; i < self->pathConstraintsCount; ++i) {
    delete[] self->pathConstraints[i]->bones;
    delete self->pathConstraints[i];
  }
  delete[] self->pathConstraints;
  // The cast back to SkeletonImpl lets the destructor release the updateCache vector as well.
  delete static_cast<SkeletonImpl*>(self);
}

// Works out the order in which bones and constraints are evaluated. With root having children arm
// and target, arm having child hand, and one IK constraint on arm, the result is root, target,
// arm, the constraint, hand.
extern "C" void spSkeleton_updateCache(spSkeleton* self) {
  auto* s = static_cast<SkeletonImpl*>(self);
  s->updateCache.clear();
  for (int i = 0; i < s->bonesCount; ++i) s->bones[i]->sorted = 0;

  struct Entry {
    int order;
    UpdateItem item;
  };
  std::vector<Entry> constraints;
  for (int i = 0; i < s->ikConstraintsCount; ++i)
    constraints.push_back({s->ikConstraints[i]->data->order, {UpdateItem::kIk, s->ikConstraints[i]}});
  for (int i = 0; i < s->transformConstraintsCount; ++i)
    constraints.push_back(
        {s->transformConstraints[i]->data->order, {UpdateItem::kTransform, s->transformConstraints[i]}});
  for (int i = 0; i < s->pathConstraintsCount; ++i)
    constraints.push_back({s->pathConstraints[i]->data->order, {UpdateItem::kPath, s->pathConstraints[i]}});
  // A stable sort keeps ties in insertion order: IK, then transform, then path, each by index.
  // With IK order 1, transform order 0 and path order 1 the sequence is transform, IK, path.
  std::stable_sort(constraints.begin(), constraints.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });

  for (const Entry& e : constraints) {
    switch (e.item.kind) {
      case UpdateItem::kIk: {
        auto* c = static_cast<spIkConstraint*>(e.item.item);
        SortBone(s, c->target);
        // Only the first IK bone is sorted here. FinishConstrained marks the second as sorted too,
        // so it gets no bone entry from this step.
        SortBone(s, c->bones[0]);
        s->updateCache.push_back(e.item);
        FinishConstrained(c->bones, c->bonesCount);
        break;
      }
      case UpdateItem::kTransform: {
        auto* c = static_cast<spTransformConstraint*>(e.item.item);
        // The target and the constrained bones need world transforms before the constraint runs,
        // so both go into the cache ahead of it.
        SortBone(s, c->target);
        for (int i = 0; i < c->bonesCount; ++i) SortBone(s, c->bones[i]);
        s->updateCache.push_back(e.item);
        FinishConstrained(c->bones, c->bonesCount);
        break;
      }
      case UpdateItem::kPath: {
        auto* c = static_cast<spPathConstraint*>(e.item.item);
        // Skin entries are keyed by slot index, so this index picks out the attachments that could
        // appear in the target slot.
        int slotIndex = c->target->data->index;
        spBone* slotBone = c->target->bone;
        // Any skin may put a path in the slot, so every skin's paths count.
        for (int k = 0; k < s->data->skinsCount; ++k)
          for (const auto& [key, attachment] : static_cast<SkinImpl*>(s->data->skins[k])->attachments)
            if (key.first == slotIndex) SortPathAttachment(s, attachment, slotBone);
        for (int i = 0; i < c->bonesCount; ++i) SortBone(s, c->bones[i]);
        s->updateCache.push_back(e.item);
        FinishConstrained(c->bones, c->bonesCount);
        break;
      }
      default:
        break;
    }
  }
  // Appends the bones no constraint needed, and those whose flag was cleared because a constraint
  // moved an ancestor.
  for (int i = 0; i < s->bonesCount; ++i) SortBone(s, s->bones[i]);
}

// Turns the local pose into world transforms by replaying the cache. It does not rebuild the
// cache.
extern "C" void spSkeleton_updateWorldTransform(const spSkeleton* self) {
  auto* s = static_cast<const SkeletonImpl*>(self);
  for (int i = 0; i < s->bonesCount; ++i) {
    spBone* bone = s->bones[i];
    // Applied values are refreshed for the updating bones before the first cache entry runs, so an
    // entry starts from the current local pose and not from the last call's result.
    if (bone->update) spBone_copyLocalToApplied(bone);
  }
  for (const UpdateItem& entry : s->updateCache) {
    switch (entry.kind) {
      case UpdateItem::kBone: {
        auto* bone = static_cast<spBone*>(entry.item);
        if (bone->update) spBone_updateWorldTransform(bone);
        break;
      }
      case UpdateItem::kIk: {
        auto* c = static_cast<spIkConstraint*>(entry.item);
        if (c->update) spIkConstraint_apply(c);
        break;
      }
      case UpdateItem::kTransform: {
        auto* c = static_cast<spTransformConstraint*>(entry.item);
        if (c->update) spTransformConstraint_apply(c);
        break;
      }
      case UpdateItem::kPath: {
        auto* c = static_cast<spPathConstraint*>(entry.item);
        if (c->update) spPathConstraint_apply(c);
        break;
      }
    }
  }
}

extern "C" void spSkeleton_setToSetupPose(const spSkeleton* self) {
  spSkeleton_setBonesToSetupPose(self);
  spSkeleton_setSlotsToSetupPose(self);
}

// Also resets the constraints' mixes, bend directions, positions and spacings, not just the bones.
extern "C" void spSkeleton_setBonesToSetupPose(const spSkeleton* self) {
  for (int i = 0; i < self->bonesCount; ++i) spBone_setToSetupPose(self->bones[i]);
  for (int i = 0; i < self->ikConstraintsCount; ++i) {
    spIkConstraint* c = self->ikConstraints[i];
    c->bendDirection = c->data->bendDirection;
    c->mix = c->data->mix;
  }
  for (int i = 0; i < self->transformConstraintsCount; ++i) {
    spTransformConstraint* c = self->transformConstraints[i];
    c->rotateMix = c->data->rotateMix;
    c->translateMix = c->data->translateMix;
    c->scaleMix = c->data->scaleMix;
    c->shearMix = c->data->shearMix;
  }
  for (int i = 0; i < self->pathConstraintsCount; ++i) {
    spPathConstraint* c = self->pathConstraints[i];
    c->position = c->data->position;
    c->spacing = c->data->spacing;
    c->rotateMix = c->data->rotateMix;
    c->translateMix = c->data->translateMix;
  }
}

extern "C" void spSkeleton_setSlotsToSetupPose(const spSkeleton* self) {
  for (int i = 0; i < self->slotsCount; ++i) {
    // The draw order goes back to slot order along with the slots' own state.
    self->drawOrder[i] = self->slots[i];
    spSlot_setToSetupPose(self->slots[i]);
  }
}

// Only advances the clock; the pose is not touched.
extern "C" void spSkeleton_update(spSkeleton* self, float deltaTime) { self->time += deltaTime; }

extern "C" spBone* spSkeleton_findBone(const spSkeleton* self, const char* boneName) {
  int i = spSkeleton_findBoneIndex(self, boneName);
  return i < 0 ? nullptr : self->bones[i];
}
// Linear search by exact, case-sensitive name; the first match wins. A null skeleton or name gives
// -1, which spSkeleton_findBone turns into null.
extern "C" int spSkeleton_findBoneIndex(const spSkeleton* self, const char* boneName) {
  if (!self || !boneName) return -1;
  for (int i = 0; i < self->bonesCount; ++i)
    if (std::strcmp(self->bones[i]->data->name, boneName) == 0) return i;
  return -1;
}
extern "C" spSlot* spSkeleton_findSlot(const spSkeleton* self, const char* slotName) {
  int i = spSkeleton_findSlotIndex(self, slotName);
  return i < 0 ? nullptr : self->slots[i];
}
extern "C" int spSkeleton_findSlotIndex(const spSkeleton* self, const char* slotName) {
  if (!self || !slotName) return -1;
  for (int i = 0; i < self->slotsCount; ++i)
    if (std::strcmp(self->slots[i]->data->name, slotName) == 0) return i;
  return -1;
}

namespace {
// Works for the three constraint types because each has a data pointer with a name. Callers check
// the skeleton for null before reading the array.
template <class C>
C* FindConstraint(C* const* items, int count, const char* name) {
  if (!name) return nullptr;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(items[i]->data->name, name) == 0) return items[i];
  return nullptr;
}
}  // namespace

extern "C" spIkConstraint* spSkeleton_findIkConstraint(const spSkeleton* self, const char* constraintName) {
  return self ? FindConstraint(self->ikConstraints, self->ikConstraintsCount, constraintName) : nullptr;
}
extern "C" spTransformConstraint* spSkeleton_findTransformConstraint(const spSkeleton* self,
                                                                     const char* constraintName) {
  return self ? FindConstraint(self->transformConstraints, self->transformConstraintsCount, constraintName)
              : nullptr;
}
extern "C" spPathConstraint* spSkeleton_findPathConstraint(const spSkeleton* self, const char* constraintName) {
  return self ? FindConstraint(self->pathConstraints, self->pathConstraintsCount, constraintName) : nullptr;
}

// Switching from one skin to another replaces only slots still showing an attachment of the old
// skin. Setting a skin where there was none applies the setup attachment names instead. Passing
// null leaves the slots as they are.
extern "C" void spSkeleton_setSkin(spSkeleton* self, spSkin* skin) {
  if (skin && self->skin) {
    // Keep what each slot shows where the new skin has the same key.
    const auto& old = static_cast<SkinImpl*>(self->skin)->attachments;
    for (const auto& [key, attachment] : old) {
      spSlot* slot = self->slots[key.first];
      // Compares pointers, so a slot showing something from elsewhere is skipped. If the new skin
      // lacks the key, the slot goes on showing the old skin's attachment.
      if (slot->attachment == attachment) {
        spAttachment* replacement = spSkin_getAttachment(skin, key.first, key.second.c_str());
        if (replacement) spSlot_setAttachment(slot, replacement);
      }
    }
  } else if (skin) {
    // Names missing from the skin leave the slot unchanged, so default skin attachments stay
    // visible.
    for (int i = 0; i < self->slotsCount; ++i) {
      spSlot* slot = self->slots[i];
      if (slot->data->attachmentName) {
        spAttachment* attachment = spSkin_getAttachment(skin, i, slot->data->attachmentName);
        if (attachment) spSlot_setAttachment(slot, attachment);
      }
    }
  }
  self->skin = skin;
}

// A null name clears the skin and counts as success. An unknown name returns 0 and keeps the
// current skin.
extern "C" int spSkeleton_setSkinByName(spSkeleton* self, const char* skinName) {
  if (!skinName) {
    spSkeleton_setSkin(self, nullptr);
    return 1;
  }
  spSkin* skin = spSkeletonData_findSkin(self->data, skinName);
  if (!skin) return 0;
  spSkeleton_setSkin(self, skin);
  return 1;
}

// The index comes from the skeleton data; it is valid here because slots are created in data
// order.
extern "C" spAttachment* spSkeleton_getAttachmentForSlotName(const spSkeleton* self, const char* slotName,
                                                             const char* attachmentName) {
  int i = spSkeletonData_findSlotIndex(self->data, slotName);
  return i < 0 ? nullptr : spSkeleton_getAttachmentForSlotIndex(self, i, attachmentName);
}

// The current skin overrides the default one name by name: an attachment missing from the current
// skin is still found in the default skin. Null means neither has it.
extern "C" spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex,
                                                              const char* attachmentName) {
  if (!attachmentName) return nullptr;
  if (self->skin) {
    spAttachment* attachment = spSkin_getAttachment(self->skin, slotIndex, attachmentName);
    if (attachment) return attachment;
  }
  return self->data->defaultSkin ? spSkin_getAttachment(self->data->defaultSkin, slotIndex, attachmentName)
                                 : nullptr;
}

// Returns 1 on success. An unknown slot or attachment returns 0 and leaves the slot as it was,
// while a null attachment name empties it.
extern "C" int spSkeleton_setAttachment(spSkeleton* self, const char* slotName, const char* attachmentName) {
  spSlot* slot = spSkeleton_findSlot(self, slotName);
  if (!slot) return 0;
  if (!attachmentName) {
    spSlot_setAttachment(slot, nullptr);
    return 1;
  }
  spAttachment* attachment = spSkeleton_getAttachmentForSlotIndex(self, slot->data->index, attachmentName);
  if (!attachment) return 0;
  spSlot_setAttachment(slot, attachment);
  return 1;
}
