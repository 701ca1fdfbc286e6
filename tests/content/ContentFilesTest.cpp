// The shipped content as the engine reads it: the cue pool and its sounds, the
// two test levels, the letter sheet and the slow-motion colour table.
#include <gtest/gtest.h>
#include <json/json.h>
#include <SOIL/SOIL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "JsonText.h"
#include "audio/CuePool.h"
#include "core/session/GameSession.h"
#include "core/Space.h"
#include "decode/SoundFile.h"
#include "graphics/CorrectionTexture.h"
#include "serialization/ComponentRecord.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/ResourceManager.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "serialization/TransformSerializationProxy.h"
#include "core/RendererSettings.h"
#include "EngineExports.h"

namespace QX {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = QX_ASSETS_DIR;

// Binary mode hands the bytes over unchanged. A file that cannot be opened reads as an empty text,
// and that is what Parse then gets.
Json::Value ReadJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Testing::Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Looks for the name under the folder and drops the path found, as the tests ask only whether the
// file is there.
bool Found(const std::string& folder, const std::string& name) {
  std::string path;
  return FindFileRecursive(path, (kAssets / folder).string(), name);
}

// ---- cue pool ----

TEST(ShippedCuePool, HoldsItsCuesAudibleWithFilesThatDecode) {
  CuePool pool;
  ASSERT_TRUE(LoadCuePoolFile(pool, (kAssets / "sound").string() + "/", "AudioSystemCuePool.json"));
  const char* names[] = {"PlayerLand", "FootstepConcrete", "PlayerJump", "FootstepGrass", "PlayerHoldFire",
                         "Grapple", "GrappleExit", "PlayerDamaged", "Death", "SonicBoom", "SmallExplode",
                         "LatchLoop", "LatchDone", "HealthBuddyObtain", "PistonUp", "PistonDown", "JumperJump",
                         "BreakableObject", "Construction", "DoctorBossDeath", "Alarm", "ElevatorBreak",
                         "BirdShoot", "CrowSnakeDestroy", "BassCandyBoom", "AlienCreature", "TinyAlienCreature",
                         "MegaBassCandy", "RatBossDeath", "LazerLoop", "RollerLaunch"};
  // Together with the lookups below, the equal count makes the set exact: a cue missing from the
  // pool and one added to it both fail.
  EXPECT_EQ(pool.cues.size(), std::size(names));
  for (const char* name : names) {
    // Checked before indexing, because operator[] would quietly insert an empty cue for a missing
    // name. The property checks below guard their lookups in the same way.
    ASSERT_EQ(pool.cues.count(name), 1u) << name;
    CueData& cue = pool.cues[name];
    // Playback reads these by name; a missing one would mean silence.
    ASSERT_EQ(cue.properties.count("masterVolume"), 1u) << name;
    ASSERT_EQ(cue.properties.count("masterPitch"), 1u) << name;
    EXPECT_GT(cue.properties["masterVolume"].propFloat, 0.0f) << name;
    EXPECT_GT(cue.properties["masterPitch"].propFloat, 0.0f) << name;
    ASSERT_FALSE(cue.tracks.empty()) << name;
    for (CueTrackData& track : cue.tracks) {
      ASSERT_EQ(track.properties.count("volume"), 1u) << name;
      ASSERT_EQ(track.properties.count("pitch"), 1u) << name;
      EXPECT_GT(track.properties["volume"].propFloat, 0.0f) << name;
      EXPECT_GT(track.properties["pitch"].propFloat, 0.0f) << name;
      ASSERT_FALSE(track.filenames.empty()) << name;
      // A track can list several files, as the footsteps do with three, so each one is opened and
      // not just the first.
      for (const std::string& file : track.filenames) {
        Audio::SoundFile sound;
        ASSERT_EQ(sound.Open((kAssets / "sound" / file).string()), FMOD_OK) << file;
        EXPECT_EQ(sound.SampleRate(), 44100) << file;
        EXPECT_EQ(sound.SourceChannels(), 1) << file;
        // 1,000 frames are about 23 ms, which rules out a file that opens but holds next to
        // nothing.
        EXPECT_GT(sound.Frames(), 1000u) << file;
      }
    }
  }
  EXPECT_EQ(pool.cues["FootstepConcrete"].tracks[0].filenames.size(), 3u);
  EXPECT_EQ(pool.cues["FootstepGrass"].tracks[0].filenames.size(), 3u);
  EXPECT_TRUE(pool.cues["LatchLoop"].tracks[0].properties["loop"].propBool);
  EXPECT_TRUE(pool.cues["LazerLoop"].tracks[0].properties["loop"].propBool);
  // The moving objects and pistons play these as authored.
  EXPECT_FLOAT_EQ(pool.cues["PistonUp"].tracks[0].properties["volume"].propFloat, 0.7f);
  EXPECT_FLOAT_EQ(pool.cues["PistonDown"].tracks[0].properties["volume"].propFloat, 0.7f);
}

// The ASSERT macros need a function returning void, so failures are recorded with EXPECT and the
// samples are returned anyway, perhaps none. Callers therefore check the size before relying on
// them.
std::vector<float> Decode(const std::string& file) {
  Audio::SoundFile sound;
  std::vector<int16_t> pcm;
  uint64_t frames = 0;
  EXPECT_EQ(sound.Open((kAssets / "sound" / file).string()), FMOD_OK) << file;
  EXPECT_EQ(sound.ReadAll(pcm, &frames), FMOD_OK) << file;
  std::vector<float> out(pcm.size());
  // Dividing by 32,768 maps the lowest 16-bit value to exactly -1 and the highest to just under 1.
  for (size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] / 32768.0f;
  return out;
}

// Peak about -3 dBFS, and sound from the start (no silent lead-in beyond the
// 1,105 + 529 samples every MP3 decodes to before its first frame).
TEST(ShippedSounds, PeakNearMinusThreeAndNoLeadIn) {
  for (const auto& entry : fs::directory_iterator(kAssets / "sound")) {
    const bool mp3 = entry.path().extension() == ".mp3";
    if (entry.path().extension() != ".ogg" && !mp3) continue;
    const std::string file = entry.path().filename().string();
    const std::vector<float> s = Decode(file);
    // An empty sound would leave the peak at 0, whose logarithm is minus infinity.
    ASSERT_FALSE(s.empty()) << file;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    const float db = 20 * std::log10(peak);
    // -3 dB is a peak of about 0.71; the tolerance admits roughly 0.66 to 0.76.
    EXPECT_NEAR(db, -3.0f, 0.6f) << file;
    float early = 0;
    // 220 samples are 5 ms at 44,100 a second. An MP3 is searched over 1,634 + 220 = 1,854,
    // because its decoder delay is silent however the sound was made.
    const size_t leadIn = (mp3 ? 1105 + 529 : 0) + 220;
    for (size_t i = 0; i < leadIn && i < s.size(); ++i) early = std::max(early, std::fabs(s[i]));
    EXPECT_GT(early, 0.01f) << file << ": silent for its first 5 ms";
  }
}

// A loop's end meets its start: the step across the seam is no bigger than
// the sound's ordinary steps.
class LoopingSounds : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopingSounds, JoinWithoutAClick) {
  const std::vector<float> s = Decode(GetParam());
  ASSERT_GT(s.size(), 1000u);
  float largest = 0;
  // The largest step between neighbouring samples is the yardstick, so a bright or loud sound is
  // allowed a bigger seam than a soft one.
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  // In a loop the first sample follows the last, so their difference is the step at the seam. With
  // a largest inner step of 0.20, it may be up to 0.21.
  EXPECT_LE(std::fabs(s.front() - s.back()), largest * 1.05f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LoopingSounds,
                         ::testing::Values("LatchLoop.ogg", "Music_Sanitarium.ogg", "Music_RatDen.ogg",
                                           "Music_HissingGrove.ogg", "Music_Nocturnum.ogg", "Music_Elevator.ogg",
                                           "Music_BossFight.ogg"));

// ---- levels ----

std::set<std::string> KeysOf(const Json::Value& v) {
  // A set makes the comparison independent of the order in which the keys stand in the file.
  std::set<std::string> keys;
  for (const std::string& k : v.getMemberNames()) keys.insert(k);
  return keys;
}

// Engine component records carry a component_id besides their own fields; the renderer, Transform,
// RigidBody and Collider records do not, hence the switch.
std::set<std::string> Expected(const std::vector<std::string>& keys, bool withId) {
  std::set<std::string> out(keys.begin(), keys.end());
  if (withId) out.insert("component_id");
  return out;
}

// Gives each level a game session of its own, with its config in a scratch folder and its assets
// read from the shipped tree.
class TestLevels : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The level's name is part of the path, so the levels do not share a scratch folder. Removing
    // it first clears what an interrupted run left behind.
    scratch = fs::temp_directory_path() / "quill-content-tests" / GetParam();
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    // The asset folder has to be in the config before setup runs, since setup is what reads the
    // resources.
    session->GetConfig()["ASSET_DIR"] = kAssets.string();
    ::testing::internal::CaptureStderr();
    // What setup prints is captured and dropped; only the output of loading the level is judged,
    // in the test itself.
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
    space = session->CreateSpace("GAMEPLAY").Get();
  }
  void TearDown() override {
    // The global is cleared before the session is destroyed, so it never points at a dead one, and
    // only if it still names this session.
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
    fs::remove_all(scratch);
  }
  fs::path scratch;
  GameSession* session = nullptr;
  Space* space = nullptr;
};

