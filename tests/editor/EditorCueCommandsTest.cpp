/*
 * These tests send cue commands as text, then look straight into the session's cue pool to see
 * what changed. Naming an unknown cue in most commands creates it, so the tests also check at
 * which point of a failing command that happens. The pool keeps a separate list of names that lags
 * behind the cues until something rebuilds it. Later tests play sounds, read the pool through the
 * exports and load the saved file into a second pool. The last test checks the number parsing
 * alone, without an editor.
 */
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EditorCommandsSupport.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/NumberText.h"

namespace QX::Testing {
namespace {

class EditorCueCommands : public EditorCommandsTest {
 protected:
  CuePool& Pool() { return *session->GetSessionSoundSpace()->GetCuePool(); }
  // Counting does not insert, so asking about a cue cannot create it the way the commands do.
  bool Has(const std::string& cue) { return Pool().cues.count(cue) != 0; }
  const KProperty& TrackProperty(const std::string& cue, std::size_t track, const std::string& name) {
    // Each step uses at(), so a missing cue, track or property throws and fails the test where
    // operator[] on a map would quietly add an entry.
    return Pool().cues.at(cue).tracks.at(track).properties.at(name);
  }
};

// All five fields are compared, so a value left over from an earlier setting of the same property
// is caught.
void ExpectOnly(const KProperty& p, std::uint64_t longLong, std::uint32_t unsignedValue, std::int32_t intValue,
                float floatValue, bool boolValue) {
  EXPECT_EQ(p.propLongLong, longLong);
  EXPECT_EQ(p.propUnsigned, unsignedValue);
  EXPECT_EQ(p.propInt, intValue);
  EXPECT_EQ(p.propFloat, floatValue);
  EXPECT_EQ(p.propBool, boolValue);
}

TEST_F(EditorCueCommands, APropertyTakesOneFieldAndReplacesTheWholeRecord) {
  // This creates both the cue and its track 0, which the commands below need.
  Run("add_cue_track C");
  Run("set_audio_cue_property 3 0.5 C volume 0");
  ExpectOnly(TrackProperty("C", 0, "volume"), 0, 0, 0, 0.5f, false);
  // The property held the float 0.5 a moment ago; the new record has only the bool, so the float
  // must read 0 again.
  Run("set_audio_cue_property 0 1 C volume 0");
  ExpectOnly(TrackProperty("C", 0, "volume"), 0, 0, 0, 0.0f, true);
  // The value -1 wraps to 4294967295 in the unsigned field, and with code 5 below to the largest
  // 64-bit value.
  Run("set_audio_cue_property 2 -1 C index 0");
  ExpectOnly(TrackProperty("C", 0, "index"), 0, 4294967295u, 0, 0.0f, false);
  Run("set_audio_cue_property 5 -1 C delay 0");
  ExpectOnly(TrackProperty("C", 0, "delay"), ~std::uint64_t{0}, 0, 0, 0.0f, false);
  Run("set_audio_cue_property 1 abc C n 0");  // lenient: letters read 0
  ExpectOnly(TrackProperty("C", 0, "n"), 0, 0, 0, 0.0f, false);
  Run("set_audio_cue_property 6 notanumber C n 0");  // unknown codes: all zero, value unread
  ExpectOnly(TrackProperty("C", 0, "n"), 0, 0, 0, 0.0f, false);
  // Track -1 addresses the properties of the cue itself, which are kept apart from those of its
  // tracks.
  Run("set_audio_cue_property 3 0.25 C masterVolume -1");
  ExpectOnly(Pool().cues.at("C").properties.at("masterVolume"), 0, 0, 0, 0.25f, false);
  // Any nonzero number counts as true, so 2 does as well.
  Run("set_audio_cue_property 0 2 C loop x");  // a track word of letters is track 0
  ExpectOnly(TrackProperty("C", 0, "loop"), 0, 0, 0, 0.0f, true);
}

// A command splits its words and parses the numbers first, then looks up the cue, then indexes the
// track. A failure in the first stage leaves no cue behind; a failure in the last leaves an empty
// one.
TEST_F(EditorCueCommands, BadWordsFailWithTheLibrarysTextsAndChangeNothingBeforeTheLookup) {
  struct Case {
    std::string command;
    std::string said;
    bool cueMade;  // the lookup ran before the failure
  };
  // In the N2 row -1 parses, wrapping to a huge index, so the cue is made before the subscript
  // fails. In the N3 row 4294967296 is one past the 32-bit range and fails while parsing. In the
  // N10 row -2 is not the cue's own marker, so it is taken as a track index and fails after the
  // lookup.
  const std::vector<Case> cases = {
      {"add_track_filename N1 x a.wav", "invalid stoul argument\n", false},
      {"add_track_filename N2 -1 a.wav", "invalid vector<T> subscript\n", true},
      {"add_track_filename N3 4294967296 a.wav", "stoul argument out of range\n", false},
      {"add_track_filename N4 0", "invalid vector<T> subscript\n", false},  // short of words
      {"clear_track_filenames N5 0", "invalid vector<T> subscript\n", true},
      {"set_audio_cue_property 0 abc N6 p -1", "invalid stoi argument\n", false},
      {"set_audio_cue_property 4 abc N7 p -1", "invalid stol argument\n", false},
      {"set_audio_cue_property 3 1e99 N8 p -1", "stof argument out of range\n", false},
      {"set_audio_cue_property 3 0.5 N9 p 0", "invalid vector<T> subscript\n", true},
      {"set_audio_cue_property 3 0.5 N10 p -2", "invalid vector<T> subscript\n", true},
      {"set_audio_cue_property 3 0.5 N11", "invalid vector<T> subscript\n", false},
  };
  for (const Case& c : cases) {
    // Each case names its own cue, "N" and its row number.
    const std::size_t at = c.command.find(" N") + 1;
    // For "add_track_filename N1 x a.wav" the name starts at 19 and the next blank is at 21,
    // giving "N1". In the last row no blank follows, so the length is huge and substr stops at the
    // end of the text.
    const std::string cue = c.command.substr(at, c.command.find(' ', at) - at);
    EXPECT_EQ(Run(c.command), c.said) << c.command;
    EXPECT_EQ(Has(cue), c.cueMade) << c.command;
    if (c.cueMade) {
      EXPECT_TRUE(Pool().cues.at(cue).properties.empty() && Pool().cues.at(cue).tracks.empty()) << c.command;
    }
  }
}

TEST_F(EditorCueCommands, TracksAndFileNames) {
  Run("add_cue_track C");
  Run("add_cue_track C");
  // The index "1x" reads as 1, the run of blanks counts as one separator and the extra word is
  // dropped. The next command adds the same file again, and both stay because duplicates are kept.
  Run("add_track_filename C 1x   a.wav ignored");
  Run("add_track_filename C 1 a.wav");
  EXPECT_EQ(Pool().cues.at("C").tracks.at(1).filenames, (std::vector<std::string>{"a.wav", "a.wav"}));
  Run("clear_track_filenames C 1");
  EXPECT_TRUE(Pool().cues.at("C").tracks.at(1).filenames.empty());
  Run("remove_cue_track C");
  EXPECT_EQ(Pool().cues.at("C").tracks.size(), 1u);
  // The lookup creates the cue even though there is no track to remove.
  Run("remove_cue_track Empty");  // a cue without tracks: nothing to remove
  EXPECT_TRUE(Has("Empty"));
  EXPECT_TRUE(Pool().cues.at("Empty").tracks.empty());
}

TEST_F(EditorCueCommands, OnlyAddingAndRemovingCuesRebuildTheNameList) {
  const std::size_t listed = Pool().cueNameList.size();
  Run("add_cue_track Hidden cue");  // a name with blanks, through a name command
  EXPECT_TRUE(Has("Hidden cue"));
  EXPECT_EQ(Pool().cueNameList.size(), listed);
  Run("add_audio_cue Shown");
  // The rebuild lists Shown and also picks up the cue made earlier without a rebuild, hence two
  // more names.
  EXPECT_EQ(Pool().cueNameList.size(), listed + 2);
  Run("remove_audio_cue Hidden cue");
  // Removing an unknown cue neither creates it nor changes the count, so only the hidden cue's
  // name is taken off.
  Run("remove_audio_cue Nowhere");
  EXPECT_FALSE(Has("Hidden cue"));
  EXPECT_EQ(Pool().cueNameList.size(), listed + 1);
  // With listed + 1 names the last valid index is listed, and the next one returns null, which
  // callers can use as the end of the list.
  ASSERT_NE(get_audio_cue_list(editor, static_cast<int>(listed)), nullptr);
  EXPECT_EQ(get_audio_cue_list(editor, static_cast<int>(listed + 1)), nullptr);
}

TEST_F(EditorCueCommands, PlayingACueOrASoundPlaysAndAMissingFilePlaysNothing) {
  AudioSystem* audio = session->GetSessionSoundSpace();
  Run("play_sound_simple blip.wav");
  EXPECT_EQ(Run("play_sound_simple nowhere.wav"), "");
  Run("add_cue_track Beep");
  Run("add_track_filename Beep 0 blip.wav");
  Run("set_audio_cue_property 3 1 Beep volume 0");
  Run("play_cue Beep");
  // A cue without tracks has nothing to play, but naming it here still creates it.
  Run("play_cue NoTracks");
  EXPECT_TRUE(Has("NoTracks"));
  FMOD::ChannelGroup* master = audio->GetMasterGroup();
  int channels = 0;
  master->getNumChannels(&channels);
  EXPECT_GE(channels, 1);  // the simple sound plays unpaused in the master group
  // The expectation above does not stop the test, so channel 0 is asked for only when there is
  // one.
  if (channels > 0) {
    FMOD::Channel* channel = nullptr;
    master->getChannel(0, &channel);
    // Starting from true means that a query which leaves the flag untouched fails the check below.
    bool paused = true;
    channel->getPaused(&paused);
    EXPECT_FALSE(paused);
  }
}

TEST_F(EditorCueCommands, TheExportsReadThePoolAndSaveItWholeByARename) {
  Run("add_cue_track C");
  Run("add_track_filename C 0 blip.wav");
  Run("set_audio_cue_property 3 0.5 C volume 0");
  Run("set_audio_cue_property 5 -1 C delay 0");
  Run("set_audio_cue_property 3 0.75 C masterVolume -1");
  // The odd starting value shows that the export really writes the count.
  unsigned int tracks = 99;
  EXPECT_EQ(get_audio_cue_track_number(editor, "C", 0, &tracks), 1u);
  EXPECT_EQ(tracks, 1u);
  EXPECT_EQ(get_audio_cue_track_number(editor, "C", 1, &tracks), 0u);
  EXPECT_STREQ(get_audio_cue_track_name(editor, "C", 0, 0), "blip.wav");
  EXPECT_EQ(get_audio_cue_track_name(editor, "C", 0, 1), nullptr);
  EXPECT_EQ(get_audio_cue_property(editor, "C", 0, "volume")->propFloat, 0.5f);
  EXPECT_EQ(get_audio_cue_property(editor, "C", 3, "volume"), nullptr);
  EXPECT_NE(get_audio_cue_property(editor, "Made", -1, "x"), nullptr);  // made when absent
  // Reading a property made the cue but not its place in the name list, so the list is rebuilt
  // before it is searched.
  update_cue_name_list(editor);
  bool listed = false;
  for (int i = 0; get_audio_cue_list(editor, i) != nullptr; ++i) listed |= std::string(get_audio_cue_list(editor, i)) == "Made";
  EXPECT_TRUE(listed);

  const fs::path file = assets / "sound" / "AudioSystemCuePool.json";
  // The temporary stream closes at the end of this statement, so the old file is on disk before
  // its inode is read.
  std::ofstream(file) << "old";
  struct stat before {};
  ::stat(file.c_str(), &before);
  save_audio_cue_pool(editor);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file renamed into place
  std::vector<std::string> files;  // no temporary file left beside it
  for (const auto& entry : fs::directory_iterator(assets / "sound")) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"AudioSystemCuePool.json", "blip.wav"}));
  CuePool reread;
  // The folder is passed with a trailing slash, as the file name is given separately. A fresh pool
  // is filled so that nothing kept in the session's own pool can satisfy the checks.
  ASSERT_TRUE(LoadCuePoolFile(reread, (assets / "sound").string() + "/", "AudioSystemCuePool.json"));
  const CueData& cue = reread.cues.at("C");
  EXPECT_EQ(cue.properties.at("masterVolume").propFloat, 0.75f);
  ASSERT_EQ(cue.tracks.size(), 1u);
  EXPECT_EQ(cue.tracks[0].filenames, std::vector<std::string>{"blip.wav"});
  EXPECT_EQ(cue.tracks[0].properties.at("volume").propFloat, 0.5f);
  EXPECT_EQ(cue.tracks[0].properties.at("delay").propLongLong, ~std::uint64_t{0});
  // A cue without tracks is saved as well.
  EXPECT_TRUE(reread.cues.count("Made"));
}

