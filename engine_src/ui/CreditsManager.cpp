/*
 * Scrolls a list of lines upward while the credits canvas is entered, and swaps the music for that
 * time. The lines and their start positions sit in two vectors matched by index, and leaving the
 * canvas moves each line back for the next roll. The canvas events are taken from the root of the
 * owner's hierarchy; Update does the movement.
 */
#include "ui/CreditsManager.h"

#include "audio/AudioSystem.h"
#include "audio/Music.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "ui/UI_SoundManager.h"
#include "ui/UiCommon.h"

namespace QX {

void CreditsManager::Initialize() {
    Object* self = GetOwner().Get();
    Object* root = self != nullptr ? self->FindRootParent().Get() : nullptr;
    if (root == nullptr) return;
    root->Connect(this, &CreditsManager::OnCanvasLeave);
    root->Connect(this, &CreditsManager::OnCanvasEnter);
}

void CreditsManager::AddChildToCredits(GameObjHandle line) {
    // Has to be read before the handle is moved from below. The line should already stand at its
    // start position when it is added.
    m_StartPositions.push_back(UiCommon::WorldPosition(line));
    m_Credits.push_back(std::move(line));
}

void CreditsManager::SetScrollSpeed(float speed) {
    if (m_ScrollSpeed > 0.0f) m_ScrollSpeed = speed;
}

void CreditsManager::OnCanvasEnter(const CanvasEnterEvent*) {
    Space* space = UiCommon::SpaceOf(*this);
    AudioSystem* audio = space != nullptr ? space->GetSoundSpace() : nullptr;
    // The test keeps a second enter during a roll from recording the credits music as the one to
    // restore. No music is stored as an empty name, for which OnCanvasLeave plays null.
    if (!m_Scrolling) musicBefore = audio != nullptr && audio->GetMusic() != nullptr ? audio->GetMusic()->GetName() : "";
    m_Scrolling = true;
    PlayMenuMusic(*this, "Credits.ogg");
}

void CreditsManager::OnCanvasLeave(const CanvasExitEvent*) {
    // The canvas is also "left" when it is set up hidden: only a roll that ran
    // gives its music back (the menu theme would otherwise replace a paused level's).
    if (m_Scrolling) {
        if (!musicBefore.empty()) {
            PlayMenuMusic(*this, musicBefore.c_str());
        } else if (Space* space = UiCommon::SpaceOf(*this); space != nullptr && space->GetSoundSpace() != nullptr) {
            space->GetSoundSpace()->PlayMusic(nullptr);
        }
    }
    m_Scrolling = false;
    for (std::size_t i = 0; i < m_Credits.size(); ++i) UiCommon::MoveTo(m_Credits[i], m_StartPositions[i]);
}

void CreditsManager::Update(float dt) {
    if (!m_Scrolling || m_Credits.empty()) return;
    for (const GameObjHandle& line : m_Credits)
        if (line.Get() != nullptr) UiCommon::MoveTo(line, UiCommon::WorldPosition(line) + glm::vec2(0.0f, m_ScrollSpeed * dt));
    // Holds the last line by putting it back after each scroll step: at speed 2 and a dt of 0.05
    // it climbs from 0 to 0.1, passes -0.1 and returns to 0.
    if (Transform* last = UiCommon::TransformOf(m_Credits.back()); last != nullptr && last->GetWorldTranslation().y > -0.1f)
        UiCommon::MoveTo(m_Credits.back(), glm::vec2(0.0f, 0.0f));
}

}  // namespace QX
