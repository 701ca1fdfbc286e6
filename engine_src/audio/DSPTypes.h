#pragma once

namespace QX {

/// The effect kinds of the audio system. The values are the audio library's
/// effect type numbers, which level files store as they are (3 is a low-pass).
enum MY_DSP_TYPES : unsigned {
  MY_LOWPASS = 3,
  MY_HIGHPASS = 5,
  MY_ECHO = 6,
  MY_FLANGE = 8,
  MY_DISTORTION = 9,
  MY_PITCHSHIFT = 13,
  MY_CHORUS = 14,
  MY_REVERB = 19,
  MY_TREMOLO = 22,
};

}  // namespace QX
