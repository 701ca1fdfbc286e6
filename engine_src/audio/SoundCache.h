#pragma once
// Every sound of a session, loaded once from the sound folder and kept by file
// name until the audio library is closed.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "api/AudioApi.h"

namespace QX {

class SoundCache {
 public:
  SoundCache(FMOD::System* system, const std::string& folder);

  /// The cached sound of that file name, else a new load with `mode`. The mode
  /// of the first load stays: a later request with another mode gets the same sound.
  FMOD::Sound* Get(const std::string& name, FMOD_MODE mode);
  /// Loads and caches; null when the file cannot be loaded. Nothing is cached
  /// then, so the next request tries again; only the first failure of a name is
  /// reported, so a designer learns which file is wrong without a flood.
  FMOD::Sound* Load(const std::string& name, FMOD_MODE mode);

  int loadedCount = 0;
  FMOD::System* system;
  std::string folder;
  std::unordered_map<std::string, FMOD::Sound*> sounds;

 private:
  std::unordered_set<std::string> reported;
};

}  // namespace QX
