// The cue-playing helper (core/Tnt.h), kept with the emitter it drives.
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Space.h"
#include "core/Random.h"
#include "core/Tnt.h"

namespace QX::tnt {

void PlayCue(AudioEmitter* e, const std::vector<std::string>& cues, bool a, float b, bool c) {
  if (cues.empty()) return;
  const std::string& name = cues[static_cast<std::size_t>(Rand()) % cues.size()];
  // An object without an emitter stays silent.
  if (!e) return;
  e->SetCue(name.c_str(), b, a);
  e->Play(c);
}

void PlayPoolCue(AudioEmitter* e, const char* cue) {
  if (!e) return;
  Space* space = e->GetSpace().Get();
  AudioSystem* audio = space != nullptr ? space->GetSoundSpace() : nullptr;
  if (!audio) return;
  e->SetCurrentCue(audio->GetCuePool()->GetCue(cue));
  e->Play();
}

}  // namespace QX::tnt