TEST_P(TestLevels, LoadsSilentlyWithEveryRecordWhole) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  space->LoadLevelFile(GetParam());
  const std::string printed = ::testing::internal::GetCapturedStdout();
  const std::string complaints = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(complaints, "");
  int live = 0;
  space->GetObjectManager().ForEachOccupant([&](Object*) { ++live; });

  const Json::Value level = ReadJson(kAssets / "Levels" / (std::string(GetParam()) + ".json"));
  ASSERT_TRUE(level["objects"].isArray());
  // The file is read a second time, apart from the engine, so a record that was skipped or an
  // object made twice shows as a different count.
  EXPECT_EQ(live, static_cast<int>(level["objects"].size()));
  // The sets must be equal: a field missing from the record fails just as a field the engine does
  // not know.
  EXPECT_EQ(KeysOf(level["renderer"]), Expected(RendererSettings::Layout().Keys(), false));
  bool spawner = false;
  for (const Json::Value& object : level["objects"]) {
    const std::string name = object["name"].asString();
    // Tiles are sprites of their own, so no solid collider's scale stretches
    // one; enemies touch through ghost colliders under their pictures.
    EXPECT_FALSE(object.isMember("Sprite") && object.isMember("Collider") && !object["Collider"]["ghost"].asBool())
        << name;
    for (const std::string& key : object.getMemberNames()) {
      // These keys describe the object itself and are not component records.
      if (key == "name" || key == "id" || key == "children") continue;
      const Json::Value& record = object[key];
      if (key == "Transform") {
        EXPECT_EQ(KeysOf(record), Expected(TransformSerializationProxy::Layout().Keys(), false)) << name;
      } else if (key == "RigidBody") {
        EXPECT_EQ(KeysOf(record), Expected(RigidBodySerializationProxy::Layout().Keys(), false)) << name;
        EXPECT_TRUE(Found("physics/materials", record["mat"].asString())) << name;
      } else if (key == "Collider") {
        EXPECT_EQ(KeysOf(record), Expected(PhysColliderProxyObject::Layout().Keys(), false)) << name;
        EXPECT_TRUE(Found("physics/colliders", record["col_nm"].asString())) << name;
      } else {
        // Any other key is taken as a component's name and turned into its type, whose record
        // lists the fields to expect.
        const ComponentType type = ComponentHelper::GetComponentID(key);
        const ComponentRecord* r = FindComponentRecord(type);
        // This has to be an ASSERT, because the next line reads through the pointer.
        ASSERT_NE(r, nullptr) << name << ": " << key;
        EXPECT_EQ(KeysOf(record), Expected(r->Keys(), true)) << name << ": " << key;
        // The record states its type twice, as its key and as a number, and the two must agree.
        EXPECT_EQ(record["component_id"].asInt(), static_cast<int>(type)) << name;
        spawner = spawner || type == ComponentType::PlayerSpawner;
      }
      if (key == "Sprite") {
        // The texture and the material a sprite derives from it (Foo.png -> Foo.mat).
        const std::string texture = record["texture_name"].asString();
        EXPECT_TRUE(Found("art", texture)) << name << ": " << texture;
        // The last four characters are the extension, so "Foo.png" becomes "Foo" and then
        // "Foo.mat".
        EXPECT_TRUE(Found("materials", texture.substr(0, texture.size() - 4) + ".mat")) << name;
      }
    }
  }
  EXPECT_TRUE(spawner);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TestLevels, ::testing::Values("Test_Room", "Test_Climb", "Test_Enemies"));

