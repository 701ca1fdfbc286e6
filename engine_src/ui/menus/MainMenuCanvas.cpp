// The main menu's first screen: the title art, the seated character under
// light beams, and five buttons.
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/flow/MainMenuSkeletonController.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/MenuBuilder.h"
#include "ui/QuitGameButton.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/UI_CanvasLogic.h"

namespace QX {

// Builds the canvas from back to front: splash, gradient, logo, character, beams, then the
// buttons. Unlike the other canvas builders here it does not end with Park, since this is the
// canvas the main-menu space's manager starts on.
void MenuBuilder::BuildMainMenuCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    // Layer -5 puts the splash over the black backing at -10 and under the gradient at -4, which
    // in turn stays behind whatever is drawn at 0 and up.
    UI_CanvasLogic* canvas = MakeCanvasRoot(space, "MainMenuCanvas", MAINMENU, {42.0f, 42.0f}, "marlowsplash.png", -5);
    Object* root = canvas->GetOwner().Get();
    MakePicture(space, root, "MenuGradient", "UI_Gradient.png", {-2.5f, 0.0f}, {35.0f, 22.0f}, -4);
    MakePicture(space, root, "MenuText", "Marlow_Logo_Charcoal_White.png", {-12.75f, 6.9f}, {14.0f, 8.0f});

    // A skeleton that fails to load only leaves the menu without the character.
    Object* player = MakeObject(space, "PlayerAnimation", {1.0f, 1.0f}, {7.5f, -5.0f});
    // The pointer is kept so the skeleton can be flipped after its controller has been added and
    // before the object is finished.
    Skeleton* skeleton = player->CreateComponent<Skeleton>("Skeleton_Player.atlas", "Skeleton_Player.json", "", 0.0025f);
    player->CreateComponent<MainMenuSkeletonController>();
    skeleton->SetFlip(true);
    Finish(player, root);

    struct Beam {
        glm::vec2 scale, at;
    };
    // Size and position of each beam, hand placed around the character. Lengths vary from 13 to 25
    // while the width stays 2, and the loop gives them one shared rotation, so they run parallel.
    const Beam beams[] = {{{2, 13}, {3.5f, 7}},  {{2, 15}, {4, 7}},     {{2, 13}, {5.25f, 8}},
                          {{2, 25}, {5.5f, 7}},  {{2, 18}, {5.85f, 6}}, {{2, 13}, {6.35f, 6}},
                          {{2, 25}, {5.75f, 4}}, {{2, 20}, {6.25f, 4}}, {{2, 20}, {6.95f, 4}}};
    for (const Beam& b : beams) {
        Object* o = MakeObject(space, "mButtonOne", b.scale, b.at);
        o->GetComponent<Transform>()->SetRotation(-0.5375614f);
        Sprite* sprite = o->CreateComponent<Sprite>();
        sprite->SetTexture("Moonbeam.png");
        sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
        // Additive blending with an alpha of 0.25 makes overlapping beams brighten each other
        // instead of one covering the next, so the result does not hinge on the order they are
        // drawn in.
        sprite->MakeAdditive();
        o->CreateComponent<GodRay>();
        Finish(o, root);
    }

    Object* play = StartTextButton(space, canvas, "mButtonOne", "Play", {-17.0f, 0.0f}, {0.8f, 0.8f}, 1);
    play->CreateComponent<SpaceSwitchButton>()->SetSpaceType(Switch_SpaceType::GAME);
    Finish(play, root);
    struct Switch {
        const char* name;
        const char* text;
        float y;
        CanvasID target;
    };
    // These three differ just in caption, height and target canvas. Rows are 2 units apart,
    // fitting between Play at 0 and Quit Game at -8; a new entry means moving the rows below it.
    for (const Switch& b : {Switch{"mButtonThree", "How To Play", -2.0f, HOWTOPLAY},
                            Switch{"mButtonTwo", "Options", -4.0f, OPTIONS},
                            Switch{"mButtonThree", "Credits", -6.0f, CREDITS}}) {
        Object* o = StartTextButton(space, canvas, b.name, b.text, {-17.0f, b.y}, {0.8f, 0.8f}, 1);
        o->CreateComponent<CanvasSwitchButton>(b.target);
        Finish(o, root);
    }
    // The last argument finishes the confirmation dialog's sentence, giving "Are you sure you want
    // to quit the game?", so it has to read on from "you want to".
    Object* quit = StartTextButton(space, canvas, "mButton4", "Quit Game", {-17.0f, -8.0f}, {0.8f, 0.8f}, 1, true,
                                   "quit the game?");
    quit->CreateComponent<QuitGameButton>();
    Finish(quit, root);
}

}  // namespace QX
