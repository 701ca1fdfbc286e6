/*
 * Reads texture atlases from the fixture, from text in memory and from malformed files, and checks
 * the pages, regions and texture coordinates that come out. For a page, the create hook stores the
 * image path in rendererObject, which lets the tests see the path the reader built. The hook
 * counters are shared between tests, so they are compared with values noted at the start rather
 * than with fixed numbers.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestHooks.h"

using namespace QX::test;

namespace {

// Binary mode writes the line ends unchanged. The stream closes on return, so the text is complete
// before the reader opens the file.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

TEST(SkeletonAtlas, ReadsPagesAndRegionsAndHandsThePagePathToTheHook) {
  const int created = Hooks().texturesCreated, disposed = Hooks().texturesDisposed;
  spAtlas* atlas = spAtlas_createFromFile(FixturePath("skeleton.atlas").c_str(), nullptr);
  ASSERT_NE(atlas, nullptr);
  spAtlasPage* page = atlas->pages;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->next, nullptr);
  EXPECT_STREQ(page->name, "skeleton.png");
  EXPECT_EQ(page->width, 16);
  EXPECT_EQ(page->height, 16);
  EXPECT_EQ(page->format, SP_ATLAS_RGBA8888);
  EXPECT_EQ(page->minFilter, SP_ATLAS_LINEAR);
  EXPECT_EQ(page->uWrap, SP_ATLAS_CLAMPTOEDGE);
  EXPECT_STREQ(static_cast<const char*>(page->rendererObject), FixturePath("skeleton.png").c_str());
  EXPECT_EQ(Hooks().texturesCreated, created + 1);

  spAtlasRegion* body = spAtlas_findRegion(atlas, "body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->page, page);
  EXPECT_FALSE(body->rotate);
  EXPECT_FLOAT_EQ(body->u, 0.0f);
  EXPECT_FLOAT_EQ(body->v, 0.0f);
  // The region is 4 by 2 pixels at the corner of a 16 by 16 page.
  EXPECT_FLOAT_EQ(body->u2, 4 / 16.0f);
  EXPECT_FLOAT_EQ(body->v2, 2 / 16.0f);

  // Rotated: 8x4 image stored as 4 wide, 8 tall on the page.
  spAtlasRegion* leg = spAtlas_findRegion(atlas, "leg");
  ASSERT_NE(leg, nullptr);
  EXPECT_TRUE(leg->rotate);
  // Width and height keep the upright size, while the coordinates below span the turned area: 4
  // wide, from 4 to 8, and 8 tall.
  EXPECT_EQ(leg->width, 8);
  EXPECT_EQ(leg->height, 4);
  EXPECT_FLOAT_EQ(leg->u, 4 / 16.0f);
  EXPECT_FLOAT_EQ(leg->u2, 8 / 16.0f);
  EXPECT_FLOAT_EQ(leg->v2, 8 / 16.0f);
  EXPECT_EQ(spAtlas_findRegion(atlas, "missing"), nullptr);

  spAtlas_dispose(atlas);
  EXPECT_EQ(Hooks().texturesDisposed, disposed + 1);
}

TEST(SkeletonAtlas, ReadsSeveralPagesByKeyInAnyOrder) {
  // Page a gives its repeat before its size; r1 gives its size before its position and r2 the
  // other way round. A blank line starts the next page.
  const std::string text =
      "\na.png\nrepeat: xy\nsize: 8,8\nr1\n  size: 2, 2\n  xy: 2, 4\n\nb.png\nsize: 4,4\nr2\n  xy: 0, 0\n  size: 4, 4\n";
  spAtlas* atlas = spAtlas_create(text.c_str(), static_cast<int>(text.size()), "dir", nullptr);
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(atlas->pages->next, nullptr);
  EXPECT_EQ(atlas->pages->uWrap, SP_ATLAS_REPEAT);
  EXPECT_EQ(atlas->pages->vWrap, SP_ATLAS_REPEAT);
  EXPECT_STREQ(static_cast<const char*>(atlas->pages->next->rendererObject), "dir/b.png");
  spAtlasRegion* r1 = spAtlas_findRegion(atlas, "r1");
  // Position 2, 4 divided by the page size of 8.
  EXPECT_FLOAT_EQ(r1->u, 0.25f);
  EXPECT_FLOAT_EQ(r1->v, 0.5f);
  EXPECT_EQ(r1->originalWidth, 2);  // orig defaults to size
  // A region belongs to the page it is listed under.
  EXPECT_EQ(spAtlas_findRegion(atlas, "r2")->page, atlas->pages->next);
  spAtlas_dispose(atlas);
}

TEST(SkeletonAtlas, MissingOrMalformedFilesGiveNull) {
  const int created = Hooks().texturesCreated, disposed = Hooks().texturesDisposed;
  EXPECT_EQ(spAtlas_createFromFile("no/such/file.atlas", nullptr), nullptr);
  EXPECT_EQ(spAtlas_createFromFile(".", nullptr), nullptr);  // a directory
  const char* cases[] = {
      "",                                              // no page
      "\n\n\n",                                        // still no page
      "\np.png\nsize: 16,16\nr\n  xy: a, 0\n",         // not a number
      "\np.png\nsize: 16\n",                           // too few values
      "\np.png\nformat: RGBA8888\nr\n  xy: 0, 0\n",    // page without a size
      "\np.png\nsize: 16,16\nr\n  split: 1, 2, 3\n",   // short nine-patch
  };
  for (const char* text : cases) {
    // Each write replaces the previous case's content.
    WriteFile("bad.atlas", text);
    EXPECT_EQ(spAtlas_createFromFile("bad.atlas", nullptr), nullptr) << text;
  }
  // Every texture handed out was handed back.
  EXPECT_EQ(Hooks().texturesCreated - created, Hooks().texturesDisposed - disposed);
}

}  // namespace
