/*
 * Turns keyboard events and polled game pad input into events for the object of the current
 * canvas. Canvases announce themselves through CanvasInitializationEvent, and SetUp stores their
 * handles and enters the starting one. Keys and pad presses meet in HandleKey, which drops input
 * until the first Update has run. The confirmation dialog is a detour: SwitchingToCOD saves the
 * current canvas and the asking button, and LeavingCOD restores them. Canvases and spaces are held
 * by handle, so each use checks for null first.
 */
#include "ui/UI_Manager.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/player/Camera.h"
#include "graphics/Joystick.h"
#include "graphics/Sprite.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

constexpr int kEscape = 256;
// Time between two steps while a direction stays held, in the same unit as dt.
constexpr float kRepeat = 0.2f;

// One set for every manager of the process, kept across frames.
struct PadState {
    // Time since each direction last fired, indexed like kDirections. A direction at rest is set
    // to kRepeat, so its next push need not wait.
    float timers[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // left, right, down, up
    bool held[5] = {false, false, false, false, false};  // Start, A, B, RB, LB
};
PadState gPad;

// One menu direction, fed by two axes or a button. Multiplying by sign lets one test serve both
// ways: an axis at -0.8 with sign -1 gives 0.8, which passes the 0.5 limit.
struct Direction {
    int axisA, axisB, button;
    float sign;  // -1: held below -0.5, +1: above 0.5
    int key;
};
constexpr Direction kDirections[4] = {
    {0, 2, 13, -1.0f, 65},  // left: A
    {0, 2, 11, 1.0f, 68},   // right: D
    {1, 3, 12, -1.0f, 83},  // down: S
    {1, 3, 10, 1.0f, 87},   // up: W
};
constexpr int kPadButtons[5] = {7, 0, 1, 5, 4};  // Start, A, B, RB, LB
// Runs parallel to kPadButtons. Start has 0 because ReadPad turns it into an UnpauseEvent and
// never looks its key up.
constexpr int kPadKeys[5] = {0, 32, 259, 69, 81};

bool Held(const Direction& d) {
    using namespace Input::Joystick;
    return GetAxis(d.axisA) * d.sign > 0.5f || GetAxis(d.axisB) * d.sign > 0.5f || GetButton(d.button) == 1;
}
bool AtRest(const Direction& d) {
    using namespace Input::Joystick;
    return GetAxis(d.axisA) == 0.0f && GetAxis(d.axisB) == 0.0f && GetButton(d.button) == 0;
}

}  // namespace

// Timers go back to 0, not kRepeat, so a direction first has to rest or wait out the repeat time
// before it fires.
void UI_Manager::ResetPadState() { gPad = PadState(); }

void UI_Manager::Initialize() {
    Space* space = UiCommon::SpaceOf(*this);
    GameSession* session = UiCommon::SessionOf(*this);
    if (space == nullptr) return;
    space->Connect(this, &UI_Manager::SetUp);
    // Key events come from the session's dispatcher, the others from the space. Without a session
    // the canvas and dialog handlers still work.
    if (session != nullptr) {
        SessionServices::Events(*session).Connect(this, &UI_Manager::OnKeyDown);
        SessionServices::Events(*session).Connect(this, &UI_Manager::OnKeyRepeat);
    }
    space->Connect(this, &UI_Manager::SwitchingToCOD);
    space->Connect(this, &UI_Manager::LeavingCOD);
    space->Connect(this, &UI_Manager::OnWindowClosed);
    space->SetUIManager(GetHandle());
    space->rendererSettings.vignette = glm::vec2(0.0f);
    SetRendererVignette(space->GetRenderer(), glm::vec2(0.0f));
}

void UI_Manager::Destroy() {
    // Gives up the space's manager slot only if it still holds this manager, so another one
    // registered since then stays in place.
    if (Space* space = UiCommon::SpaceOf(*this))
        if (space->GetUIManager() == GetHandle()) space->SetUIManager(UI_ManagerHandle());
}

