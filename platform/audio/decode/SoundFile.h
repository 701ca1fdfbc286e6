#pragma once
// A sound file opened for reading with libsndfile, decoded to 16-bit frames
// with at most two channels. Used on the game thread and the streaming thread.
#include <cstdint>
#include <string>
#include <vector>

#include "api/AudioApiTypes.h"

struct sf_private_tag;

namespace QX::Audio {

class SoundFile {
 public:
  SoundFile() = default;
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // FMOD_ERR_FILE_NOTFOUND, FMOD_ERR_FORMAT or FMOD_ERR_FILE_BAD when it cannot be read.
  FMOD_RESULT Open(const std::string& path);
  // Reads up to `frames` frames into `out` (OutChannels() values a frame); 0 at the end.
  uint64_t Read(int16_t* out, uint64_t frames);
  bool Rewind();
  // Decodes everything from the current position in bounded blocks; a file
  // that cannot be decoded or is too long to hold whole gives an error code.
  FMOD_RESULT ReadAll(std::vector<int16_t>& out, uint64_t* frames);

  int SourceChannels() const { return m_sourceChannels; }
  int OutChannels() const { return m_sourceChannels > 1 ? 2 : 1; }
  int SampleRate() const { return m_sampleRate; }
  uint64_t Frames() const { return m_frames; }
  FMOD_SOUND_TYPE Type() const { return m_type; }

 private:
  sf_private_tag* m_file = nullptr;
  int m_sourceChannels = 0;
  int m_sampleRate = 0;
  uint64_t m_frames = 0;  // as the header claims
  uint64_t m_fileBytes = 0;
  FMOD_SOUND_TYPE m_type = FMOD_SOUND_TYPE_UNKNOWN;
  std::vector<float> m_scratch;  // decoded frames before conversion
};

}  // namespace QX::Audio
