/*
 * Checks how assets are found by name, shared through caches, counted, replaced by defaults and
 * dropped, working on real files in a scratch asset folder. The search tests call
 * FindFileRecursive directly on a folder, with no manager set up. The others call SetupManager
 * first, because lookups need the folders and defaults that setup provides, and then go through
 * Manager(). Messages are part of the contract: they go to stderr, so a test captures stderr
 * around the calls and looks for the quoted name. State carries over between the calls of a test
 * (the search index, caches, reference counts), so the order of the steps inside each one matters.
 */
#include "serialization/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>

#include "HiddenGLContext.h"
#include "ResourceTestSupport.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"
#include "physics/Phys/Shapes.h"

namespace QX::testing {
namespace {

// Adds nothing to the fixture but a suite name of its own, which also becomes part of the scratch
// folder's name.
class FindFileRecursiveTest : public ResourceTest {};

struct Search {
  const char* sought;
  const char* expected;  // below the art folder; null when nothing is found
};

TEST_F(FindFileRecursiveTest, MatchesWholeNamesWithTheirCaseDepthFirst) {
  // The trailing slash belongs to the root that is passed in: a hit directly in the folder is root
  // plus name, while a hit further down starts with one more slash.
  const std::string art = (assets / "art").string() + "/";
  WriteImage(assets / "art" / "top.png");
  WriteImage(assets / "art" / "sub" / "inner.png");
  WriteImage(assets / "art" / "sub" / "deeper" / "deep.png");
  WriteImage(assets / "art" / "Case.png");
  // Results are compared as strings, not as paths, so doubled slashes count. For inner.png the
  // expected text is ".../art/" + "/sub/inner.png", that is ".../art//sub/inner.png". "top" and
  // "op.png" are parts of top.png and must not match.
  const Search cases[] = {
      {"top.png", "top.png"},
      {"inner.png", "/sub/inner.png"},
      {"deep.png", "/sub//deeper/deep.png"},  // each level adds its own separators
      {"Case.png", "Case.png"},
      {"case.png", nullptr},
      {"top", nullptr},
      {"op.png", nullptr},
      {"sub", "sub"},  // a folder's name is compared too
      {"missing.png", nullptr},
  };
  for (const Search& c : cases) {
    // A new string for each case, since a miss is expected to leave it empty and an earlier hit
    // would otherwise still be in it.
    std::string found;
    const bool ok = FindFileRecursive(found, art, c.sought);
    EXPECT_EQ(ok, c.expected != nullptr) << c.sought;
    EXPECT_EQ(found, c.expected ? art + c.expected : "") << c.sought;
  }
  std::string found;
  // An empty root and a folder that does not exist both count as a plain miss.
  EXPECT_FALSE(FindFileRecursive(found, "", "top.png"));
  EXPECT_FALSE(FindFileRecursive(found, (scratch / "no-such-folder/").string(), "top.png"));
}

// The search answers from an index of the tree, yet finds what was added,
// written by the engine or removed since.
TEST_F(FindFileRecursiveTest, FindsWhatChangedSinceTheTreeWasIndexed) {
  const std::string art = (assets / "art").string() + "/";
  WriteImage(assets / "art" / "sub" / "first.png");
  std::string found;
  ASSERT_TRUE(FindFileRecursive(found, art, "first.png"));

  // Missed once, then added by hand: the changed folder is walked again.
  found.clear();
  // This miss has to come before the file is written: it makes the search answer for the name
  // once, so the next call shows that a miss is not kept.
  EXPECT_FALSE(FindFileRecursive(found, art, "late.png"));
  WriteImage(assets / "art" / "sub" / "late.png");
  EXPECT_TRUE(FindFileRecursive(found, art, "late.png"));
  EXPECT_EQ(found, art + "/sub/late.png");

  // Gone since it was indexed: not answered from the index.
  fs::remove(assets / "art" / "sub" / "first.png");
  found.clear();
  EXPECT_FALSE(FindFileRecursive(found, art, "first.png"));

  // Missed, then written by the engine.
  found.clear();
  EXPECT_FALSE(FindFileRecursive(found, art, "made.json"));
  WriteText(assets / "art" / "made.json", "{}");
  // The writer reports the new file by its full path, after the file is on disk, built from the
  // same root string that the search is given.
  AssetWritten(art + "made.json");
  EXPECT_TRUE(FindFileRecursive(found, art, "made.json"));
}

// Links to folders are followed, yet each real folder is searched once: a
// link back up the tree is said, once, and never walked into again.
TEST_F(FindFileRecursiveTest, ALinkBackUpTheTreeIsSearchedOnceAndSaid) {
  const std::string art = (assets / "art").string() + "/";
  WriteImage(assets / "art" / "sub" / "inner.png");
  // A link's target is relative to the folder holding the link: "." makes art/up lead to art
  // itself, and "../sub" makes art/sub/again lead back to art/sub. Both are loops.
  fs::create_directory_symlink(".", assets / "art" / "up");
  fs::create_directory_symlink("../sub", assets / "art" / "sub" / "again");
  ::testing::internal::CaptureStderr();
  std::string found;
  EXPECT_TRUE(FindFileRecursive(found, art, "inner.png"));
  EXPECT_EQ(found.find("/up/"), std::string::npos) << found;
  EXPECT_EQ(found.find("/again/"), std::string::npos) << found;
  found.clear();
  // The capture spans this second search as well, so "said once" holds across searches and not
  // just within one.
  EXPECT_FALSE(FindFileRecursive(found, art, "missing.png"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Each fragment ends with the slash and closing quote of the folder's path in the message, so it
  // matches that folder alone and not a path below it.
  for (const char* link : {"art//up/\"", "sub//again/\""}) {
    const size_t first = said.find(link);
    EXPECT_NE(first, std::string::npos) << link << "\n" << said;
    // Looks for a second occurrence one character past the first. If there was none, npos + 1
    // wraps to 0 and the whole text is searched again without a hit, so only the check above
    // fails.
    EXPECT_EQ(said.find(link, first + 1), std::string::npos) << "said once: " << said;
  }
  EXPECT_NE(said.find("searched once"), std::string::npos) << said;
}

TEST_F(ResourceTest, AMissingAssetIsSaidOncePerName) {
  SetupManager();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Manager().getTexture("absent.png", false, false), nullptr);
    EXPECT_EQ(Manager().getArchetype("Absent", false, false), nullptr);
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Counts occurrences of a text. The callers include the quotes, so a name is not counted inside
  // a longer one.
  const auto count = [&said](const std::string& text) {
    int n = 0;
    for (auto at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\"absent.png\""), 1) << said;
  // The message names the file that was looked for, with the extension already added to "Absent".
  EXPECT_EQ(count("\"Absent.json\""), 1) << said;

  // Once it can be read it loads; gone again later, it is said again.
  WriteText(assets / "archetypes" / "Absent.json", R"({"name": "A"})");
  EXPECT_NE(Manager().getArchetype("Absent", false, false), nullptr);
}

TEST_F(ResourceTest, FoldersFollowTheAssetDirectory) {
  EXPECT_EQ(Manager().getTexture("dflt.png", false, false), nullptr);  // before setup: no folders
  SetupManager();
  const std::string root = assets.string();
  // The root is the ASSET_DIR setting as given, without a closing slash, whereas the folders below
  // end in one so that a file name can be appended directly.
  EXPECT_EQ(Manager().GetRootDirectory(), root);
  EXPECT_EQ(Manager().GetFolder(ResourceManager::TEXTURE), root + "/art/");
  EXPECT_EQ(Manager().GetFolder(ResourceManager::COLLIDER), root + "/physics/colliders/");
  EXPECT_EQ(Manager().GetFolder(ResourceManager::PHYSICSMATERIAL), root + "/physics/materials/");
  EXPECT_EQ(Manager().GetFolder(ResourceManager::ARCHETYPE), root + "/archetypes/");
  EXPECT_EQ(Manager().GetFolder(ResourceManager::MATERIAL), root + "/materials/");
  EXPECT_EQ(setupMessages, "");  // every default file is shipped
}

// Two spellings of a name that must lead to the same asset, and the file name that asset is kept
// with.
struct KeyCase {
  const char* first;
  const char* second;
  const char* key;
};

TEST_F(ResourceTest, ArchetypeAndMaterialNamesGetTheirExtensionUnlessTheyHoldIt) {
  SetupManager();
  // The extension is looked for anywhere in the name, not just at its end: "crate.json.old" holds
  // ".json" and stays as it is, and so does "a.material" below, which holds ".mat".
  const KeyCase archetypes[] = {{"crate", "crate.json", "crate.json"},
                                {"crate.json.old", "crate.json.old", "crate.json.old"}};
  for (const KeyCase& c : archetypes) {
    ArchetypeAsset* a = Manager().getOrCreateArchetype(c.first, false, false);
    EXPECT_EQ(a, Manager().getOrCreateArchetype(c.second, false, false)) << c.first;
    EXPECT_EQ(a->filename_or_path, c.key);
    // No such file exists, so getOrCreateArchetype hands out an asset without data, and the second
    // call returns that same one.
    EXPECT_EQ(a->archetypeData, nullptr);
  }
  const KeyCase materials[] = {{"rock", "rock.mat", "rock.mat"}, {"a.material", "a.material", "a.material"}};
  ::testing::internal::CaptureStderr();  // the derived textures do not exist
  for (const KeyCase& c : materials) {
    Material* m = Manager().getOrCreateMaterial(c.first, false, false);
    EXPECT_EQ(m, Manager().getOrCreateMaterial(c.second, false, false)) << c.first;
    EXPECT_EQ(m->filename_or_path, c.key);
  }
  ::testing::internal::GetCapturedStderr();
  // Other kinds use the name as given.
  WriteImage(assets / "art" / "plain.png");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Manager().getTexture("plain", false, false), nullptr);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(Manager().getTexture("plain.png", false, false), nullptr);
}

TEST_F(ResourceTest, FetchingTwiceSharesOneAssetAndKeepsItsCount) {
  SetupManager();
  WriteImage(assets / "art" / "sub" / "hero.png");
  TextureAsset* first = Manager().getTexture("hero.png", false, false);
  ASSERT_NE(first, nullptr);
  // The folder's own slash plus the one added for the level below give the doubled slash.
  EXPECT_EQ(first->foundPath, (assets / "art").string() + "//sub/hero.png");
  TextureAsset* second = Manager().getTexture("hero.png", true, true);  // flags of a hit are ignored
  EXPECT_EQ(first, second);
  // Fetching does not count a reference; whoever keeps the asset does that. Hence two fetches
  // leave 0 and the single release below gives -1.
  EXPECT_EQ(first->refCount, 0);
  EXPECT_FALSE(first->unloadWhenUnreferenced);
  Manager().ReleaseTexture(first);
  EXPECT_EQ(first->refCount, -1);
  // Without the unload flag the asset stays cached even when its count falls below zero.
  EXPECT_EQ(Manager().GetCache(ResourceManager::TEXTURE).count("hero.png"), 1u);
  EXPECT_EQ(Manager().getTexture("hero.png", false, false), first);
}

TEST_F(ResourceTest, AnUnloadFlaggedAssetGoesWhenItsLastReferenceIsReleased) {
  SetupManager();
  WriteImage(assets / "art" / "fx.png");
  // The second argument is the unload flag, which takes effect because this is the fetch that
  // loads the file.
  TextureAsset* fx = Manager().getTexture("fx.png", true, false);
  ASSERT_NE(fx, nullptr);
  // Set by hand, as fetching leaves it at 0. The first release goes from 2 to 1 and keeps the
  // entry, the second reaches 0 and removes it. From then on the asset is looked up by name, not
  // through fx.
  fx->refCount = 2;
  Manager().ReleaseTexture(fx);
  EXPECT_EQ(Manager().GetCache(ResourceManager::TEXTURE).count("fx.png"), 1u);
  Manager().ReleaseTexture(fx);
  EXPECT_EQ(Manager().GetCache(ResourceManager::TEXTURE).count("fx.png"), 0u);
  EXPECT_NE(Manager().getTexture("fx.png", true, false), nullptr);  // read again
}

TEST_F(ResourceTest, EachDefaultCountsOnlyItsOwnReferences) {
  SetupManager();
  ResourceManager& rm = Manager();
  // Unlike a fetch by name, each of these calls adds a reference, so one call gives a count of 1.
  // The order must match names below, and the checks on indexes 4 and 5 rely on specular and
  // emissive being last.
  AssetBase* defaults[] = {rm.getDefaultTexture(),  rm.getDefaultCollider(), rm.getDefaultPhysicsMaterial(),
                           rm.getDefaultNormal(),   rm.getDefaultSpecular(), rm.getDefaultEmissive()};
  const char* names[] = {"dflt.png", "box.json", "dflt.json", "dflt_norm.png", "dflt_spec.png", "dflt_spec.png"};
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(defaults[i], nullptr);
    EXPECT_EQ(defaults[i]->filename_or_path, names[i]);
    EXPECT_EQ(defaults[i]->refCount, 1) << names[i];
  }
  EXPECT_NE(defaults[4], defaults[5]);  // the emissive default is a second copy of the specular file
  rm.getDefaultSpecular();
  EXPECT_EQ(defaults[4]->refCount, 2);
  EXPECT_EQ(defaults[5]->refCount, 1);
  // The defaults are held apart from the caches, so loading them leaves these empty.
  for (const auto& cache : {ResourceManager::TEXTURE, ResourceManager::COLLIDER, ResourceManager::PHYSICSMATERIAL})
    EXPECT_TRUE(rm.GetCache(cache).empty());
  // setup again keeps them.
  rm.setup();
  EXPECT_EQ(rm.getDefaultTexture(), defaults[0]);
}

TEST_F(ResourceTest, ReleasingADefaultNeverTouchesACachedNamesake) {
  SetupManager();
  ResourceManager& rm = Manager();
  // Fetched by name, dflt.png becomes an ordinary cached asset, separate from the default made
  // from the same file.
  TextureAsset* byName = rm.getTexture("dflt.png", true, false);
  ASSERT_NE(byName, nullptr);
  TextureAsset* fallback = rm.getDefaultTexture();
  ASSERT_NE(fallback, byName);
  // With the unload flag set and a count of 1, a single release charged to the wrong asset would
  // bring this one to 0 and drop it from the cache.
  byName->refCount = 1;
  rm.ReleaseTexture(fallback);
  // One reference from getDefaultTexture less two releases gives -1; a default is not unloaded for
  // that.
  rm.ReleaseTexture(fallback);
  EXPECT_EQ(fallback->refCount, -1);
  EXPECT_EQ(byName->refCount, 1);
  EXPECT_EQ(rm.GetCache(ResourceManager::TEXTURE).count("dflt.png"), 1u);
  ColliderAsset* box = rm.getDefaultCollider();
  rm.ReleaseCollider(box);  // no cache entry at all
  EXPECT_EQ(box->refCount, 0);
  // Releasing null is allowed and does nothing that the test would notice.
  rm.ReleaseTexture(nullptr);
}

TEST_F(ResourceTest, AMissingTextureGivesAMessageAndTheDefault) {
  SetupManager();
  ResourceManager& rm = Manager();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(rm.getTexture("ghost.png", false, false), nullptr);
  TextureAsset* stand_in = rm.getTextureOrDefault("ghost.png", false, false);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"ghost.png\""), std::string::npos) << err;
  ASSERT_NE(stand_in, nullptr);
  EXPECT_EQ(stand_in->filename_or_path, "dflt.png");
  EXPECT_EQ(stand_in->refCount, 1);
  // The default is not cached under the missing name, which would otherwise hide the real file
  // added below.
  EXPECT_TRUE(rm.GetCache(ResourceManager::TEXTURE).empty());
  // Nothing remembers the miss: the file is found once it is there.
  WriteImage(assets / "art" / "ghost.png");
  EXPECT_NE(rm.getTexture("ghost.png", false, false), nullptr);
}

