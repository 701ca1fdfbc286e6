// The how-to-play screen: five sections with the current bindings, read from
// the options screen's settings copy, and one button, "Return".
#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/BindingInput.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/MenuBuilder.h"
#include "ui/SaveOptions.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kGrey(0.5f, 0.5f, 0.5f, 1.0f);
// The smallest text that reads at 14 pixels in the pause space; a key cap as
// wide as six of its letters ("L.Shft").
const glm::vec2 kSmall(0.6f, 0.6f);
const glm::vec2 kKeyCap(4.0f, 2.0f);
// Space between the cap's left edge and the first letter, in the same units as the cap's width.
constexpr float kCapMargin = 0.2f;

// Carries the space and the canvas root so that the layout calls below need just names, pictures
// and positions. Both pointers are borrowed and must be non-null, because the helpers use them
// unchecked.
struct Section {
    Space* space;
    Object* root;

    void Picture(const char* name, const char* texture, glm::vec2 scale, glm::vec2 at) const {
        MenuBuilder::MakePicture(space, root, name, texture, at, scale);
    }
    // Key and pad pictures: behind the text, greyed.
    void ControlPicture(const char* name, const char* texture, glm::vec2 scale, glm::vec2 at) const {
        Object* o = MenuBuilder::MakeObject(space, name, scale, at);
        Sprite* sprite = o->CreateComponent<Sprite>();
        sprite->SetTexture(texture);
        // Layer -1 keeps the picture behind its text whichever is made first; KeyOnCap and the
        // grapple labels create the text before the picture.
        sprite->SetZlayer(-1);
        sprite->SetTint(kGrey);
        MenuBuilder::Finish(o, root);
    }
    void KeyPicture(const char* name, glm::vec2 at) const { ControlPicture(name, "Control_Key.png", kKeyCap, at); }
    void Heading(const char* name, const char* text, glm::vec2 at) const {
        MenuBuilder::MakeLabel(space, root, name, text, at, {0.7f, 0.7f}, 1);
    }
    // MakeLabel creates and finishes the label; the white is applied afterwards to the SpriteText
    // it already carries.
    void SmallLabel(const char* name, const char* text, glm::vec2 at) const {
        Object* o = MenuBuilder::MakeLabel(space, root, name, text, at, kSmall, 1);
        o->GetComponent<SpriteText>()->SetTextColor(kWhite);
    }
    // A key's name on its cap, from the cap's left edge: a display of the
    // binding, not a button; no copy to read, no name.
    void KeyOnCap(const char* name, const char* cap, int* field, glm::vec2 at) const {
        // A null field means there were no settings to read. The name is then skipped, but the cap
        // below is still drawn, so the layout keeps its shape.
        if (field != nullptr) {
            // Centre of the first letter: from the cap's centre go left half its width, then right
            // by the margin and half a letter. For a cap at x -7.25 this gives -7.25 - 2 + 0.2 +
            // 0.3 = -8.75.
            const float first = at.x - kKeyCap.x / 2.0f + kCapMargin + kSmall.x / 2.0f;
            Object* o = MenuBuilder::MakeObject(space, name, kSmall, {first, at.y});
            o->CreateComponent<SpriteText>()->SetTextColor(kWhite);
            // Receives the address of the setting, not its value. The address points into the
            // SaveOptions component, which must therefore outlive any use of it.
            o->CreateComponent<BindingInput>(field);
            MenuBuilder::Finish(o, root);
        }
        KeyPicture(cap, at);
    }
    // Returns the finished display so that its picture can be placed by it, or null when there are
    // no pad settings. Callers pass the result straight to ButtonPictureUnder, which accepts null.
    Object* PadDisplay(const char* name, int* field, glm::vec2 at) const {
        if (field == nullptr) return nullptr;
        Object* o = MenuBuilder::MakeObject(space, name, kSmall, at);
        o->CreateComponent<SpriteText>();
        o->CreateComponent<ControllerBindDisplay>(field);
        MenuBuilder::Finish(o, root);
        o->GetComponent<SpriteText>()->SetTextColor(kWhite);
        return o;
    }
    // A pad button picture under the display made just before it.
    void ButtonPictureUnder(const char* name, Object* display, glm::vec2 fallback) const {
        // Follows the display's actual world position if there is one. The callers pass the
        // display's own coordinates as the fallback, so the picture keeps its place when the
        // bindings are left out.
        const glm::vec2 at = display != nullptr ? UiCommon::WorldPosition(display->GetHandle()) : fallback;
        ControlPicture(name, "Control_Button.png", {2.91f, 3.0f}, at);
    }
};

}  // namespace

