// The options screen: its frame, buttons, tab bar and the General and Sound
// tabs; the Controller and KeyBoard tabs are in OptionsCanvasTabs.cpp.
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/MenuBuilder.h"
#include "ui/SaveOptions.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/menus/OptionsBuild.h"

namespace QX {
namespace OptionsBuild {

// Creates a header and returns it so the caller can hang the tab's contents on it: GeneralTab and
// SoundTab use the returned object as parent. The TabCanvas added here is also what Arrows later
// looks up on the tab.
Object* TabHeader(const Screen& s, Object* strip, const char* name, const char* text, glm::vec2 at, int hideWhenLeft,
                  glm::vec4 colour) {
    Object* o = MenuBuilder::MakeObject(s.space, name, {0.6f, 0.6f}, at);
    o->CreateComponent<SpriteText>(text, TextAlignment::LEFT, colour);
    o->CreateComponent<TabCanvas>(hideWhenLeft);
    MenuBuilder::Finish(o, strip);
    return o;
}

// Builds one "< value >" row. The three pictures are children of the tab, and the value is a
// button tied to them. In the calls in this file exactly one of floatSetting and intSetting is
// non-null, matching the type.
void Arrows(const Screen& s, Object* tab, const ArrowRow& names, float y, float leftX, float boxX, float rightX,
            const char* boxTexture, glm::vec2 boxScale, glm::vec2 valueAt, glm::vec2 valueScale, ArrowButtonType type,
            float* floatSetting, int* intSetting, bool withSaveOptions) {
    Object* left = MenuBuilder::MakePicture(s.space, tab, names.left, "LeftArrowSymbol.png", {leftX, y}, {1.78f, 1.0f});
    Object* box = MenuBuilder::MakePicture(s.space, tab, names.box, boxTexture, {boxX, y}, boxScale);
    Object* right = MenuBuilder::MakePicture(s.space, tab, names.right, "RightArrowSymbol.png", {rightX, y}, {1.78f, 1.0f});
    // Used without a null check, so tab must be an object that already has a TabCanvas, such as
    // one from TabHeader.
    TabCanvas* tabCanvas = tab->GetComponent<TabCanvas>();
    for (Object* o : {left, box, right}) tabCanvas->AddToIgnoreList(o->GetHandle());
    Object* value = MenuBuilder::MakeObject(s.space, names.value, valueScale, valueAt);
    value->CreateComponent<SpriteText>("S");
    UI_ButtonLogic* button = value->CreateComponent<UI_ButtonLogic>(s.canvas);
    // The same three pictures are registered twice: with the tab's ignore list above, and here
    // with the button that acts through them. A new part of the row needs both.
    for (Object* o : {left, box, right}) button->AddConnectedObject(o->GetHandle());
    // The logic gets the address of the setting in SaveOptions. When withSaveOptions is false it
    // gets a default-constructed handle in place of the options component, as the volume rows do.
    value->CreateComponent<ArrowButtonLogic>(type, floatSetting, intSetting,
                                             withSaveOptions ? s.options->GetHandle() : ArrowButtonLogic::SaveOptionsHandle());
    MenuBuilder::Finish(value, left);
}

}  // namespace OptionsBuild

namespace {

using OptionsBuild::Screen;

// Fills the tab with three check rows and two arrow rows. The reference to m_General matters: the
// rows take addresses inside it, and a local copy would leave them dangling once this function
// returns.
void GeneralTab(const Screen& s, Object* tab) {
    GeneralSettings& g = s.options->m_General;
    struct CheckRow {
        const char* check;
        const char* mark;
        const char* label;
        const char* text;
        float y;
        bool* setting;
    };
    const CheckRow rows[] = {
        {"FullScreenCheck", "pTabCanvasOneCheckMark1Display", "fullscreenText", "Full Screen", 4.5f, &g.FullScreen},
        {"Lights", "pTabCanvasOneCheckMark2Display", "VSyncText", "HD Lights", 2.5f, &g.Lights_HQ},
        {"Lights", "pTabCanvasOneCheckMark2Display", "VSyncText", "HD Particles", 0.5f, &g.Particles_HQ},
    };
    // Each row is an outline button, a tick on top of it and a label 1.5 units to the right.
    for (const CheckRow& r : rows) {
        Object* check = MenuBuilder::MakeObject(s.space, r.check, {1.5f, 1.5f}, {-13.0f, r.y});
        check->CreateComponent<Sprite>()->SetTexture("CheckButtonOutline.png");
        check->CreateComponent<UI_ButtonLogic>(s.canvas);
        // Receives the setting's address, so the button can change the options screen's copy
        // directly.
        check->CreateComponent<CheckButtonManager>(r.setting);
        MenuBuilder::Finish(check, tab);
        Object* mark = MenuBuilder::MakeObject(s.space, r.mark, {1.5f, 1.5f}, {-13.0f, r.y});
        Sprite* markSprite = mark->CreateComponent<Sprite>();
        markSprite->SetTexture("CheckButtonCheck.png");
        markSprite->SetStartColor(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
        // The dereference relies on each row holding a real address; a row with a null setting
        // would crash here.
        mark->CreateComponent<CheckMarkShow>(*r.setting);
        // The tick is a child of its button and not of the tab, and is created at the same
        // position, so it lies exactly over the outline.
        MenuBuilder::Finish(mark, check);
        MenuBuilder::MakeLabel(s.space, tab, r.label, r.text, {-11.5f, r.y}, {0.6f, 0.6f}, 1);
    }
    MenuBuilder::MakeLabel(s.space, tab, "pSoundMastertext", "Difficulty:", {-13.5f, -2.0f}, {0.6f, 0.6f}, 1);
    // Arrows stand at x -4 and 4 around a box centred on 0. The box is 5.75 wide, reaching from
    // -2.875 to 2.875, so the value at -2 begins just inside its left edge.
    OptionsBuild::Arrows(s, tab, {"Difficulty_Left_Arrow", "DifficultyOutline", "Difficulty_Right_Arrow",
                                  "Difficulty_Settings_Button"},
                         -2.0f, -4.0f, 0.0f, 4.0f, "LongBoxOutline.png", {5.75f, 1.5f}, {-2.0f, -2.0f}, {0.6f, 0.6f},
                         DIFFICULTY, nullptr, &g.DifficultySetting, true);
    MenuBuilder::MakeLabel(s.space, tab, "ResolutionTest", "Resolution:", {-13.5f, -4.5f}, {0.6f, 0.6f}, 1);
    // The value starts at -2.4 here against -2 for the difficulty, which leaves slightly more room
    // for text in the same box.
    OptionsBuild::Arrows(s, tab, {"Resolution_Left_Arrow", "ResolutionOutline", "Resolution_Right_Arrow",
                                  "Resolution_Settings_Button"},
                         -4.5f, -4.0f, 0.0f, 4.0f, "LongBoxOutline.png", {5.75f, 1.5f}, {-2.4f, -4.5f}, {0.6f, 0.6f},
                         RESOLUTION, nullptr, &g.ResolutionType, true);
}

// Three volume rows at y 3, 0 and -3 that differ just in names, height and setting. As in
// GeneralTab, the settings are taken by reference so that the stored addresses point into
// SaveOptions.
void SoundTab(const Screen& s, Object* tab) {
    SoundSettings& v = s.options->m_Sound;
    struct VolumeRow {
        const char* label;
        const char* text;
        const char* left;
        const char* box;
        const char* right;
        float y;
        float* setting;
    };
    const VolumeRow rows[] = {
        {"pSoundMastertext", "Master:", "Volume1_Left", "Volume1_Out", "Volume1_Right", 3.0f, &v.MasterVolume},
        {"pSoundMusictext", "Music:", "Volume2_Left", "Volume2_Out", "Volume2_Right", 0.0f, &v.MusicVolume},
        {"pSoundSFXtext", "SFX:", "Volume3_Left", "Volume3_Out", "Volume3_Right", -3.0f, &v.SFXVolume},
    };
    for (const VolumeRow& r : rows) {
        MenuBuilder::MakeLabel(s.space, tab, r.label, r.text, {-13.0f, r.y}, {0.6f, 0.6f}, 1);
        // Passes the float pointer and null for the int, with VOLUME as the type. The smaller box
        // is 2 wide around x -3, so the arrows can stand closer, at -5 and -1.
        OptionsBuild::Arrows(s, tab, {r.left, r.box, r.right, "Controller_Settings_Button"}, r.y, -5.0f, -3.0f, -1.0f,
                             "BoxOutline.png", {2.0f, 1.5f}, {-3.4f, r.y}, {0.8f, 0.8f}, VOLUME, r.setting, nullptr,
                             false);
    }
}

}  // namespace

// Works in dependent steps: the root, then the save button whose SaveOptions owns the edited
// settings, then the tab strip, then the tabs that point into both, and last the highlights that
// look the strips up by name.
void MenuBuilder::BuildOptionsCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    Object* root = MakeObject(space, "OptionsCanvas", {38.4f, 21.6f});
    Sprite* frame = root->CreateComponent<Sprite>();
    frame->SetTexture("UI_CanvasBorder2.png");
    frame->SetStartColor(glm::vec4(1.0f));
    UI_CanvasLogic* canvas = root->CreateComponent<UI_CanvasLogic>(OPTIONS);
    // The root is initialized before anything is attached to it; the buttons, prompts and strip
    // below are then finished as its children.
    root->InitializeObject();

