/*
 * Answers each UISoundEvent of the space with a cue from a fixed table, which gives the file names
 * and volume per sound type. The cue plays on the AudioEmitter of the manager's own object. Music
 * takes another path, through the space's audio system.
 */
#include "ui/UI_SoundManager.h"

#include <string>
#include <vector>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

struct SoundRow {
    std::vector<std::string> names;
    float volume;
};

// The type's number is the row index, so the rows must keep the order of UI_SoundType.
// NO_OPERATION is 3 and gives BoxHit.ogg at 0.3; -1 or 6 gives null, and the caller plays nothing.
const SoundRow* RowOf(UI_SoundType type) {
    static const SoundRow rows[] = {
        {{"UI_Clickless0.ogg", "UI_Clickless1.ogg"}, 0.3f},
        {{"UI_Click0.ogg", "UI_Click1.ogg"}, 0.5f},
        {{"UI_Select0.ogg", "UI_Select1.ogg"}, 0.3f},
        {{"BoxHit.ogg"}, 0.3f},
        {{"UI_Phrase0.ogg"}, 0.7f},
        {{"UI_Phrase1.ogg"}, 0.7f},
    };
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? &rows[i] : nullptr;
}

}  // namespace

// Does nothing if the owner, its space or the audio system is missing.
void PlayMenuMusic(const Component& from, const char* name) {
    Space* space = UiCommon::SpaceOf(from);
    AudioSystem* audio = space != nullptr ? space->GetSoundSpace() : nullptr;
    if (audio == nullptr) return;
    // The music group already plays at the music setting.
    audio->PlayMusic(name, 1.0f, 0.2f);
}

void UI_SoundManager::Initialize() {
    Space* space = UiCommon::SpaceOf(*this);
    if (space == nullptr) return;
    space->Connect(this, &UI_SoundManager::OnUISoundPlayEvent);
    if (space->GetName() == "MainMenu") PlayMenuMusic(*this, "Loop_MarlowTheme.ogg");
}

void UI_SoundManager::OnUISoundPlayEvent(const UISoundEvent* event) {
    Object* self = GetOwner().Get();
    AudioEmitter* emitter = self != nullptr ? self->GetComponent<AudioEmitter>() : nullptr;
    const SoundRow* row = RowOf(event->m_sType);
    if (emitter == nullptr || row == nullptr) return;
    tnt::PlayCue(emitter, row->names, false, row->volume, true);
}

}  // namespace QX
