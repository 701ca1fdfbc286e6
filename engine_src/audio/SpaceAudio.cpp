// The session's sound as spaces pause, resume and empty (core/Space.h), kept
// with the audio system so that core needs none of its headers.
#include "audio/AudioSystem.h"
#include "core/Space.h"

namespace QX {

void SetSoundPaused(AudioSystem* audio, bool paused) { audio->SetPaused(paused); }

void StopSoundEffects(AudioSystem* audio) { audio->StopSFXGroup(); }

}  // namespace QX
