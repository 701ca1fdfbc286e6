/*
 * Checks how a session moves its settings between a JSON file, a map of strings and typed structs.
 * Constructing a session reads the file and fills gaps with defaults, SetGeneralSettings parses
 * the map into the struct, and the Apply calls write a struct back into the map. A session saves
 * when it is destroyed, so several tests open a second one on the same path to see what was
 * written. MonitorVideoSize and XDG_DOCUMENTS_DIR belong to the whole process, and the tests that
 * change them put them back.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "SessionTestSupport.h"
#include "audio/AudioSystem.h"
#include "core/session/GameSession.h"
#include "graphics/Window.h"

namespace QX {
namespace {

using Testing::ReadText;
using Testing::TestSession;
using Testing::ScratchDir;
using Testing::WriteText;

// Builds the file layout the session reads: a list of KEY and VAL pairs under "game_settings". The
// order of the pairs follows the unordered map and is not fixed.
std::string SettingsFile(const std::unordered_map<std::string, std::string>& values) {
  // Made an array from the start so that an empty map gives an empty list; a plain Json::Value
  // would be written as null.
  Json::Value map(Json::arrayValue);
  for (const auto& [k, v] : values) {
    Json::Value e;
    e["KEY"] = k;
    e["VAL"] = v;
    map.append(e);
  }
  Json::Value root;
  root["game_settings"] = map;
  return Json::writeString(Json::StreamWriterBuilder(), root);
}

// A readable file holding every default but with the given values replaced.
std::string DefaultsWith(const std::unordered_map<std::string, std::string>& overrides) {
  // ScratchDir empties the test's folder at each call, so whatever a test wrote before calling
  // DefaultsWith is lost. Callers write the returned text afterwards. The sub-folder gives the
  // helper session a place for the save it makes on its way out.
  const auto dir = ScratchDir() / "defaults-source";
  std::filesystem::create_directories(dir);
  TestSession defaults((dir / "missing.json").c_str());
  // A copy of the map, so the replaced values do not reach the helper session or the file it
  // saves.
  auto config = defaults->GetConfig();
  for (const auto& [k, v] : overrides) config[k] = v;
  return SettingsFile(config);
}

TEST(Settings, FirstStartFillsDefaultsAndSaveWritesThemAll) {
  const auto path = ScratchDir() / "config.json";
  TestSession session(path.c_str());
  // Reading a missing file fills the map in memory but creates nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(path));
  // A reference to the live map; the comparison at the end therefore uses what the session holds
  // at that moment.
  auto& config = session->GetConfig();
  EXPECT_EQ(config.size(), 35u);  // 34 settings and the asset folder
  EXPECT_EQ(config["MinFps"], "30");
  EXPECT_EQ(config["PauseKey"], "256");
  EXPECT_EQ(config["AspectRatio"], "16:9");
  // The same defaults have also been parsed into the typed structs. Volumes are stored as tenths,
  // so the text "7" becomes 0.7.
  EXPECT_EQ(session->GetGeneralSettings().FPS, 30.0);
  EXPECT_EQ(session->GetGeneralSettings().pixelsPerUnit, 64);
  EXPECT_EQ(session->GetKeyControlSettings().JumpKey, 32);
  EXPECT_EQ(session->GetGamePadControlSettings().PauseButton, 7);
  EXPECT_FLOAT_EQ(session->GetSoundSettings().MusicVolume, 0.7f);

  session->saveConfig();
  // The first session is still alive here, so this one can find a file only because saveConfig was
  // called explicitly.
  TestSession reread(path.c_str());
  EXPECT_EQ(reread->GetConfig(), config);
}

TEST(Settings, DefaultPathIsUnderTheDocumentsFolder) {
  const char* documentsVariable = std::getenv("XDG_DOCUMENTS_DIR");
  ASSERT_NE(documentsVariable, nullptr) << "tests run with a scratch documents folder";
  // Copied into a string because the pointer from getenv may stop being valid once setenv changes
  // the variable.
  const std::string documents = documentsVariable;
  const std::string path = GameSession::DefaultConfigPath();
  EXPECT_EQ(path, documents + "/Ashgrove/Marlow/config.json");
  // DefaultConfigPath makes the folder as well as naming the file in it.
  EXPECT_TRUE(std::filesystem::is_directory(documents + "/Ashgrove/Marlow"));

  // A documents folder that does not exist yet is made, so the first save works.
  const auto fresh = ScratchDir() / "no" / "documents" / "yet";
  ::setenv("XDG_DOCUMENTS_DIR", fresh.c_str(), 1);
  // The variable is read again at each call, so the new value counts at once. It is restored on
  // the next line, ahead of the checks.
  const std::string made = GameSession::DefaultConfigPath();
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  EXPECT_EQ(made, (fresh / "Ashgrove" / "Marlow" / "config.json").string());
  EXPECT_TRUE(std::filesystem::is_directory(fresh / "Ashgrove" / "Marlow"));
}

TEST(Settings, ReadingKeepsWhatIsAlreadyThereAndFillsOnlyWhatIsMissing) {
  const auto dir = ScratchDir();
  WriteText(dir / "a.json", SettingsFile({{"MinFps", "60"}, {"SCRIPT_DIR", "/s/"}}));
  WriteText(dir / "b.json", SettingsFile({{"MinFps", "90"}, {"VSYNC", "false"}, {"Extra", "1"}}));
  TestSession session((dir / "a.json").c_str());
  EXPECT_EQ(session->GetConfig()["MinFps"], "60");
  EXPECT_EQ(session->GetConfig()["VSYNC"], "true") << "a key the file lacks takes its default";
  EXPECT_EQ(session->GetConfig().count("ASSET_DIR"), 1u) << "every asset path needs the folder";
  // Reading a second file adds the keys the map lacks and replaces none. MinFps stays at 60 rather
  // than 90, and VSYNC stays "true" because the default filled in earlier already counts as
  // present. Extra is new and comes in.
  EXPECT_TRUE(session->SetConfigDirectory((dir / "b.json").c_str()));
  EXPECT_EQ(session->GetConfig()["MinFps"], "60");
  EXPECT_EQ(session->GetConfig()["VSYNC"], "true");
  EXPECT_EQ(session->GetConfig()["Extra"], "1");
}

// Older or hand-edited files start the game on the defaults, keeping every
// usable value, and the file then written reads back the same, quietly.
TEST(Settings, IncompleteOrUnusableFilesStartOnDefaultsAndHealTheFile) {
  // One settings file, the keys the session must complain about and the values it must end up
  // with. An empty list of keys means that nothing at all may be printed.
  struct Case {
    const char* name;
    std::string text;
    std::vector<const char*> said;  // keys named on the error stream
    std::unordered_map<std::string, std::string> expected;
  };
  // Each value is judged by itself. A MusicVolume of "3" is kept while the "abc" beside it gives
  // way to 1920, and "11" lies past the range and becomes 7. FullScreen "False" is an accepted
  // spelling, so it stays as written and is not in the list of complaints.
  const Case cases[] = {
      {"only MinFps", SettingsFile({{"MinFps", "60"}}), {}, {{"MinFps", "60"}, {"WindowX", "1920"}, {"Samples", "16"}}},
      {"empty list", R"({"game_settings": []})", {}, {{"MinFps", "30"}, {"WindowX", "1920"}, {"WindowY", "1080"}}},
      {"bad window width", SettingsFile({{"WindowX", "abc"}, {"WindowY", "720"}, {"MusicVolume", "3"}}),
       {"WindowX"}, {{"WindowX", "1920"}, {"WindowY", "720"}, {"MusicVolume", "3"}, {"SFXVolume", "7"}}},
      {"unusable numbers", SettingsFile({{"Samples", "-1"}, {"MusicVolume", "11"}, {"DifficultySetting", "9"},
                                         {"JumpKey", "space"}, {"FullScreen", "False"}}),
       {"Samples", "MusicVolume", "DifficultySetting", "JumpKey"},
       {{"Samples", "16"}, {"MusicVolume", "7"}, {"DifficultySetting", "2"}, {"JumpKey", "32"}, {"FullScreen", "False"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call empties the folder, so no case finds the file or the leftovers of the one before.
    const auto path = ScratchDir() / "config.json";
    WriteText(path, c.text);
    // Declared outside the block so that the values outlive the first session and can be compared
    // with what the second one reads.
    std::unordered_map<std::string, std::string> first;
    {
      ::testing::internal::CaptureStderr();
      // The complaints are printed during construction, so the capture has to begin before this
      // line.
      TestSession session(path.c_str());
      const std::string err = ::testing::internal::GetCapturedStderr();
      for (const char* key : c.said) EXPECT_NE(err.find(std::string("\"") + key + "\""), std::string::npos) << err;
      if (c.said.empty()) {
        EXPECT_EQ(err, "");
      }
      for (const auto& [key, value] : c.expected) EXPECT_EQ(session->GetConfig()[key], value) << key;
      // A file with one entry, or none, still leads to the full set of 34 settings and the asset
      // folder.
      EXPECT_EQ(session->GetConfig().size(), 35u);
      const GeneralSettings& g = session->GetGeneralSettings();
      EXPECT_GT(g.FPS, 0.0);
      EXPECT_EQ(g.pixelsPerUnit, 64);
      first = session->GetConfig();
    }  // the session saves on its way out
    ::testing::internal::CaptureStderr();
    // Reads the file the first session saved when its block ended. Had an unusable value been
    // written back, it would be reported again here.
    TestSession next(path.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(next->GetConfig(), first);
  }
}

// An unusable text for one key and the default text expected in its place.
struct BadValue {
  const char* key;
  const char* text;
  const char* healed;
};

class SettingsBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(SettingsBadValue, FallsBackToTheDefaultWithAMessageNamingTheKey) {
  const BadValue c = GetParam();
  const auto path = ScratchDir() / "config.json";
  // The other keys keep their defaults, so the message can be traced to the one value that was
  // replaced.
  WriteText(path, DefaultsWith({{c.key, c.text}}));
  ::testing::internal::CaptureStderr();
  TestSession session(path.c_str());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << err;
  EXPECT_EQ(session->GetConfig()[c.key], c.healed);
  // The parsed struct is checked as well as the map: a zero rate or a ratio of "16:0" must not
  // reach the code that divides by it.
  const GeneralSettings& g = session->GetGeneralSettings();
  EXPECT_EQ(g.FPS, 30.0);
  EXPECT_EQ(g.pixelsPerUnit, 64);
  EXPECT_FLOAT_EQ(g.aspectRatio, 16.0f / 9.0f);
}

// The index keeps the names apart where a key has several rows, as in MinFps_0, MinFps_1 and
// MinFps_2. GoogleTest needs unique names built from letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<BadValue>& info) {
  std::string name = std::string(info.param.key) + "_" + std::to_string(info.index);
  return name;
}

// The rows cover text that is no number, such as "abc", and text that parses but cannot be used: a
// rate of 0 or -5, or "16:0", which has the right form but a zero divisor.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsBadValue,
                         ::testing::Values(BadValue{"MinFps", "0", "30"},
                                           BadValue{"MinFps", "-5", "30"},
                                           BadValue{"MinFps", "abc", "30"},
                                           BadValue{"PixelsPerUnit", "abc", "64"},
                                           BadValue{"PixelsPerUnit", "", "64"},
                                           BadValue{"AspectRatio", "wide", "16:9"},
                                           BadValue{"AspectRatio", "16:0", "16:9"},
                                           BadValue{"FullScreen", "abc", "true"},
                                           BadValue{"VSYNC", "abc", "true"},
                                           BadValue{"Lights_HQ", "abc", "true"},
                                           // Only values the menus can show and step.
                                           BadValue{"ControllerType", "3", "0"},
                                           BadValue{"JumpKey", "5", "32"},
                                           BadValue{"UpKey", "348", "265"},
                                           BadValue{"AutoplayKey", "abc", "80"},
                                           BadValue{"DashButton", "14", "1"},
                                           BadValue{"PauseButton", "-1", "7"},
                                           BadValue{"MovementHorizontal", "6", "0"},
                                           BadValue{"R_GrappleButton", "-1", "5"}),
                         CaseName);

TEST(Settings, BrokenFilesStartOnDefaults) {
  // An empty file, one cut off in the middle of a key, plain text, and valid JSON whose outermost
  // value is a list instead of an object.
  for (const char* text : {"", "{\"game_settings\": [{\"KEY\": \"MinFps\", \"VA", "not json",
                           "[1, 2]"}) {
    const auto path = ScratchDir() / "config.json";
    WriteText(path, text);
    ::testing::internal::CaptureStderr();
    TestSession session(path.c_str());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(session->GetConfig()["MinFps"], "30") << "file: " << text;
    EXPECT_EQ(session->GetGeneralSettings().FPS, 30.0);
  }
}

TEST(Settings, ABrokenFileIsKeptAsideBeforeTheFirstSaveWritesANewOne) {
  const auto path = ScratchDir() / "config.json";
  // This second ScratchDir call empties the folder again, which does no harm because nothing has
  // been written yet.
  const auto kept = ScratchDir() / "config.json.broken";
  // The closing brackets are missing, so the parser rejects the whole file, including the readable
  // "90".
  const std::string broken = "{\"game_settings\": [{\"KEY\": \"MinFps\", \"VAL\": \"90\"},";
  std::filesystem::remove(kept);
  WriteText(path, broken);
  {
    ::testing::internal::CaptureStderr();
    TestSession session(path.c_str());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("is not valid JSON"), std::string::npos);
    EXPECT_EQ(ReadText(path), broken) << "reading changes nothing";
    ::testing::internal::CaptureStderr();
    // The first save after a failed read moves the old file to the .broken name before it writes
    // the new one.
    session->saveConfig();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("config.json.broken"), std::string::npos) << said;
    EXPECT_EQ(ReadText(kept), broken);
    // Changed between the two saves so that the final check can tell the later file from the
    // first.
    session->GetConfig()["MinFps"] = "45";
    session->saveConfig();  // later saves write over the new file only
  }
  // By now the session has also saved on its way out, and the copy set aside still holds the
  // original text.
  EXPECT_EQ(ReadText(kept), broken);
  ::testing::internal::CaptureStderr();
  TestSession next(path.c_str());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(next->GetConfig()["MinFps"], "45");
  std::filesystem::remove(kept);
}

// A valid JSON file of another shape is the player's too: it is said, the
// defaults are used, and the first save keeps it aside before writing.
TEST(Settings, AFileOfAnotherShapeIsSaidAndKeptAsideBeforeTheFirstSave) {
  const auto path = ScratchDir() / "config.json";
  const auto kept = ScratchDir() / "config.json.broken";
  // The keys stand at the top level instead of in a "game_settings" list. The JSON is valid but
  // gives the reader nothing, so MinFps is 30 below and not 90.
  const std::string flat = "{\"MinFps\": \"90\", \"FullScreen\": \"false\"}";
  std::filesystem::remove(kept);
  WriteText(path, flat);
  {
    ::testing::internal::CaptureStderr();
    TestSession session(path.c_str());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("holds no \"game_settings\""), std::string::npos);
    EXPECT_EQ(session->GetConfig()["MinFps"], "30");
    EXPECT_EQ(ReadText(path), flat) << "reading changes nothing";
    ::testing::internal::CaptureStderr();
    session->saveConfig();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("config.json.broken"), std::string::npos);
  }
  EXPECT_EQ(ReadText(kept), flat);
  ::testing::internal::CaptureStderr();
  // The replacement file has the expected layout, so the next start prints nothing.
  TestSession next(path.c_str());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  std::filesystem::remove(kept);
}

TEST(Settings, BrokenSamplesGiveSixteen) {
  const auto path = ScratchDir() / "config.json";
  WriteText(path, DefaultsWith({{"Samples", "lots"}}));
  TestSession session(path.c_str());
  EXPECT_EQ(session->GetSamples(), 16);
  // GetSamples looks at the map when it is called, so this change counts without a call to
  // SetGeneralSettings.
  session->GetConfig()["Samples"] = "4";
  EXPECT_EQ(session->GetSamples(), 4);
}

TEST(Settings, FlagsAndResolutionRules) {
  struct Case {
    const char* x;
    const char* y;
    int resolution;  // -1: left as it was
  };
  // Width and height together choose the entry: 1600 gives 4 with 900 and 5 with 1000. A listed
  // width with another height, such as 1440x1080, changes nothing, while the unlisted width 800
  // gives 8.
  const Case cases[] = {{"1000", "800", 0},  {"1024", "768", 1}, {"1280", "720", 2},
                        {"1440", "900", 3},  {"1440", "1080", -1}, {"1600", "900", 4},
                        {"1600", "1000", 5}, {"1600", "1200", -1}, {"1920", "1080", 6},
                        {"2048", "1080", 7}, {"800", "600", 8}};
  const auto path = ScratchDir() / "config.json";
  TestSession session(path.c_str());
  for (const Case& c : cases) {
    // Every case starts from 1024x768, which is entry 1. A size that leaves the entry alone then
    // shows up as 1, whatever the case before it had set.
    session->GetConfig()["WindowX"] = "1024";
    session->GetConfig()["WindowY"] = "768";
    session->SetGeneralSettings();
    session->GetConfig()["WindowX"] = c.x;
    session->GetConfig()["WindowY"] = c.y;
    session->SetGeneralSettings();
    EXPECT_EQ(session->GetGeneralSettings().ResolutionType, c.resolution < 0 ? 1 : c.resolution)
        << c.x << "x" << c.y;
  }
  // The exact text "false" turns full screen off; these four, even "False" and "0", leave it on.
  for (const char* text : {"False", "", "true", "0"}) {
    session->GetConfig()["FullScreen"] = text;
    session->SetGeneralSettings();
    EXPECT_TRUE(session->GetGeneralSettings().FullScreen) << "'" << text << "'";
  }
  session->GetConfig()["FullScreen"] = "false";
  session->SetGeneralSettings();
  EXPECT_FALSE(session->GetGeneralSettings().FullScreen);

  // The text is split at the colon and divided, so "4:3" gives 1.3333334 and "16:10" gives 1.6.
  session->GetConfig()["AspectRatio"] = "4:3";
  session->SetGeneralSettings();
  EXPECT_FLOAT_EQ(session->GetAspectRatio(), 1.3333334f);
  session->GetConfig()["AspectRatio"] = "16:10";
  session->SetGeneralSettings();
  EXPECT_FLOAT_EQ(session->GetAspectRatio(), 1.6f);
}

TEST(Settings, DisplayScaleFollowsTheWindowAndIsTheSameAcrossAndDown) {
  struct Case {
    int w, h;
    float x, y;
  };
  // 16:9 divides the height by 1080, 16:10 by 1200, 4:3 by 1440; every other
  // shape keeps a unit square (5:4 by 1536, 1366 x 768, a wide 2560 x 1080).
  const Case cases[] = {{1920, 1080, 64.0f, 64.0f},
                        {1280, 720, 42.666668f, 42.666668f},
                        {1000, 800, 33.333332f, 33.333332f},
                        {1920, 1200, 64.0f, 64.0f},
                        {1440, 900, 48.0f, 48.0f},
                        {1024, 768, 34.133335f, 34.133335f},
                        {1600, 1200, 53.333332f, 53.333332f},
                        {1366, 768, 45.533333f, 45.533333f},
                        {2560, 1080, 85.333336f, 85.333336f},
                        {3440, 1440, 114.666664f, 114.666664f}};
  TestSession session((ScratchDir() / "config.json").c_str());
  for (const Case& c : cases) {
    session->forceWindowSize(c.w, c.h);
    EXPECT_FLOAT_EQ(session->GetPixelsPerUnitVec2().x, c.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(session->GetPixelsPerUnitVec2().y, c.y) << c.w << "x" << c.h;
  }
  session->forceWindowSize(0, 0);  // a zero size leaves the scale alone
  // The last row's scale is still in force, because the 0x0 call changed nothing.
  EXPECT_FLOAT_EQ(session->GetPixelsPerUnitVec2().x, std::end(cases)[-1].x);
}

TEST(Settings, SoundSettingsCheckTheRangeAndWriteTenths) {
  TestSession session((ScratchDir() / "config.json").c_str());
  // A music volume of 1.05 lies above the limit of 1, so the call returns false and the map keeps
  // its default of "7".
  SoundSettings loud{1.05f, 0.5f, 0.5f};
  EXPECT_FALSE(session->ApplySoundSettings(loud));
  EXPECT_EQ(session->GetConfig()["MusicVolume"], "7");

  SoundSettings s{0.7f, 0.3f, 1.0f};
  EXPECT_TRUE(session->ApplySoundSettings(s));
  // 0.7 times ten in single precision is 7; in double it would truncate to 6.
  EXPECT_EQ(session->GetConfig()["MusicVolume"], "7");
  EXPECT_EQ(session->GetConfig()["SFXVolume"], "3");
  EXPECT_EQ(session->GetConfig()["MasterVolume"], "10");
  // The accepted volumes must also reach the sound engine, so they are read back from the mixer
  // groups. The ASSERT lines stop the test if a read fails, before the numbers are compared.
  AudioSystem* audio = session->GetSessionSoundSpace();
  float music = 0.0f, sfx = 0.0f, master = 0.0f;
  ASSERT_EQ(audio->MUSIC_GROUP->getVolume(&music), FMOD_OK);
  ASSERT_EQ(audio->SFX_GROUP->getVolume(&sfx), FMOD_OK);
  ASSERT_EQ(audio->GetMasterGroup()->getVolume(&master), FMOD_OK);
  EXPECT_FLOAT_EQ(music, 0.7f);
  EXPECT_FLOAT_EQ(sfx, 0.3f);
  EXPECT_FLOAT_EQ(master, 1.0f);
}

TEST(Settings, ApplyGeneralWritesTheMapBack) {
  TestSession session((ScratchDir() / "config.json").c_str());
  GeneralSettings g = session->GetGeneralSettings();
  // A negative rate is refused with false, unlike zero or NaN, which are replaced by the default
  // and accepted.
  g.FPS = -1.0;
  EXPECT_FALSE(session->ApplyGeneralSettings(g));
  // Fetched again so that the refused -1 is not handed in a second time with the changes below.
  g = session->GetGeneralSettings();
  g.FullScreen = false;
  // The size is chosen by its table entry; ApplyGeneralSettings turns it into the WindowX and
  // WindowY texts.
  g.ResolutionType = _1600x900;
  g.FPS = 60.0;
  g.Lights_HQ = false;
  EXPECT_TRUE(session->ApplyGeneralSettings(g));
  auto& config = session->GetConfig();
  EXPECT_EQ(config["WindowX"], "1600");
  EXPECT_EQ(config["WindowY"], "900");
  EXPECT_EQ(config["FullScreen"], "false");
  EXPECT_EQ(config["Lights_HQ"], "false");
  EXPECT_EQ(config["MinFps"], "60");
  // Applying also sets the global window size, so the map and the window agree.
  EXPECT_EQ(gWindowWidth, 1600);
  EXPECT_EQ(gWindowHeight, 900);
}

TEST(Settings, ApplyingTheGeneralSettingsSizesTheWindowedAndTheFullScreenPicture) {
  // A chosen size on a given monitor and the picture size that must come out of it.
  struct Case {
    bool fullScreen;
    int monitorW, monitorH, w, h;
    int shownW, shownH;  // the window's client size, or the full-screen mode
  };
  // In full screen the chosen size is fitted to the desktop's shape and rounded down to whole
  // pixels. On 1920x1080, 1024x768 keeps its height: 768 * 16 / 9 = 1365.3, so the width is 1365.
  // On 1920x1200, a height of 1080 gives 1080 * 1.6 = 1728. For 800x1000 the width is kept: 800 *
  // 9 / 16 = 450.
  const Case cases[] = {
      {false, 1920, 1080, 1600, 900, 1600, 900},   // windowed: the chosen size as it is
      {false, 1920, 1080, 1366, 768, 1366, 768},
      {true, 1920, 1080, 1280, 720, 1280, 720},    // the desktop's shape: the size itself
      {true, 1920, 1080, 3840, 2160, 1920, 1080},  // never larger than the desktop
      {true, 1920, 1080, 1024, 768, 1365, 768},    // wider than tall: the desktop's shape at that height
      {true, 1920, 1200, 1920, 1080, 1728, 1080},
      {true, 1920, 1080, 800, 1000, 800, 450},     // taller than wide: the desktop's shape at that width
  };
  TestSession session((ScratchDir() / "config.json").c_str());
  const DisplaySize desktop = MonitorVideoSize;
  for (const Case& c : cases) {
    const std::string what = std::string(c.fullScreen ? "full screen " : "windowed ") + std::to_string(c.w) + "x" +
                             std::to_string(c.h) + " on " + std::to_string(c.monitorW) + "x" +
                             std::to_string(c.monitorH);
    // ApplyGeneralSettings reads the monitor size from this global, so it has to be in place
    // before the call.
    MonitorVideoSize = {c.monitorW, c.monitorH};
    // The size goes straight into the map because some cases, such as 1366x768, are not in the
    // resolution table. The struct fetched next still carries its old ResolutionType, so applying
    // it does not overwrite these texts.
    session->GetConfig()["WindowX"] = std::to_string(c.w);
    session->GetConfig()["WindowY"] = std::to_string(c.h);
    GeneralSettings g = session->GetGeneralSettings();
    g.FullScreen = c.fullScreen;
    ASSERT_TRUE(session->ApplyGeneralSettings(g)) << what;
    EXPECT_EQ(session->GetConfig()["FullScreen"], c.fullScreen ? "true" : "false") << what;
    EXPECT_EQ(gWindowWidth, c.shownW) << what;
    EXPECT_EQ(gWindowHeight, c.shownH) << what;
    const glm::vec2 scale = session->GetPixelsPerUnitVec2();
    // The scale follows the size shown, not the size chosen: 3840x2160 on a 1920x1080 desktop
    // gives 64, not 128.
    EXPECT_FLOAT_EQ(scale.x, static_cast<float>(c.shownW) * 64.0f / 1920.0f) << what;
    EXPECT_FLOAT_EQ(scale.y, scale.x) << what;
  }
  MonitorVideoSize = desktop;
}

TEST(Settings, AnUntabledWindowSizeIsWrittenOnlyWhenTheResolutionIsStepped) {
  const auto path = ScratchDir() / "config.json";
  WriteText(path, DefaultsWith({{"WindowX", "1366"}, {"WindowY", "768"}, {"FullScreen", "false"}}));
  TestSession session(path.c_str());
  GeneralSettings g = session->GetGeneralSettings();
  EXPECT_EQ(g.ResolutionType, _3840x2160);  // how the reader files a size it does not know
  // A change that has nothing to do with the window. ResolutionType still has the value the reader
  // gave it, so the unlisted 1366x768 must survive the call.
  g.DifficultySetting = 3;
  EXPECT_TRUE(session->ApplyGeneralSettings(g));
  EXPECT_EQ(session->GetConfig()["WindowX"], "1366");
  EXPECT_EQ(session->GetConfig()["WindowY"], "768");
  // Now the entry differs from the stored one, which counts as the player choosing a size, and
  // both texts are written.
  g.ResolutionType = _1000x800;
  EXPECT_TRUE(session->ApplyGeneralSettings(g));
  EXPECT_EQ(session->GetConfig()["WindowX"], "1000");
  EXPECT_EQ(session->GetConfig()["WindowY"], "800");
}

TEST(Settings, LoadGameConfigAddsWhatAFileHoldsOrPutsBackTheDefaults) {
  const auto dir = ScratchDir();
  const auto other = dir / "other.json";
  WriteText(other, SettingsFile({{"DifficultySetting", "0"}, {"Brightness", "9"}}));
  const auto broken = dir / "broken.json";
  TestSession session((dir / "config.json").c_str());
  // The cases run in order on one session, so what the first file added is still there in the
  // later ones.
  struct Case {
    std::filesystem::path file;
    const char* contents;  // null: no file there
    int read;
    const char* difficulty;  // set to "3" before each call
  };
  // A read file adds its keys and keeps every value set before; anything
  // else puts the defaults back over them.
  const Case cases[] = {
      {other, nullptr, 1, "3"}, {dir / "missing.json", nullptr, 0, "2"}, {broken, "{ not json", 0, "2"}};
  for (const Case& c : cases) {
    if (c.contents != nullptr) WriteText(c.file, c.contents);
    session->GetConfig()["DifficultySetting"] = "3";
    ::testing::internal::CaptureStderr();
    // The result is 1 when the file was read and 0 otherwise. After the good file the difficulty
    // stays at "3" although the file says "0"; after a missing or broken one it returns to the
    // default "2".
    EXPECT_EQ(LoadGameConfig(&*session, c.file.c_str()), c.read) << c.file;
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(session->GetConfig()["DifficultySetting"], c.difficulty) << c.file;
    // Putting the defaults back overwrites known settings but does not clear the map, so the key
    // added by the first file remains.
    EXPECT_EQ(session->GetConfig().count("Brightness"), 1u) << c.file;
  }
  // The file named last is the one the next save writes.
  std::filesystem::remove(dir / "missing.json");
  // The load fails, yet the path is remembered, and the save that follows creates the file there.
  LoadGameConfig(&*session, (dir / "missing.json").c_str());
  SaveGameConfig(&*session);
  EXPECT_TRUE(std::filesystem::exists(dir / "missing.json"));
  // A null session is answered with 0, like a file that could not be read.
  EXPECT_EQ(LoadGameConfig(nullptr, other.c_str()), 0);
}

// A window size far past the screen would be refused by the display at every
// start: it takes the default, or the screen's size where that is smaller.
TEST(Settings, AWindowSizeTheScreenCannotTakeGivesWayWithAMessageNamingTheKey) {
  // The size in the file, the screen it meets and the texts that must be in the map afterwards. A
  // screen of 0 x 0 stands for an unknown one.
  struct Case {
    const char* x;
    const char* y;
    int screenW, screenH;
    const char* wantX;
    const char* wantY;
  };
  // Width and height are judged apart: in the third row 40000 is replaced while 1080 stays. The
  // replacement is the smaller of default and screen, so 40000 becomes 1280 on a 1280 screen and
  // 1920 on a 2560 one. Being larger than the screen is not enough, as 3000x2000 on 1280x720
  // shows.
  const Case cases[] = {
      {"40000", "40000", 1280, 720, "1280", "720"},  // the default would not fit either
      {"40000", "40000", 2560, 1440, "1920", "1080"},
      {"40000", "1080", 0, 0, "1920", "1080"},  // no screen known: the largest offered size bounds it
      {"3000", "2000", 1280, 720, "3000", "2000"},  // larger than the screen, yet shown
      {"3840", "2160", 1920, 1080, "3840", "2160"},
      {"5120", "2880", 5120, 2880, "5120", "2880"},
  };
  for (const Case& c : cases) {
    const auto path = ScratchDir() / "config.json";
    WriteText(path, DefaultsWith({{"WindowX", c.x}, {"WindowY", c.y}, {"FullScreen", "false"}}));
    TestSession session(path.c_str());
    ::testing::internal::CaptureStderr();
    // A separate step after the file has been read, because it needs the size of the screen.
    session->FitWindowSizeToScreen(c.screenW, c.screenH);
    const std::string said = ::testing::internal::GetCapturedStderr();
    auto& config = session->GetConfig();
    EXPECT_EQ(config["WindowX"], c.wantX) << c.x << " on " << c.screenW;
    EXPECT_EQ(config["WindowY"], c.wantY) << c.y << " on " << c.screenH;
    // Compares two truth values: the key is named exactly when its text was changed. The
    // std::string makes this a comparison of the characters and not of two pointers.
    EXPECT_EQ(said.find("\"WindowX\"") != std::string::npos, std::string(c.x) != c.wantX) << said;
    EXPECT_EQ(said.find("\"WindowY\"") != std::string::npos, std::string(c.y) != c.wantY) << said;
  }
}

// What an editor host or a script hands the apply operations is checked too.
TEST(Settings, AZeroFrameRateAndANaNVolumeTakeTheirDefaultsWithAMessage) {
  TestSession session((ScratchDir() / "config.json").c_str());
  // NaN compares false with every number, so a test for a rate below or equal to zero would let it
  // through; it needs a check of its own.
  for (double fps : {0.0, std::nan("")}) {
    GeneralSettings g = session->GetGeneralSettings();
    g.FPS = fps;
    ::testing::internal::CaptureStderr();
    // The call still succeeds: the bad rate is replaced by 30 in both the struct and the map, and
    // the other settings are applied.
    EXPECT_TRUE(session->ApplyGeneralSettings(g));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("frame rate"), std::string::npos);
    EXPECT_EQ(session->GetGeneralSettings().FPS, 30.0) << fps;
    EXPECT_EQ(session->GetConfig()["MinFps"], "30") << fps;
  }
  const float nan = std::nanf("");
  ::testing::internal::CaptureStderr();
  // Two of the three volumes are NaN. They take the default of 0.7, while the good 0.3 between
  // them is applied as given and goes unmentioned.
  EXPECT_TRUE(session->ApplySoundSettings(SoundSettings{nan, 0.3f, nan}));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"MusicVolume\""), std::string::npos) << said;
  EXPECT_NE(said.find("\"MasterVolume\""), std::string::npos) << said;
  EXPECT_EQ(said.find("\"SFXVolume\""), std::string::npos) << said;
  EXPECT_FLOAT_EQ(session->GetSoundSettings().MusicVolume, 0.7f);
  EXPECT_FLOAT_EQ(session->GetSoundSettings().MasterVolume, 0.7f);
  EXPECT_EQ(session->GetConfig()["MusicVolume"], "7");
  EXPECT_EQ(session->GetConfig()["SFXVolume"], "3");
  EXPECT_EQ(session->GetConfig()["MasterVolume"], "7");
}

// In a host whose window the engine did not make, the screen's size is 0 x 0.
TEST(Settings, FullScreenOnAScreenOfUnknownSizeKeepsTheWindowsSize) {
  TestSession session((ScratchDir() / "config.json").c_str());
  const DisplaySize before = MonitorVideoSize;
  // With no known size there is no desktop shape to fit to; working one out would divide zero by
  // zero.
  MonitorVideoSize = {0, 0};
  GeneralSettings g = session->GetGeneralSettings();
  g.FullScreen = true;
  g.ResolutionType = _1280x720;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(session->ApplyGeneralSettings(g));
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Restored ahead of the checks, so that the other tests find the real monitor size again.
  MonitorVideoSize = before;
  EXPECT_NE(said.find("unknown size"), std::string::npos) << said;
  EXPECT_EQ(gWindowWidth, 1280);
  EXPECT_EQ(gWindowHeight, 720);
  // A ratio taken from the 0 x 0 screen would be NaN or infinite, which this catches.
  EXPECT_TRUE(std::isfinite(session->GetGeneralSettings().aspectRatio));
}

TEST(Settings, DirectoriesJoinPlainly) {
  TestSession session((ScratchDir() / "config.json").c_str());
  // The asset folder is stored without a closing slash and the script folder with one; the
  // sub-folders come back with a slash so that a file name can be added directly.
  session->GetConfig()["ASSET_DIR"] = "/game/assets";
  session->GetConfig()["SCRIPT_DIR"] = "/game/lua/";
  EXPECT_EQ(session->GetArtDirectory(), "/game/assets/art/");
  EXPECT_EQ(session->GetSoundDirectory(), "/game/assets/sound/");
  EXPECT_EQ(session->GetSpineDirectory(), "/game/assets/spine/");
  EXPECT_EQ(session->GetScriptPath("a.lua"), "/game/lua/a.lua");
  // The script folder has no fallback: with the key gone, the lookup throws instead of returning
  // an empty path.
  session->GetConfig().erase("SCRIPT_DIR");
  try {
    session->GetScriptDirectory();
    FAIL() << "a missing script folder must throw";
  } catch (const std::out_of_range& e) {
    // The exact message is compared, so rewording the exception makes this test fail.
    EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
  }
}

TEST(Settings, AFolderThatIsGoneGivesWayWithAMessageNamingTheKey) {
  const auto dir = ScratchDir();
  const auto path = dir / "config.json";
  // The path lies inside the scratch folder but is never created, so it is sure to be missing.
  const std::string gone = (dir / "moved-clone" / "assets").string();
  WriteText(path, DefaultsWith({{"ASSET_DIR", gone}, {"SCRIPT_DIR", gone + "/lua/"}}));
  ::testing::internal::CaptureStderr();
  TestSession session(path.c_str());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"ASSET_DIR\""), std::string::npos) << err;
  // Another folder has taken its place, and the next line makes sure that it exists.
  EXPECT_NE(session->GetAssetDirectory(), gone);
  EXPECT_TRUE(std::filesystem::is_directory(session->GetAssetDirectory()));

  // The host's folder replaces a stored one that is gone, never one that is there.
  const std::string scripts = dir.string() + "/";
  ::testing::internal::CaptureStderr();
  // The stored script folder is missing, so the host's folder is accepted and the replacement is
  // reported.
  SetScriptDirectory(&*session, scripts.c_str());
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"SCRIPT_DIR\""), std::string::npos) << err;
  EXPECT_EQ(session->GetScriptDirectory(), scripts);
  // The folder set just before exists, so this second call leaves it as it is.
  SetScriptDirectory(&*session, "/elsewhere/");
  EXPECT_EQ(session->GetScriptDirectory(), scripts);
}

TEST(Settings, SavingNeverLeavesAHalfWrittenFile) {
  const auto dir = ScratchDir();
  const auto path = dir / "config.json";
  {
    TestSession session(path.c_str());
    // Saves once here and once more when the block ends, so the folder is inspected after two
    // complete saves.
    session->saveConfig();
  }
  const std::string before = ReadText(path);
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename(), "config.json") << "a temporary file was left behind";

  // A settings path in a folder that does not exist: nothing written, a message, no crash.
  TestSession lost((dir / "no-such-folder" / "config.json").c_str());
  ::testing::internal::CaptureStderr();
  // Saving does not create the missing folder. It reports the failure and returns, and the good
  // file beside it keeps its content.
  lost->saveConfig();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
  EXPECT_EQ(ReadText(path), before);
}

}  // namespace
}  // namespace QX
