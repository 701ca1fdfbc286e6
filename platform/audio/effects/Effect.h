#pragma once
// An effect unit's processing: stereo, in place, at the mixer rate. Parameters
// are clamped to their ranges; the mixer calls Process with its lock held.
#include <memory>

#include "api/AudioApiTypes.h"

namespace QX::Audio {

struct EffectParameter {
  float min;
  float max;
  float defaultValue;
};

class Effect {
 public:
  static constexpr int kMaxParameters = 4;
  // Process is never given more frames than this (one mixer block).
  static constexpr int kMaxFrames = 512;
  virtual ~Effect() = default;

  int ParameterCount() const { return m_count; }
  // False for an index the type lacks or a value that is not a number.
  bool SetParameter(int index, float value);
  bool GetParameter(int index, float* value) const;

  virtual void Process(float* stereo, int frames) = 0;
  // Forgets delay lines and filter memory.
  virtual void Reset() = 0;

 protected:
  Effect(const EffectParameter* table, int count);
  float Param(int index) const { return m_values[index]; }
  virtual void OnParameterChanged() {}

 private:
  const EffectParameter* m_table;
  int m_count;
  float m_values[kMaxParameters] = {};
};

// Null for a type the library does not offer.
std::unique_ptr<Effect> CreateEffect(FMOD_DSP_TYPE type);

}  // namespace QX::Audio