// Each of the room's three platforms is a step up of no more than the default
// jump's rise: 32^2 / (2 * 10 * 5.4), about 9.5 units.
TEST(TestRoom, PlatformsWithinTheDefaultJump) {
  const Json::Value level = ReadJson(kAssets / "Levels" / "Test_Room.json");
  const float rise = 32.0f * 32.0f / (2 * 10 * 5.4f);
  std::vector<float> tops;
  for (const Json::Value& object : level["objects"]) {
    const std::string name = object["name"].asString();
    // rfind with position 0 matches only at the start of the name, so "Platform2" counts and
    // "OldPlatform" does not.
    if (name.rfind("Platform", 0) != 0 || !object.isMember("Collider")) continue;
    const Json::Value& t = object["Transform"];
    // The position is the centre and the scale the full height: at y = 4 with a height of 2, the
    // top is at 5.
    tops.push_back(t["localpos"]["y"].asFloat() + t["localscl"]["y"].asFloat() / 2);
  }
  ASSERT_EQ(tops.size(), 3u);
  // Sorted because the file need not list the platforms from low to high, while each step is
  // measured from the one below.
  std::sort(tops.begin(), tops.end());
  float below = 0;  // the floor's top
  for (float top : tops) {
    // More than one unit keeps two platforms at nearly the same height from passing as a climb.
    EXPECT_GT(top - below, 1.0f);
    EXPECT_LE(top - below, rise);
    below = top;
  }
}

