// The main-menu space and the pause space.
#include "ui/menus/MenuSpaces.h"

#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/player/Camera.h"
#include "graphics/Sprite.h"
#include "ui/ButtonHighlight.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/MenuBuilder.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "ui/UI_Manager.h"
#include "ui/UI_SoundManager.h"

namespace QX {
namespace MenuSpaces {

// Creates the object that runs a space's canvases and returns the manager, so that the caller can
// still adjust it; the pause space does so, the main menu ignores the result.
UI_Manager* Manager(Space* space, CanvasID start) {
    Object* o = space->CreateObject("UIManager").Get();
    UI_Manager* manager = o->CreateComponent<UI_Manager>(start);
    o->CreateComponent<AudioEmitter>()->SetCue("Fireball.ogg", 0.7f, true);
    o->CreateComponent<UI_SoundManager>();
    o->InitializeObject();
    return manager;
}

// Two sprites that bracket the whole menu, one behind everything and one in front. Neither is
// given a parent, so they belong to the space and not to a canvas.
void BackingAndFade(Space* space, float backingAlpha, bool fadeTexture) {
    Object* backing = MenuBuilder::MakeObject(space, "MenuBacking", {50.0f, 50.0f});
    Sprite* b = backing->CreateComponent<Sprite>();
    b->SetZlayer(-10);
    b->SetStartColor(glm::vec4(0.0f, 0.0f, 0.0f, backingAlpha));
    backing->InitializeObject();
    Object* fade = MenuBuilder::MakeObject(space, "FadeSprite", {150.0f, 150.0f});
    Sprite* f = fade->CreateComponent<Sprite>(50);
    if (fadeTexture) f->SetTexture("Blank.png");
    // Layer 50 is above the prompts and marker at 6, so a fade covers them too.
    f->SetZlayer(50);
    // Alpha 0 at the start, so the sprite is invisible although it spans the screen; a visible
    // start colour would hide the menu.
    f->SetStartColor(glm::vec4(0.0f));
    fade->CreateComponent<CanvasSwitchAnimation>();
    fade->InitializeObject();
}

void Highlight(Space* space) {
    Object* o = MenuBuilder::MakeObject(space, "ButtonHighlight", {1.0f, 1.0f}, {0.0f, 0.0f});
    Sprite* marker = o->CreateComponent<Sprite>();
    marker->SetTexture("UI_Triangle2.png");
    // On the same layer as the prompts, so the marker is not lost behind the credits' footer band
    // at 5 when it points at "Return".
    marker->SetZlayer(kAboveCredits);
    o->CreateComponent<ButtonHighlight>();
    o->InitializeObject();
}

// Makes the prompts once per space, with no canvas as parent, so the same pair serves whichever
// canvas is showing.
void Prompts(Space* space) {
    struct Prompt {
        const char* pic;
        const char* pad;
        const char* key;
        float x;
        const char* label;
        const char* text;
    };
    // One row under the lowest buttons (inside the pause frame), its words
    // as tall as the menus' smallest; above a credits roll passing under it.
    constexpr float kRow = -9.15f;
    for (const Prompt& p : {Prompt{"Pic_Button_A", "Button_A.png", "Control_Space.png", -1.0f, "Text_Button_A", "Select/Bind"},
                            Prompt{"Pic_Button_B", "Button_B.png", "Control_BackSpace.png", 8.5f, "Text_Button_B",
                                   "Return"}}) {
        Object* pic = MenuBuilder::MakeObject(space, p.pic, {1.0f, 1.0f}, {p.x, kRow});
        Sprite* sprite = pic->CreateComponent<Sprite>();
        sprite->SetTexture(p.pad);
        sprite->SetZlayer(kAboveCredits);
        // Both picture names are handed over, pad first and keyboard second; the pad picture is
        // also the one set on the sprite at the start.
        pic->CreateComponent<SwitchMenuPicWithGamepad>()->SetPictureStrings(p.pad, p.key);
        pic->InitializeObject();
        // The words start from 1.6 right of the picture: "Select/Bind" at -1 + 1.6 = 0.6 and
        // "Return" at 8.5 + 1.6 = 10.1. The null parent leaves the label free of any canvas.
        Object* label = MenuBuilder::MakeLabel(space, nullptr, p.label, p.text, {p.x + 1.6f, kRow}, {0.6f, 0.6f}, 1);
        label->GetComponent<SpriteText>()->SetZOrder(kAboveCredits);
    }
}

}  // namespace MenuSpaces

// Sets up the shared objects, then the canvases. BuildOptionsCanvas must stay ahead of
// BuildHowToPlayCanvas, which reads the bindings from the options screen's save button.
void MenuBuilder::BuildMainMenuSpace(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    MenuSpaces::Manager(space, MAINMENU);
    Object* camera = space->CreateObject("Camera").Get();
    camera->CreateComponent<Transform>()->SetLocalScale(glm::vec2(1.33f, 1.33f));
    camera->CreateComponent<Camera>();
    camera->CreateComponent<AudioListener>();
    camera->InitializeObject();
    // Full alpha makes the backing solid black, whereas the pause space uses 0.85 to let some of
    // what lies behind show.
    MenuSpaces::BackingAndFade(space, 1.0f, false);
    MenuSpaces::Highlight(space);
    EnsureMenuHud(space);
    MenuSpaces::Prompts(space);
    BuildCODCanvas(handle);
    BuildMainMenuCanvas(handle);
    BuildOptionsCanvas(handle);
    BuildSaveSelectCanvas(handle);
    BuildHowToPlayCanvas(handle);
    BuildCreditsCanvas(handle);
}

// Same pattern as the main-menu space, but starting on the pause canvas and without the main
// menu's first screen or save selection. Here too the options canvas has to precede the
// how-to-play canvas.
void MenuBuilder::BuildPauseSpace(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    UI_Manager* manager = MenuSpaces::Manager(space, MAINMENU);
    // Replaces the MAINMENU start passed to the constructor; this space builds no main-menu canvas
    // to start on.
    manager->SetStartingCanvas(PAUSE);
    // Gives the space itself a handle to its manager, which the main-menu builder does not do.
    space->SetUIManager(manager->GetHandle());
    Object* camera = space->CreateObject("PauseCamera").Get();
    Transform* t = camera->CreateComponent<Transform>();
    camera->CreateComponent<Camera>();
    t->SetWorldScale(glm::vec2(1.5f, 1.5f));
    camera->InitializeObject();
    // Alpha 0.85 darkens what is behind the menu and leaves about 15 percent of it visible.
    MenuSpaces::BackingAndFade(space, 0.85f, true);
    EnsureMenuHud(space);
    MenuSpaces::Prompts(space);
    MenuSpaces::Highlight(space);
    BuildPauseCanvas(handle);
    BuildOptionsCanvas(handle);
    BuildCreditsCanvas(handle);
    BuildCODCanvas(handle);
    BuildHowToPlayCanvas(handle);
}

}  // namespace QX
