#pragma once
// Animations: named sets of timelines keyed relative to the setup pose.
#include "Skeleton.h"
#ifdef __cplusplus
extern "C" {
#endif

typedef struct spEvent {
  spEventData* data;
  float time;
  int intValue;
  float floatValue;
  const char* stringValue;
} spEvent;

typedef struct spTimeline spTimeline; /* opaque */

typedef struct spAnimation {
  const char* name;
  float duration;
  int timelinesCount;
  spTimeline** timelines;
} spAnimation;

// Poses the skeleton at `time`, moving each keyed property from its current
// value towards the animation's by alpha (0..1). Looping wraps time into the
// duration. Event keys are not reported here (the animation state does that).
void spAnimation_apply(const spAnimation* self, spSkeleton* skeleton, float lastTime, float time, int loop,
                       float alpha);

#ifdef __cplusplus
}
#endif
