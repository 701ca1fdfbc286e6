#pragma once
// Plays animations on numbered tracks, queues them, and cross-fades from the
// entry a new one replaces. The state owns its track entries; the data (mix
// durations per pair) is owned by the caller and must outlive the state.
#include "Animation.h"
#ifdef __cplusplus
extern "C" {
#endif

typedef struct spAnimationStateData {
  spSkeletonData* skeletonData;
  float defaultMix;
} spAnimationStateData;

spAnimationStateData* spAnimationStateData_create(spSkeletonData* skeletonData);
void spAnimationStateData_dispose(spAnimationStateData* self);
void spAnimationStateData_setMixByName(spAnimationStateData* self, const char* fromName, const char* toName,
                                       float duration);
void spAnimationStateData_setMix(spAnimationStateData* self, spAnimation* from, spAnimation* to, float duration);
float spAnimationStateData_getMix(const spAnimationStateData* self, const spAnimation* from,
                                  const spAnimation* to);

typedef enum {
  SP_ANIMATION_START,
  SP_ANIMATION_INTERRUPT,
  SP_ANIMATION_END,
  SP_ANIMATION_COMPLETE,
  SP_ANIMATION_DISPOSE,
  SP_ANIMATION_EVENT
} spEventType;

struct spAnimationState;
struct spTrackEntry;

// Delivered after update/apply (or a set/add/clear call) has finished its work,
// so a listener may set or add animations.
typedef void (*spAnimationStateListener)(struct spAnimationState* state, spEventType type,
                                         struct spTrackEntry* entry, spEvent* event);

typedef struct spTrackEntry {
  spAnimation* animation;
  struct spTrackEntry* next;
  struct spTrackEntry* mixingFrom;
  spAnimationStateListener listener;
  int trackIndex;
  int loop;
  float eventThreshold, attachmentThreshold, drawOrderThreshold;
  float animationStart, animationEnd, animationLast, nextAnimationLast;
  float delay, trackTime, trackLast, nextTrackLast, trackEnd, timeScale;
  float alpha, mixTime, mixDuration;
  void* rendererObject;
  void* userData;
} spTrackEntry;

typedef struct spAnimationState {
  spAnimationStateData* data;
  int tracksCount;
  spTrackEntry** tracks;
  spAnimationStateListener listener;
  float timeScale;
  void* rendererObject;
  void* userData;
} spAnimationState;

spAnimationState* spAnimationState_create(spAnimationStateData* data);
void spAnimationState_dispose(spAnimationState* self);
void spAnimationState_update(spAnimationState* self, float delta);
// Returns 1 when anything was applied.
int spAnimationState_apply(spAnimationState* self, spSkeleton* skeleton);
void spAnimationState_clearTracks(spAnimationState* self);
void spAnimationState_clearTrack(spAnimationState* self, int trackIndex);

// Set: replaces what plays on the track (discarding its queue) and mixes from
// it. Add: queues after the track's last entry; delay > 0 counts from that
// entry's start, delay <= 0 from its end less the mix duration. Unknown names
// give null. Without a mix argument the mix comes from the state data.
spTrackEntry* spAnimationState_setAnimationByName(spAnimationState* self, int trackIndex, const char* animationName,
                                                  int loop);
spTrackEntry* spAnimationState_setAnimation(spAnimationState* self, int trackIndex, spAnimation* animation, int loop);
spTrackEntry* spAnimationState_addAnimationByName(spAnimationState* self, int trackIndex, const char* animationName,
                                                  int loop, float delay);
spTrackEntry* spAnimationState_addAnimation(spAnimationState* self, int trackIndex, spAnimation* animation, int loop,
                                            float delay);
// The same with the entry's mix duration and time scale given.
spTrackEntry* spAnimationState_setAnimationByNameWithMix(spAnimationState* self, int trackIndex,
                                                         const char* animationName, int loop, float mixDuration,
                                                         float timeScale);
spTrackEntry* spAnimationState_setAnimationWithMix(spAnimationState* self, int trackIndex, spAnimation* animation,
                                                   int loop, float mixDuration, float timeScale);
spTrackEntry* spAnimationState_addAnimationByNameWithMix(spAnimationState* self, int trackIndex,
                                                         const char* animationName, int loop, float delay,
                                                         float mixDuration, float timeScale);
spTrackEntry* spAnimationState_addAnimationWithMix(spAnimationState* self, int trackIndex, spAnimation* animation,
                                                   int loop, float delay, float mixDuration, float timeScale);
// The empty animation fades out whatever the track keyed over mixDuration,
// after which the track is cleared.
spTrackEntry* spAnimationState_setEmptyAnimation(spAnimationState* self, int trackIndex, float mixDuration);
spTrackEntry* spAnimationState_addEmptyAnimation(spAnimationState* self, int trackIndex, float mixDuration,
                                                 float delay);
void spAnimationState_setEmptyAnimations(spAnimationState* self, float mixDuration);
// Null when the track is empty or out of range.
spTrackEntry* spAnimationState_getCurrent(spAnimationState* self, int trackIndex);

float spTrackEntry_getAnimationTime(const spTrackEntry* self);
// 1 when the entry is null or plays the empty animation.
int spTrackEntry_isNullOrEmpty(const spTrackEntry* self);
// 1 when the entry and every entry queued after it are null or empty.
int spTrackEntry_isQueueNullOrEmpty(const spTrackEntry* self);

#ifdef __cplusplus
}
#endif
