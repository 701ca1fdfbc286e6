// The editor's access to the audio cue pool.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include "EngineExports.h"

QX::KProperty* get_audio_cue_property(QX::EditorInterfaceManager*, const char*, int, const char*) {
  return nullptr;
}

unsigned int get_audio_cue_track_number(QX::EditorInterfaceManager*, const char*, unsigned int, unsigned int*) {
  return 0;
}

const char* get_audio_cue_track_name(QX::EditorInterfaceManager*, const char*, unsigned int, unsigned int) {
  return nullptr;
}

const char* get_audio_cue_list(QX::EditorInterfaceManager*, int) {
  return nullptr;
}

void save_audio_cue_pool(QX::EditorInterfaceManager*) {}

void update_cue_name_list(QX::EditorInterfaceManager*) {}
