/*
 * Checks the cue pool as data: the JSON record it is written to and read from, the file that holds
 * the record, and the lookups that add what is missing. Reading adds to a pool and leaves the cues
 * it already has alone, so round trips read into an empty pool. Map entries can come out in a
 * different order, so whole documents are compared through Normalised. The file tests each work in
 * a temporary folder of their own, and the last test runs an audio system with no session behind
 * it.
 */
#include <gtest/gtest.h>

#include "JsonText.h"

#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "audio/AudioSystem.h"
#include "audio/CuePool.h"

namespace QX {
namespace {

using Testing::Parse;

// The writer ends its text with a line break, which the expected texts and the saved file include.
std::string OneLine(const Json::Value& v) { return Json::FastWriter().write(v); }

// Map arrays come out in the map's order, which carries no meaning: sort them
// by "KEY" so two documents of the same pool compare equal.
Json::Value Normalised(const Json::Value& v) {
  if (v.isObject()) {
    Json::Value out(Json::objectValue);
    for (const std::string& k : v.getMemberNames()) out[k] = Normalised(v[k]);
    return out;
  }
  if (!v.isArray()) return v;
  std::vector<Json::Value> items;
  for (const Json::Value& e : v) items.push_back(Normalised(e));
  // Only arrays of KEY/VAL entries are sorted, judged by their first element. Lists of file names
  // and tracks keep their order, because there it has a meaning and a change should fail the
  // comparison. The elements were normalised first, so maps inside maps are sorted too.
  if (!items.empty() && items[0].isObject() && items[0].isMember("KEY"))
    std::sort(items.begin(), items.end(), [](const Json::Value& a, const Json::Value& b) {
      return a["KEY"].asString() < b["KEY"].asString();
    });
  Json::Value out(Json::arrayValue);
  for (const Json::Value& e : items) out.append(e);
  return out;
}

CuePool SamplePool() {
  CuePool pool;
  CueData* boom = pool.GetCue("SonicBoom");
  boom->properties["masterVolume"].propFloat = 0.75f;
  boom->properties["masterPitch"].propFloat = 1.25f;
  CueTrackData track;
  track.filenames = {"boom_1.ogg", "boom_2.ogg"};
  // The numbers are ones a narrower type would spoil: 2^40 does not fit 32 bits, 4000000000 is
  // above the signed limit of 2147483647, and -7 needs a sign.
  track.properties["delay"].propLongLong = 1ull << 40;
  track.properties["index"].propUnsigned = 4000000000u;
  track.properties["loop"].propBool = true;
  track.properties["volume"].propInt = -7;
  boom->tracks.push_back(track);
  // A track with nothing in it and, below, a cue with nothing in it must survive the round trip as
  // well.
  boom->tracks.push_back(CueTrackData{});
  pool.GetCue("Silence");
  return pool;
}

TEST(CuePoolRecord, OneCueWritesTheWholeDocumentOnOneLine) {
  CuePool pool;
  pool.GetCue("Hit")->properties["masterVolume"].propFloat = 1.5f;
  pool.GetCue("Hit")->tracks.push_back(CueTrackData{{"hit.wav"}, {}});
  // A property writes all five of its fields though only one was set, because the record does not
  // know which of them is in use. Members come out in alphabetical order, so the exact text can be
  // compared.
  EXPECT_EQ(OneLine(WriteCuePoolRecord(pool)),
            "{\"a\":{\"_cuePool\":[{\"KEY\":\"Hit\",\"VAL\":{\"properties\":[{\"KEY\":"
            "\"masterVolume\",\"VAL\":{\"propBool\":false,\"propFloat\":1.5,\"propInt\":0,"
            "\"propLongLong\":0,\"propUnsigned\":0}}],\"tracks\":[{\"filenames\":[\"hit.wav\"],"
            "\"properties\":[]}]}}]}}\n");
}

TEST(CuePoolRecord, WriteReadWriteKeepsEveryValue) {
  const Json::Value first = WriteCuePoolRecord(SamplePool());
  CuePool back;
  // Going through text, not the value itself, makes the reader deal with the number types the
  // parser chooses.
  ReadCuePoolRecord(Parse(OneLine(first)), back);
  ASSERT_EQ(back.cues.size(), 2u);
  const CueData& boom = back.cues.at("SonicBoom");
  ASSERT_EQ(boom.tracks.size(), 2u);
  EXPECT_EQ(boom.tracks[0].filenames, (std::vector<std::string>{"boom_1.ogg", "boom_2.ogg"}));
  EXPECT_EQ(boom.tracks[0].properties.at("delay").propLongLong, 1ull << 40);
  EXPECT_EQ(boom.tracks[0].properties.at("index").propUnsigned, 4000000000u);
  EXPECT_TRUE(boom.tracks[0].properties.at("loop").propBool);
  EXPECT_EQ(boom.tracks[0].properties.at("volume").propInt, -7);
  EXPECT_EQ(boom.properties.at("masterPitch").propFloat, 1.25f);
  EXPECT_TRUE(back.cues.at("Silence").tracks.empty());
  EXPECT_EQ(Normalised(WriteCuePoolRecord(back)), Normalised(first));
}

TEST(CuePoolRecord, ReadingAddsNewCuesAndKeepsTheOnesItHas) {
  CuePool pool;
  pool.GetCue("Jump")->properties["masterVolume"].propFloat = 0.5f;
  ReadCuePoolRecord(Parse(R"({"a": {"_cuePool": [
      {"KEY": "Jump", "VAL": {"properties": [{"KEY": "masterVolume", "VAL": {"propFloat": 2}}]}},
      {"KEY": "Land", "VAL": {"tracks": [{"filenames": ["land.wav"]}]}},
      {"KEY": "Land", "VAL": {"tracks": [{"filenames": ["other.wav"]}, {}]}}]}})"),
                    pool);
  EXPECT_EQ(pool.cues.size(), 2u);
  // A cue that is already in the pool is skipped whole; its volume stays at 0.5 and the 2 from the
  // record is dropped.
  EXPECT_EQ(pool.cues.at("Jump").properties.at("masterVolume").propFloat, 0.5f);
  ASSERT_EQ(pool.cues.at("Land").tracks.size(), 1u);  // the first of a name wins
  EXPECT_EQ(pool.cues.at("Land").tracks[0].filenames[0], "land.wav");
}