// Every texture a material names exists, and every shipped texture has its material.
// Every level switch shipped content makes names a shipped level: any record of
// a level or an archetype, at any depth, whose key names a level to load.
void CollectLevelLinks(const Json::Value& value, const std::string& where,
                       std::vector<std::pair<std::string, std::string>>& links) {
  // An array adds no name of its own, so its elements keep the place they were reached by.
  if (value.isArray()) {
    for (const Json::Value& element : value) CollectLevelLinks(element, where, links);
    return;
  }
  if (!value.isObject()) return;
  // Names pile up on the way down, so a failure reads like a path: the file, the object, then the
  // key.
  const std::string here = value["name"].isString() ? where + " " + value["name"].asString() : where;
  for (const std::string& key : value.getMemberNames()) {
    const Json::Value& member = value[key];
    // Only a text under one of these keys is a link. The same key holding an object or array is
    // searched like any other member.
    if ((key == "_LoadLevelName" || key == "LevelName" || key == "NextLevel") && member.isString())
      links.emplace_back(here + " " + key, member.asString());
    else
      CollectLevelLinks(member, here, links);
  }
}

TEST(ShippedLevels, EveryLevelSwitchNamesAShippedLevel) {
  std::vector<std::pair<std::string, std::string>> links;
  for (const char* folder : {"Levels", "archetypes"})
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder))
      if (entry.path().extension() == ".json")
        CollectLevelLinks(ReadJson(entry.path()), fs::relative(entry.path(), kAssets).string(), links);
  // Without this, a renamed key would leave the list empty and the loop below would pass without
  // checking anything.
  ASSERT_FALSE(links.empty());
  for (const auto& [where, name] : links) {
    EXPECT_FALSE(name.empty()) << where << " names no level";
    // Links may be written with or without the extension: "Forest_01" and "Forest_01.json" both
    // look for Forest_01.json.
    const fs::path file = fs::path(name).extension() == ".json" ? fs::path(name) : fs::path(name + ".json");
    EXPECT_TRUE(Found("Levels", file.string())) << where << " leads to \"" << name << "\", not shipped";
  }
}

