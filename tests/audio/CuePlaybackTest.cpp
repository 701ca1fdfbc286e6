/*
 * Follows a cue from its data to its sound: which file a track picks, how volume, delay and loop
 * shape it, and what happens when a track cannot play. A track's property map is both input and
 * memory, since playback reads its settings there and writes its choices back. Playing therefore
 * changes the cue, and a property that is missing is added as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioSessionSupport.h"

namespace QX::cue_playback_tests {
namespace {

using CuePlayback = Testing::AudioSessionTest;
using Testing::kFixtureLevel;

TEST_F(CuePlayback, InOrderTracksStartAtTheSecondFile) {
  CueTrackData track;
  track.filenames = {"a.wav", "b.wav", "c.wav"};
  track.properties["playInOrder"].propBool = true;
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) played.push_back(ChooseCueFile(track));
  // A missing "index" counts as 0 and is advanced before it is used, so the four picks are 1, 2, 0
  // and 1.
  EXPECT_EQ(played, (std::vector<std::string>{"b.wav", "c.wav", "a.wav", "b.wav"}));
  EXPECT_EQ(track.properties["index"].propUnsigned, 1u);
}

TEST_F(CuePlayback, RandomTracksKeepTheirChoiceInIndex) {
  CueTrackData track;
  track.filenames = {"a.wav", "b.wav", "c.wav"};
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) {
    const std::string& file = ChooseCueFile(track);
    const unsigned index = track.properties["index"].propUnsigned;
    ASSERT_LT(index, 3u);
    // The returned name and the stored index must agree, since the index is how the choice can be
    // read afterwards.
    EXPECT_EQ(file, track.filenames[index]);
    ++seen[index];
  }
  // An even draw gives about 100 picks each; the bound of 50 leaves ample room for chance.
  for (int n : seen) EXPECT_GT(n, 50);
}

TEST_F(CuePlayback, PlayingWritesIndexModeAndRandVol) {
  CueData* cue = MakeCue("Plain", {{"half.wav"}}, 0.3f);
  cue->tracks[0].properties["mode"].propUnsigned = 0x310;
  audio->PlayCue(cue);
  // No "randVol": exactly the track's volume, and the track now holds a zero one.
  EXPECT_NEAR(Level(Mix(512), 0, 512), kFixtureLevel * 0.3f, 1e-6f);
  const auto& props = cue->tracks[0].properties;
  ASSERT_EQ(props.count("randVol"), 1u);
  EXPECT_EQ(props.at("randVol").propFloat, 0.0f);
  // Playing without a position overwrites the mode set above with 0.
  EXPECT_EQ(props.at("mode").propUnsigned, 0u);
  EXPECT_EQ(props.count("index"), 1u);
}

TEST_F(CuePlayback, TheCueSetsItsGroupsVolumeAndACueWithoutOneIsSilent) {
  CueData* quiet = MakeCue("Quiet", {{"half.wav"}});
  quiet->properties["masterVolume"].propFloat = 0.5f;
  audio->PlayCue(quiet);
  EXPECT_FLOAT_EQ(Level(Mix(512), 0, 512), kFixtureLevel * 0.5f);
  audio->ForceStopPlayback();

  CueData* bare = audio->GetCuePool()->GetCue("Bare");
  CueTrackData track;
  track.filenames = {"half.wav"};
  track.properties["volume"].propFloat = 1.0f;
  bare->tracks.push_back(track);
  audio->PlayCue(bare);
  // The missing "masterVolume" is read as 0 and becomes the group's volume, so the track's own
  // volume of 1 is multiplied away.
  EXPECT_EQ(Peak(Mix(512)), 0.0f);
  EXPECT_EQ(bare->properties.count("masterVolume"), 1u);
  EXPECT_EQ(bare->properties.count("masterPitch"), 1u);
}

TEST_F(CuePlayback, DelaysApplyToTracksThatDoNotLoop) {
  struct Case {
    bool loop;
    unsigned long long delay;
    size_t firstSound;
  };
  for (const Case& c : {Case{false, 1000, 1000}, Case{true, 1000, 0}, Case{false, 0, 0}}) {
    CueData* cue = MakeCue("Delayed", {{"half.wav"}});
    // The pool returns the same cue on each pass and MakeCue appends to it, so the second pass
    // would otherwise play two tracks.
    cue->tracks.resize(1);
    cue->tracks[0].properties["loop"].propBool = c.loop;
    cue->tracks[0].properties["delay"].propLongLong = c.delay;
    unsigned long long clock = 0;
    audio->GetMasterGroup()->getDSPClock(nullptr, &clock);
    audio->PlayCue(cue);
    const std::vector<float> mix = Mix(2048);
    if (c.firstSound > 0) {
      // The mix is interleaved stereo, so frame f has its left sample at f * 2. With a delay of
      // 1000, frame 999 is still silent and frame 1000 sounds.
      EXPECT_EQ(mix[(c.firstSound - 1) * 2], 0.0f) << c.loop;
    }
    EXPECT_FLOAT_EQ(mix[c.firstSound * 2], kFixtureLevel) << c.loop << " from tick " << clock;
    audio->ForceStopPlayback();
    Mix(16);
  }
}

TEST_F(CuePlayback, AHugeRandomDelayIsCutToTheDrawsRange) {
  CueData* cue = MakeCue("Someday", {{"half.wav"}});
  cue->tracks[0].properties["randDelay"].propUnsigned = 4000000000u;
  audio->PlayCue(cue);
  // The start lies up to 2^31 ticks ahead; it never wraps around to now.
  EXPECT_EQ(Peak(Mix(4096)), 0.0f);
  // A channel that waits for its start keeps its group alive, although nothing is heard yet.
  EXPECT_EQ(audio->groups.size(), 1u);
}

TEST_F(CuePlayback, ATrackWhoseFileCannotLoadIsSkipped) {
  // One track has a file that is absent and one has no files at all; neither may stop the third
  // from playing.
  CueData* cue = MakeCue("Partly", {{"absent.wav"}, {}, {"half.wav"}});
  ::testing::internal::CaptureStderr();
  audio->PlayCue(cue);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FLOAT_EQ(Level(Mix(512), 0, 512), kFixtureLevel);
}

}  // namespace
}  // namespace QX::cue_playback_tests
