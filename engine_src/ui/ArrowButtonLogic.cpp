/*
 * Steps one option value by key press and mirrors it in the owner's text. m_Value is the working
 * copy: ReadSetting fills it from the pointed-to float or int, a click changes it and Store writes
 * it back, and both paths end in ChangeDisplay. For the pad layout, showing the value also copies
 * three button numbers into the save options and dispatches a change event. Without the pointer
 * that fits the type, reading and clicking do nothing.
 */
#include "ui/ArrowButtonLogic.h"

#include <string>
#include <utility>

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/SaveOptions.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

// The int setting is an index into these tables, so reordering entries changes what an existing
// value means. Their lengths 3, 4 and 9 are repeated in WrapCount and ChangeDisplay.
constexpr const char* kLayouts[] = {"Default", "Flipped", "Speed Run"};
constexpr const char* kDifficulties[] = {"Extreme", "Hard", "Normal", "Easy"};
constexpr const char* kResolutions[] = {"1000x800",  "1024x768",  "1280x720",  "1440x900", "1600x900",
                                        "1600x1000", "1920x1080", "2048x1080", "3840x2160"};

// The number of values an int type wraps through.
int WrapCount(ArrowButtonType type) {
    switch (type) {
        case CONTROLLER: return 3;
        case DIFFICULTY: return 4;
        case RESOLUTION: return 9;
        default: return 0;
    }
}

}  // namespace

ArrowButtonLogic::ArrowButtonLogic(ArrowButtonType type, float* floatSetting, int* intSetting,
                                   SaveOptionsHandle saveOptions)
    : m_IntSetting(intSetting), m_FloatSetting(floatSetting), m_Type(type), m_SaveOptions(std::move(saveOptions)) {}

bool ArrowButtonLogic::HasSetting() const { return m_Type == VOLUME ? m_FloatSetting != nullptr : m_IntSetting != nullptr; }

void ArrowButtonLogic::Initialize() {
    ReadSetting();
    if (Object* self = GetOwner().Get()) self->Connect(this, &ArrowButtonLogic::OnButtonClickEvent);
    // A discarded or saved copy is read again: the text never shows a value thrown away.
    if (GameSession* session = UiCommon::SessionOf(*this))
        SessionServices::Events(*session).Connect(this, &ArrowButtonLogic::OnPostBindingEvent);
}

void ArrowButtonLogic::ReadSetting() {
    if (!HasSetting()) return;
    // Tenths in single precision: 0.7f * 10 is 7 in float (6 in double).
    m_Value = m_Type == VOLUME ? static_cast<int>(*m_FloatSetting * 10.0f) : *m_IntSetting;
    ChangeDisplay();
}

void ArrowButtonLogic::OnPostBindingEvent(const PostBindingDisplayEvent*) {
    // Every tab's selectors hear it: the value is read again, and a hidden tab's stays hidden.
    Object* self = GetOwner().Get();
    SpriteText* text = self != nullptr ? self->GetComponent<SpriteText>() : nullptr;
    // ChangeDisplay, reached through ReadSetting, forces alpha to 1, so the old alpha is kept here
    // and put back afterwards.
    const float alpha = text != nullptr ? text->GetTextColor().a : 1.0f;
    ReadSetting();
    if (text == nullptr) return;
    glm::vec4 colour = text->GetTextColor();
    colour.a = alpha;
    text->SetTextColor(colour);
}

void ArrowButtonLogic::Store() {
    if (m_Type == VOLUME) *m_FloatSetting = static_cast<float>(m_Value) / 10.0f;
    else *m_IntSetting = m_Value;
}

void ArrowButtonLogic::OnButtonClickEvent(const UI_ButtonClickedEvent* event) {
    if (!HasSetting()) return;
    const int key = event->Keycode;
    int step = 0;
    // Left or A steps down, Right or D steps up; another key returns before the sound and the
    // store.
    if (key == 263 || key == 65) step = -1;
    else if (key == 262 || key == 68) step = 1;
    else return;
    UiCommon::PlaySound(*this, BUTTON_CLICK);
    m_Value += step;
    // A volume stops at its ends, so 10 + 1 stays 10. The listed types wrap: with four
    // difficulties, 3 + 1 becomes 0 and 0 - 1 becomes 3.
    if (m_Type == VOLUME) {
        if (m_Value < 0) m_Value = 0;
        if (m_Value > m_MaxVolumeStep) m_Value = m_MaxVolumeStep;
    } else if (const int count = WrapCount(m_Type); count > 0) {
        if (m_Value < 0) m_Value = count - 1;
        if (m_Value >= count) m_Value = 0;
    }
    // Stored before display, so a listener to the event sent from ChangeDisplay finds the new
    // setting.
    Store();
    ChangeDisplay();
}

void ArrowButtonLogic::ChangeDisplay() {
    Object* self = GetOwner().Get();
    SpriteText* text = self != nullptr ? self->GetComponent<SpriteText>() : nullptr;
    // Without a text component the pad layout's buttons are not updated either.
    if (text == nullptr) return;
    switch (m_Type) {
        case VOLUME: text->SetText((m_Value < 10 ? "0" : "") + std::to_string(m_Value)); break;
        case CONTROLLER:
            if (m_Value >= 0 && m_Value < 3) text->SetText(kLayouts[m_Value]);
            UpdateAllButtons();
            break;
        case DIFFICULTY:
            if (m_Value >= 0 && m_Value < 4) text->SetText(kDifficulties[m_Value]);
            break;
        case RESOLUTION:
            if (m_Value >= 0 && m_Value < 9) text->SetText(kResolutions[m_Value]);
            break;
    }
    glm::vec4 colour = text->GetTextColor();
    colour.a = 1.0f;
    text->SetTextColor(colour);
}

void ArrowButtonLogic::UpdateAllButtons() {
    struct Layout {
        int attack, jump, dash;
    };
    // Rows follow kLayouts: value 1, "Flipped", gives attack 1, jump 0 and dash 2.
    static constexpr Layout kLayoutButtons[] = {{2, 0, 1}, {1, 0, 2}, {4, 3, 5}};
    if (SaveOptions* options = m_SaveOptions.Get(); options != nullptr && m_Value >= 0 && m_Value < 3) {
        options->m_Gamepad.AttackButton = kLayoutButtons[m_Value].attack;
        options->m_Gamepad.JumpButton = kLayoutButtons[m_Value].jump;
        options->m_Gamepad.DashButton = kLayoutButtons[m_Value].dash;
    }
    // Sent even when the options are gone or the value is out of range.
    if (Space* space = UiCommon::SpaceOf(*this)) {
        ControllerChangedEvent changed;
        space->Dispatch(&changed);
    }
}

}  // namespace QX