// The lenient reader never fails: it gives 0 for letters and clamps at the limits. The strict ones
// throw for text without a number or out of range, but still ignore what follows a number.
TEST(NumberText, TheLibrarysConversions) {
  using namespace NumberText;
  EXPECT_EQ(LenientInt("\t-12x"), -12);
  EXPECT_EQ(LenientInt("abc"), 0);
  EXPECT_EQ(LenientInt("99999999999"), 2147483647);
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int
  // literal.
  EXPECT_EQ(LenientInt("-99999999999999999999999"), -2147483647 - 1);
  EXPECT_EQ(StrictInt32("-2147483648", "stoi"), -2147483647 - 1);
  EXPECT_THROW(StrictInt32("2147483648", "stoi"), std::out_of_range);
  // A minus sign negates within 32 bits, so "-1" gives the largest value, but the digits
  // themselves must fit: "-4294967296" is out of range.
  EXPECT_EQ(StrictUnsigned32("-1"), 4294967295u);
  EXPECT_EQ(StrictUnsigned32(" 1x"), 1u);
  EXPECT_THROW(StrictUnsigned32("-4294967296"), std::out_of_range);
  EXPECT_EQ(StrictInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(StrictInt64("9223372036854775808"), std::out_of_range);
  EXPECT_EQ(StrictFloat("2.5e1x"), 25.0f);
  // Hexadecimal is not read: parsing takes the 0 and stops at the x. Unlike the standard stof,
  // "inf" is refused too.
  EXPECT_EQ(StrictFloat("0x10"), 0.0f);
  EXPECT_THROW(StrictFloat("inf"), std::invalid_argument);
  EXPECT_THROW(StrictFloat("."), std::invalid_argument);
  // EXPECT_THROW checks only the type, so the exception is caught by hand to compare its text, and
  // a call that returns is reported as a failure.
  try {
    StrictInt64("z");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid stoll argument");
  }
}

}  // namespace
}  // namespace QX::Testing
