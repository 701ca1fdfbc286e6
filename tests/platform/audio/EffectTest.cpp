// Effect units: parameters, wet/dry mix, and what the filters let through.
#include "AudioTestSupport.h"

namespace QX::AudioTest {
namespace {

using AudioLayerEffects = AudioLayerTest;

// The two tests that loop over every type take their units from this list, so a type added here is
// covered by both.
constexpr FMOD_DSP_TYPE kTypes[] = {FMOD_DSP_TYPE_LOWPASS,    FMOD_DSP_TYPE_HIGHPASS, FMOD_DSP_TYPE_ECHO,
                                    FMOD_DSP_TYPE_FLANGE,     FMOD_DSP_TYPE_DISTORTION, FMOD_DSP_TYPE_PITCHSHIFT,
                                    FMOD_DSP_TYPE_CHORUS,     FMOD_DSP_TYPE_SFXREVERB, FMOD_DSP_TYPE_TREMOLO};

// One tone sent through one filter. The ratios bound the output level relative to the input: 1 is
// untouched, 0 is silence.
struct FilterCase {
  FMOD_DSP_TYPE type;
  double toneHz;
  float cutoff;
  double minRatio;
  double maxRatio;
};

// GoogleTest finds this by overload and uses it to show the case in its messages.
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << (c.type == FMOD_DSP_TYPE_LOWPASS ? "lowpass_" : "highpass_") << c.toneHz << "Hz";
}

class AudioLayerFilter : public AudioLayerTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(AudioLayerFilter, PassesOrAttenuatesByFrequency) {
  const FilterCase& p = GetParam();
  FMOD::DSP* dsp = nullptr;
  ASSERT_EQ(system->createDSPByType(p.type, &dsp), FMOD_OK);
  ASSERT_EQ(dsp->setParameterFloat(0, p.cutoff), FMOD_OK);
  // The arguments are pre, post and dry. Dry is 0 because any unfiltered tone mixed in would hide
  // the attenuation.
  ASSERT_EQ(dsp->setWetDryMix(1.0f, 1.0f, 0.0f), FMOD_OK);
  FMOD::Channel* c = Play(Load(File("tone.wav", Sine(p.toneHz, 0.5, kRate))));
  ASSERT_EQ(c->addDSP(-1, dsp), FMOD_OK);
  const std::vector<float> out = Render(22050);
  // The first 4410 frames, a tenth of a second, are skipped to let the filter settle. The rest
  // holds whole cycles of both tones, and a sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2),
  // about 0.354.
  const double ratio = Rms(out, 0, 4410, 22050) / (0.5 / std::sqrt(2.0));
  EXPECT_GE(ratio, p.minRatio);
  EXPECT_LE(ratio, p.maxRatio);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLayerFilter,
                         ::testing::Values(FilterCase{FMOD_DSP_TYPE_LOWPASS, 10000.0, 1000.0f, 0.0, 0.02},
                                           FilterCase{FMOD_DSP_TYPE_LOWPASS, 100.0, 1000.0f, 0.97, 1.03},
                                           FilterCase{FMOD_DSP_TYPE_HIGHPASS, 100.0, 1000.0f, 0.0, 0.02},
                                           FilterCase{FMOD_DSP_TYPE_HIGHPASS, 10000.0, 1000.0f, 0.97, 1.03}));

TEST_F(AudioLayerEffects, DryMixLeavesEveryTypeInaudible) {
  const std::vector<float> tone = Sine(440.0, 0.5, 8000);
  FMOD::Sound* s = Load(File("tone.wav", tone));
  for (FMOD_DSP_TYPE type : kTypes) {
    FMOD::ChannelGroup* g = nullptr;
    ASSERT_EQ(system->createChannelGroup("SFX", &g), FMOD_OK);
    FMOD::DSP* dsp = nullptr;
    ASSERT_EQ(system->createDSPByType(type, &dsp), FMOD_OK);
    ASSERT_EQ(g->addDSP(-1, dsp), FMOD_OK);
    // Wet 0 and dry 1 should return the input, so the output is compared sample by sample with the
    // tone.
    ASSERT_EQ(dsp->setWetDryMix(1.0f, 0.0f, 1.0f), FMOD_OK);
    FMOD::Channel* c = Play(s, g);
    const std::vector<float> out = Render(4000);
    for (size_t i = 0; i < 4000; ++i) ASSERT_NEAR(out[i * 2], tone[i], 1e-4) << type << " at " << i;
    // Stopping the channel and releasing the unit keeps this pass out of the next one, which again
    // expects the tone from its first sample.
    c->stop();
    ASSERT_EQ(dsp->release(), FMOD_OK);
  }
}

TEST_F(AudioLayerEffects, EveryTypeChangesTheSoundWhenWet) {
  const std::vector<float> tone = Sine(440.0, 0.5, 44100);
  FMOD::Sound* s = Load(File("tone.wav", tone));
  for (FMOD_DSP_TYPE type : kTypes) {
    FMOD::DSP* dsp = nullptr;
    ASSERT_EQ(system->createDSPByType(type, &dsp), FMOD_OK);
    ASSERT_EQ(dsp->setWetDryMix(1.0f, 1.0f, 0.0f), FMOD_OK);
    FMOD::Channel* c = Play(s);
    // Added after Play, yet the unit still gets the first sample, since nothing is mixed before
    // Render.
    ASSERT_EQ(c->addDSP(-1, dsp), FMOD_OK);
    const std::vector<float> out = Render(11025);
    double diff = 0.0;
    for (size_t i = 0; i < 11025; ++i) {
      // An infinite sample would satisfy the average check below, so a filter that blows up has to
      // be caught here.
      ASSERT_TRUE(std::isfinite(out[i * 2])) << type;
      diff += std::fabs(out[i * 2] - tone[i]);
    }
    EXPECT_GT(diff / 11025.0, 1e-3) << type;
    c->stop();
    ASSERT_EQ(dsp->release(), FMOD_OK);
  }
}

TEST_F(AudioLayerEffects, ParametersAreCheckedAndClamped) {
  FMOD::DSP* dsp = nullptr;
  ASSERT_EQ(system->createDSPByType(FMOD_DSP_TYPE_ECHO, &dsp), FMOD_OK);
  float v = 0.0f;
  ASSERT_EQ(dsp->getParameterFloat(FMOD_DSP_ECHO_DELAY, &v), FMOD_OK);
  EXPECT_EQ(v, 500.0f);
  // A value out of range is accepted and clamped, here to 5000, while an unknown index or a NaN is
  // refused with an error.
  EXPECT_EQ(dsp->setParameterFloat(FMOD_DSP_ECHO_DELAY, 99999.0f), FMOD_OK);
  ASSERT_EQ(dsp->getParameterFloat(FMOD_DSP_ECHO_DELAY, &v), FMOD_OK);
  EXPECT_EQ(v, 5000.0f);
  EXPECT_EQ(dsp->setParameterFloat(7, 1.0f), FMOD_ERR_INVALID_PARAM);
  EXPECT_EQ(dsp->setParameterFloat(0, std::nanf("")), FMOD_ERR_INVALID_FLOAT);
  float pre = 0, post = 0, dry = 0;
  ASSERT_EQ(dsp->getWetDryMix(&pre, &post, &dry), FMOD_OK);
  // A new unit is fully wet with no dry signal, so tests that want the original sound must ask for
  // it.
  EXPECT_EQ(pre, 1.0f);
  EXPECT_EQ(post, 1.0f);
  EXPECT_EQ(dry, 0.0f);
  FMOD::DSP* other = nullptr;
  EXPECT_EQ(system->createDSPByType(static_cast<FMOD_DSP_TYPE>(4), &other), FMOD_ERR_DSP_TYPE);
  EXPECT_EQ(other, nullptr);
}

TEST_F(AudioLayerEffects, AUnitAttachesToOneControlAtATime) {
  FMOD::DSP* dsp = nullptr;
  ASSERT_EQ(system->createDSPByType(FMOD_DSP_TYPE_LOWPASS, &dsp), FMOD_OK);
  FMOD::ChannelGroup* g = nullptr;
  ASSERT_EQ(system->createChannelGroup("SFX", &g), FMOD_OK);
  ASSERT_EQ(master->addDSP(-1, dsp), FMOD_OK);
  // The second attach is refused; the unit is not moved from the master group.
  EXPECT_EQ(g->addDSP(-1, dsp), FMOD_ERR_DSP_INUSE);
}

TEST_F(AudioLayerEffects, EchoRepeatsAfterItsDelay) {
  std::vector<float> click(20000, 0.0f);
  click[0] = 0.5f;
  FMOD::DSP* dsp = nullptr;
  ASSERT_EQ(system->createDSPByType(FMOD_DSP_TYPE_ECHO, &dsp), FMOD_OK);
  // 100 ms at 44100 Hz is 4410 frames, which is where the first repeat is expected.
  ASSERT_EQ(dsp->setParameterFloat(FMOD_DSP_ECHO_DELAY, 100.0f), FMOD_OK);
  ASSERT_EQ(dsp->setWetDryMix(1.0f, 1.0f, 1.0f), FMOD_OK);
  FMOD::Channel* c = Play(Load(File("click.wav", click)));
  ASSERT_EQ(c->addDSP(-1, dsp), FMOD_OK);
  const std::vector<float> out = Render(10000);
  EXPECT_NEAR(out[0], 0.5f, 1e-4);
  EXPECT_NEAR(out[4410 * 2], 0.5f, 1e-3);
  // The second repeat has passed through the feedback once more, which at its default setting
  // halves it from 0.5 to 0.25.
  EXPECT_NEAR(out[8820 * 2], 0.25f, 1e-3);
}

}  // namespace
}  // namespace QX::AudioTest
