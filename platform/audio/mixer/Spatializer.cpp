/*
 * Turns a voice's position into a left and a right gain. Distance to the listener picks a level
 * from one of two roll-off curves, and the offset along the listener's right vector splits it
 * between the sides. That vector is cached, so UpdateListenerBasis has to run after forward or up
 * changes and before the next Spatialize.
 */
#include "mixer/Spatializer.h"

#include <algorithm>
#include <cmath>

#include "decode/SoundData.h"

namespace QX::Audio {

float InverseRolloff(float d, float minDistance, float maxDistance, float rolloffScale) {
  // Past the maximum distance a source is out of hearing.
  if (d >= maxDistance) return 0.0f;
  if (d <= minDistance) return 1.0f;
  // With minimum 1, scale 1 and distance 4 this gives 1 / (1 + 3) = 0.25.
  return minDistance / (minDistance + rolloffScale * (d - minDistance));
}

float CustomRolloff(const std::vector<FMOD_VECTOR>& p, float d) {
  if (p.empty()) return 1.0f;
  if (d <= p.front().x) return p.front().y;
  if (d >= p.back().x) return p.back().y;
  // The distance is now strictly between the first and last x, so the search stops at the last
  // point at the latest.
  size_t k = 1;
  while (p[k].x < d) ++k;
  const float span = p[k].x - p[k - 1].x;
  if (span <= 0.0f) return p[k].y;
  return p[k - 1].y + (p[k].y - p[k - 1].y) * (d - p[k - 1].x) / span;
}

void Spatialize(const VoiceState& v, const Listener& l, float rolloffScale, float* left, float* right) {
  const float dx = v.pos.x - l.pos.x, dy = v.pos.y - l.pos.y, dz = v.pos.z - l.pos.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float gain = v.customRolloff && !v.rolloff.empty()
                         ? CustomRolloff(v.rolloff, d)
                         : InverseRolloff(d, v.sound->minDistance, v.sound->maxDistance, rolloffScale);
  float pan = 0.0f;
  // At the listener's own position there is no direction to divide out, so the pan stays centred.
  if (d > 1e-6f) pan = std::clamp((dx * l.right.x + dy * l.right.y + dz * l.right.z) / d, -1.0f, 1.0f);
  // Constant power, scaled so a centred source keeps full level on both sides.
  const float angle = (pan + 1.0f) * 0.78539816f;
  *left = gain * std::min(1.0f, 1.41421356f * std::cos(angle));
  *right = gain * std::min(1.0f, 1.41421356f * std::sin(angle));
}

bool UpdateListenerBasis(Listener& l) {
  const FMOD_VECTOR& u = l.up;
  const FMOD_VECTOR& f = l.forward;
  FMOD_VECTOR r{u.y * f.z - u.z * f.y, u.z * f.x - u.x * f.z, u.x * f.y - u.y * f.x};
  const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  // Parallel or zero vectors leave the previous right vector in place; the negated test also
  // catches NaN.
  if (!(len > 1e-6f)) return false;
  l.right = {r.x / len, r.y / len, r.z / len};
  return true;
}

}  // namespace QX::Audio
