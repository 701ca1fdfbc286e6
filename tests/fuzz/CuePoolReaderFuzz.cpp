// Feeds arbitrary bytes to the cue pool reader as the cue pool file.
#include <cstdint>

#include "FuzzSupport.h"
#include "audio/CuePool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = QX::Fuzz::Home() / "sound";
  QX::Fuzz::WriteInput(folder / "AudioSystemCuePool.json", data, size);
  QX::CuePool pool;
  QX::LoadCuePoolFile(pool, folder.string() + "/", "AudioSystemCuePool.json");
  return 0;
}
