// libGDX text atlas reader: blank line, page name, page properties, then regions.
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Internal.h"

namespace QX {
namespace {

// Signals malformed atlas text. The helpers below throw it, and spAtlas_create catches it as
// std::exception and returns null, so a C caller sees a null atlas instead of a C++ exception.
struct AtlasError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Carriage returns count as blanks, so files with CRLF line ends parse like those with LF. The
// result is a view into the caller's buffer, and an all-blank input gives an empty view.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// Returns at least one element, even for empty input, so the property setters can read v[0]
// without a size check. " 64, 32" gives "64" and "32", and "a," gives "a" and an empty string.
std::vector<std::string> SplitValues(std::string_view s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t comma = s.find(',', start);
    // With no comma left, npos goes in as the count and substr cuts it down to the rest of the
    // text.
    out.emplace_back(Trim(s.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// The whole string must be a number: for "12px" strtol stops at 'p' and the call throws. The empty
// check is separate because there *end is already the terminator. Limiting values to one billion
// also keeps the sum of a position and a size, at most 2,000,000,000, inside an int.
int ToInt(const std::string& s) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < -1000000000L || v > 1000000000L) throw AtlasError("bad number: " + s);
  return static_cast<int>(v);
}

// Throws before writing when there are too few values; surplus values are ignored. A bad number
// midway leaves the earlier elements of out already written.
void ReadInts(const std::vector<std::string>& values, int* out, size_t count) {
  if (values.size() < count) throw AtlasError("missing values");
  for (size_t i = 0; i < count; ++i) out[i] = ToInt(values[i]);
}

// The table position plus one is cast to the enum, so the names must stay in enum order:
// "RGBA4444" at index 4 gives 5. Matching is case-sensitive, and an unlisted name is reported as
// unknown rather than rejected.
spAtlasFormat ParseFormat(const std::string& s) {
  static const char* names[] = {"Alpha", "Intensity", "LuminanceAlpha", "RGB565", "RGBA4444", "RGB888", "RGBA8888"};
  for (int i = 0; i < 7; ++i)
    if (s == names[i]) return static_cast<spAtlasFormat>(i + 1);
  return SP_ATLAS_UNKNOWN_FORMAT;
}

// Uses the same index-plus-one mapping as ParseFormat, so "Linear" at index 1 gives 2.
spAtlasFilter ParseFilter(const std::string& s) {
  static const char* names[] = {"Nearest", "Linear", "MipMap", "MipMapNearestNearest", "MipMapLinearNearest",
                                "MipMapNearestLinear", "MipMapLinearLinear"};
  for (int i = 0; i < 7; ++i)
    if (s == names[i]) return static_cast<spAtlasFilter>(i + 1);
  return SP_ATLAS_UNKNOWN_FILTER;
}

// Each region owns its name, splits and pads. The next pointer is read before the delete because
// the node is gone afterwards, and arrays that were never set are null, which delete[] accepts.
void FreeRegions(spAtlasRegion* region) {
  while (region) {
    spAtlasRegion* next = region->next;
    FreeString(region->name);
    delete[] region->splits;
    delete[] region->pads;
    delete region;
    region = next;
  }
}

// Pass textures as false while no texture has been created yet. The texture is disposed first,
// while the page and its name still exist.
void FreePages(spAtlasPage* page, bool textures) {
  while (page) {
    spAtlasPage* next = page->next;
    if (textures) _spAtlasPage_disposeTexture(page);
    FreeString(page->name);
    delete page;
    page = next;
  }
}

// Applies one "key: values" line to a region. Unknown keys are skipped without error, while a
// known numeric key with missing or malformed values throws and makes the whole load fail.
void SetRegionProperty(spAtlasRegion* r, const std::string& key, const std::vector<std::string>& v) {
  if (key == "rotate") {
    // 4.x writes degrees; 90 means the same as true.
    r->rotate = v[0] == "true" || v[0] == "90";
  } else if (key == "xy") {
    int xy[2];
    ReadInts(v, xy, 2);
    r->x = xy[0];
    r->y = xy[1];
  } else if (key == "size") {
    int wh[2];
    ReadInts(v, wh, 2);
    r->width = wh[0];
    r->height = wh[1];
  } else if (key == "orig") {
    int wh[2];
    ReadInts(v, wh, 2);
    r->originalWidth = wh[0];
    r->originalHeight = wh[1];
  } else if (key == "offset") {
    int xy[2];
    ReadInts(v, xy, 2);
    r->offsetX = xy[0];
    r->offsetY = xy[1];
  } else if (key == "index") {
    r->index = ToInt(v[0]);
  } else if (key == "split" || key == "pad") {
    // Nothing else owns this array until it reaches the slot, so a failed parse has to free it
    // here before rethrowing.
    int* values = new int[4];
    try {
      ReadInts(v, values, 4);
    } catch (...) {
      delete[] values;
      throw;
    }
    int*& slot = key == "split" ? r->splits : r->pads;
    // A repeated split or pad line replaces the earlier array, which would leak without this
    // delete.
    delete[] slot;
    slot = values;
  }
}

void SetPageProperty(spAtlasPage* p, const std::string& key, const std::vector<std::string>& v) {
  if (key == "size") {
    int wh[2];
    ReadInts(v, wh, 2);
    p->width = wh[0];
    p->height = wh[1];
  } else if (key == "format") {
    p->format = ParseFormat(v[0]);
  } else if (key == "filter") {
    p->minFilter = ParseFilter(v[0]);
    // A single filter name serves for both minification and magnification.
    p->magFilter = v.size() > 1 ? ParseFilter(v[1]) : p->minFilter;
  } else if (key == "repeat") {
    // The letters are looked up separately: "x" repeats only horizontally, "xy" repeats both ways,
    // and "none" contains neither letter, so both axes clamp.
    p->uWrap = v[0].find('x') != std::string::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
    p->vWrap = v[0].find('y') != std::string::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
  }
}

// Divides pixel positions by the page size, which must be positive. A rotated region lies on its
// side in the page, so its extents swap: a 100 by 50 region at (10, 20) on a 200 by 200 page
// covers 50 by 100 pixels, giving u 0.05, u2 0.3, v 0.1 and v2 0.6.
void ComputeUVs(spAtlasRegion* r) {
  const spAtlasPage* page = r->page;
  if (page->width <= 0 || page->height <= 0) throw AtlasError("page without a size");
  int extentW = r->rotate ? r->height : r->width;
  int extentH = r->rotate ? r->width : r->height;
  r->u = static_cast<float>(r->x) / page->width;
  r->v = static_cast<float>(r->y) / page->height;
  r->u2 = static_cast<float>(r->x + extentW) / page->width;
  r->v2 = static_cast<float>(r->y + extentH) / page->height;
}

}  // namespace
}  // namespace QX

using namespace QX;

// Parses the text first, creates the textures next and computes UVs last, since a page size may
// only be known after its texture exists. Returns null for null data, a negative length, malformed
// text or a page still without a size. Names are copied, so data need not outlive the call; the
// caller releases the atlas with spAtlas_dispose.
extern "C" spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject) {
  if (!data || length < 0) return nullptr;
  spAtlas* atlas = new spAtlas{nullptr, nullptr, rendererObject};
  spAtlasPage* lastPage = nullptr;
  spAtlasRegion* lastRegion = nullptr;
  std::string folder = dir ? dir : "";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  try {
    std::string_view text(data, static_cast<size_t>(length));
    spAtlasPage* page = nullptr;
    spAtlasRegion* region = nullptr;
    bool expectPage = true;
    size_t pos = 0;
    // The comparison includes text.size(), so a final line without a newline is handled like the
    // others, and empty text gets one pass as a blank line. Setting pos to end + 1 then ends the
    // loop.
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = Trim(text.substr(pos, end - pos));
      pos = end + 1;
      if (line.empty()) {
        // The next non-blank line becomes a page name, even if it contains a colon.
        expectPage = true;
        continue;
      }
      if (expectPage) {
        // Value initialisation zeroes the size, which later marks it as not given. The page is
        // linked into the atlas before its properties are read, so the catch block can free it if
        // one of them throws.
        page = new spAtlasPage{};
        page->atlas = atlas;
        page->name = DupString(std::string(line));
        page->minFilter = page->magFilter = SP_ATLAS_NEAREST;
        (lastPage ? lastPage->next : atlas->pages) = page;
        lastPage = page;
        // While region is null, property lines go to the page; the first line without a colon
        // starts a region and redirects them.
        region = nullptr;
        expectPage = false;
        continue;
      }
      size_t colon = line.find(':');
      if (colon == std::string_view::npos) {
        region = new spAtlasRegion{};
        region->name = DupString(std::string(line));
        // Stays at -1 when the file has no index line.
        region->index = -1;
        region->page = page;
        (lastRegion ? lastRegion->next : atlas->regions) = region;
        lastRegion = region;
        continue;
      }
      std::string key(Trim(line.substr(0, colon)));
      std::vector<std::string> values = SplitValues(line.substr(colon + 1));
      if (region)
        SetRegionProperty(region, key, values);
      else
        SetPageProperty(page, key, values);
    }
    if (!atlas->pages) throw AtlasError("no pages");
  } catch (const std::exception&) {
    // No texture has been created at this point, so the pages are freed without disposing any.
    FreeRegions(atlas->regions);
    FreePages(atlas->pages, false);
    delete atlas;
    return nullptr;
  }
  // The host may learn a page's size from its image when the atlas gives none.
  for (spAtlasPage* page = atlas->pages; page; page = page->next)
    _spAtlasPage_createTexture(page, (folder + page->name).c_str());
  // From here on the pages may hold textures, so failures go through spAtlas_dispose. The first
  // loop also rejects unsized pages that have no regions, which ComputeUVs would not visit.
  try {
    for (spAtlasPage* page = atlas->pages; page; page = page->next)
      if (page->width <= 0 || page->height <= 0) throw AtlasError("page without a size");
    for (spAtlasRegion* r = atlas->regions; r; r = r->next) {
      // Without an orig line both values are still zero, and the packed size serves as the
      // original size.
      if (r->originalWidth == 0 && r->originalHeight == 0) {
        r->originalWidth = r->width;
        r->originalHeight = r->height;
      }
      ComputeUVs(r);
    }
  } catch (const std::exception&) {
    spAtlas_dispose(atlas);
    return nullptr;
  }
  return atlas;
}

// Page images are looked up beside the atlas file: "ui/hero.atlas" gives the folder "ui", and a
// path without a slash gives an empty folder that leaves page names unprefixed. The file buffer
// can be freed straight after parsing.
extern "C" spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject) {
  if (!path) return nullptr;
  int length = 0;
  char* data = _spUtil_readFile(path, &length);
  if (!data) return nullptr;
  std::string p(path);
  size_t slash = p.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
  spAtlas* atlas = spAtlas_create(data, length, dir.c_str(), rendererObject);
  std::free(data);
  return atlas;
}

// Accepts null. Regions and pages refer to each other by plain pointers, so pointers obtained from
// spAtlas_findRegion dangle after this call.
extern "C" void spAtlas_dispose(spAtlas* self) {
  if (!self) return;
  FreeRegions(self->regions);
  FreePages(self->pages, true);
  delete self;
}

// Walks the regions in file order with a case-sensitive comparison, so the first of several
// regions sharing a name wins.
extern "C" spAtlasRegion* spAtlas_findRegion(const spAtlas* self, const char* name) {
  if (!self || !name) return nullptr;
  for (spAtlasRegion* r = self->regions; r; r = r->next)
    if (std::strcmp(r->name, name) == 0) return r;
  return nullptr;
}
