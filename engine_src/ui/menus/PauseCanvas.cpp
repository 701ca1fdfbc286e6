// The pause menu: "Paused" over seven buttons, "Resume Game" first, the last
// clear of the prompts' row under it.
#include "core/Object.h"
#include "core/Space.h"
#include "graphics/Sprite.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/MenuBuilder.h"
#include "ui/QuitGameButton.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UnpauseButton.h"

namespace QX {

// Each button is made in three steps: `button` starts it, the component with its action is added,
// and Finish closes it under the root. An empty handle ends the build before anything is made.
void MenuBuilder::BuildPauseCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    Object* root = MakeObject(space, "MainPauseCanvas", {38.4f, 21.6f});
    Sprite* frame = root->CreateComponent<Sprite>();
    frame->SetTexture("UI_CanvasBorder2.png");
    frame->SetStartColor(glm::vec4(1.0f));
    UI_CanvasLogic* canvas = root->CreateComponent<UI_CanvasLogic>(PAUSE);
    // The root is initialised once its sprite and canvas logic are in place, and before the label
    // and the buttons are attached to it.
    root->InitializeObject();
    MakeLabel(space, root, "mainText", "Paused", {0.0f, 7.5f}, {2.5f, 2.5f}, 0);
    const glm::vec2 scale(0.8f, 0.8f);
    // The first four buttons use the defaults and so ask for no confirmation. The last three pass
    // true with their own question. Rows are 2 units apart, from 4.5 down to -7.5.
    auto button = [&](const char* name, const char* text, float y, bool confirm = false, const char* question = "do this?") {
        return StartTextButton(space, canvas, name, text, {0.0f, y}, scale, 0, confirm, question);
    };
    Object* resume = button("mButtonOne", "Resume Game", 4.5f);
    resume->CreateComponent<UnpauseButton>();
    Finish(resume, root);
    struct Switch {
        const char* name;
        const char* text;
        float y;
        CanvasID target;
    };
    // These three differ only in name, text, height and target canvas, so another plain canvas
    // switch needs just one more entry here.
    for (const Switch& b : {Switch{"mButtonTwo", "Options", 2.5f, OPTIONS}, Switch{"mButtonThree", "How To Play", 0.5f, HOWTOPLAY},
                            Switch{"credButton", "Credits", -1.5f, CREDITS}}) {
        Object* o = button(b.name, b.text, b.y);
        o->CreateComponent<CanvasSwitchButton>(b.target);
        Finish(o, root);
    }
    Object* restart = button("restartButton", "New Game", -3.5f, true, "start a new game?");
    restart->CreateComponent<SpaceSwitchButton>()->SetSpaceType(Switch_SpaceType::RESTART);
    Finish(restart, root);
    Object* leave = button("mButton4", "Quit to Main Menu", -5.5f, true, "return to main menu?");
    leave->CreateComponent<SpaceSwitchButton>()->SetSpaceType(Switch_SpaceType::MAINMENU);
    Finish(leave, root);
    Object* quit = button("mButton5", "Quit Game", -7.5f, true, "quit the game?");
    quit->CreateComponent<QuitGameButton>();
    Finish(quit, root);
}

}  // namespace QX
