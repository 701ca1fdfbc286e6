#include "decode/SoundFile.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

namespace QX::Audio {

namespace {

FMOD_SOUND_TYPE TypeOf(int format) {
  switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64:
      return FMOD_SOUND_TYPE_WAV;
    case SF_FORMAT_AIFF:
      return FMOD_SOUND_TYPE_AIFF;
    case SF_FORMAT_FLAC:
      return FMOD_SOUND_TYPE_FLAC;
    case SF_FORMAT_OGG:
      return FMOD_SOUND_TYPE_OGGVORBIS;
    case SF_FORMAT_MPEG:
      return FMOD_SOUND_TYPE_MPEG;
    default:
      return FMOD_SOUND_TYPE_UNKNOWN;
  }
}

bool IsRegularFile(const std::string& path, uint64_t* bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *bytes = static_cast<uint64_t>(st.st_size);
  return true;
}

constexpr uint64_t kChunkFrames = 4096;
// A sound decoded whole holds at most this many 16-bit values (256 MB, about
// 25 minutes of 44.1 kHz stereo); longer sounds are for streaming.
constexpr uint64_t kMaxDecodedValues = uint64_t{1} << 27;

}  // namespace

SoundFile::~SoundFile() {
  if (m_file) sf_close(m_file);
}

FMOD_RESULT SoundFile::Open(const std::string& path) {
  uint64_t bytes = 0;
  if (!IsRegularFile(path, &bytes)) return FMOD_ERR_FILE_NOTFOUND;
  m_fileBytes = bytes;
  SF_INFO info{};
  m_file = sf_open(path.c_str(), SFM_READ, &info);
  if (!m_file) {
    switch (sf_error(nullptr)) {
      case SF_ERR_MALFORMED_FILE:
        return FMOD_ERR_FILE_BAD;
      case SF_ERR_SYSTEM:
        return FMOD_ERR_FILE_BAD;
      default:
        return FMOD_ERR_FORMAT;
    }
  }
  if (info.channels <= 0 || info.samplerate <= 0 || info.samplerate > 384000) {
    sf_close(m_file);
    m_file = nullptr;
    return FMOD_ERR_FORMAT;
  }
  m_sourceChannels = info.channels;
  m_sampleRate = info.samplerate;
  m_frames = info.frames > 0 ? static_cast<uint64_t>(info.frames) : 0;
  m_type = TypeOf(info.format);
  return FMOD_OK;
}

uint64_t SoundFile::Read(int16_t* out, uint64_t frames) {
  if (!m_file || frames == 0) return 0;
  // Decoded as floats and converted here, so float files keep their level.
  const uint64_t want = std::min(frames, kChunkFrames);
  m_scratch.resize(want * static_cast<uint64_t>(m_sourceChannels));
  const sf_count_t got = sf_readf_float(m_file, m_scratch.data(), static_cast<sf_count_t>(want));
  if (got <= 0) return 0;
  auto toPcm = [](float x) {
    // 32768 keeps 16-bit sources exact.
    return static_cast<int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L));
  };
  const int ch = m_sourceChannels;
  if (ch <= 2) {
    for (sf_count_t i = 0; i < got * ch; ++i) out[i] = toPcm(m_scratch[static_cast<size_t>(i)]);
    return static_cast<uint64_t>(got);
  }
  // More than two channels: odd channels to the left, even ones to the right.
  for (sf_count_t f = 0; f < got; ++f) {
    const float* in = m_scratch.data() + f * ch;
    float sum[2] = {0.0f, 0.0f};
    int count[2] = {0, 0};
    for (int c = 0; c < ch; ++c) {
      sum[c & 1] += in[c];
      ++count[c & 1];
    }
    out[f * 2] = toPcm(sum[0] / static_cast<float>(count[0]));
    out[f * 2 + 1] = toPcm(sum[1] / static_cast<float>(count[1]));
  }
  return static_cast<uint64_t>(got);
}

bool SoundFile::Rewind() { return m_file && sf_seek(m_file, 0, SEEK_SET) == 0; }

FMOD_RESULT SoundFile::ReadAll(std::vector<int16_t>& out, uint64_t* frames) {
  *frames = 0;
  if (!m_file) return FMOD_ERR_FILE_BAD;
  const uint64_t ch = static_cast<uint64_t>(OutChannels());
  uint64_t total = 0;
  try {
    out.clear();
    // The header's length is only a hint: a file cannot hold more frames than
    // it has bytes at any sane compression, and the buffer grows as decoded.
    const uint64_t likely = std::min({m_frames, m_fileBytes * 16, kMaxDecodedValues / ch});
    out.reserve(likely * ch);
    for (;;) {
      if ((total + kChunkFrames) * ch > kMaxDecodedValues) {
        out.clear();
        out.shrink_to_fit();
        return FMOD_ERR_FILE_BAD;  // longer than any sound decoded whole
      }
      out.resize((total + kChunkFrames) * ch);
      const uint64_t got = Read(out.data() + total * ch, kChunkFrames);
      total += got;
      if (got == 0) break;
    }
    out.resize(total * ch);
    out.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    out.clear();
    out.shrink_to_fit();
    return FMOD_ERR_MEMORY;
  } catch (const std::exception&) {
    out.clear();
    return FMOD_ERR_FILE_BAD;
  }
  *frames = total;
  // A header promising data that cannot be decoded at all is a broken file.
  if (total == 0 && m_frames > 0) return FMOD_ERR_FILE_BAD;
  return FMOD_OK;
}

}  // namespace QX::Audio
