#pragma once
// The sound cues: each cue is a list of tracks, each track a list of sound
// files; cues and tracks carry named properties. The pool, held by the audio
// system, keeps every cue by name and is kept in "AudioSystemCuePool.json".
#include <json/json.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "audio/KProperty.h"
#include "serialization/RecordLayout.h"

namespace QX {

/// One track of a cue: the files it chooses from and its properties.
struct CueTrackData {
  std::vector<std::string> filenames;
  PropertyMap properties;

  /// Writes the twenty track properties' defaults over whatever they held:
  /// "volume" and "pitch" 1, the others all zero.
  void SetDefaults();

  /// "filenames" then "properties".
  static const RecordLayout<CueTrackData>& Layout();
};

/// One cue: its own properties and its tracks in play order.
struct CueData {
  PropertyMap properties;
  std::vector<CueTrackData> tracks;

  /// Writes the five cue properties' defaults over whatever they held:
  /// "masterVolume" and "masterPitch" 1, the others all zero.
  void SetDefaults();
  /// Has no effect.
  void Print(std::string) {}

  /// "properties" then "tracks".
  static const RecordLayout<CueData>& Layout();
};

/// Every cue by name. Owned by the audio system; the editor reads and edits
/// the maps and lists directly.
class CuePool {
 public:
  /// The cue of that name; an unknown name gets a new empty cue first. Never null.
  CueData* GetCue(const std::string& name);
  /// Inserts an empty cue under the name (an existing one stays) and returns it.
  CueData* LoadCue(const std::string& name);
  /// Removes the cue from the pool. Emitters may still point at it, so it is
  /// kept, unlisted and unsaved, until the pool is destroyed.
  void UnloadCue(const std::string& name);
  /// Removes every cue, keeping each as UnloadCue does.
  void UnloadEverything();
  /// Refills the name list from the map, in the map's order.
  void UpdateCueNameList();
  void SetSoundDirectory(const std::string& folder) { soundDirectory = folder; }

  std::vector<std::string> cueNameList;
  std::string soundDirectory;
  std::unordered_map<std::string, CueData> cues;

 private:
  // Extracted map nodes keep their cue at the address emitters hold.
  std::vector<std::unordered_map<std::string, CueData>::node_type> removedCues;
};

/// Reads the cue-pool document {"a": {"_cuePool": [{"KEY", "VAL"}...]}} into
/// the pool's cue map, which is not emptied: a name already there keeps its
/// cue. Each field is read on its own (a bad one prints and is skipped); a root
/// that is neither an object nor null throws Json::LogicError.
void ReadCuePoolRecord(const Json::Value& root, CuePool& pool);

/// The cue-pool document of the whole cue map.
Json::Value WriteCuePoolRecord(const CuePool& pool);

/// Fills the pool from the file `fileName` found in `soundFolder` or below it.
/// False, with the pool unchanged, when there is no such file. A file that
/// cannot be parsed is reported on standard error and read as nothing.
bool LoadCuePoolFile(CuePool& pool, const std::string& soundFolder, const std::string& fileName);

/// Writes the pool to `soundFolder` + `fileName` on one line, replacing the old
/// file only once the new one is whole. A name that is not a plain file name
/// and a failed write are reported on standard error; both return false.
bool SaveCuePoolFile(const CuePool& pool, const std::string& soundFolder,
                     const std::string& fileName);

}  // namespace QX