// Finds the settings first, then lays out four picture groups in a two by two grid, with attack
// sharing the dodge group, and ends with "Return". Missing settings are reported but do not stop
// the build.
void MenuBuilder::BuildHowToPlayCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    SaveOptions* options = nullptr;
    // The settings are reached through the options screen's save button, looked up by name.
    // BuildOptionsCanvas must therefore run earlier in the same space, as both space builders
    // arrange, and renaming that button would empty this screen of bindings.
    if (Object* save = space->GetObjectByName("pSaveChangesButton").Get()) options = save->GetComponent<SaveOptions>();
    if (options == nullptr)
        std::cerr << "How to play in space \"" << space->GetName()
                  << "\": no options screen to read the bindings from; they are left out" << std::endl;
    // Null here passes through the two lambdas below into the helpers, which is how a missing
    // options screen turns into absent binding names without a check at each call.
    KeyControlSettings* keys = options != nullptr ? &options->m_Keyboard : nullptr;
    GamePadControlSettings* pad = options != nullptr ? &options->m_Gamepad : nullptr;
    // Turns a pointer to member into the address of that field in the live settings, or null
    // without settings. Testing keys first matters, as ->* on a null pointer is undefined.
    auto key = [keys](int KeyControlSettings::*field) { return keys != nullptr ? &(keys->*field) : nullptr; };
    auto button = [pad](int GamePadControlSettings::*field) { return pad != nullptr ? &(pad->*field) : nullptr; };

    UI_CanvasLogic* canvas = MakeCanvasRoot(space, "HowToPlayCanvas", HOWTOPLAY, {38.4f, 21.6f}, "UI_CanvasBorder2.png");
    // Aggregate initialization, so the values must follow the order of Section's members: space,
    // then root.
    const Section s{space, canvas->GetOwner().Get()};

    s.Picture("movePicture", "Howto_Movement.png", {5.0f, 7.0f}, {-12.0f, 4.5f});
    s.Heading("Movement", "Movement", {-10.0f, 8.5f});
    s.KeyOnCap("moveBindingsLeft", "moveBindingsLeftImage", key(&KeyControlSettings::LeftKey), {-7.25f, 5.2f});
    s.KeyOnCap("moveBindingsRight", "moveBindingsRightImage", key(&KeyControlSettings::RightKey), {-2.75f, 5.2f});
    s.ControlPicture("moveGamePadImage", "Control_Stick.png", {2.67f, 3.0f}, {-5.0f, 2.5f});
    s.SmallLabel("moveStickText", "L", {-4.95f, 1.65f});

    s.Picture("movePicture2", "Howto_Jump.png", {4.72f, 7.0f}, {4.0f, 4.5f});
    s.Heading("jumpText", "Jumping", {7.0f, 8.5f});
    s.KeyOnCap("moveBindingsUp", "moveBindingsUpImage", key(&KeyControlSettings::JumpKey), {12.0f, 5.2f});
    // The display has to be made before its picture, because the next call reads the position from
    // it.
    Object* jump = s.PadDisplay("jumpButtonText", button(&GamePadControlSettings::JumpButton), {12.0f, 2.5f});
    s.ButtonPictureUnder("jumpButtonImage", jump, {12.0f, 2.5f});

    s.Picture("movePicture3", "Howto_Grapple.png", {3.51f, 7.0f}, {-12.0f, -4.5f});
    s.Heading("grappleText", "Grappling", {-10.0f, 0.0f});
    s.KeyOnCap("moveBindingLGrapple", "moveBindingLGrappleImage", key(&KeyControlSettings::L_GrappleKey), {-7.25f, -3.8f});
    s.KeyOnCap("moveBindingRGrapple", "moveBindingRGrappleImage", key(&KeyControlSettings::R_GrappleKey), {-2.75f, -3.8f});
    // The letter is fixed text, not a binding: the grapple triggers are shown as L and R whatever
    // the settings hold.
    s.SmallLabel("LgrappleText", "L", {-7.1f, -6.5f});
    s.ControlPicture("attackButtonImage", "Control_Trigger.png", {2.63f, 3.0f}, {-7.0f, -6.5f});
    s.SmallLabel("RgrappleText", "R", {-3.1f, -6.5f});
    s.ControlPicture("RgrappleImage", "Control_Trigger.png", {2.63f, 3.0f}, {-3.0f, -6.5f});

    s.Picture("movePicture4", "Howto_Dash.png", {5.18f, 7.0f}, {4.0f, -4.5f});
    s.Heading("dashText", "Dodging", {7.0f, 0.0f});
    s.KeyOnCap("moveBindingAttackKey", "attackKeyImage", key(&KeyControlSettings::DashKey), {14.0f, -2.3f});
    Object* dash = s.PadDisplay("attackButtonText", button(&GamePadControlSettings::DashButton), {9.0f, -2.3f});
    s.ButtonPictureUnder("attackButtonImage", dash, {9.0f, -2.3f});
    // Attack has no large picture of its own; its heading and controls sit 4 units below the dodge
    // ones, at y -4 against 0 and -6.3 against -2.3.
    s.Heading("attackText", "Attack", {7.0f, -4.0f});
    s.KeyOnCap("attacktextbind", "attacktextPicture", key(&KeyControlSettings::AttackKey), {14.0f, -6.3f});
    Object* attack = s.PadDisplay("attackButtPicture", button(&GamePadControlSettings::AttackButton), {9.0f, -6.3f});
    s.ButtonPictureUnder("attackButtPicture21", attack, {9.0f, -6.3f});

    Object* back = StartTextButton(space, canvas, "pButtonOne", "Return", {-15.0f, -8.5f}, {0.6f, 0.6f}, 1);
    // The target comes from ReturnTarget(space) because this same screen is built in both the
    // main-menu space and the pause space.
    back->CreateComponent<CanvasSwitchButton>(ReturnTarget(space));
    Finish(back, s.root);
    Park(canvas);
}

}  // namespace QX