// Skips handles whose canvas is gone. If two canvases share an id, the one added first is found.
UI_CanvasLogic* UI_Manager::FindCanvas(CanvasID id) {
    for (const CanvasHandle& h : m_Canvases)
        if (UI_CanvasLogic* c = h.Get(); c != nullptr && c->GetCanvasID() == id) return c;
    return nullptr;
}

void UI_Manager::SetUp(const CanvasInitializationEvent* event) {
    UI_CanvasLogic* canvas = event->CanvasComponent;
    if (canvas == nullptr) return;
    m_Canvases.push_back(canvas->GetHandle());
    // The starting id must be set before the canvas announces itself, as it is compared only here.
    if (canvas->GetCanvasID() == m_StartingCanvas) {
        m_CurrentCanvas = canvas->GetHandle();
        CanvasEnterEvent enter;
        enter.IsSetUp = true;
        UiCommon::SendTo(canvas->GetOwner(), enter);
    } else {
        CanvasExitEvent exit;
        exit.IsSetUp = true;
        exit.SwitchID = NO_CANVAS;
        UiCommon::SendTo(canvas->GetOwner(), exit);
    }
}

// Unlike SetUp, refuses an id that a live canvas already has, and sends no enter or exit event.
bool UI_Manager::AddCanvas(UI_CanvasLogic* canvas) {
    if (canvas == nullptr || FindCanvas(canvas->GetCanvasID()) != nullptr) return false;
    m_Canvases.push_back(canvas->GetHandle());
    return true;
}

// An id without a live canvas leaves the current one in place, and that one gets the enter event.
void UI_Manager::CanvasChangeEnter(CanvasID id) {
    if (UI_CanvasLogic* found = FindCanvas(id)) m_CurrentCanvas = found->GetHandle();
    if (UI_CanvasLogic* current = m_CurrentCanvas.Get()) {
        CanvasEnterEvent enter;
        enter.IsSetUp = false;
        UiCommon::SendTo(current->GetOwner(), enter);
    }
}

// Only tells the current canvas to leave for id; m_CurrentCanvas stays as it is until
// CanvasChangeEnter or SetActiveCanvas changes it.
void UI_Manager::CanvasChangeLeave(CanvasID id) {
    UI_CanvasLogic* current = m_CurrentCanvas.Get();
    if (m_Canvases.empty() || current == nullptr || FindCanvas(id) == nullptr) return;
    CanvasExitEvent exit;
    exit.IsSetUp = false;
    exit.SwitchID = id;
    UiCommon::SendTo(current->GetOwner(), exit);
}

void UI_Manager::SetActiveCanvas(CanvasID id, bool instant) {
    if (UI_CanvasLogic* current = m_CurrentCanvas.Get()) {
        if (instant) {
            // The instant way sends no exit event: the canvas is put far away at once and told
            // that its leave animation is over.
            UiCommon::MoveTo(current->GetOwner(), glm::vec2(0.0f, 100000.0f));
            CanvasLeaveAnimationOver over;
            UiCommon::SendTo(current->GetOwner(), over);
        } else {
            CanvasExitEvent exit;
            exit.IsSetUp = false;
            exit.SwitchID = NO_CANVAS;
            UiCommon::SendTo(current->GetOwner(), exit);
        }
    }
    if (UI_CanvasLogic* target = FindCanvas(id)) {
        m_CurrentCanvasID = id;
        m_CurrentCanvas = target->GetHandle();
        CanvasEnterEvent enter;
        enter.IsSetUp = false;
        UiCommon::SendTo(target->GetOwner(), enter);
    }
}

// Drops the handle only; the canvas object lives on. An index past the end is ignored.
void UI_Manager::DeleteCanvasAtIndex(unsigned index) {
    if (index < m_Canvases.size()) m_Canvases.erase(m_Canvases.begin() + index);
}

