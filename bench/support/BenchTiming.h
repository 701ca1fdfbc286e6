#pragma once
// Timing helpers the benchmarks share.
#include <algorithm>
#include <chrono>
#include <vector>

inline double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The median (the upper one of an even count); 0 of none.
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
