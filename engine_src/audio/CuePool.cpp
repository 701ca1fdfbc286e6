/*
 * Keeps the cues by name and moves the whole map to and from a JSON file. Loading finds the file,
 * parses it and passes the root to ReadCuePoolRecord; saving builds the document with
 * WriteCuePoolRecord and replaces the file in one step. Both directions share the record layouts,
 * so the keys stay the same. Callers hold plain pointers to cues, so removal moves a cue's map
 * node aside instead of destroying it.
 */
#include "audio/CuePool.h"

#include <exception>
#include <initializer_list>
#include <iostream>

#include "qx_os/FileSystem.h"
#include "serialization/ResourceManager.h"

namespace QX {

namespace {

// Each named property replaced by a whole value: zero, or the float one.
void WriteDefaults(PropertyMap& properties, std::initializer_list<const char*> names,
                   std::initializer_list<const char*> ones) {
  // Zeros are written first because "volume", "pitch" and the master values stand in both lists;
  // the other order would wipe their 1. Properties not named keep their values.
  for (const char* name : names) properties[name] = KProperty{};
  for (const char* name : ones) properties[name].propFloat = 1.0f;
}

}  // namespace

// Since "playInOrder" becomes false, ChooseCueFile picks at random for a track with these
// defaults.
void CueTrackData::SetDefaults() {
  WriteDefaults(properties,
                {"playRandom", "loop", "mode", "volume", "randVolume", "pitch", "randPitch", "stream", "delay",
                 "randDelay", "fadeIn", "fadeOut", "offset3DX", "offset3DY", "offset3DZ", "randOffset3DX",
                 "randOffset3DY", "randOffset3DZ", "playInOrder", "index"},
                {"volume", "pitch"});
}

void CueData::SetDefaults() {
  WriteDefaults(properties, {"masterVolume", "masterPitch", "length", "3DLevel", "DSPType"},
                {"masterVolume", "masterPitch"});
}

const RecordLayout<CueTrackData>& CueTrackData::Layout() {
  using C = CueTrackData;
  // Built once, on first use. The strings are the keys in saved pools, so changing one makes
  // existing files lose that field.
  static const RecordLayout<C> fields{
      Field<&C::filenames>("filenames"),
      Field<&C::properties>("properties"),
  };
  return fields;
}

const RecordLayout<CueData>& CueData::Layout() {
  using C = CueData;
  static const RecordLayout<C> fields{
      Field<&C::properties>("properties"),
      Field<&C::tracks>("tracks"),
  };
  return fields;
}

CueData* CuePool::GetCue(const std::string& name) {
  auto it = cues.find(name);
  return it != cues.end() ? &it->second : LoadCue(name);
}

// An existing cue is returned untouched, and a new one does not get SetDefaults. The address stays
// valid as the map grows, because rehashing does not move its elements.
CueData* CuePool::LoadCue(const std::string& name) { return &cues.try_emplace(name).first->second; }

// An unknown name yields an empty node and changes nothing. After a removal, GetCue with the same
// name makes a new cue, while older pointers still reach the removed one.
void CuePool::UnloadCue(const std::string& name) {
  auto node = cues.extract(name);
  if (!node.empty()) removedCues.push_back(std::move(node));
}

void CuePool::UnloadEverything() {
  while (!cues.empty()) removedCues.push_back(cues.extract(cues.begin()));
}

// The list is a snapshot: loading and unloading cues does not refresh it.
void CuePool::UpdateCueNameList() {
  cueNameList.clear();
  for (const auto& entry : cues) cueNameList.push_back(entry.first);
}

namespace {

constexpr const char* kAudioSystemKey = "a";

// The audio system's record: its cue map under "_cuePool".
const RecordLayout<CuePool>& AudioSystemRecord() {
  static const RecordLayout<CuePool> fields{
      Field<&CuePool::cues>("_cuePool"),
  };
  return fields;
}

// The name becomes part of a path that is written, so it must stay in the folder.
bool IsPlainFileName(const std::string& name) {
  // The explicit length 3 puts the zero byte into the set; without it the literal would end after
  // the backslash. "pool.json" passes, while "sub/pool.json" and even "a..b" are refused.
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

void ReadCuePoolRecord(const Json::Value& root, CuePool& pool) {
  AudioSystemRecord().Read(root[kAudioSystemKey], pool);
}

Json::Value WriteCuePoolRecord(const CuePool& pool) {
  Json::Value root(Json::objectValue);
  root[kAudioSystemKey] = AudioSystemRecord().Write(pool);
  return root;
}

// True means that the file was found and opened, not that it was understood: the catch below
// prints the error and falls through to the same return.
bool LoadCuePoolFile(CuePool& pool, const std::string& soundFolder, const std::string& fileName) {
  std::string path;
  if (!FindFileRecursive(path, soundFolder, fileName)) return false;
  try {
    Json::Value root;
    if (!LoadJsonFile(path, root)) {
      std::cerr << "Cannot open the cue pool " << path << "\n";
      return false;
    }
    ReadCuePoolRecord(root, pool);
  } catch (const std::exception& e) {
    // A broken cue pool leaves the game silent, not stopped.
    std::cerr << "Cannot read the cue pool " << path << ": " << e.what() << "\n";
  }
  return true;
}

bool SaveCuePoolFile(const CuePool& pool, const std::string& soundFolder,
                     const std::string& fileName) {
  if (!IsPlainFileName(fileName)) {
    std::cerr << "Refusing to write the cue pool under the name \"" << fileName
              << "\": not a plain file name\n";
    return false;
  }
  // The parts are joined as they are, so the folder has to end with a separator.
  const std::string path = soundFolder + fileName;
  std::string error;
  if (!OS::WriteFileAtomically(path, Json::FastWriter().write(WriteCuePoolRecord(pool)), &error)) {
    std::cerr << "Cannot write the cue pool " << path << ": " << error << "\n";
    return false;
  }
  // Reached only after a successful write, so a failed save announces nothing.
  AssetWritten(path);
  return true;
}

}  // namespace QX
