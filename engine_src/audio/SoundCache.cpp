/*
 * Turns a sound's file name into a library sound. Get answers from the map and falls back to Load,
 * which checks the name, opens the file and stores the result for later calls.
 */
#include "audio/SoundCache.h"

#include <iostream>

#include "qx_os/FileSystem.h"

namespace QX {

SoundCache::SoundCache(FMOD::System* owner, const std::string& soundFolder) : system(owner), folder(soundFolder) {}

FMOD::Sound* SoundCache::Get(const std::string& name, FMOD_MODE mode) {
  auto it = sounds.find(name);
  return it != sounds.end() ? it->second : Load(name, mode);
}

FMOD::Sound* SoundCache::Load(const std::string& name, FMOD_MODE mode) {
  // Names come from levels and the cue pool: one with "../" or an absolute
  // path would read any file of the system.
  if (!OS::StaysInsideFolder(name)) {
    if (reported.insert(name).second)
      std::cerr << "Cannot load the sound \"" << name << "\": a sound name must name a file inside "
                << folder << ". It stays silent." << std::endl;
    return nullptr;
  }
  FMOD::Sound* sound = nullptr;
  // Folder and name are joined as they stand, so the folder must end in a separator: "snd/" and
  // "a.wav" give "snd/a.wav".
  const std::string path = folder + name;
  // A null system takes the same failure path as a file that cannot be opened.
  const FMOD_RESULT result = system ? system->createSound(path.c_str(), mode, nullptr, &sound) : FMOD_ERR_UNINITIALIZED;
  if (result != FMOD_OK || !sound) {
    if (reported.insert(name).second)
      std::cerr << "Cannot load the sound \"" << name << "\" (" << path << "): " << FMOD_ErrorString(result)
                << " It stays silent." << std::endl;
    return nullptr;
  }
  if (mode & FMOD_3D) sound->set3DMinMaxDistance(50.0f, 250.0f);
  sounds[name] = sound;
  ++loadedCount;
  return sound;
}

}  // namespace QX
