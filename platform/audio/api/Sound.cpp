/*
 * Answers queries about a loaded sound and hands out its decoded samples, working on the record
 * behind m_data. The methods that change that record do so under the mixer's mutex. A successful
 * lock raises a count that unlock lowers, so the two calls must pair up.
 */
#include <climits>
#include <cmath>

#include "api/AudioApi.h"
#include "mixer/Mixer.h"

namespace FMOD {

FMOD_RESULT Sound::set3DMinMaxDistance(float min, float max) {
  // NaN makes both comparisons on the next line false, so it has to be caught here first.
  if (!std::isfinite(min) || !std::isfinite(max)) return FMOD_ERR_INVALID_FLOAT;
  if (min < 0.0f || max < min) return FMOD_ERR_INVALID_PARAM;
  std::lock_guard<std::mutex> lock(m_mixer->mutex);
  m_data->minDistance = min;
  m_data->maxDistance = max;
  return FMOD_OK;
}

FMOD_RESULT Sound::getLength(unsigned int* length, FMOD_TIMEUNIT lengthtype) {
  if (!length) return FMOD_ERR_INVALID_PARAM;
  const uint64_t frames = m_data->frames;
  // Held in 64 bits because the products outgrow 32: 5,000,000 frames times 1000 already does.
  // 88200 frames at 44100 Hz give 2000 ms, and a result above UINT_MAX is cut to it.
  uint64_t value = 0;
  switch (lengthtype) {
    case FMOD_TIMEUNIT_PCM:
      value = frames;
      break;
    case FMOD_TIMEUNIT_PCMBYTES:
      value = frames * static_cast<uint64_t>(m_data->channels) * sizeof(int16_t);
      break;
    case FMOD_TIMEUNIT_MS:
      value = m_data->sampleRate > 0 ? frames * 1000 / static_cast<uint64_t>(m_data->sampleRate) : 0;
      break;
    default:
      return FMOD_ERR_INVALID_PARAM;
  }
  *length = value > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(value);
  return FMOD_OK;
}

FMOD_RESULT Sound::getFormat(FMOD_SOUND_TYPE* type, FMOD_SOUND_FORMAT* format, int* channels, int* bits) {
  if (type) *type = m_data->type;
  // Describes the decoded data, not the encoding in the file.
  if (format) *format = FMOD_SOUND_FORMAT_PCM16;
  if (channels) *channels = m_data->channels;
  if (bits) *bits = 16;
  return FMOD_OK;
}

FMOD_RESULT Sound::lock(unsigned int offset, unsigned int length, void** ptr1, void** ptr2, unsigned int* len1,
                        unsigned int* len2) {
  if (ptr1) *ptr1 = nullptr;
  if (ptr2) *ptr2 = nullptr;
  if (len1) *len1 = 0;
  if (len2) *len2 = 0;
  if (!ptr1 || !len1) return FMOD_ERR_INVALID_PARAM;
  // A stream has no data in memory to hand out.
  if (m_data->stream) return FMOD_ERR_UNSUPPORTED;
  const uint64_t total = static_cast<uint64_t>(m_data->pcm.size()) * sizeof(int16_t);
  if (offset > total) return FMOD_ERR_INVALID_POSITION;
  std::lock_guard<std::mutex> guard(m_mixer->mutex);
  // With 1000 bytes in total, offset 900 and length 400 give 100 bytes. An offset equal to the
  // total succeeds with none.
  const uint64_t available = total - offset;
  *ptr1 = reinterpret_cast<char*>(m_data->pcm.data()) + offset;
  *len1 = static_cast<unsigned int>(available < length ? available : length);
  ++m_data->lockCount;
  return FMOD_OK;
}

FMOD_RESULT Sound::unlock(void*, void*, unsigned int, unsigned int) {
  std::lock_guard<std::mutex> guard(m_mixer->mutex);
  // The arguments are ignored; only the count decides.
  if (m_data->lockCount == 0) return FMOD_ERR_NOT_LOCKED;
  --m_data->lockCount;
  return FMOD_OK;
}

}  // namespace FMOD
