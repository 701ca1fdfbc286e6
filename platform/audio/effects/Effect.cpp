/*
 * Keeps the parameter values of an effect: they start at the table's defaults, and each accepted
 * change is clamped, stored and then announced to the derived class.
 */
#include "effects/Effect.h"

#include <algorithm>
#include <cmath>

namespace QX::Audio {

Effect::Effect(const EffectParameter* table, int count) : m_table(table), m_count(count) {
  for (int i = 0; i < count && i < kMaxParameters; ++i) m_values[i] = table[i].defaultValue;
}

bool Effect::SetParameter(int index, float value) {
  if (index < 0 || index >= m_count || !std::isfinite(value)) return false;
  m_values[index] = std::clamp(value, m_table[index].min, m_table[index].max);
  // Called after the store, so an override reads the new value through Param.
  OnParameterChanged();
  return true;
}

bool Effect::GetParameter(int index, float* value) const {
  if (index < 0 || index >= m_count || !value) return false;
  *value = m_values[index];
  return true;
}

}  // namespace QX::Audio
