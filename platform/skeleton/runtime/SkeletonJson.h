#pragma once
// Reads skeleton JSON files (3.5/3.6 format) into spSkeletonData, resolving
// region and mesh attachments against an atlas that must outlive the data.
#include "Atlas.h"
#include "SkeletonData.h"
#ifdef __cplusplus
extern "C" {
#endif

typedef struct spSkeletonJson {
  float scale;       /* multiplies positions, lengths and sizes at load */
  const char* error; /* the last failure's text, null after a success */
} spSkeletonJson;

// Null when atlas is null.
spSkeletonJson* spSkeletonJson_create(spAtlas* atlas);
void spSkeletonJson_dispose(spSkeletonJson* self);
// Null on failure; error then starts "Unable to read skeleton file: ".
spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* self, const char* json);
spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* self, const char* path);

#ifdef __cplusplus
}
#endif