void UI_Manager::DeleteCanvasByType(CanvasID id) {
    auto it = std::find_if(m_Canvases.begin(), m_Canvases.end(), [id](const CanvasHandle& h) {
        // The null test must come first, since h-> on a handle to a destroyed canvas has nothing
        // to reach.
        return h.Get() != nullptr && h->GetCanvasID() == id;
    });
    if (it != m_Canvases.end()) m_Canvases.erase(it);
}

void UI_Manager::SwitchingToCOD(const ConfirmDestroyEvent* event) {
    UI_CanvasLogic* current = m_CurrentCanvas.Get();
    // Must be saved before CanvasChangeEnter below replaces m_CurrentCanvas with the dialog.
    m_CanvasBeforeCOD = m_CurrentCanvas;
    // The manager's object normally has no Transform; MoveTo skips it then.
    UiCommon::MoveTo(GetOwner(), glm::vec2(0.0f, 100000.0f));
    if (current != nullptr) {
        TabHighlightHideOrShowEvent hide;
        hide.m_StateSwitch = false;
        UiCommon::SendTo(current->GetOwner(), hide);
    }
    m_AskingButton = event->m_Button;
    CanvasChangeEnter(COD);
}

// Undoes SwitchingToCOD in order: the dialog exits, the saved canvas becomes current and its tab
// highlight returns, then the asking button is selected again. Only YES also presses that button;
// any other answer ends with the selection.
void UI_Manager::LeavingCOD(const ConfirmDestroyResponseEvent* event) {
    if (UI_CanvasLogic* dialog = m_CurrentCanvas.Get()) {
        CanvasExitEvent exit;
        exit.IsSetUp = true;
        exit.SwitchID = NO_CANVAS;
        UiCommon::SendTo(dialog->GetOwner(), exit);
    }
    m_CurrentCanvas = m_CanvasBeforeCOD;
    UiCommon::MoveTo(GetOwner(), glm::vec2(0.0f, 0.0f));
    if (UI_CanvasLogic* restored = m_CurrentCanvas.Get()) {
        TabHighlightHideOrShowEvent show;
        show.m_StateSwitch = true;
        UiCommon::SendTo(restored->GetOwner(), show);
    }
    // A copy, so both sends reach the same button even if a handler changes m_AskingButton
    // meanwhile.
    const GameObjHandle asking = m_AskingButton;
    ButtonEnterEvent reselect;
    UiCommon::SendTo(asking, reselect);
    if (event->m_Answer == YES) {
        UI_ButtonClickedEvent press;
        press.Keycode = event->m_PressedEvent.Keycode;
        UiCommon::SendTo(asking, press);
    }
    m_AskingButton = GameObjHandle();
    m_CanvasBeforeCOD = CanvasHandle();
}

void UI_Manager::OnWindowClosed(const WindowClosedEvent*) {
    Space* space = UiCommon::SpaceOf(*this);
    if (space == nullptr) return;
    CanvasID target = NO_CANVAS;
    if (space->GetName() == "PauseSpace") target = PAUSE;
    else if (space->GetName() == "MainMenu") target = MAINMENU;
    else return;
    UI_CanvasLogic* current = m_CurrentCanvas.Get();
    // Switches instantly, so that the asking canvas is already current when the close event goes
    // out below. Nothing is switched if it is current already.
    if (current == nullptr || current->GetCanvasID() != target) SetActiveCanvas(target, true);
    if (UI_CanvasLogic* now = m_CurrentCanvas.Get()) {
        WindowClosedEvent closed;
        UiCommon::SendTo(now->GetOwner(), closed);
    }
}

