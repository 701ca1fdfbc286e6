#pragma once
// Texture atlas in the libGDX text format: pages (images) and the named regions
// packed on them. The atlas owns its pages and regions; the host owns whatever
// it stored in a page's rendererObject (see Extension.h).
#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
  SP_ATLAS_UNKNOWN_FORMAT,
  SP_ATLAS_ALPHA,
  SP_ATLAS_INTENSITY,
  SP_ATLAS_LUMINANCE_ALPHA,
  SP_ATLAS_RGB565,
  SP_ATLAS_RGBA4444,
  SP_ATLAS_RGB888,
  SP_ATLAS_RGBA8888
} spAtlasFormat;

typedef enum {
  SP_ATLAS_UNKNOWN_FILTER,
  SP_ATLAS_NEAREST,
  SP_ATLAS_LINEAR,
  SP_ATLAS_MIPMAP,
  SP_ATLAS_MIPMAP_NEAREST_NEAREST,
  SP_ATLAS_MIPMAP_LINEAR_NEAREST,
  SP_ATLAS_MIPMAP_NEAREST_LINEAR,
  SP_ATLAS_MIPMAP_LINEAR_LINEAR
} spAtlasFilter;

typedef enum { SP_ATLAS_CLAMPTOEDGE, SP_ATLAS_REPEAT } spAtlasWrap;

typedef struct spAtlas spAtlas;

typedef struct spAtlasPage {
  const spAtlas* atlas;
  const char* name;
  spAtlasFormat format;
  spAtlasFilter minFilter, magFilter;
  spAtlasWrap uWrap, vWrap;
  void* rendererObject;
  int width, height;
  struct spAtlasPage* next;
} spAtlasPage;

typedef struct spAtlasRegion {
  const char* name;
  int x, y, width, height; /* width, height: the image's own (unrotated) size */
  float u, v, u2, v2;
  int offsetX, offsetY;
  int originalWidth, originalHeight;
  int index;
  int rotate;
  int* splits; /* 4 values or null */
  int* pads;   /* 4 values or null */
  spAtlasPage* page;
  struct spAtlasRegion* next;
} spAtlasRegion;

struct spAtlas {
  spAtlasPage* pages;
  spAtlasRegion* regions;
  void* rendererObject;
};

// Reads an atlas from text; `dir` is the folder page names are relative to.
// Null when the text is malformed.
spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject);
// Reads the file through _spUtil_readFile; null when it is missing or malformed.
spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject);
void spAtlas_dispose(spAtlas* self);
// The first region of that name, or null.
spAtlasRegion* spAtlas_findRegion(const spAtlas* self, const char* name);

#ifdef __cplusplus
}
#endif