TEST_F(ResourceTest, AMissingColliderGivesAMessageAndTheDefaultBox) {
  SetupManager();
  ::testing::internal::CaptureStderr();
  ColliderAsset* shape = Manager().getColliderOrDefault("hull.json");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"hull.json\""), std::string::npos) << err;
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->filename_or_path, "box.json");
  ASSERT_NE(shape->getPoly(), nullptr);
  // The default box is a polygon of four corners.
  EXPECT_EQ(shape->getPoly()->count, 4);
  PhysicsMaterialAsset* material = Manager().getPhysicsMaterialOrDefault("ice.json");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->filename_or_path, "dflt.json");
}

TEST_F(ResourceTest, TexturesThatAreNoImagesAreNotCached) {
  SetupManager();
  WriteText(assets / "art" / "notes.png", "not an image");
  // The search compares folder names too, so this folder can be found as a texture and has to be
  // turned down when it is loaded.
  fs::create_directories(assets / "art" / "folder.png");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Manager().getTexture("notes.png", false, false), nullptr);
  EXPECT_EQ(Manager().getTexture("folder.png", false, false), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("notes.png"), std::string::npos);
  EXPECT_NE(err.find("folder.png"), std::string::npos);
  EXPECT_TRUE(Manager().GetCache(ResourceManager::TEXTURE).empty());
}

