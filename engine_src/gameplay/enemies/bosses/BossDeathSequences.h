#pragma once
// The step tables of the bosses' death sequences, one file each.
#include "gameplay/enemies/bosses/BossDeath.h"

namespace QX {

/// The Jack boss (BossType::DOCTOR).
BossDeath::Sequence DoctorDeathSequence();
/// The crow (BossType::SNAKE).
BossDeath::Sequence SnakeDeathSequence();
/// The single plane (BossType::PLANE).
BossDeath::Sequence PlaneDeathSequence();

}  // namespace QX