// The story's road: each level whose exit is a level switch leads to the next
// one (the title, the fall and the credits leave by their own code).
TEST(ShippedLevels, EachExitLeadsToTheNextLevelOfTheStory) {
  const std::pair<const char*, const char*> chain[] = {
      {"Asylum_Intro", "MarlowTitle"},       {"Asylum_Sewers", "TankBossLevel"},
      {"TankBossLevel", "PlanePairLevel"},   {"PlanePairLevel", "Forest_01"},
      {"Forest_01", "CrowBossLevel"},        {"CrowBossLevel", "FinalElevator"},
      {"MarlowSplashLevel", "CreditsElevator"},
  };
  for (const auto& [level, next] : chain) {
    std::vector<std::pair<std::string, std::string>> links;
    CollectLevelLinks(ReadJson(kAssets / "Levels" / (std::string(level) + ".json")), level, links);
    EXPECT_FALSE(links.empty()) << level << " has no exit";
    // All links of a level must agree, not just one of them. The stem drops an extension if the
    // link has one.
    for (const auto& [where, name] : links)
      EXPECT_EQ(fs::path(name).stem().string(), next) << where << " skips the story's next level";
  }
}

TEST(ShippedMaterials, NameTexturesThatExist) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(kAssets / "materials")) {
    const Json::Value mat = ReadJson(entry.path())["mat"];
    for (const char* key : {"diff_path", "spec_path", "norm_path", "emis_path"})
      EXPECT_TRUE(Found("art", mat[key].asString())) << entry.path().filename() << " " << key;
    ++count;
  }
  // An empty or nearly empty folder would otherwise pass, as the loop would have little to check.
  EXPECT_GT(count, 20);
}

// ---- letter sheet ----