TEST_F(ResourceTest, AnAbsolutePathIsReadWithoutSearching) {
  SetupManager();
  const fs::path outside = scratch / "elsewhere" / "pic.png";
  WriteImage(outside);
  // The last argument says that the name is a path to be read as it is. The picture lies outside
  // the asset folder, where a search by name does not look.
  TextureAsset* pic = Manager().getTexture(outside.c_str(), false, true);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->foundPath, outside.string());
  ASSERT_NE(pic->getTex(), nullptr);
  // The fixture image is 3 x 2, so a width of 3 shows that its pixels' header was really read.
  EXPECT_EQ(pic->getTex()->width, 3);
}

TEST_F(ResourceTest, AThousandSpritesOfOneTextureReadItsFileOnce) {
  SetupManager();
  WriteImage(assets / "art" / "tile.png");
  TextureAsset* first = Manager().getTexture("tile.png", false, false);
  ASSERT_NE(first, nullptr);
  // With the file gone, only the cache can answer.
  fs::remove(assets / "art" / "tile.png");
  // Together with the first fetch this makes 1 + 999 = 1000. ASSERT ends the test at the first
  // mismatch instead of reporting hundreds.
  for (int sprite = 1; sprite < 1000; ++sprite) ASSERT_EQ(Manager().getTexture("tile.png", false, false), first);
  EXPECT_EQ(Manager().GetCache(ResourceManager::TEXTURE).size(), 1u);
}

