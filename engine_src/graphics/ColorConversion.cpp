/*
 * Converts colours between the two models in whole-number arithmetic: components become bytes, the
 * formulas run on ints, and the results are divided by 255 again.
 */
#include "graphics/ColorConversion.h"

#include <algorithm>
#include <cmath>

namespace QX {
namespace {

// Out-of-range components are held at the ends rather than wrapped.
int ToByte(float component) {
  return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

glm::vec3 FromBytes(int a, int b, int c) { return glm::vec3(a, b, c) / 255.0f; }

}  // namespace

glm::vec3 HsvToRgb(glm::vec3 hsv) {
  const int h = ToByte(hsv.x), s = ToByte(hsv.y), v = ToByte(hsv.z);
  if (s == 0) return FromBytes(v, v, v);
  // Six sectors of 43 hue steps, the last one shorter (215 to 255). Hue 64 lies in sector 1 with
  // remainder 21, so f6 is 126, about halfway on a scale of 255.
  const int sector = h / 43;
  const int f6 = (h - 43 * sector) * 6;
  const int p = (v * (255 - s)) >> 8;
  const int q = (v * (255 - ((s * f6) >> 8))) >> 8;
  const int t = (v * (255 - ((s * (255 - f6)) >> 8))) >> 8;
  switch (sector) {
    case 0: return FromBytes(v, t, p);
    case 1: return FromBytes(q, v, p);
    case 2: return FromBytes(p, v, t);
    case 3: return FromBytes(p, q, v);
    case 4: return FromBytes(t, p, v);
    default: return FromBytes(v, p, q);
  }
}

glm::vec3 RgbToHsv(glm::vec3 rgb) {
  const int r = ToByte(rgb.x), g = ToByte(rgb.y), b = ToByte(rgb.z);
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  if (max == 0) return glm::vec3(0.0f);
  const int s = (max - min) * 255 / max;
  // With max at most 255, s is 0 only for greys, where range is 0 too and would divide by zero
  // below.
  if (s == 0) return FromBytes(0, 0, max);
  const int range = max - min;
  int hue;
  if (r == max)
    hue = 43 * (g - b) / range;
  else if (g == max)
    hue = 85 + 43 * (b - r) / range;
  else
    hue = 171 + 43 * (r - g) / range;
  // Magenta gives 43 * (0 - 255) / 255 = -43, which becomes 213; % alone would keep the minus
  // sign.
  hue = ((hue % 256) + 256) % 256;
  return FromBytes(hue, s, max);
}

}  // namespace QX