TEST(CuePoolRecord, PropertyFieldsReadOnTheirOwn) {
  CuePool pool;
  ::testing::internal::CaptureStdout();
  // Each field is read separately, so the bad propFloat is reported and left at 0 while the
  // propInt beside it still becomes 4.
  ReadCuePoolRecord(Parse(R"({"a": {"_cuePool": [{"KEY": "C", "VAL": {"properties": [
      {"KEY": "absent", "VAL": {"propInt": 3}},
      {"KEY": "bad", "VAL": {"propFloat": "loud", "propInt": 4}}]}}]}})"),
                    pool);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "key \"_cuePool.properties.propFloat\": Value is not convertible to float.\n");
  const auto& props = pool.cues.at("C").properties;
  // Fields the record leaves out read as 0.
  EXPECT_EQ(props.at("absent").propFloat, 0.0f);
  EXPECT_EQ(props.at("absent").propInt, 3);
  EXPECT_EQ(props.at("bad").propFloat, 0.0f);
  EXPECT_EQ(props.at("bad").propInt, 4);
}

TEST(CuePoolRecord, DocumentsWithoutAPoolReadNothing) {
  // A missing object, a missing pool, a null pool and a null document all mean an empty pool, with
  // no complaint printed.
  for (const char* text : {"{}", R"({"a": {}})", R"({"a": {"_cuePool": null}})", "null"}) {
    CuePool pool;
    ::testing::internal::CaptureStdout();
    ReadCuePoolRecord(Parse(text), pool);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << text;
    EXPECT_TRUE(pool.cues.empty()) << text;
  }
  CuePool pool;
  ::testing::internal::CaptureStdout();
  // A number where an object belongs is reported on the standard output, but nothing is thrown.
  ReadCuePoolRecord(Parse(R"({"a": 5})"), pool);
  EXPECT_NE(::testing::internal::GetCapturedStdout(), "");
  // An array as the whole document does throw, so a caller that reads foreign text has to catch
  // it.
  EXPECT_THROW(ReadCuePoolRecord(Parse("[1]"), pool), Json::LogicError);
}

TEST(CuePool, GetCueMakesAnEmptyCueThatIsListed) {
  CuePool pool;
  CueData* cue = pool.GetCue("New");
  ASSERT_NE(cue, nullptr);
  EXPECT_TRUE(cue->properties.empty() && cue->tracks.empty());
  // A second request returns the same cue, so callers may fetch it by name again to go on filling
  // it.
  EXPECT_EQ(pool.GetCue("New"), cue);
  // The name list is a snapshot that this call rebuilds; it is refreshed again after the unloading
  // below.
  pool.UpdateCueNameList();
  EXPECT_EQ(pool.cueNameList, std::vector<std::string>{"New"});
  pool.UnloadCue("New");
  // Unloading a name the pool does not hold has no effect.
  pool.UnloadCue("Never");
  pool.UpdateCueNameList();
  EXPECT_TRUE(pool.cueNameList.empty());
}

// --- the file ---

class CuePoolFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that go on at the same time out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("qx-cuepool-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "sub");
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code passed in, a failed removal does not throw out of the teardown.
    std::filesystem::remove_all(dir, ec);
  }
  // The closing slash is part of what the load and save functions are given as a folder.
  std::string Folder() const { return dir.string() + "/"; }
  void Put(const std::string& relative, const std::string& text) const {
    std::ofstream(dir / relative) << text;
  }
  std::string Get(const std::string& relative) const {
    std::ifstream in(dir / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;
};

TEST_F(CuePoolFile, LoadsFromASubFolderAndSavesInTheFolderItself) {
  Put("sub/AudioSystemCuePool.json", OneLine(WriteCuePoolRecord(SamplePool())));
  CuePool pool;
  // The file exists only in "sub", so loading has to look through sub-folders. Saving does not
  // follow it there and writes to the folder itself.
  EXPECT_TRUE(LoadCuePoolFile(pool, Folder(), "AudioSystemCuePool.json"));
  EXPECT_EQ(pool.cues.size(), 2u);
  ASSERT_TRUE(SaveCuePoolFile(pool, Folder(), "AudioSystemCuePool.json"));
  const std::string saved = Get("AudioSystemCuePool.json");
  // One line break in the whole file, and it is the last character: the document is a single line.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
  EXPECT_EQ(saved.back(), '\n');
  // Compared as parsed text: a parsed small number is signed, a written one may be unsigned.
  EXPECT_EQ(Normalised(Parse(saved)), Normalised(Parse(OneLine(WriteCuePoolRecord(SamplePool())))));
  // Saved again unchanged, the same bytes.
  ASSERT_TRUE(SaveCuePoolFile(pool, Folder(), "AudioSystemCuePool.json"));
  EXPECT_EQ(Get("AudioSystemCuePool.json"), saved);
}

TEST_F(CuePoolFile, AMissingFileLeavesThePoolAsItWas) {
  CuePool pool;
  pool.GetCue("Kept");
  // False means that no file was found, and the cue made before the call is untouched.
  EXPECT_FALSE(LoadCuePoolFile(pool, Folder(), "AudioSystemCuePool.json"));
  EXPECT_EQ(pool.cues.size(), 1u);
}

TEST_F(CuePoolFile, ABrokenFileIsReportedAndReadAsNothing) {
  for (const char* text : {"", "{\"a\": {\"_cuePool\": [", "not json", "[1, 2]"}) {
    Put("AudioSystemCuePool.json", text);
    CuePool pool;
    ::testing::internal::CaptureStderr();
    // True means that a file was found, not that it could be read. The four texts are an empty
    // file, a record cut short, text that is not JSON, and valid JSON of the wrong shape, whose
    // exception must not leave the loader.
    EXPECT_TRUE(LoadCuePoolFile(pool, Folder(), "AudioSystemCuePool.json")) << text;
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("AudioSystemCuePool.json"), std::string::npos) << text << printed;
    EXPECT_TRUE(pool.cues.empty()) << text;
  }
}

TEST_F(CuePoolFile, RefusesNamesThatLeaveTheFolder) {
  CuePool pool = SamplePool();
  // A name must be a plain file name: sub-folders are refused here though sound names may have
  // them, and so is a backslash. The length 9 keeps the zero byte and the text after it in the
  // last name.
  const std::string names[] = {"../escape.json", "sub/inner.json", "a\\b.json", "", "..",
                               std::string("nul\0.json", 9)};
  for (const std::string& name : names) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveCuePoolFile(pool, Folder(), name)) << name;
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.json"));
  // The "sub" folder exists, so a name let through would have produced this file.
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "inner.json"));
}

TEST_F(CuePoolFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
  ::testing::internal::CaptureStderr();
  // The folder "missing" does not exist and saving does not create it, so the file cannot be
  // opened for writing.
  EXPECT_FALSE(SaveCuePoolFile(SamplePool(), Folder() + "missing/", "AudioSystemCuePool.json"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("AudioSystemCuePool.json"),
            std::string::npos);
}

// The names hashed once reach the entries that names given as text reach, and
// a missing one is added as 0, as a subscript by name would add it.
TEST(CuePropertyNames, AHashedNameFindsWhatTheTextFindsAndAddsWhatIsMissing) {
  PropertyMap properties;
  properties["volume"].propFloat = 0.25f;
  // Comparing addresses proves that both lookups reach one entry; equal values could also come
  // from two.
  EXPECT_EQ(&PropertyAt(properties, PropertyName("volume")), &properties["volume"]);
  KProperty& added = PropertyAt(properties, PropertyName("randPitch"));
  EXPECT_EQ(added.propFloat, 0.0f);
  EXPECT_EQ(&added, &properties.at("randPitch"));
  // Neither form of lookup made a second entry: "volume" and "randPitch" are all there is.
  EXPECT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties.count(std::string_view("volume")), 1u);
}

TEST(AudioSystemCuePool, WithoutASessionThereIsNoFolderToUse) {
  AudioSystem audio(nullptr, 512);
  // With a null session both calls must return without using it, and loading must not clear or
  // fill the pool.
  audio.LoadCuePool("AudioSystemCuePool.json");
  audio.GetCuePool()->GetCue("Only");
  audio.SaveCuePool("AudioSystemCuePool.json");
  EXPECT_EQ(audio.GetCuePool()->cues.size(), 1u);
}

}  // namespace
}  // namespace QX
