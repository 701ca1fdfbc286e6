// The options screen's Controller tab (the pad's fixed controls and its
// layout) and KeyBoard tab (two sub-tabs of key bindings).
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/BindingInput.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/MenuBuilder.h"
#include "ui/SaveOptions.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/menus/OptionsBuild.h"

namespace QX::OptionsBuild {

// Every row becomes two objects under the tab: a label, and a value object whose text is either
// fixed or left to a ControllerBindDisplay. The stepping control for ControllerType is added after
// the table and is not one of its rows.
void ControllerTab(const Screen& s) {
    Object* tab = TabHeader(s, s.strip, "pTabCanvasTwo", "Controller", {-6.25f, 7.0f}, 1);
    GamePadControlSettings& pad = s.options->m_Gamepad;
    // Each row sets exactly one of `fixed` and `field` and leaves the other null. The loop below
    // relies on this: a row with neither would show empty text and get no display component.
    struct Row {
        const char* label;
        const char* text;
        glm::vec2 labelAt;
        const char* value;
        glm::vec2 valueAt;
        const char* fixed;  // null: a display of `field`
        int* field;
    };
    // The pad is not rebound here: only the layout steps, the rest is shown.
    const Row rows[] = {
        {"pPadInteracttext", "Grapple:", {-13.0f, 4.0f}, "GrappleButtonBinding", {-6.0f, 4.0f}, "RT", nullptr},
        {"pPadInteracttext", "Grapple 2:", {-13.0f, 2.0f}, "GrappleButtonBinding", {-6.0f, 2.0f}, "LT", nullptr},
        {"pPadJumptext", "Aim/Move:", {-13.0f, 0.0f}, "JumpButtonBinding", {-6.0f, 0.0f}, "LS", nullptr},
        {"pPadAttacktext", "Attack:", {-13.0f, -2.0f}, "AttackButtonBinding", {-6.0f, -2.0f}, nullptr, &pad.AttackButton},
        {"DashRightText", "Dodge:", {0.0f, 4.0f}, "pDashRightBind", {10.0f, 4.0f}, nullptr, &pad.DashButton},
        {"pMovementHorizontalBindingtext", "Jump:", {0.0f, 2.0f}, "MovementHorizontalBinding", {10.0f, 2.0f}, nullptr,
         &pad.JumpButton},
        {"pMovementVerticalBindingtext", "Pause:", {0.0f, 0.0f}, "MovementVerticalBinding", {10.0f, 0.0f}, "Start",
         nullptr},
    };
    for (const Row& r : rows) {
        MenuBuilder::MakeLabel(s.space, tab, r.label, r.text, r.labelAt, {0.6f, 0.6f}, 1);
        Object* value = MenuBuilder::MakeObject(s.space, r.value, {0.6f, 0.6f}, r.valueAt);
        // "Pause:" gets the text "Start" and nothing more, while "Attack:" starts as an empty
        // string and gets a display built on &pad.AttackButton.
        value->CreateComponent<SpriteText>(r.fixed != nullptr ? r.fixed : "");
        if (r.field != nullptr) value->CreateComponent<ControllerBindDisplay>(r.field);
        // Finish comes after the components have been added, as for the other objects built here,
        // so a new component belongs above this call.
        MenuBuilder::Finish(value, tab);
    }
    Arrows(s, tab, {"Controller_Left_Arrow", "ControllerOutline", "Controller_Right_Arrow", "Controller_Settings_Button"},
           -4.0f, -4.25f, -0.25f, 3.75f, "LongBoxOutline.png", {5.75f, 1.5f}, {-2.65f, -4.0f}, {0.6f, 0.6f}, CONTROLLER,
           nullptr, &pad.ControllerType, true);
}

// The tab is nested one level deeper than the Controller tab: the tab holds `keys`, `keys` carries
// its own TabManager, the two sub-tab headers are made on `keys`, and each header is the parent of
// its own binding rows.
void KeyBoardTab(const Screen& s) {
    Object* tab = TabHeader(s, s.strip, "pTabCanvasThree", "KeyBoard", {2.75f, 7.0f}, 1);
    Object* keys = MenuBuilder::MakeObject(s.space, "TabManagerKeys", {27.0f, 2.0f}, {0.0f, 4.5f});
    keys->CreateComponent<UI_ButtonLogic>(s.canvas);
    keys->CreateComponent<TabManager>();
    MenuBuilder::Finish(keys, tab);
    KeyControlSettings& k = s.options->m_Keyboard;
    struct Row {
        const char* label;
        const char* text;
        glm::vec2 labelAt;
        const char* binding;
        glm::vec2 bindingAt;
        int* field;
    };
    const glm::vec4 pink(1.0f, 0.5f, 1.0f, 1.0f);
    // Passing `keys` where the outer tabs pass s.strip is what makes this a sub-tab of KeyBoard
    // and not another top-level options tab.
    Object* movement = TabHeader(s, keys, "pTab3KeysCanvas1", "Movement", {-12.0f, 4.5f}, 0, pink);
    const Row movementRows[] = {
        {"pUpKeytext", "Up:", {-15.0f, 3.0f}, "UpKeyBinding", {-8.0f, 3.0f}, &k.UpKey},
        {"pDownKeytext", "Down:", {-15.0f, 1.0f}, "DownKeyBinding", {-8.0f, 1.0f}, &k.DownKey},
        {"pLeftKeytext", "Left:", {-15.0f, -1.0f}, "LeftKeyBinding", {-8.0f, -1.0f}, &k.LeftKey},
        {"pRightKeytext", "Right:", {-15.0f, -3.0f}, "RightKeyBinding", {-8.0f, -3.0f}, &k.RightKey},
        {"pJumpKeyBindingtext", "Jump:", {-15.0f, -5.0f}, "jumpBinding", {-8.0f, -5.0f}, &k.JumpKey},
    };
    // Shared by both sub-tabs, so their rows get the same components in the same order. The array
    // arrives as a plain pointer, which is why its length has to be passed beside it.
    auto build = [&s](Object* header, const Row* rows, int count) {
        for (int i = 0; i < count; ++i) {
            const Row& r = rows[i];
            MenuBuilder::MakeLabel(s.space, header, r.label, r.text, r.labelAt, {0.6f, 0.6f}, 1);
            Object* b = MenuBuilder::MakeObject(s.space, r.binding, {0.6f, 0.6f}, r.bindingAt);
            b->CreateComponent<SpriteText>("");
            b->CreateComponent<UI_ButtonLogic>(s.canvas);
            // The field pointer, not the object name, decides which key setting a row is given: in
            // the second table "PauseKeyBinding" carries &k.AttackKey.
            b->CreateComponent<BindingInput>(r.field);
            MenuBuilder::Finish(b, header);
        }
    };
    // The count must equal the number of rows in the table. A sixth row would be left out until
    // the 5 is raised, and too high a count would read past the array.
    build(movement, movementRows, 5);
    Object* other = TabHeader(s, keys, "pTab3KeysCanvas2", "Other", {4.0f, 4.5f}, 0, pink);
    // "Attack:" on "PauseKeyBinding" and the grapple rows' shared names, as the screen always had them.
    const Row otherRows[] = {
        {"dodgeText", "Dodge:", {-2.0f, 3.0f}, "interactDodgeButt", {8.0f, 3.0f}, &k.DashKey},
        {"pPauseKeytext", "Attack:", {-2.0f, 1.0f}, "PauseKeyBinding", {8.0f, 1.0f}, &k.AttackKey},
        {"pAttackBindingtext", "Grapple:", {-2.0f, -1.0f}, "attackBinding", {8.0f, -1.0f}, &k.R_GrappleKey},
        {"pAttackBindingtext", "Grapple 2:", {-2.0f, -3.0f}, "attackBinding", {8.0f, -3.0f}, &k.L_GrappleKey},
        {"pL_GrappleKeytext", "Pause:", {-2.0f, -5.0f}, "L_GrappleKeyBinding", {8.0f, -5.0f}, &k.PauseKey},
    };
    build(other, otherRows, 5);
}

}  // namespace QX::OptionsBuild