// Builds a bare overlay of a camera and one sprite for a menu without a current canvas. HandleKey
// calls it only while m_PauseSpace is empty, so Escape does not stack a second overlay.
void UI_Manager::MakeFallbackPauseSpace() {
    GameSession* session = UiCommon::SessionOf(*this);
    if (session == nullptr) return;
    m_PauseSpace = SessionServices::CreateSpace(*session, "Pause_Space");
    Space* overlay = m_PauseSpace.Get();
    if (overlay == nullptr) return;
    Object* camera = overlay->CreateObject("Camera").Get();
    camera->CreateComponent<Transform>()->SetWorldScale(100.0f);
    camera->CreateComponent<Camera>();
    camera->InitializeObject();
    Object* marker = overlay->CreateObject("PAUSSEDDDDDDD").Get();
    Transform* t = marker->CreateComponent<Transform>();
    t->SetWorldScale(glm::vec2(1.0f, 1.0f));
    t->SetWorldTranslation(glm::vec2(0.0f, -2.0f));
    marker->CreateComponent<Sprite>()->SetTexture("Blank.png");
    marker->InitializeObject();
}

void UI_Manager::HandleKey(int keycode) {
    if (!m_InputEnabled) return;
    UI_CanvasLogic* current = m_CurrentCanvas.Get();
    if (current == nullptr) {
        if (keycode == kEscape && m_PauseSpace.Get() == nullptr) MakeFallbackPauseSpace();
        return;
    }
    // W, S, Up and Down move the selection; everything else goes out as a click with its key code.
    // Pad down arrives as 83 and becomes a step, while pad left arrives as 65 and becomes a click.
    if (keycode == 87 || keycode == 83 || keycode == 265 || keycode == 264) {
        ButtonSwitchEvent step;
        step.Keycode = keycode;
        UiCommon::SendTo(current->GetOwner(), step);
    } else {
        UI_ButtonClickedEvent press;
        press.Keycode = keycode;
        UiCommon::SendTo(current->GetOwner(), press);
    }
}

void UI_Manager::OnKeyDown(const KeyPressedEvent* event) { HandleKey(event->Keycode); }

// The key callback sends no repeats; a repeat event carries no key code.
void UI_Manager::OnKeyRepeat(const KeyRepeatedEvent*) {}

void UI_Manager::ReadPad(float dt) {
    // Added before the tests because the comparison is strict: a rested timer of 0.2 passes only
    // once dt is on top. While held with dt 0.06, the timer reads 0.06, 0.12, 0.18, 0.24, so it
    // fires on every fourth frame.
    for (float& timer : gPad.timers) timer += dt;
    for (int i = 0; i < 4; ++i) {
        const Direction& d = kDirections[i];
        if (gPad.timers[i] > kRepeat && Held(d)) {
            HandleKey(d.key);
            gPad.timers[i] = 0.0f;
        } else if (AtRest(d)) {
            gPad.timers[i] = kRepeat;
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (Input::Joystick::GetButton(kPadButtons[i]) == 0) {
            gPad.held[i] = false;
            continue;
        }
        // Buttons fire once per press; only a release clears held and arms them again.
        if (gPad.held[i]) continue;
        gPad.held[i] = true;
        // Start resumes through the session, so it works without a current canvas, unlike the
        // other buttons, which pass through HandleKey.
        if (i == 0) {
            if (GameSession* session = UiCommon::SessionOf(*this)) {
                UnpauseEvent resume;
                resume.IsRestartEvent = false;
                SessionServices::Events(*session).Dispatch(&resume);
            }
        } else {
            HandleKey(kPadKeys[i]);
        }
    }
}

void UI_Manager::Update(float dt) {
    // The first Update only opens the input and returns, so keys that arrive before it are dropped
    // by HandleKey and the pad is first read a frame later.
    if (!m_InputEnabled) {
        m_InputEnabled = true;
        // A button already down (the Start press that opened this pause) is
        // held, not a new press for this manager.
        for (int i = 0; i < 5; ++i)
            if (Input::Joystick::GetButton(kPadButtons[i]) == 1) gPad.held[i] = true;
        return;
    }
    ReadPad(dt);
}

}  // namespace QX
