#pragma once
// Makers of the nine effect types, one file each.
#include <memory>

#include "effects/Effect.h"

namespace QX::Audio {

std::unique_ptr<Effect> MakeBiquadFilter(bool highPass);
std::unique_ptr<Effect> MakeEcho();
std::unique_ptr<Effect> MakeFlange();
std::unique_ptr<Effect> MakeDistortion();
std::unique_ptr<Effect> MakePitchShift();
std::unique_ptr<Effect> MakeChorus();
std::unique_ptr<Effect> MakeReverb();
std::unique_ptr<Effect> MakeTremolo();

constexpr float kEffectRate = 44100.0f;
constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace QX::Audio
