/*
 * Decodes a file into a ring of frames ahead of the reader. Open sizes the ring and makes the
 * first fill, and later Fill calls replace what has been consumed. Both positions are running
 * frame counts that keep growing and are masked only to index the ring.
 */
#include "decode/StreamSource.h"

#include <algorithm>

namespace QX::Audio {

std::unique_ptr<StreamSource> StreamSource::Open(const std::string& path, bool loopFlag, FMOD_RESULT* result) {
  std::unique_ptr<StreamSource> s(new StreamSource());
  *result = s->m_file.Open(path);
  if (*result != FMOD_OK) return nullptr;
  s->m_channels = s->m_file.OutChannels();
  s->m_ring.assign(kCapacity * static_cast<uint64_t>(s->m_channels), 0);
  s->loop.store(loopFlag);
  s->Fill();
  return s;
}

void StreamSource::Fill() {
  const uint64_t ch = static_cast<uint64_t>(m_channels);
  uint64_t written = m_written.load(std::memory_order_relaxed);
  bool rewoundEmpty = false;
  for (;;) {
    if (m_atEnd) {
      // The loop flag may have been set after the end was reached.
      if (!loop.load(std::memory_order_relaxed)) break;
      if (!m_file.Rewind()) break;
      m_atEnd = false;
      // Withdrawn before new frames appear, so the reader does not take the looping stream for
      // ended.
      m_finished.store(false, std::memory_order_release);
    }
    const uint64_t consumed = m_consumed.load(std::memory_order_acquire);
    const uint64_t space = kCapacity - (written - consumed);
    if (space == 0) break;
    const uint64_t at = written & (kCapacity - 1);
    // Stops at the ring's edge: written 32000 and consumed 20000 leave 20768 frames of space but
    // only 768 before the edge, so the rest goes in from index 0 on later passes.
    const uint64_t run = std::min(space, kCapacity - at);
    const uint64_t got = m_file.Read(m_ring.data() + at * ch, run);
    if (got == 0) {
      m_atEnd = true;
      // An empty file that loops would spin here for ever.
      if (rewoundEmpty) {
        m_finished.store(true, std::memory_order_release);
        break;
      }
      rewoundEmpty = true;
      if (!loop.load(std::memory_order_relaxed)) {
        m_finished.store(true, std::memory_order_release);
        break;
      }
      continue;
    }
    rewoundEmpty = false;
    written += got;
    // Published only after the samples are in the ring; the release pairs with the acquire in
    // Written().
    m_written.store(written, std::memory_order_release);
  }
}

}  // namespace QX::Audio