struct Image {
  int w = 0, h = 0;
  unsigned char* pixels = nullptr;
  // Asking for RGBA gives four bytes a pixel whatever the file holds. If loading fails, pixels is
  // null, so a test must assert on it before reading.
  explicit Image(const fs::path& path) {
    int channels = 0;
    pixels = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  }
  ~Image() { SOIL_free_image_data(pixels); }
  // The destructor frees the pixels, so a copy would free them a second time.
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  // Rows are stored one after another and alpha is the fourth byte. Nothing checks the range, so x
  // and y must lie inside the image.
  unsigned char Alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

TEST(LetterSheet, SeventySevenDistinctGlyphsInsideTheirCells) {
  Image sheet(kAssets / "art" / "TextSheet_V3.png");
  ASSERT_NE(sheet.pixels, nullptr);
  // 720 by 1,280 is 8 columns of 90 by 10 rows of 128, which makes the 80 cells walked below.
  ASSERT_EQ(sheet.w, 720);
  ASSERT_EQ(sheet.h, 1280);
  std::set<std::vector<unsigned char>> glyphs;
  for (int n = 0; n < 80; ++n) {
    // Cells run left to right, then down: cell 10 is column 2 of row 1 and starts at (180, 128).
    const int x0 = (n % 8) * 90, y0 = (n / 8) * 128;
    std::vector<unsigned char> cell;
    int inked = 0, outside = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 90; ++x) {
        const unsigned char a = sheet.Alpha(x0 + x, y0 + y);
        cell.push_back(a);
        if (!a) continue;
        ++inked;
        // Ink within 4 pixels of a cell's edge counts as outside, which keeps at least 8 clear
        // pixels between neighbouring glyphs.
        if (x < 4 || y < 4 || x >= 86 || y >= 124) ++outside;
      }
    // Cells 77 to 79 follow the last glyph. They are skipped before the insert, or their shared
    // blank pattern would count as one more glyph.
    if (n >= 77) {
      EXPECT_EQ(inked, 0) << "cell " << n << " should be blank";
      continue;
    }
    EXPECT_GT(inked, 50) << "cell " << n;
    EXPECT_EQ(outside, 0) << "cell " << n;
    // Equal cells collapse into one entry, so the set reaches 77 only if no two glyphs look the
    // same.
    glyphs.insert(cell);
  }
  EXPECT_EQ(glyphs.size(), 77u);
}

// ---- flat art ----

struct PuffCase {
  const char* file;
  int columns, rows;
  int driftX, driftY;  // sign of the drift over the frames, y down
};

class SmokePuffs : public ::testing::TestWithParam<PuffCase> {};

// Eight frames of a puff, white on transparent, fading as it drifts its way.
TEST_P(SmokePuffs, EightFramesFadeAndDrift) {
  const PuffCase& c = GetParam();
  Image img(kAssets / "art" / c.file);
  ASSERT_NE(img.pixels, nullptr);
  // A remainder would mean that the frames are not whole pixels wide, and the offsets below would
  // drift.
  ASSERT_EQ(img.w % c.columns, 0);
  ASSERT_EQ(img.h % c.rows, 0);
  const int fw = img.w / c.columns, fh = img.h / c.rows;
  // 256 is above any alpha, so the first frame passes the strict comparison whatever its peak.
  int previousPeak = 256;
  // Frame 0 sets the first pair and each later frame overwrites the last pair, which thus ends
  // with frame 7.
  double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
  for (int f = 0; f < 8; ++f) {
    const int x0 = (f % c.columns) * fw, y0 = (f / c.columns) * fh;
    // Weighting each position by its alpha gives the puff's centre of ink, so faint edges pull on
    // it less than the solid middle.
    double ink = 0, sx = 0, sy = 0;
    int peak = 0;
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) {
        const unsigned char* p = &img.pixels[(static_cast<size_t>(y0 + y) * img.w + x0 + x) * 4];
        if (!p[3]) continue;
        EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << c.file << " frame " << f;
        ink += p[3];
        peak = std::max(peak, static_cast<int>(p[3]));
        sx += p[3] * x;
        sy += p[3] * y;
      }
    // The centre is found by dividing by the ink, so an empty frame has to stop the test here.
    ASSERT_GT(ink, 0) << c.file << " frame " << f;
    EXPECT_LT(peak, previousPeak) << c.file << " frame " << f;  // fading
    previousPeak = peak;
    (f == 0 ? firstX : lastX) = sx / ink;
    (f == 0 ? firstY : lastY) = sy / ink;
  }
  // A shift of up to 2 pixels counts as no drift, so a small wobble of the centre is not taken for
  // movement.
  auto sign = [](double d) { return d > 2 ? 1 : d < -2 ? -1 : 0; };
  EXPECT_EQ(sign(lastX - firstX), c.driftX) << c.file;
  EXPECT_EQ(sign(lastY - firstY), c.driftY) << c.file;
}