    // The question completes "Are you sure you want to overwrite settings?". The object's name is
    // also a lookup key: the how-to-play screen finds the settings through it.
    Object* save = StartTextButton(space, canvas, "pSaveChangesButton", "Save Changes", {-14.0f, -7.0f}, {0.8f, 0.8f}, 1,
                                   true, "overwrite settings?");
    // Holds the settings the controls edit. It has to exist before the tabs are built, because
    // they store addresses of its fields, and it must outlive those controls.
    SaveOptions* options = save->CreateComponent<SaveOptions>();
    Finish(save, root);
    Object* back = StartTextButton(space, canvas, "pButtonOne", "Return", {-14.0f, -8.5f}, {0.8f, 0.8f}, 1);
    back->CreateComponent<CanvasSwitchButton>(ReturnTarget(space));
    Finish(back, root);
    struct Prompt {
        const char* name;
        const char* pad;
        const char* key;
        float x;
    };
    // The tab-switch prompts, mirrored at x -14.5 and 14.5 beside the tab bar. As with the shared
    // prompts, the pad picture is set first and the keyboard one is supplied for swapping.
    for (const Prompt& p : {Prompt{"Control_LB", "Control_LB.png", "Control_Q.png", -14.5f},
                            Prompt{"Pic_Button_RB", "Control_RB.png", "Control_E.png", 14.5f}}) {
        Object* o = MakeObject(space, p.name, {2.0f, 2.0f}, {p.x, 8.25f});
        o->CreateComponent<Sprite>()->SetTexture(p.pad);
        o->CreateComponent<SwitchMenuPicWithGamepad>()->SetPictureStrings(p.pad, p.key);
        Finish(o, root);
    }
    // The strip is the parent of the tab headers, so it is finished under the root before the
    // first header is made.
    Object* strip = MakeObject(space, "pTabManager", {30.0f, 2.0f}, {0.0f, 7.0f});
    strip->CreateComponent<UI_ButtonLogic>(canvas);
    strip->CreateComponent<TabManager>();
    Finish(strip, root);

