/*
 * Writes small collider, physics material and archetype files into a test's assets folder and
 * checks what the resource manager makes of them. Tests that use the manager call SetupManager
 * first, then place their files, then fetch by name, so they also show that files added after
 * setup are found. Good input is compared value by value. Broken input must give a message and no
 * asset, or the shared default when the caller asked for one. The archetype tests also save, and
 * check where the file lands and which names are refused.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "physics/Phys/PhysicsMaterial.h"
#include "physics/Phys/Shapes.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"

namespace QX::testing {
namespace {

// One input file and the vertices it should give. googletest finds PrintTo through the argument
// type and uses it to show the JSON text when a case fails.
struct ShapeCase {
  const char* name;
  const char* text;
  std::vector<glm::vec2> vertices;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.text; }
};

class ColliderFiles : public ResourceTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderFiles, ReadTheVerticesInOrder) {
  SetupManager();
  WriteText(assets / "physics" / "colliders" / "shape.json", GetParam().text);
  ColliderAsset* shape = Manager().getCollider("shape.json", false, false);
  ASSERT_NE(shape, nullptr);
  // Holds for the cases without vertices too: an empty list and a missing "v" key both give a
  // shape with a count of 0, not a missing one.
  ASSERT_NE(shape->getPoly(), nullptr);
  EXPECT_EQ(shape->getPoly()->vertices, GetParam().vertices);
  EXPECT_EQ(shape->getPoly()->count, int(GetParam().vertices.size()));
}

// The last argument supplies the test name suffix, which googletest requires to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderFiles,
    ::testing::Values(ShapeCase{"Triangle", R"({"v": [[0, 0], [2, 0.5], [-1, 3]]})", {{0, 0}, {2, 0.5f}, {-1, 3}}},
                      ShapeCase{"NoVertices", R"({"v": []})", {}}, ShapeCase{"NoKey", R"({})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceTest, TheShippedDefaultsHoldABoxAndPlainMaterial) {
  SetupManager();
  ColliderAsset* box = Manager().getDefaultCollider();
  ASSERT_NE(box->getPoly(), nullptr);
  // A 1 by 1 square centred on the origin, listed counter-clockwise from the corner with the
  // lowest x and y. The comparison is by position, so the same square starting at another corner
  // would fail.
  const std::vector<glm::vec2> corners = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  EXPECT_EQ(box->getPoly()->vertices, corners);
  const Phys::PhysicsMaterial* m = Manager().getDefaultPhysicsMaterial()->getMaterial();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->density, 1.0f);
  EXPECT_FLOAT_EQ(m->restitution, 0.1f);
  EXPECT_FLOAT_EQ(m->friction, 0.2f);
  EXPECT_FALSE(m->hp);
  for (TextureAsset* t : {Manager().getDefaultTexture(), Manager().getDefaultNormal(), Manager().getDefaultSpecular(),
                          Manager().getDefaultEmissive()}) {
    ASSERT_NE(t->getTex(), nullptr) << t->filename_or_path;
    EXPECT_EQ(t->getTex()->width, 4);
  }
}

TEST_F(ResourceTest, PhysicsMaterialsReadFourKeysWithZeroForAbsentOnes) {
  SetupManager();
  // Covers three things at once: a file in a subfolder is found by its bare name, a nonzero number
  // counts as true for hp, and two keys are left out.
  WriteText(assets / "physics" / "materials" / "sub" / "odd.json", R"({"hp": 5, "density": 2})");
  WriteText(assets / "physics" / "materials" / "full.json",
            R"({"hp": false, "density": 3.5, "restitution": 0.25, "friction": 0.75})");
  const Phys::PhysicsMaterial* odd = Manager().getPhysicsMaterial("odd.json", false, false)->getMaterial();
  EXPECT_FLOAT_EQ(odd->density, 2.0f);
  // An absent key gives 0, not the 0.1 restitution or 0.2 friction of the default material.
  EXPECT_FLOAT_EQ(odd->restitution, 0.0f);
  EXPECT_FLOAT_EQ(odd->friction, 0.0f);
  EXPECT_TRUE(odd->hp);
  const Phys::PhysicsMaterial* full = Manager().getPhysicsMaterial("full.json", false, false)->getMaterial();
  EXPECT_FLOAT_EQ(full->density, 3.5f);
  EXPECT_FLOAT_EQ(full->restitution, 0.25f);
  EXPECT_FLOAT_EQ(full->friction, 0.75f);
  EXPECT_FALSE(full->hp);
}

// The folder does two jobs: it says where the text is written and which getter the test calls.
struct BadFile {
  const char* name;
  const char* folder;
  const char* text;
  friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.folder << ": " << f.text; }
};

class BadAssetFiles : public ResourceTest, public ::testing::WithParamInterface<BadFile> {};

// Broken or empty files give a message naming the file and no asset; the
// caller's default stands in.
TEST_P(BadAssetFiles, GiveAMessageAndNoAsset) {
  SetupManager();
  const BadFile& bad = GetParam();
  WriteText(assets / bad.folder / "bad.json", bad.text);
  ::testing::internal::CaptureStderr();
  const std::string folder = bad.folder;
  bool none = false;
  if (folder == "physics/colliders")
    none = Manager().getCollider("bad.json", false, false) == nullptr;
  else if (folder == "physics/materials")
    none = Manager().getPhysicsMaterial("bad.json", false, false) == nullptr;
  else
    none = Manager().getArchetype("bad", false, false) == nullptr;
  // Capturing ends before the checks, so err holds only what was printed while loading.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(none);
  // The archetype is requested as "bad", so finding "bad.json" here also shows that the message
  // names the file and not just the requested name.
  EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
  // A failed load must leave no entry behind, or a later request could be served a half-read
  // asset. The three caches being empty also shows that setup puts no defaults in them.
  EXPECT_TRUE(Manager().GetCache(ResourceManager::COLLIDER).empty());
  EXPECT_TRUE(Manager().GetCache(ResourceManager::PHYSICSMATERIAL).empty());
  EXPECT_TRUE(Manager().GetCache(ResourceManager::ARCHETYPE).empty());
}

// Covers text cut off in the middle, empty files, and valid JSON holding the wrong kind of value.
// One wrong density rejects the whole physics material, unlike a .mat file, where only the faulty
// field is passed over.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAssetFiles,
    ::testing::Values(BadFile{"ColliderBroken", "physics/colliders", R"({"v": [[0, 0],)"},
                      BadFile{"ColliderEmpty", "physics/colliders", ""},
                      BadFile{"ColliderVertexNotAnArray", "physics/colliders", R"({"v": [1, 2]})"},
                      BadFile{"ColliderCoordinateText", "physics/colliders", R"({"v": [["a", 0]]})"},
                      BadFile{"MaterialBroken", "physics/materials", "{\"hp\": tru"},
                      BadFile{"MaterialDensityText", "physics/materials", R"({"density": "heavy"})"},
                      BadFile{"ArchetypeBroken", "archetypes", "{"},
                      BadFile{"ArchetypeEmpty", "archetypes", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceTest, ArchetypesKeepTheirFileAsRawJson) {
  SetupManager();
  WriteText(assets / "archetypes" / "enemies" / "bat.json", R"({"name": "Bat", "children": [], "Transform": {}})");
  ArchetypeAsset* bat = Manager().getArchetype("bat", false, false);
  ASSERT_NE(bat, nullptr);
  // The asset keeps the bare file name and not the "enemies" folder it was found in. This is why a
  // save, as tested next, cannot return to the nested file.
  EXPECT_EQ(bat->filename_or_path, "bat.json");
  ASSERT_NE(bat->archetypeData, nullptr);
  EXPECT_EQ((*bat->archetypeData)["name"].asString(), "Bat");
  EXPECT_TRUE((*bat->archetypeData)["Transform"].isObject());
  bat->unload();
  EXPECT_EQ(bat->archetypeData, nullptr);
}

TEST_F(ResourceTest, ASavedArchetypeGoesToTheTopOfItsFolder) {
  SetupManager();
  const fs::path nested = assets / "archetypes" / "enemies" / "bat.json";
  WriteText(nested, R"({"name": "Bat"})");
  ArchetypeAsset* bat = Manager().getArchetype("bat.json", false, false);
  ASSERT_NE(bat, nullptr);
  Json::Value record;
  record["name"] = "Bat2";
  bat->SetDocument(record);
  // Save joins the given folder with the bare name, so the result is a second bat.json at the top
  // while the nested one keeps its old text.
  ASSERT_TRUE(bat->save(Manager().GetFolder(ResourceManager::ARCHETYPE)));
  EXPECT_EQ(ReadText(nested), R"({"name": "Bat"})");
  const std::string written = ReadText(assets / "archetypes" / "bat.json");
  // The tab and the spaces around the colon fix the indented layout of saved files as well as the
  // value.
  EXPECT_NE(written.find("\t\"name\" : \"Bat2\""), std::string::npos) << written;
  // Not recursive: only the new file and the existing subfolder may be there, so a leftover
  // temporary file would fail.
  for (const auto& entry : fs::directory_iterator(assets / "archetypes"))
    EXPECT_TRUE(entry.path().filename() == "bat.json" || entry.path().filename() == "enemies") << entry.path();
}

TEST_F(ResourceTest, ArchetypeNamesThatAreNoPlainFileNamesAreNotWritten) {
  SetupManager();
  // Tries a parent folder, both kinds of slash, and a name with no slash that is refused for its
  // two dots in a row.
  for (const char* name : {"../escape", "sub/inner", "back\\slash", "..hidden"}) {
    ArchetypeAsset* a = Manager().getOrCreateArchetype(name, false, false);
    // Gives the asset something to write, so that a false result from save comes from the name and
    // not from a missing document.
    a->SetDocument(Json::Value("x"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(a->save(Manager().GetFolder(ResourceManager::ARCHETYPE))) << name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(name), std::string::npos) << err;
  }
  // From the archetypes folder, "../escape" would lead to exactly this path.
  EXPECT_FALSE(fs::exists(assets / "escape.json"));
  EXPECT_FALSE(fs::exists(assets / "archetypes" / "sub"));
  EXPECT_TRUE(fs::is_empty(assets / "archetypes"));
}

TEST_F(ResourceTest, ABrokenFileLeavesItsUserWithTheDefault) {
  SetupManager();
  WriteText(assets / "physics" / "colliders" / "hull.json", "{\"v\": [[0, 0]");
  WriteText(assets / "physics" / "materials" / "ice.json", "");
  WriteText(assets / "art" / "broken.png", "\x89PNG but no more");
  ::testing::internal::CaptureStderr();
  ColliderAsset* shape = Manager().getColliderOrDefault("hull.json");
  PhysicsMaterialAsset* material = Manager().getPhysicsMaterialOrDefault("ice.json");
  TextureAsset* texture = Manager().getTextureOrDefault("broken.png", false, false);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The returned asset is the default itself, recognisable by its own file name, and not an empty
  // asset under the requested name.
  EXPECT_EQ(shape->filename_or_path, "box.json");
  EXPECT_EQ(material->filename_or_path, "dflt.json");
  EXPECT_EQ(texture->filename_or_path, "dflt.png");
  for (const char* name : {"hull.json", "ice.json", "broken.png"}) EXPECT_NE(err.find(name), std::string::npos) << err;
}

TEST(AssetNames, PlainNamesOnly) {
  EXPECT_TRUE(IsPlainAssetName("rock.mat"));
  // Single dots are allowed anywhere; it is two in a row that make a name unacceptable.
  EXPECT_TRUE(IsPlainAssetName("a.b.json"));
  // The explicit length of 5 keeps the zero character inside the string. Built from the literal
  // alone, it would end at "nul", which is a plain name.
  for (const std::string& bad : {std::string(), std::string("a/b"), std::string("a\\b"), std::string(".."),
                                std::string("x..y"), std::string("nul\0l", 5)})
    EXPECT_FALSE(IsPlainAssetName(bad)) << bad;
}

}  // namespace
}  // namespace QX::testing