// The sheets of 2 by 5 have ten cells, of which the first eight are read. With y growing
// downwards, -1 means that the puff rises.
INSTANTIATE_TEST_SUITE_P(Dust, SmokePuffs,
                         ::testing::Values(PuffCase{"FX_SmokePuff1.png", 2, 5, -1, -1},
                                           PuffCase{"FX_SmokePuff2.png", 4, 2, 0, -1},
                                           PuffCase{"FX_SmokePuff3.png", 2, 5, 1, -1}));

// Textures one sprite swaps between share a size; particle images are white.
TEST(FlatArt, SwappedTexturesMatchAndParticlesAreWhite) {
  Image buddy(kAssets / "art" / "Prop_HealthBuddy.png"), blink(kAssets / "art" / "Prop_HealthBuddyEye.png");
  Image hive(kAssets / "art" / "Prop_Hive.png"), empty(kAssets / "art" / "Prop_Hive_Empty.png");
  ASSERT_TRUE(buddy.pixels && blink.pixels && hive.pixels && empty.pixels);
  EXPECT_EQ(buddy.w, blink.w);
  EXPECT_EQ(buddy.h, blink.h);
  EXPECT_EQ(hive.w, empty.w);
  EXPECT_EQ(hive.h, empty.h);
  for (const char* name : {"Particle_Spark.png", "Particle_Lamp.png", "Particle_Spiral.png", "BirdHead.png"}) {
    Image img(kAssets / "art" / name);
    ASSERT_NE(img.pixels, nullptr) << name;
    int inked = 0, coloured = 0;
    for (int i = 0; i < img.w * img.h; ++i) {
      const unsigned char* p = &img.pixels[static_cast<size_t>(i) * 4];
      // The colour of a fully transparent pixel is never seen, so it is not judged.
      if (!p[3]) continue;
      ++inked;
      if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++coloured;
    }
    // A wholly transparent image has no coloured pixel either, and would pass without this.
    EXPECT_GT(inked, 0) << name;
    EXPECT_EQ(coloured, 0) << name;
  }
}

// ---- colour table ----

TEST(SlowDownCorrection, ReadsAsAColdDesaturatedTable) {
  Image image(kAssets / "SlowDownCorrection.tga");
  ASSERT_NE(image.pixels, nullptr);
  ASSERT_EQ(image.w, 1024);
  ASSERT_EQ(image.h, 32);
  std::vector<unsigned char> table;
  // The image is a strip of 32 tiles, each 32 by 32, and ReadTable turns it into one table with
  // four bytes an entry.
  ASSERT_TRUE(CorrectionTexture::ReadTable(image.pixels, image.w, image.h, 32, table));
  // Red moves by 1 entry, green by 32 and blue by 1,024: texel(0, 31, 0) is entry 992, at byte
  // 3,968.
  auto texel = [&](int r, int g, int b) { return &table[(static_cast<size_t>(r) + (g + 32u * b) * 32u) * 4]; };
  const unsigned char* red = texel(31, 0, 0);
  EXPECT_LT(red[0] - red[1], 120);  // desaturated: pure red keeps well under half its saturation
  EXPECT_GT(red[0], red[1]);
  const unsigned char* grey = texel(16, 16, 16);
  EXPECT_GT(grey[2], grey[0] + 10);  // cold: greys lean blue
  const unsigned char* dark = texel(0, 0, 0);
  const unsigned char* light = texel(31, 31, 31);
  // An inverted table would still lean blue, but its black would come out brighter than its white.
  EXPECT_LT(dark[0] + dark[1] + dark[2], light[0] + light[1] + light[2]);
  // Each axis runs the right way: column is red, row green, tile blue.
  EXPECT_GT(texel(31, 0, 0)[0], dark[0] + 60);
  // With two axes swapped, full green would raise another channel than green, so each axis is
  // checked on its own.
  EXPECT_GT(texel(0, 31, 0)[1], dark[1] + 60);
  EXPECT_GT(texel(0, 0, 31)[2], dark[2] + 60);
}

}  // namespace
}  // namespace QX
