/*
 * Turns a press on a menu button into a change of level: into the game, a restart from pause or
 * back to the main menu. OnClick passes a chain of guards, finds the space that should change and
 * checks that its level can be read before it unpauses anything. m_Used is set only once the
 * switch statement is passed, so a press that stops at a missing level can be repeated, while one
 * that went through blocks later ones.
 */
#include "ui/SpaceSwitchButton.h"

#include <iostream>
#include <string>

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "ui/HudPopUpType.h"
#include "ui/MainMenuSpace.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

// A level that cannot be read is named and the press is not spent, so the
// button can be tried again.
bool LoadInto(Space* space, const char* level) {
    // A null space or one without a level switch manager fails silently. In the GAME case false
    // makes OnClick return before it sets m_Used.
    if (space == nullptr || space->GetLevelSwitchManager() == nullptr) return false;
    if (!space->IsLevelReadable(level)) {
        std::cerr << "The level \"" << level << "\" is missing or unreadable; the menu stays" << std::endl;
        return false;
    }
    space->GetLevelSwitchManager()->LoadLevel(level, "");
    return true;
}

// Goes out through the session's events, not one space's. The flag is the only difference between
// the restart case (true) and the main menu case (false).
void SendUnpause(GameSession& session, bool restart) {
    UnpauseEvent resume;
    resume.IsRestartEvent = restart;
    SessionServices::Events(session).Dispatch(&resume);
}

}  // namespace

void SpaceSwitchButton::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &SpaceSwitchButton::OnClick);
    if (Space* space = UiCommon::SpaceOf(*this)) space->Connect(this, &SpaceSwitchButton::OnPostFade);
}

void SpaceSwitchButton::OnClick(const UI_ButtonClickedEvent* event) {
    if (event->Keycode != 32 && event->Keycode != 257) return;
    // NO_TYPE is the default, so a button does nothing until it is given a type.
    if (m_SpaceType == Switch_SpaceType::NO_TYPE || m_Used) return;
    GameSession* session = UiCommon::SessionOf(*this);
    Space* own = UiCommon::SpaceOf(*this);
    if (session == nullptr || own == nullptr) return;
    // The click sounds before the level is checked, so a press that then fails is heard too.
    UiCommon::PlaySound(*this, BUTTON_CLICK);
    switch (m_SpaceType) {
        case Switch_SpaceType::GAME:
            if (!LoadInto(own, "Asylum_Intro.json")) return;
            break;
        case Switch_SpaceType::RESTART: {
            // The level to restart is the one the pause manager resumes.
            Space* level = nullptr;
            for (Space* s : SessionServices::AllSpaces(*session))
                if (s->GetName() != "HUD" && s->GetName() != "PauseSpace" && !s->IsDead()) {
                    level = s;
                    break;
                }
            // Checked before the unpause goes out: once the game has resumed, a missing level
            // could no longer leave the player in the menu.
            if (level == nullptr || !level->IsLevelReadable("Asylum_Intro.json")) {
                std::cerr << "The level \"Asylum_Intro.json\" is missing or unreadable; the menu stays" << std::endl;
                return;
            }
            SendUnpause(*session, true);
            break;
        }
        case Switch_SpaceType::MAINMENU: {
            Space* target = nullptr;
            // Takes the first live space that is neither overlay. With HUD, PauseSpace and a level
            // space in that order, the third is the target; the button's own space may be the
            // pause menu and would not do.
            for (Space* s : SessionServices::AllSpaces(*session))
                if (s->GetName() != "HUD" && s->GetName() != "PauseSpace" && !s->IsDead()) {
                    target = s;
                    break;
                }
            if (target == nullptr || !target->IsLevelReadable("MainMenu.json")) {
                if (target != nullptr)
                    std::cerr << "The level \"MainMenu.json\" is missing or unreadable; the menu stays" << std::endl;
                return;
            }
            SendUnpause(*session, false);
            LoadInto(target, "MainMenu.json");
            break;
        }
        default: {
            m_FadePending = true;
            CanvasLeaveAnimateEvent fade;
            fade.m_IsSpaceDeletion = true;
            own->Dispatch(&fade);
            return;
        }
    }
    m_Used = true;
}

void SpaceSwitchButton::OnPostFade(const CanvasLeaveAnimationOver*) {
    if (!m_FadePending || m_SpaceType != Switch_SpaceType::MAINMENU) return;
    GameSession* session = UiCommon::SessionOf(*this);
    if (session == nullptr) return;
    for (Space* s : SessionServices::AllSpaces(*session))
        if (s->GetName() != "HUD") s->Destroy();
    if (Space* hud = UiCommon::LiveSpace(*session, "HUD")) {
        HudPopUpEvent hide;
        hide.m_Type = HIDE_LOADING;
        hud->Dispatch(&hide);
    }
    CreateMainMenuSpace(*session);
}

}  // namespace QX
