/*
 * Turns Escape events and presses of the pad's Start into pausing and resuming of the manager's
 * own space. Both routes meet in OnKeyDown, which either opens a PauseSpace and covers the HUD's
 * displays or hands over to OnUnpause, which an UnpauseEvent also reaches. m_PauseSpace holds the
 * menu space this manager opened, while gStartHeld is one flag for all instances and makes a held
 * Start count once.
 */
#include "ui/PauseManager.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "graphics/Joystick.h"
#include "ui/HudTextManager.h"
#include "ui/MenuBuilder.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

constexpr int kEscape = 256;
constexpr int kPadStart = 7;
bool gStartHeld = false;

}  // namespace

// Forgets a held press, so the next Update that reads Start as down treats it as a new one.
void PauseManager::ResetStartHeld() { gStartHeld = false; }

SpaceHandle EnsureHudSpace(GameSession& session) {
    // An existing HUD comes back with its settings untouched, so whichever maker ran first decides
    // the exposure: 10 here, 0.5 in MenuBuilder::EnsureMenuHud.
    if (Space* hud = UiCommon::LiveSpace(session, "HUD")) return hud->GetHandle();
    SpaceHandle handle = SessionServices::CreateSpace(session, "HUD");
    Space* hud = handle.Get();
    hud->rendererSettings.clearcolor = glm::vec4(0.0f);
    hud->rendererSettings.ambientLight = glm::vec4(0.0f);
    hud->rendererSettings.exposure = 10.0f;
    hud->rendererSettings.oldRenderer = true;
    hud->rendererSettings.vignette = glm::vec2(10.0f, 0.0f);
    SetRendererVignette(hud->GetRenderer(), glm::vec2(10.0f, 0.0f));
    Object* manager = hud->CreateObject("Manager").Get();
    manager->CreateComponent<HudTextManager>();
    manager->InitializeObject();
    return handle;
}

namespace {
// The HUD's manager, whose displays a pause menu covers.
HudTextManager* HudManager(GameSession& session) {
    // Gives null when the live HUD, its Manager or the component is absent; callers then skip the
    // covering and pause or resume as usual.
    Space* hud = UiCommon::LiveSpace(session, "HUD");
    Object* manager = hud != nullptr ? hud->GetObjectByName("Manager").Get() : nullptr;
    return manager != nullptr ? manager->GetComponent<HudTextManager>() : nullptr;
}
}  // namespace

void PauseManager::Initialize() {
    if (GameSession* session = UiCommon::SessionOf(*this)) {
        SessionServices::Events(*session).Connect(this, &PauseManager::OnKeyDown);
        SessionServices::Events(*session).Connect(this, &PauseManager::OnUnpause);
    }
}

void PauseManager::Start() {
    if (GameSession* session = UiCommon::SessionOf(*this)) EnsureHudSpace(*session);
}

void PauseManager::Update(float) {
    if (!m_Started) {
        Start();
        m_Started = true;
    }
    // Reacts to the change from up to down. If Start reads as down in five updates running, the
    // first calls OnKeyDown and sets the flag, and the other four do nothing; a reading of 0 arms
    // it again.
    if (Input::Joystick::GetButton(kPadStart) == 0) {
        gStartHeld = false;
    } else if (!gStartHeld) {
        KeyPressedEvent escape;
        escape.Keycode = kEscape;
        OnKeyDown(&escape);
        gStartHeld = true;
    }
}

void PauseManager::OnKeyDown(const KeyPressedEvent* event) {
    // Only Escape: the PauseKey and PauseButton settings are not consulted here.
    if (event->Keycode != kEscape) return;
    GameSession* session = UiCommon::SessionOf(*this);
    Space* own = UiCommon::SpaceOf(*this);
    if (session == nullptr || own == nullptr) return;
    // Pausing needs both tests to pass: no pause space of this manager's own, and no live one of
    // that name from elsewhere. In every other case Escape means resume.
    if (m_PauseSpace.Get() == nullptr && UiCommon::LiveSpace(*session, "PauseSpace") == nullptr) {
        m_PauseSpace = SessionServices::CreateSpace(*session, "PauseSpace");
        m_PauseSpace->rendererSettings.oldRenderer = true;
        own->Pause();
        MenuBuilder().BuildPauseSpace(m_PauseSpace);
        if (HudTextManager* hud = HudManager(*session)) hud->SetCovered(true);
        return;
    }
    OnUnpause(nullptr);
}

void PauseManager::OnUnpause(const UnpauseEvent* event) {
    // Only its own pause space: an unpause from another menu, or Escape while a
    // "PauseSpace" made by someone else exists, leaves that one alone.
    if (Space* pause = m_PauseSpace.Get()) {
        pause->Destroy();
        if (GameSession* session = UiCommon::SessionOf(*this))
            if (HudTextManager* hud = HudManager(*session)) hud->SetCovered(false);
    }
    // Dropped at once, so the next Escape tests an empty handle rather than the space just
    // destroyed.
    m_PauseSpace = SpaceHandle();
    Space* own = UiCommon::SpaceOf(*this);
    if (own == nullptr) return;
    own->Unpause();
    gStartHeld = true;  // the Start press that resumed must not pause again
    // Escape arrives with a null event and so can only resume. A restart needs an UnpauseEvent
    // with its flag set, and the level is loaded after the space is running again.
    if (event != nullptr && event->IsRestartEvent && own->GetLevelSwitchManager() != nullptr)
        own->GetLevelSwitchManager()->LoadLevel("Asylum_Intro.json", "");
}

}  // namespace QX
