/*
 * Saves levels to disk, loads them back and compares the bytes, the objects and the messages that
 * result. The fixture supplies a space, an asset folder and a scratch folder; loading through it
 * fills `complaints` from the error stream and `printed` from standard output, which tests read
 * right after a load. Many tests load a saved file into a second space so that nothing left in the
 * first can hide a loss. Later tests cover background saving, broken input, long levels parsed on
 * several threads, extreme numbers, and archetypes with their instances. Deferred destruction must
 * be carried out with DestroyQueuedObjects() before rebuilt objects are counted.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "core/RecordSource.h"

namespace QX {
namespace {

using Testing::ParseJson;
using Testing::ReadFile;
namespace fs = std::filesystem;

class LevelFiles : public Testing::LevelTest {
 protected:
  // The one live object of that name.
  Object* One(Space* in, const std::string& name) {
    std::vector<Object*> found = Named(in, name);
    // A wrong count fails the test without ending it. With duplicates the first is returned, and
    // null comes back when there is none, so callers that dereference the result check it first or
    // rely on the name being present.
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? nullptr : found.front();
  }

  // Position and scale must match exactly, while rotation may differ by float rounding. The
  // assertion leaves just this helper when the transform is missing; the calling test goes on.
  static void ExpectPlacement(const Transform* t, glm::vec2 pos, glm::vec2 scale, float rotation) {
    ASSERT_NE(t, nullptr);
    {
      EXPECT_EQ(t->GetLocalTranslation(), pos);
      EXPECT_EQ(t->GetLocalScale(), scale);
      EXPECT_FLOAT_EQ(t->GetLocalRotation(), rotation);
    }
  }
};

TEST_F(LevelFiles, SaveLoadSaveGivesIdenticalBytes) {
  Load(space, "Nested");
  EXPECT_EQ(complaints, "");
  EXPECT_EQ(printed, "");
  // Given without an extension: the save adds ".json", and the file is read back under that name.
  Save(space, scratch / "first");
  const std::string first = ReadFile(scratch / "first.json");
  ASSERT_FALSE(first.empty());

  // Into a fresh space, as another editor session would open it.
  Space* other = session->CreateSpace("Other").Get();
  Load(other, (scratch / "first.json").string());
  EXPECT_EQ(complaints, "");
  Save(other, scratch / "second.json");
  // The fixture file itself is not compared, since its layout may differ from what the writer
  // produces. The first save sets the form that the second must repeat.
  EXPECT_EQ(ReadFile(scratch / "second.json"), first);
}

// An editor re-saving an unchanged level must not reorder it: a level loaded
// into the space that held it lists its top-level objects as the first load did.
TEST_F(LevelFiles, LoadSaveLoadSaveInOneSpaceGivesIdenticalBytes) {
  std::vector<std::string> order;
  for (int i = 0; i < 35; ++i) {
    GameObjHandle o = space->CreateObject("Top" + std::to_string(i));
    // A different x for each object makes a swap visible in the bytes as well as in the names.
    o->CreateComponent<Transform>()->SetLocalTranslation({static_cast<float>(i), 0.0f});
    o->InitializeObject();
  }
  Save(space, scratch / "made.json");
  Load(space, (scratch / "made.json").string());
  EXPECT_EQ(complaints, "");
  Save(space, scratch / "first.json");
  const std::string first = ReadFile(scratch / "first.json");
  ASSERT_FALSE(first.empty());
  // Objects made by hand and the same objects after one load must be written alike, so loading may
  // neither reorder them nor add or drop fields.
  EXPECT_EQ(first, ReadFile(scratch / "made.json"));
  Load(space, (scratch / "first.json").string());
  EXPECT_EQ(complaints, "");
  Save(space, scratch / "second.json");
  EXPECT_EQ(ReadFile(scratch / "second.json"), first);
  const Json::Value objects = ParseJson(first)["objects"];
  ASSERT_EQ(objects.size(), 35u);
  // Equal files alone could both be in the wrong order, so the order of creation is checked by
  // name too.
  for (Json::ArrayIndex i = 0; i < objects.size(); ++i)
    EXPECT_EQ(objects[i]["name"].asString(), "Top" + std::to_string(i));
}

// Children under rotated, scaled parents keep their stored local values bit
// for bit at every depth, however often the level is loaded and saved.
TEST_F(LevelFiles, DeepHierarchyUnderTurnedScaledParentsSavesTheSameBytesEveryCycle) {
  struct Placement {
    const char* name;
    glm::vec2 pos, scale;
    float rotation;
  };
  // The rotations and uneven scales are chosen so that a trip through world values and back would
  // round some of them differently.
  const Placement chain[] = {{"Top", {2.0f, 3.0f}, {1.5f, 0.5f}, 3.0f},
                             {"Middle", {2.0f, 0.0f}, {2.0f, 1.25f}, 0.7f},
                             {"Bottom", {1.5f, -0.25f}, {0.75f, 0.75f}, 3.0f},
                             {"Deepest", {2.0f, 0.0f}, {1.0f, 3.0f}, -2.5f}};
  GameObjHandle above;
  for (const Placement& p : chain) {
    GameObjHandle o = space->CreateObject(p.name);
    Transform* t = o->CreateComponent<Transform>();
    t->SetLocalScale(p.scale);
    t->SetLocalTranslation(p.pos);
    t->SetRotation(p.rotation);
    // The parent is attached after the local values are set, and AddChildLocal must keep those
    // values as relative to the parent rather than recompute them.
    if (above) above->AddChildLocal(o);
    o->InitializeObject();
    above = o;
  }
  Save(space, scratch / "cycle0.json");
  const std::string first = ReadFile(scratch / "cycle0.json");
  ASSERT_FALSE(first.empty());
  for (int cycle = 1; cycle <= 21; ++cycle) {
    SCOPED_TRACE(cycle);
    Space* next = session->CreateSpace("Cycle" + std::to_string(cycle)).Get();
    // Each cycle reads the file written by the one before, so a rounding error of a single bit
    // would carry on and be caught, even if it first appeared late.
    Load(next, (scratch / ("cycle" + std::to_string(cycle - 1) + ".json")).string());
    EXPECT_EQ(complaints, "");
    for (const Placement& p : chain) {
      const Transform* t = One(next, p.name)->GetComponent<Transform>();
      ASSERT_NE(t, nullptr);
      // Exact comparison is meant, for rotation too: a tolerance would let small drift through.
      EXPECT_EQ(t->GetLocalTranslation(), p.pos) << p.name;
      EXPECT_EQ(t->GetLocalScale(), p.scale) << p.name;
      EXPECT_EQ(t->GetLocalRotation(), p.rotation) << p.name;
    }
    const fs::path saved = scratch / ("cycle" + std::to_string(cycle) + ".json");
    Save(next, saved);
    ASSERT_EQ(ReadFile(saved), first);
    // Empties the finished space so that objects do not pile up over the 21 cycles.
    next->Reset();
  }
}

TEST_F(LevelFiles, ReloadedLevelKeepsNamesIdsHierarchyAndValues) {
  Load(space, "Nested");
  Save(space, scratch / "saved.json");
  Space* other = session->CreateSpace("Other").Get();
  Load(other, (scratch / "saved.json").string());

  // The name stored in the level replaces the one the space was created with.
  EXPECT_EQ(other->name, "GAMEPLAY");
  Object* root = One(other, "Root");
  Object* mid = One(other, "Mid");
  Object* leaf = One(other, "Leaf");
  Object* sibling = One(other, "Sibling");
  Object* loose = One(other, "Loose");
  ASSERT_TRUE(root && mid && leaf && sibling && loose);

  // Ids use all 64 bits. The largest value would lose digits if it passed through a double, and
  // 2^63 does not fit a signed 64-bit integer, so these two catch either shortcut in the reader or
  // writer.
  EXPECT_EQ(root->id.part.x, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(root->id.part.y, 1u);
  EXPECT_EQ(mid->id.part.y, std::uint64_t{1} << 63);
  EXPECT_EQ(leaf->id.part.x, 3u);

  EXPECT_FALSE(root->GetParent());
  ASSERT_EQ(root->children.size(), 2u);
  // The order of children is part of the level, so each is checked by position and the parent link
  // is checked from the other side.
  EXPECT_EQ(root->children[0].Get(), mid);
  EXPECT_EQ(root->children[1].Get(), sibling);
  EXPECT_EQ(mid->GetParent().Get(), root);
  ASSERT_EQ(mid->children.size(), 1u);
  EXPECT_EQ(mid->children[0].Get(), leaf);
  EXPECT_EQ(leaf->GetParent().Get(), mid);
  EXPECT_FALSE(loose->GetParent());
  // An object without a transform must not gain one by being saved and loaded.
  EXPECT_EQ(loose->GetComponent<Transform>(), nullptr);

  ExpectPlacement(root->GetComponent<Transform>(), {10.0f, -2.0f}, {2.0f, 2.0f}, 0.5f);
  ExpectPlacement(mid->GetComponent<Transform>(), {1.5f, 0.0f}, {1.0f, 1.0f}, 0.0f);
  ExpectPlacement(leaf->GetComponent<Transform>(), {0.0f, 4.25f}, {0.5f, 0.5f}, -1.0f);
  EXPECT_FLOAT_EQ(root->GetComponent<Parallax>()->y_scroll_speed, 0.75f);
  EXPECT_FLOAT_EQ(mid->GetComponent<TestComponent>()->speed, 3.5f);
  EXPECT_NE(leaf->GetComponent<Feedback>(), nullptr);

  // Archetype instances: built from the archetype, placed by their record.
  std::vector<Object*> crates = Named(other, "Crate");
  ASSERT_EQ(crates.size(), 2u);
  for (Object* crate : crates) {
    EXPECT_EQ(crate->archetypeName, "Crate");
    ASSERT_NE(crate->GetInstanceOf(), nullptr);
    // Neither instance may carry the id 77, 77, and the two ids must differ from each other:
    // instances of one archetype need identities of their own.
    EXPECT_FALSE(crate->id.part.x == 77 && crate->id.part.y == 77);
    ASSERT_EQ(crate->children.size(), 1u);
    EXPECT_EQ(crate->children[0]->name, "Lid");
  }
  EXPECT_FALSE(crates[0]->id == crates[1]->id);
  ExpectPlacement(crates[0]->GetComponent<Transform>(), {6.0f, 7.0f}, {3.0f, 3.0f}, 0.25f);
  ExpectPlacement(crates[1]->GetComponent<Transform>(), {-6.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
  // Two instances share one archetype entry in the space.
  ASSERT_EQ(other->archetypes.size(), 1u);
  EXPECT_NE(other->archetypes.at("Crate"), nullptr);

  EXPECT_EQ(other->clearColor, glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(other->rendererSettings.bloom_passes, 3);
  EXPECT_FLOAT_EQ(other->rendererSettings.exposure, 1.5f);
  EXPECT_EQ(other->rendererSettings.ColorCorrectionInput, "warm.png");
  // Absent from the fixture, so zero after the first load and saved so.
  EXPECT_FLOAT_EQ(other->rendererSettings.AmbientLightIntensity, 0.0f);
}

TEST_F(LevelFiles, WrittenLevelListsTopLevelRecordsAndInstancesOnly) {
  Load(space, "Nested.json");
  Save(space, scratch / "saved.json");
  const Json::Value doc = ParseJson(ReadFile(scratch / "saved.json"));
  // The JSON library returns member names sorted, so this compares the set of keys and says
  // nothing of their order in the file.
  EXPECT_EQ(doc.getMemberNames(), (std::vector<std::string>{"archetype_instances", "archetypes_required",
                                                             "clear_color", "name", "objects", "renderer"}));
  // Mid, Leaf and Sibling are nested under Root and the crates have a list of their own, which
  // leaves Root and Loose at the top. Listing a child here as well would make it twice on loading.
  ASSERT_EQ(doc["objects"].size(), 2u);
  EXPECT_EQ(doc["objects"][0]["name"].asString(), "Root");
  EXPECT_EQ(doc["objects"][0]["children"][0]["children"][0]["name"].asString(), "Leaf");
  EXPECT_EQ(doc["objects"][1]["name"].asString(), "Loose");
  ASSERT_EQ(doc["archetype_instances"].size(), 2u);
  // An instance record holds the archetype's name and a placement and nothing else; the rest is
  // built from the archetype file.
  EXPECT_EQ(doc["archetype_instances"][0].getMemberNames(), (std::vector<std::string>{"archetypename", "tsp"}));
  EXPECT_EQ(doc["archetype_instances"][0]["archetypename"].asString(), "Crate");
  EXPECT_EQ(doc["archetypes_required"], ParseJson(R"(["Crate"])"));
  // One line and a line end.
  const std::string text = ReadFile(scratch / "saved.json");
  // The first newline found is also the last character, so there is exactly one.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST_F(LevelFiles, EmptySpaceSavesNullListsAndLoadsEmpty) {
  Save(space, scratch / "empty.json");
  const Json::Value doc = ParseJson(ReadFile(scratch / "empty.json"));
  // A list without entries is written as null rather than as an empty array, and the loader must
  // accept that without complaint.
  EXPECT_TRUE(doc["objects"].isNull());
  EXPECT_TRUE(doc["archetype_instances"].isNull());
  EXPECT_TRUE(doc["archetypes_required"].isNull());
  space->CreateObject("Before");
  Load(space, (scratch / "empty.json").string());
  EXPECT_EQ(complaints, "");
  // "Before" was made after the save, so a count of 0 shows that loading an empty level still
  // clears the space.
  EXPECT_EQ(LiveObjects(space), 0);
}

TEST_F(LevelFiles, SavePathTakesJsonUnlessItHoldsItAnywhere) {
  const struct {
    const char* given;
    // "odd.json.bak" holds ".json" in the middle, which is enough for the name to be used as it
    // stands.
    const char* written;
  } cases[] = {{"plain", "plain.json"}, {"named.json", "named.json"}, {"odd.json.bak", "odd.json.bak"}};
  for (const auto& c : cases) {
    Save(space, scratch / c.given);
    EXPECT_TRUE(fs::exists(scratch / c.written)) << c.given;
  }
  EXPECT_FALSE(fs::exists(scratch / "odd.json.bak.json"));
}

TEST_F(LevelFiles, SecondSaveWaitsForTheFirstAndWins) {
  space->CreateObject("One");
  space->SaveLevelAsync((scratch / "twice.json").string());
  // Made while the first write may still be running; the file must end up with both objects.
  space->CreateObject("Two");
  space->SaveLevelAsync((scratch / "twice.json").string());
  space->saveThread.Join();
  const Json::Value doc = ParseJson(ReadFile(scratch / "twice.json"));
  EXPECT_EQ(doc["objects"].size(), 2u);
  // Only the file is left in the folder: no temporary beside it.
  int entries = 0;
  // Each match adds 1, and any file with "twice" in its name counts, so a leftover temporary would
  // raise the total to 2.
  for (const auto& e : fs::directory_iterator(scratch))
    entries += e.path().filename().string().find("twice") != std::string::npos;
  EXPECT_EQ(entries, 1);
}

// Each save writes the level as it was when the save was made, in the order
// the saves were made, however the space changes or ends meanwhile.
TEST_F(LevelFiles, SavesWriteTheLevelAsItWasWhenMadeInTheirOrder) {
  const struct {
    const char* file;
    // The number of objects the space holds when that save is made. It grows from 1 to 6, so a
    // file's count tells which save wrote it.
    int objects;
  } saves[] = {{"a.json", 1}, {"b.json", 2}, {"a.json", 3}, {"c.json", 4}, {"b.json", 5}, {"d.json", 6}};
  Space* own = session->CreateSpace("Writer").Get();
  for (const auto& save : saves) {
    while (LiveObjects(own) < save.objects) own->CreateObject("Thing");
    own->SaveLevelAsync((scratch / save.file).string());
  }
  // Changed before the writes are done; the files keep what the saves saw.
  own->Reset();
  own->saveThread.Join();
  // "a.json" and "b.json" were saved twice and must hold the later counts, 3 and 5. Writes done
  // out of order could leave 1 or 2.
  const std::pair<const char*, unsigned> written[] = {{"a.json", 3u}, {"b.json", 5u}, {"c.json", 4u}, {"d.json", 6u}};
  for (const auto& [file, count] : written)
    EXPECT_EQ(ParseJson(ReadFile(scratch / file))["objects"].size(), count) << file;

  // A space ended right after a save leaves its file written whole.
  {
    // Built directly instead of through the session so that it ends with this scope, right after
    // the save; its end has to wait for the write.
    Space alone("Alone", nullptr);
    alone.CreateObject("Last");
    alone.SaveLevelAsync((scratch / "ended.json").string());
  }
  EXPECT_EQ(ParseJson(ReadFile(scratch / "ended.json"))["objects"].size(), 1u);

  // A write that cannot be made is said; the saves after it are written.
  ::testing::internal::CaptureStderr();
  own->SaveLevelAsync((scratch / "no-such-folder" / "x.json").string());
  own->CreateObject("After");
  own->SaveLevelAsync((scratch / "after.json").string());
  own->saveThread.Join();
  // Read after Join() because the message may come from the writing thread, and reading sooner
  // could miss it.
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Cannot save level \"" + (scratch / "no-such-folder" / "x.json").string() + "\""),
            std::string::npos)
      << said;
  // The space was reset earlier, so "After" is its one object. The failed write must not stop
  // those queued behind it.
  EXPECT_EQ(ParseJson(ReadFile(scratch / "after.json"))["objects"].size(), 1u);
}

TEST_F(LevelFiles, NamesResolveExactThenWithJsonThenAsPath) {
  const struct {
    std::string name;
    bool found;
  } cases[] = {
      {"Nested.json", true},
      {"Nested", true},
      {(assets / "Levels" / "sub" / "Nested.json").string(), true},
      {"Elsewhere", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one space. Zero roots for "Elsewhere" therefore also shows that a failed
    // load removes what the case before it had loaded.
    Load(space, c.name);
    EXPECT_EQ(Named(space, "Root").size(), c.found ? 1u : 0u);
    if (!c.found) {
      EXPECT_NE(complaints.find("cannot be opened"), std::string::npos) << complaints;
    }
  }
}

TEST_F(LevelFiles, LoadingDestroysWhatTheSpaceHeld) {
  GameObjHandle old = space->CreateObject("Old");
  Load(space, "Nested");
  // The handle is kept across the load to show that the old object was really destroyed and not
  // merely left out of the search by name.
  EXPECT_FALSE(old);
  EXPECT_TRUE(Named(space, "Old").empty());
}

// One broken file with what loading it must say and what must survive. `liveObjects` is the total
// in the space, children included, so objects made by mistake are caught even when their names are
// not listed in `kept`.
struct BadCase {
  const char* file;
  std::vector<const char*> said;  // on the error stream
  bool printsFieldFaults;         // the field readers' messages, on standard output
  std::vector<const char*> kept;  // objects that were read all the same
  int liveObjects;
};

class BadLevels : public LevelFiles, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadLevels, SayWhatIsWrongAndKeepWhatCouldBeRead) {
  const BadCase& c = GetParam();
  const fs::path path = assets / "bad" / c.file;
  Load(space, path.string());
  // A complaint must name the file, or a person loading several levels could not tell which one is
  // broken.
  EXPECT_NE(complaints.find(path.string()), std::string::npos) << complaints;
  for (const char* text : c.said) EXPECT_NE(complaints.find(text), std::string::npos) << text << "\n" << complaints;
  // Works in both directions: field faults must be printed where they are expected, and standard
  // output must stay empty for the other cases.
  EXPECT_EQ(!printed.empty(), c.printsFieldFaults) << printed;
  for (const char* name : c.kept) EXPECT_EQ(Named(space, name).size(), 1u) << name;
  EXPECT_EQ(LiveObjects(space), c.liveObjects);
  // The space is still usable.
  Save(space, scratch / "after.json");
  EXPECT_TRUE(ParseJson(ReadFile(scratch / "after.json")).isObject());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevels,
    ::testing::Values(
        BadCase{"Truncated.json", {"Error from reader"}, false, {}, 0},
        BadCase{"Empty.json", {"Error from reader"}, false, {}, 0},
        BadCase{"NotJson.json", {"Error from reader"}, false, {}, 0},
        BadCase{"Array.json", {"the level is not a JSON object"}, false, {}, 0},
        BadCase{"WrongKind.json",
                {"object 1 is not an object record", "\"children\" is not an array", "child 0 is not an object record",
                 "archetype name 0 is not a string", "\"archetype_instances\" is not an array"},
                true,
                {"Good", "AlsoGood", "Kid"},
                3},
        BadCase{"UnknownKey.json", {"unknown key \"Paralax\""}, false, {"Spelt"}, 1},
        BadCase{"MissingArchetype.json", {"no archetype \"Nope\""}, false, {"Kept", "Crate", "Lid"}, 3}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      // Test names may hold letters, digits and underscores but no dot, so "WrongKind.json"
      // becomes "WrongKind".
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// A level long enough for its objects to be parsed on several threads (over
// 256 records and 256 KB), whose records are read on those threads as they are
// parsed; `element` stands in for object 150. Some records hold what cannot be
// read there (faults, unknown keys, entries that are no records, at any depth),
// some what can (children, lists added to).
std::string LongLevel(const std::string& element) {
  // `x` is inserted as raw JSON text, which lets a caller put a string or an array where a number
  // belongs.
  auto transform = [](const std::string& x) {
    return "\"Transform\": {\"localpos\": {\"x\": " + x +
           ", \"y\": 2.5}, \"localscl\": {\"x\": 1.5, \"y\": 0.5}, \"rotation\": 0.25}";
  };
  auto child = [&](const std::string& name, const std::string& x, const std::string& more) {
    return "{\"name\": \"" + name + "\", \"id\": {\"x\": 9, \"y\": 9}, " + transform(x) + more + "}";
  };
  std::string text = "{\"name\": \"Long\", \"clear_color\": {\"x\": 0.5, \"y\": 0.25, \"z\": 0, \"w\": 1},\n \"objects\": [";
  for (int i = 0; i < 300; ++i) {
    if (i > 0) text += ",\n";
    // Inserted as given, even when it is not valid JSON, so a caller can break the document
    // halfway through.
    if (i == 150) {
      text += element;
      continue;
    }
    std::string extra = ", \"children\": null";
    // The padding gives the text its size: names alone come to nearly 240,000 bytes over 300
    // records, and the other fields take it past 256 KB. Shortening it could drop the level below
    // the size at which several threads are used.
    std::string name = "\"thing" + std::to_string(i) + "_" + std::string(800, 'p') + "\"";
    std::string id = "{\"x\": " + std::to_string(i + 1) + ", \"y\": 7}";
    switch (i) {
      case 20: extra = ", \"Sprte\": {}"; break;
      // Two entries that are no records stand before the real child, which must still be made.
      case 30: extra = ", \"children\": [null, 5, " + child("kid30", "1", "") + "]"; break;
      // Nests two deep and puts a null between two good children, so reading has to carry on after
      // the bad entry as well as down into the first.
      case 40:
        extra = ", \"children\": [" + child("kid40", "1", ", \"children\": [" + child("grandkid40", "2", "") + "]") +
                ", null, " + child("kid40b", "3", "") + "]";
        break;
      case 50: extra = ", \"children\": [" + child("kid50", "\"abc\"", "") + "]"; break;
      // A list that reading adds to. Reading the record twice, once on a thread and again
      // afterwards, would leave more than its two entries.
      case 60:
        extra = ", \"Sprite\": {\"component_id\": 10, \"texture_name\": \"Blank.png\", \"uvOverwrite\": "
                "[{\"x\": 0, \"y\": 1}, {\"x\": 0.5, \"y\": 0.25}]}";
        break;
      case 70: name = "{\"first\": 1}"; break;
      case 80: id = "{\"x\": \"abc\", \"y\": 7}"; break;
      case 90: extra = ", \"children\": {}"; break;
    }
    // Two more faults are placed here: object 95 has an array for its x position and object 7 a
    // string for its scroll speed.
    text += "{\"name\": " + name + ", \"id\": " + id + ", " + transform(i == 95 ? "[1]" : std::to_string(i)) +
            ", \"Parallax\": {\"component_id\": 43, \"x_scroll_speed\": " +
            (i == 7 ? std::string("\"fast\"") : std::string("0.25")) + ", \"y_scroll_speed\": 0.75}" + extra + "}";
  }
  return text + "],\n \"archetypes_required\": null, \"archetype_instances\": null}";
}

TEST_F(LevelFiles, LongLevelReadsAsTheSameDocumentReadWhole) {
  // A bare number is valid JSON but no object record, so the document parses and object 150 alone
  // is refused.
  const std::string text = LongLevel("5");
  // The sprite's assets are there: a missing one is said only the first time.
  fs::create_directories(assets / "materials");
  fs::copy_file(QX_ASSETS_DIR "/materials/Blank.mat", assets / "materials" / "Blank.mat");
  const fs::path file = scratch / "long.json";
  std::ofstream(file, std::ios::binary) << text;
  Load(space, file.string());
  // 299 top-level objects, since number 150 is refused; then kid30; then kid40, grandkid40 and
  // kid40b; then kid50. Records with a bad field or an unknown key still count.
  EXPECT_EQ(LiveObjects(space), 299 + 1 + 3 + 1);
  EXPECT_NE(complaints.find(file.string() + ": object 150 is not an object record"), std::string::npos) << complaints;
  // The name is matched up to its underscore because 800 characters of padding follow.
  EXPECT_NE(printed.find(file.string() + ": object \"thing7_"), std::string::npos) << printed;
  EXPECT_NE(printed.find("component \"Parallax\", key \"x_scroll_speed\": "), std::string::npos) << printed;
  EXPECT_NE(printed.find("object \"kid50\", component \"Transform\", key \"localpos.x\": "), std::string::npos)
      << printed;
  EXPECT_NE(complaints.find("unknown key \"Sprte\" ignored"), std::string::npos) << complaints;
  EXPECT_NE(complaints.find("child 1 is not an object record"), std::string::npos) << complaints;
  EXPECT_NE(complaints.find("\"children\" is not an array"), std::string::npos) << complaints;
  const Object* kid = One(space, "kid40");
  ASSERT_NE(kid, nullptr);
  ASSERT_EQ(kid->children.size(), 1u);
  EXPECT_EQ(kid->children[0]->name, "grandkid40");
  Save(space, scratch / "threads.json");
  const std::string threadsPrinted = printed;
  const std::string threadsComplaints = complaints;

  // The same text read whole, on this thread: the same objects and the same
  // messages in the same order.
  Space* other = session->CreateSpace("Other").Get();
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  {
    // Names the file for messages made while it is alive, so it must outlast ReadLevel. Without it
    // the messages below would lack the path and could not equal those of the threaded load.
    const RecordSource source(file.string());
    Space::ReadLevel(ParseJson(text), other);
  }
  const std::string wholePrinted = ::testing::internal::GetCapturedStdout();
  const std::string wholeComplaints = ::testing::internal::GetCapturedStderr();
  // Whole texts are compared, so messages gathered on several threads must come out in document
  // order and not in the order the threads finished.
  EXPECT_EQ(threadsPrinted, wholePrinted);
  EXPECT_EQ(threadsComplaints, wholeComplaints);
  Save(other, scratch / "whole.json");
  EXPECT_EQ(ReadFile(scratch / "threads.json"), ReadFile(scratch / "whole.json"));
  const Json::Value saved = ParseJson(ReadFile(scratch / "threads.json"));
  int lists = 0;
  for (const Json::Value& object : saved["objects"])
    if (object.isMember("Sprite")) {
      // The two entries written for object 60, neither lost nor doubled.
      EXPECT_EQ(object["Sprite"]["uvOverwrite"].size(), 2u);
      ++lists;
    }
  EXPECT_EQ(lists, 1);
}

TEST_F(LevelFiles, BrokenLongLevelMakesNothing) {
  GameObjHandle old = space->CreateObject("Old");
  const fs::path file = scratch / "broken.json";
  // The value after "name" is missing in object 150, so many good records come before the error
  // and may already have been read when it is found.
  std::ofstream(file, std::ios::binary) << LongLevel("{\"name\": }");
  Load(space, file.string());
  EXPECT_NE(complaints.find(file.string() + ": Error from reader: "), std::string::npos) << complaints;
  // Object 7's bad scroll speed lies before the break, yet nothing may be said of it once the
  // document as a whole is refused.
  EXPECT_EQ(printed, "");
  // The space is emptied even though the new level makes nothing.
  EXPECT_FALSE(old);
  EXPECT_EQ(LiveObjects(space), 0);
}

TEST_F(LevelFiles, InstancesOfAMissingArchetypeAreKeptAndComeBackWithIt) {
  const Json::Value original = ParseJson(ReadFile(assets / "bad" / "MissingArchetype.json"));
  Load(space, (assets / "bad" / "MissingArchetype.json").string());
  Save(space, scratch / "kept.json");
  const Json::Value saved = ParseJson(ReadFile(scratch / "kept.json"));
  ASSERT_EQ(saved["archetype_instances"].size(), 2u);
  // The instance that could be made is written first and the kept record after it, although the
  // kept one came first in the file that was loaded.
  EXPECT_EQ(saved["archetype_instances"][0]["archetypename"].asString(), "Crate");
  EXPECT_EQ(saved["archetype_instances"][1], original["archetype_instances"][0]) << "written back unchanged";

  // Saved again while the archetype is still missing, the record stays.
  Space* again = session->CreateSpace("Again").Get();
  // The second round starts from the saved file, so it shows that a kept record survives being
  // read from the writer's own output.
  Load(again, (scratch / "kept.json").string());
  Save(again, scratch / "kept2.json");
  EXPECT_EQ(ParseJson(ReadFile(scratch / "kept2.json"))["archetype_instances"], saved["archetype_instances"]);

  // With the archetype file back, the instance is made where it was placed.
  fs::copy_file(assets / "archetypes" / "Crate.json", assets / "archetypes" / "Nope.json");
  Space* restored = session->CreateSpace("Restored").Get();
  Load(restored, (scratch / "kept2.json").string());
  EXPECT_EQ(complaints, "");
  std::vector<Object*> crates = Named(restored, "Crate");
  ASSERT_EQ(crates.size(), 2u);
  int fromNope = 0;
  for (Object* crate : crates) {
    if (crate->archetypeName != "Nope") continue;
    ++fromNope;
    ExpectPlacement(crate->GetComponent<Transform>(), {1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f);
  }
  EXPECT_EQ(fromNope, 1);
  // Once made, an instance must leave the kept list, or the next save would write it twice.
  EXPECT_TRUE(restored->unmadeInstances.empty());

  // Emptying a space drops the kept records with its objects.
  again->Reset();
  EXPECT_TRUE(again->unmadeInstances.empty());
}

TEST_F(LevelFiles, WrongKindsKeepThePreviousValues) {
  Load(space, (assets / "bad" / "WrongKind.json").string());
  Object* good = Named(space, "Good").at(0);
  // The bad value leaves the component at 1.0, and the good one after it is still read as 2.0: one
  // fault does not end the reading of a component.
  EXPECT_FLOAT_EQ(good->GetComponent<Parallax>()->x_scroll_speed, 1.0f);
  EXPECT_FLOAT_EQ(good->GetComponent<Parallax>()->y_scroll_speed, 2.0f);
  EXPECT_EQ(space->clearColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  Object* also = Named(space, "AlsoGood").at(0);
  EXPECT_NE(also->GetComponent<Transform>(), nullptr);
  // AlsoGood has a faulty position and a bad entry among its children, yet keeps its transform and
  // its valid child.
  ASSERT_EQ(also->children.size(), 1u);
  EXPECT_EQ(also->children[0]->name, "Kid");
}

// Each bad field is said on a line of its own naming the file, the object,
// the component and the key.
TEST_F(LevelFiles, BadFieldMessagesNameFileObjectComponentAndKey) {
  const std::string file = (assets / "bad" / "WrongKind.json").string();
  Load(space, file);
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), '\n');
  const std::string expected[] = {
      file + ": object \"Good\", component \"Parallax\", key \"x_scroll_speed\": ",
      file + ": object \"AlsoGood\", component \"Transform\", key \"localpos\": ",
      file + ": key \"clear_color.x\": ",
  };
  for (const std::string& start : expected) {
    int found = 0;
    // Searching backwards from position 0 can match at the start alone, so this counts the lines
    // that begin with the expected text.
    for (const std::string& line : lines) found += line.rfind(start, 0) == 0;
    EXPECT_EQ(found, 1) << start << "\n" << printed;
  }
  // A message that ran on to a second line, or two run together, would leave a line without the
  // file's path or lose an expected start.
  for (const std::string& line : lines) EXPECT_EQ(line.rfind(file + ": ", 0), 0u) << line;
}

// Every component's real numbers beyond the float range, and infinities and
// NaN put in by hand: the level is read with each clamped and said, and what
// is saved loads back whole.
TEST_F(LevelFiles, ExtremeValuesInEveryComponentSaveALevelThatLoadsBack) {
  const std::string every = ReadFile(fs::path(QX_FIXTURES_DIR) / "../fuzz/corpus/level_reader_fuzz/every_component_saved.json");
  ASSERT_FALSE(every.empty());
  // Each real number (outside strings) becomes 3.5e38 of its sign.
  std::string extreme;
  for (std::size_t i = 0; i < every.size();) {
    const char c = every[i];
    // Strings are copied whole so that digits in names and keys stay as they are. The end is taken
    // as the next quote, so the input must not contain escaped quotes.
    if (c == '"') {
      const std::size_t close = every.find('"', i + 1);
      extreme += every.substr(i, close + 1 - i);
      i = close + 1;
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t end = i + 1;
      while (end < every.size() && std::strchr("0123456789.eE+-", every[end]) != nullptr) ++end;
      const std::string number = every.substr(i, end - i);
      // The decimal point marks a real number: 0.5 becomes 3.5e38 and -1.0 becomes -3.5e38, beyond
      // the float maximum of about 3.4e38 but well within a double. Whole numbers such as ids are
      // copied unchanged, since replacing them would spoil the record itself.
      extreme += number.find('.') == std::string::npos ? number : (c == '-' ? "-3.5e38" : "3.5e38");
      i = end;
    } else {
      extreme += c;
      ++i;
    }
  }
  std::ofstream(scratch / "Extreme.json", std::ios::binary) << extreme;
  Load(space, (scratch / "Extreme.json").string());
  EXPECT_NE(printed.find("is beyond the float range; clamped to 3.40282e+38"), std::string::npos) << printed;
  EXPECT_NE(printed.find("component \"Parallax\", key \"x_scroll_speed\": 3.5e+38 is beyond"), std::string::npos);
  const int loaded = LiveObjects(space);
  ASSERT_GT(loaded, 0);
  Object* some = nullptr;
  // Takes the first object with a Parallax; the walk cannot be stopped early, so later matches are
  // passed over.
  space->GetObjectManager().ForEachOccupant([&](Object* o) {
    if (some == nullptr && o->GetComponent<Parallax>() != nullptr) some = o;
  });
  ASSERT_NE(some, nullptr);
  // Set in memory because JSON has no way to write these values. They stand for what a running
  // program might leave in a component before a save.
  some->GetComponent<Parallax>()->x_scroll_speed = std::numeric_limits<float>::infinity();
  some->GetComponent<Parallax>()->y_scroll_speed = std::numeric_limits<float>::quiet_NaN();
  if (auto* t = some->GetComponent<Transform>()) t->SetLocalTranslation({-std::numeric_limits<float>::infinity(), 0.0f});

  Save(space, scratch / "Saved.json");
  const std::string saved = ReadFile(scratch / "Saved.json");
  // The JSON library writes an infinity as 1e+9999, which would not load back as a usable number,
  // so the values must be replaced before they reach it.
  for (const char* never : {"inf", "nan", "1e+9999"}) EXPECT_EQ(saved.find(never), std::string::npos) << never;
  Space* other = session->CreateSpace("Other").Get();
  Load(other, (scratch / "Saved.json").string());
  // Other complaints are allowed here; what matters is that the text parses and gives as many
  // objects as before.
  EXPECT_EQ(complaints.find("Error from reader"), std::string::npos) << complaints;
  EXPECT_EQ(LiveObjects(other), loaded);
}

// The reader keeps the last of a key given twice and ignores text after the
// document: both are said, and the level is read as the library reads it.
TEST_F(LevelFiles, AKeyGivenTwiceAndTextAfterTheEndAreSaid) {
  const std::string text =
      "{\"objects\": [{\"name\": \"Twice\",\n"
      " \"Parallax\": {\"component_id\": 43, \"x_scroll_speed\": 1.0},\n"
      " \"Parallax\": {\"component_id\": 43, \"x_scroll_speed\": 2.0}}]}\n"
      "// a comment is no fault\n"
      "}{\"objects\": []}\n";
  std::ofstream(scratch / "Twice.json", std::ios::binary) << text;
  Load(space, (scratch / "Twice.json").string());
  // The second "Parallax" stands on the text's third line, and that is the line named.
  EXPECT_NE(complaints.find("Twice.json: line 3: the key \"Parallax\" is given twice in one record; the last is kept"),
            std::string::npos)
      << complaints;
  // The level closes at the end of the third line. The comment on the fourth is passed over, and
  // the stray brace on the fifth is the first real text after the end.
  EXPECT_NE(complaints.find("Twice.json: line 5: text after the level's closing brace is ignored"), std::string::npos)
      << complaints;
  EXPECT_FLOAT_EQ(One(space, "Twice")->GetComponent<Parallax>()->x_scroll_speed, 2.0f);

  // A clean level says nothing of either.
  Load(space, "Nested");
  EXPECT_EQ(complaints, "");
}

TEST_F(LevelFiles, StoredArchetypeIsWrittenAndItsInstancesRebuilt) {
  GameObjHandle barrel = space->CreateObject("Barrel");
  barrel->CreateComponent<Transform>();
  barrel->CreateComponent<Parallax>()->x_scroll_speed = 0.5f;
  ArchetypeAsset* asset = space->StoreArchetype(barrel.Get(), "Barrel");
  ASSERT_NE(asset, nullptr);
  // Storing an object also turns it into an instance of the new archetype, which is why it is
  // rebuilt below along with the others.
  EXPECT_EQ(barrel->GetInstanceOf(), asset);
  EXPECT_TRUE(fs::exists(assets / "archetypes" / "Barrel.json"));
  EXPECT_EQ(space->archetypes.at("Barrel"), asset);

  GameObjHandle a = space->InstantiateArchetypeByName("Barrel", glm::vec2(1.0f, 2.0f));
  GameObjHandle b = space->InstantiateArchetypeByName("Barrel", glm::vec2(3.0f, 4.0f));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name, "Barrel");
  ExpectPlacement(a->GetComponent<Transform>(), {1.0f, 2.0f}, {1.0f, 1.0f}, 0.0f);

  // The archetype changes; every instance (the stored object too) is rebuilt once.
  GameObjHandle changed = space->CreateObject("Barrel2");
  changed->CreateComponent<Transform>();
  changed->CreateComponent<Parallax>()->x_scroll_speed = 4.0f;
  changed->CreateComponent<TestComponent>();
  // Stored under the existing name "Barrel", so the same asset changes its contents; the object's
  // own name, "Barrel2", becomes the name of the rebuilt instances.
  space->StoreArchetype(changed.Get(), "Barrel");
  space->ResetAllArchetypeInstances(asset);
  // Rebuilding puts the old objects in a queue. Until it is emptied they would be counted beside
  // their replacements.
  space->DestroyQueuedObjects();
  std::vector<Object*> rebuilt = Named(space, "Barrel2");
  ASSERT_EQ(rebuilt.size(), 4u);  // three old instances and the object stored last
  int withTest = 0;
  for (Object* o : rebuilt) {
    EXPECT_FLOAT_EQ(o->GetComponent<Parallax>()->x_scroll_speed, 4.0f);
    withTest += o->GetComponent<TestComponent>() != nullptr;
  }
  EXPECT_EQ(withTest, 4);
  // Rebuilding replaces objects instead of changing them in place, so handles to the old instances
  // read null and have to be fetched again.
  EXPECT_FALSE(a);
}

TEST_F(LevelFiles, ArchetypeNamesThatLeaveTheFolderAreRefused) {
  GameObjHandle o = space->CreateObject("Sneaky");
  // A parent folder, a subfolder, and a backslash, which separates folders on Windows. Each name
  // must be refused before a file is written.
  for (const char* name : {"../escape", "sub/escape", "back\\slash"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(space->StoreArchetype(o.Get(), name), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("plain file name"), std::string::npos) << said;
  }
  EXPECT_FALSE(fs::exists(assets / "escape.json"));
  // The refusal must leave the object and the space as they were, with no archetype half
  // registered.
  EXPECT_EQ(o->GetInstanceOf(), nullptr);
  EXPECT_TRUE(space->archetypes.empty());
  // A refused store rebuilds nothing, not every object that is no instance.
  o->archetypeName = "../escape";
  ::testing::internal::CaptureStderr();
  o->UpdateArchetype();
  ::testing::internal::GetCapturedStderr();
  space->DestroyQueuedObjects();
  // An object that is no instance has a null archetype, and so has a refused store. Rebuilding on
  // that match would have replaced this object.
  EXPECT_TRUE(o);
}

TEST_F(LevelFiles, UpdateArchetypeStoresTheObjectAndReplacesIt) {
  GameObjHandle bench = space->CreateObject("Bench");
  bench->CreateComponent<Transform>()->SetLocalTranslation(glm::vec2(5.0f, 1.0f));
  bench->archetypeName = "Bench";
  // The file name comes from `archetypeName`, which was set by hand just above.
  bench->UpdateArchetype();
  space->DestroyQueuedObjects();
  EXPECT_TRUE(fs::exists(assets / "archetypes" / "Bench.json"));
  EXPECT_FALSE(bench);  // replaced by a fresh instance in its place
  std::vector<Object*> now = Named(space, "Bench");
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0]->GetInstanceOf(), space->archetypes.at("Bench"));
  // The replacement takes over the old object's position, 5, 1, so updating an archetype does not
  // move what is already placed.
  ExpectPlacement(now[0]->GetComponent<Transform>(), {5.0f, 1.0f}, {1.0f, 1.0f}, 0.0f);

  // With an empty name, updating writes no new link: the object stops being an instance.
  now[0]->archetypeName.clear();
  now[0]->UpdateArchetype();
  EXPECT_EQ(now[0]->GetInstanceOf(), nullptr);
}

TEST_F(LevelFiles, ResetToArchetypeKeepsOnlyThePlacement) {
  Load(space, "Nested");
  Object* crate = Named(space, "Crate").at(0);
  // A change made to this instance alone, which the reset has to undo by returning to the
  // archetype's 0.5.
  crate->GetComponent<Parallax>()->x_scroll_speed = 9.0f;
  crate->ResetToArchetype();
  space->DestroyQueuedObjects();
  std::vector<Object*> crates = Named(space, "Crate");
  ASSERT_EQ(crates.size(), 2u);
  int inPlace = 0;
  for (Object* c : crates) {
    EXPECT_FLOAT_EQ(c->GetComponent<Parallax>()->x_scroll_speed, 0.5f);
    const Transform* t = c->GetComponent<Transform>();
    // The reset object keeps its placement of 6, 7 at scale 3. Matches are counted over both
    // crates because the replacement need not come first in the list.
    inPlace += t->GetLocalTranslation() == glm::vec2(6.0f, 7.0f) && t->GetLocalScale() == glm::vec2(3.0f, 3.0f);
  }
  EXPECT_EQ(inPlace, 1);

  Object* loose = Named(space, "Loose").at(0);
  ::testing::internal::CaptureStderr();
  loose->ResetToArchetype();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no archetype instance"), std::string::npos);
  space->DestroyQueuedObjects();
  // An object without an archetype has nothing to be rebuilt from, so the reset must report that
  // and leave it alive.
  EXPECT_EQ(Named(space, "Loose").size(), 1u);
}

}  // namespace
}  // namespace QX
