// The editor's access to the session's audio cue pool. Without an editor or
// an audio system these answer null, 0 or nothing.
#include <string>

#include "EngineExports.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/ExportGuard.h"
#include "core/SessionServices.h"
#include "editor/EditorInterfaceManager.h"

namespace {

// Checks the manager, its session and the audio system in turn, so the exports that use it need
// only one null test on the result.
QX::CuePool* PoolOf(QX::EditorInterfaceManager* manager) {
  if (manager == nullptr || manager->GetSession() == nullptr) return nullptr;
  QX::AudioSystem* audio = QX::SessionServices::SoundSpace(*manager->GetSession());
  return audio != nullptr ? audio->GetCuePool() : nullptr;
}

}  // namespace

// A track of -1 selects the properties of the cue itself, and 0 upwards those of one track. The
// returned pointer leads into the pool's own data, so a write through it changes the cue directly.
QX::KProperty* get_audio_cue_property(QX::EditorInterfaceManager* manager, const char* cue, int track,
                                      const char* property) {
  // The lambda spells out its return type because its returns mix nullptr with a property pointer,
  // which the compiler could not deduce to one type.
  return QX::GuardExport("get_audio_cue_property", static_cast<QX::KProperty*>(nullptr), [&]() -> QX::KProperty* {
    QX::CuePool* pool = PoolOf(manager);
    if (pool == nullptr || cue == nullptr || property == nullptr) return nullptr;
    QX::CueData* data = pool->GetCue(cue);
    if (track == -1) return &data->properties[property];
    if (track < 0 || static_cast<std::size_t>(track) >= data->tracks.size()) return nullptr;
    return &data->tracks[static_cast<std::size_t>(track)].properties[property];
  });
}

// Returns the number of files in the given track; the number of tracks goes out through
// trackCount, which may be null.
unsigned int get_audio_cue_track_number(QX::EditorInterfaceManager* manager, const char* cue, unsigned int track,
                                        unsigned int* trackCount) {
  return QX::GuardExport("get_audio_cue_track_number", 0u, [&]() -> unsigned int {
    QX::CuePool* pool = PoolOf(manager);
    if (pool == nullptr || cue == nullptr) return 0u;
    const QX::CueData* data = pool->GetCue(cue);
    // Written before the range check, so a caller can learn the track count with any index. For a
    // cue of 2 tracks, asking for track 5 stores 2 and returns 0. Without a pool or cue name,
    // trackCount is left unwritten.
    if (trackCount != nullptr) *trackCount = static_cast<unsigned int>(data->tracks.size());
    if (track >= data->tracks.size()) return 0u;
    return static_cast<unsigned int>(data->tracks[track].filenames.size());
  });
}

// The text belongs to the pool's string and must not be freed by the caller. It stops being valid
// once the cue's tracks are rebuilt, as AudioEmitter::SetCue does.
const char* get_audio_cue_track_name(QX::EditorInterfaceManager* manager, const char* cue, unsigned int track,
                                     unsigned int file) {
  return QX::GuardExport("get_audio_cue_track_name", static_cast<const char*>(nullptr), [&]() -> const char* {
    QX::CuePool* pool = PoolOf(manager);
    if (pool == nullptr || cue == nullptr) return nullptr;
    const QX::CueData* data = pool->GetCue(cue);
    if (track >= data->tracks.size() || file >= data->tracks[track].filenames.size()) return nullptr;
    return data->tracks[track].filenames[file].c_str();
  });
}

const char* get_audio_cue_list(QX::EditorInterfaceManager* manager, int index) {
  return QX::GuardExport("get_audio_cue_list", static_cast<const char*>(nullptr), [&]() -> const char* {
    QX::CuePool* pool = PoolOf(manager);
    // A null answer past the end lets a caller count up from 0 until it gets null. The negative
    // test comes before the cast, which would turn -1 into a huge index.
    if (pool == nullptr || index < 0 || static_cast<std::size_t>(index) >= pool->cueNameList.size()) return nullptr;
    return pool->cueNameList[static_cast<std::size_t>(index)].c_str();
  });
}

void save_audio_cue_pool(QX::EditorInterfaceManager* manager) {
  QX::GuardExport("save_audio_cue_pool", [&] {
    if (manager == nullptr || manager->GetSession() == nullptr) return;
    // Saving is a call on the audio system and not on the pool, so this export looks the system up
    // itself instead of using PoolOf.
    if (QX::AudioSystem* audio = QX::SessionServices::SoundSpace(*manager->GetSession()))
      audio->SaveCuePool("AudioSystemCuePool.json");
  });
}

void update_cue_name_list(QX::EditorInterfaceManager* manager) {
  QX::GuardExport("update_cue_name_list", [&] {
    if (QX::CuePool* pool = PoolOf(manager)) pool->UpdateCueNameList();
  });
}
