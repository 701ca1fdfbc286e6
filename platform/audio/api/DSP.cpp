/*
 * Passes effect calls on to the unit behind the handle while holding the mixer's mutex. The effect
 * itself judges parameter indices, and its refusal becomes FMOD_ERR_INVALID_PARAM.
 */
#include <cmath>

#include "api/AudioApi.h"
#include "mixer/Mixer.h"

namespace FMOD {

FMOD_RESULT DSP::setParameterFloat(int index, float value) {
  if (!std::isfinite(value)) return FMOD_ERR_INVALID_FLOAT;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  return m_unit->effect->SetParameter(index, value) ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
}

FMOD_RESULT DSP::getParameterFloat(int index, float* value) {
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  return m_unit->effect->GetParameter(index, value) ? FMOD_OK : FMOD_ERR_INVALID_PARAM;
}

FMOD_RESULT DSP::setWetDryMix(float prewet, float postwet, float dry) {
  // All three are checked before one is stored, so a refused call leaves the old mix whole.
  if (!std::isfinite(prewet) || !std::isfinite(postwet) || !std::isfinite(dry)) return FMOD_ERR_INVALID_FLOAT;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  m_unit->prewet = prewet;
  m_unit->postwet = postwet;
  m_unit->dry = dry;
  return FMOD_OK;
}

FMOD_RESULT DSP::getWetDryMix(float* prewet, float* postwet, float* dry) {
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  if (prewet) *prewet = m_unit->prewet;
  if (postwet) *postwet = m_unit->postwet;
  if (dry) *dry = m_unit->dry;
  return FMOD_OK;
}

FMOD_RESULT DSP::release() {
  // Copied to a local because ReleaseDsp deletes this object; no member may be read after that
  // call.
  QX::Audio::Mixer* mixer = m_mixer;
  std::lock_guard<std::mutex> lock(mixer->mutex);
  mixer->ReleaseDsp(m_unit);  // deletes this object
  return FMOD_OK;
}

}  // namespace FMOD