TEST_F(ResourceTest, ClearEmptiesEveryCacheAndKeepsTheDefaults) {
  SetupManager();
  ResourceManager& rm = Manager();
  WriteImage(assets / "art" / "a.png");
  WriteText(assets / "physics" / "colliders" / "tri.json", R"({"v": [[0,0],[1,0],[0,1]]})");
  WriteText(assets / "materials" / "m.mat", R"({"mat": {"diff_path": "a.png"}})");
  ASSERT_NE(rm.getTexture("a.png", false, false), nullptr);
  ASSERT_NE(rm.getCollider("tri.json", false, false), nullptr);
  ASSERT_NE(rm.getMaterial("m", false, false), nullptr);
  // Needs no file on disk, yet still leaves an entry in the archetype cache for clear to remove.
  rm.getOrCreateArchetype("thing", false, false);
  TextureAsset* fallback = rm.getDefaultTexture();
  rm.clear();
  for (int kind = 0; kind < ResourceManager::NUM_ASSETTYPES; ++kind)
    EXPECT_TRUE(rm.GetCache(ResourceManager::AssetIds(kind)).empty()) << kind;
  EXPECT_EQ(rm.getDefaultTexture(), fallback);
  // Read from disk again.
  WriteText(assets / "physics" / "colliders" / "tri.json", R"({"v": [[0,0],[1,0]]})");
  // The file had three points and was rewritten with two, so a count of 2 can only come from a new
  // read; a collider left in the cache would still give 3.
  ColliderAsset* reread = rm.getCollider("tri.json", false, false);
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->getPoly()->count, 2);
}

TEST_F(ResourceTest, ClearLeavesAssetsAloneWhileASpaceIsAlive) {
  QX_REQUIRE_GL();  // a space may build GL objects
  SetupManager();
  WriteImage(assets / "art" / "a.png");
  TextureAsset* used = Manager().getTexture("a.png", false, false);
  // The living space is what makes clear refuse: it reports the reason and keeps the cached
  // assets, since objects in a space may still point to them.
  session->CreateSpace("level");
  ::testing::internal::CaptureStderr();
  Manager().clear();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("space"), std::string::npos) << err;
  EXPECT_EQ(Manager().getTexture("a.png", false, false), used);
}

}  // namespace
}  // namespace QX::testing