    // Aggregate initialization in Screen's member order: space, canvas, options, strip. The steps
    // use these pointers unchecked.
    const Screen s{space, canvas, options, strip};
    // The header is created first and passed in as the parent of the tab's contents. The four tabs
    // are built in the order General, Controller, KeyBoard, Sound.
    GeneralTab(s, OptionsBuild::TabHeader(s, strip, "pTabCanvasOne", "General", {-13.0f, 7.0f}, 1));
    OptionsBuild::ControllerTab(s);
    OptionsBuild::KeyBoardTab(s);
    SoundTab(s, OptionsBuild::TabHeader(s, strip, "pTabCanvasFour", "Sound", {10.5f, 7.0f}, 1));

    struct Highlight {
        const char* name;
        glm::vec4 colour;
        const char* strip;
    };
    // One underline for each of two tab strips, told apart by colour. This loop follows the tab
    // steps so that the strips can already be found by name.
    for (const Highlight& h : {Highlight{"pTabHighlight", {1.0f, 1.0f, 1.0f, 1.0f}, "pTabManager"},
                               Highlight{"pTabHighlight3", {1.0f, 0.5f, 1.0f, 1.0f}, "TabManagerKeys"}}) {
        // Starts 100000 units up, far outside the view, so the underline is not seen at a wrong
        // spot before it is positioned.
        Object* o = MakeObject(space, h.name, {1.0f, 1.0f}, {0.0f, 100000.0f});
        Sprite* sprite = o->CreateComponent<Sprite>();
        sprite->SetTexture("UI_Underline.png");
        sprite->SetStartColor(h.colour);
        o->CreateComponent<TabHighlight>(space->GetObjectByName(h.strip));
        // Initialized on its own and not finished under the root, so the underline is linked to
        // its strip through TabHighlight's handle and not as a child of the canvas.
        o->InitializeObject();
    }
    Park(canvas);
}

}  // namespace QX
