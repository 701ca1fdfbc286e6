#pragma once
// The three hooks the host program defines (texture creation and disposal for
// atlas pages, and file reading), plus the default file reader it may forward to.
#ifdef __cplusplus
extern "C" {
#endif

struct spAtlasPage;

// Called once per page after the atlas is read; `path` is the page image's path
// (atlas folder + page name). The host stores what it needs in page->rendererObject.
void _spAtlasPage_createTexture(struct spAtlasPage* self, const char* path);
// Called once per page when the atlas is disposed.
void _spAtlasPage_disposeTexture(struct spAtlasPage* self);
// Reads a whole file; returns a malloc'd buffer (freed by the runtime with free)
// and its length, or null when the file cannot be read.
char* _spUtil_readFile(const char* path, int* length);

// The runtime's default reader, for hosts whose _spUtil_readFile forwards to it.
char* _spReadFile(const char* path, int* length);

#ifdef __cplusplus
}
#endif
