// 3-D voices: distance roll-off (inverse and custom curves) and pan from the listener.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

// expected is the gain from distance alone; the test multiplies it by the 0.5 sample level.
struct DistanceCase {
  float distance;
  bool custom;
  float expected;
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << (c.custom ? "custom_" : "inverse_") << c.distance;
}

class AudioLayerDistance : public AudioLayerTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(AudioLayerDistance, RolloffGivesTheLevel) {
  const DistanceCase& p = GetParam();
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 44100)), FMOD_3D);
  // Inverse roll-off is full up to 50, then 50 / distance: 100 gives 0.5 and 200 gives 0.25. From
  // 250 on the level is 0, not the 0.2 that the formula would give.
  ASSERT_EQ(s->set3DMinMaxDistance(50.0f, 250.0f), FMOD_OK);
  const FMOD_VECTOR listener{0.0f, 0.0f, -10.0f}, zero{0, 0, 0}, forward{0, 0, 1}, up{0, 1, 0};
  // The expected levels hold with a distance factor of 1000, so distances are compared with the
  // minimum and maximum unscaled.
  ASSERT_EQ(system->set3DSettings(5000.0f, 1000.0f, 1.0f), FMOD_OK);
  ASSERT_EQ(system->set3DNumListeners(1), FMOD_OK);
  ASSERT_EQ(system->set3DListenerAttributes(0, &listener, &zero, &forward, &up), FMOD_OK);
  // Started paused so that mode, curve and position are all in place before the first frame is
  // mixed.
  FMOD::Channel* c = Play(s, nullptr, true);
  if (p.custom) {
    // x is the distance and y the gain, joined by straight lines. Distance 10 is halfway from 1 to
    // 0.5, giving 0.75; 60 is halfway from 0.5 to 0, giving 0.25. Beyond the last point its gain
    // of 0 holds.
    FMOD_VECTOR curve[3] = {{0.0f, 1.0f, 0.0f}, {20.0f, 0.5f, 0.0f}, {100.0f, 0.0f, 0.0f}};
    ASSERT_EQ(c->setMode(FMOD_3D | FMOD_3D_CUSTOMROLLOFF), FMOD_OK);
    ASSERT_EQ(c->set3DCustomRolloff(curve, 3), FMOD_OK);
  }
  // Straight ahead of the listener, so the pan is centred.
  const FMOD_VECTOR pos{0.0f, 0.0f, -10.0f + p.distance};
  ASSERT_EQ(c->set3DAttributes(&pos, &zero), FMOD_OK);
  ASSERT_EQ(c->setPaused(false), FMOD_OK);
  const std::vector<float> out = Render(1024);
  // Frame 700 lies in the second 512-frame block, clear of any ramp in the first. Both sides carry
  // the full level, so a centred source is not turned down by the pan.
  EXPECT_NEAR(out[700 * 2], 0.5f * p.expected, 1e-4) << p.distance;
  EXPECT_NEAR(out[700 * 2 + 1], 0.5f * p.expected, 1e-4) << p.distance;
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLayerDistance,
                         ::testing::Values(DistanceCase{10.0f, false, 1.0f}, DistanceCase{50.0f, false, 1.0f},
                                           DistanceCase{100.0f, false, 0.5f}, DistanceCase{200.0f, false, 0.25f},
                                           DistanceCase{250.0f, false, 0.0f}, DistanceCase{400.0f, false, 0.0f},
                                           DistanceCase{0.0f, true, 1.0f}, DistanceCase{10.0f, true, 0.75f},
                                           DistanceCase{60.0f, true, 0.25f}, DistanceCase{150.0f, true, 0.0f},
                                           DistanceCase{400.0f, true, 0.0f}));

using AudioLayerSpatial = AudioLayerTest;

TEST_F(AudioLayerSpatial, SourceToTheRightIsLouderOnTheRight) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 44100)), FMOD_3D);
  ASSERT_EQ(s->set3DMinMaxDistance(10.0f, 1000.0f), FMOD_OK);
  FMOD::Channel* c = Play(s, nullptr, true);
  // No listener is placed, so this relies on the default one having +x on its right. Distance 5 is
  // below the minimum of 10, which leaves the pan as the only thing that changes the level.
  const FMOD_VECTOR right{5.0f, 0.0f, 0.0f}, zero{0, 0, 0};
  ASSERT_EQ(c->set3DAttributes(&right, &zero), FMOD_OK);
  ASSERT_EQ(c->setPaused(false), FMOD_OK);
  const std::vector<float> out = Render(512);
  EXPECT_NEAR(out[300 * 2], 0.0f, 1e-4);
  EXPECT_NEAR(out[300 * 2 + 1], 0.5f, 1e-4);
}

TEST_F(AudioLayerSpatial, TwoDimensionalChannelIgnoresDistance) {
  FMOD::Sound* s = Load(File("dc.wav", Constant(0.5, 44100)), FMOD_3D);
  FMOD::Channel* c = Play(s);
  const FMOD_VECTOR far{0.0f, 0.0f, 1e6f}, zero{0, 0, 0};
  // Accepted while the channel is still 3-D. The same call is refused after the switch to 2-D, and
  // the far position already stored must no longer affect the level.
  ASSERT_EQ(c->set3DAttributes(&far, &zero), FMOD_OK);
  ASSERT_EQ(c->setMode(FMOD_LOOP_OFF | FMOD_2D), FMOD_OK);
  EXPECT_EQ(c->set3DAttributes(&far, &zero), FMOD_ERR_NEEDS3D);
  // Gives the level a block to settle before it is measured.
  Render(512);
  const std::vector<float> out = Render(512);
  EXPECT_NEAR(out[300 * 2], 0.5f, 1e-4);
}

TEST_F(AudioLayerSpatial, BadVectorsAndCurvesAreRefused) {
  const FMOD_VECTOR zero{0, 0, 0}, nan{std::nanf(""), 0, 0};
  // Zero-length forward and up vectors give no direction. That is a different error from a NaN
  // component, which is reported as a bad float.
  EXPECT_EQ(system->set3DListenerAttributes(0, nullptr, nullptr, &zero, &zero), FMOD_ERR_INVALID_VECTOR);
  EXPECT_EQ(system->set3DListenerAttributes(0, &nan, nullptr, nullptr, nullptr), FMOD_ERR_INVALID_FLOAT);
  // There is one listener unless more are asked for, so index 1 is already out of range.
  EXPECT_EQ(system->set3DListenerAttributes(1, &zero, nullptr, nullptr, nullptr), FMOD_ERR_INVALID_PARAM);
  FMOD::Channel* c = Play(Load(File("dc.wav", Constant(0.5, 100)), FMOD_3D));
  // Curve points must come in order of rising distance; 50 followed by 10 leaves no span to
  // interpolate over. A null curve with a count of 2 is refused as well.
  FMOD_VECTOR backwards[2] = {{50.0f, 1.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
  EXPECT_EQ(c->set3DCustomRolloff(backwards, 2), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(c->set3DCustomRolloff(nullptr, 2), FMOD_ERR_INVALID_PARAM);
  FMOD::Sound* s = Load(File("dc2.wav", Constant(0.5, 100)));
  // The maximum may not be below the minimum.
  EXPECT_EQ(s->set3DMinMaxDistance(10.0f, 5.0f), FMOD_ERR_INVALID_PARAM);
}

}  // namespace
}  // namespace QX::AudioTest
