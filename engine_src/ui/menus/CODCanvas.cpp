// The confirmation dialog: "Are you sure", "you want to", the asking button's
// question, and the answers "No" (first) and "Yes".
#include "audio/AudioEmitter.h"
#include "core/Object.h"
#include "graphics/Sprite.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/MenuBuilder.h"
#include "ui/UI_CanvasLogic.h"

namespace QX {

// Builds the root by hand because it carries ConfirmDestroyManager and an emitter, which are added
// before InitializeObject runs; the answers and text lines are then attached to the initialized
// root. A handle that no longer resolves builds nothing.
void MenuBuilder::BuildCODCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    Object* root = MakeObject(space, "CODCanvas", {38.4f, 21.6f});
    root->CreateComponent<Sprite>()->SetTexture("UI_CanvasBorder2.png");
    UI_CanvasLogic* canvas = root->CreateComponent<UI_CanvasLogic>(COD);
    root->CreateComponent<ConfirmDestroyManager>();
    root->CreateComponent<AudioEmitter>()->SetCue("Fireball.ogg", 0.7f, true);
    root->InitializeObject();

    struct Answer {
        const char* name;
        float y;
        const char* text;
        CODResponse answer;
    };
    // Yes is created first but sits lower, at y -6 against -3 for No, so reading down the screen
    // No comes first.
    for (const Answer& a : {Answer{"codYesButton", -6.0f, "Yes", YES}, Answer{"codNoButton", -3.0f, "No", NO}}) {
        Object* o = StartTextButton(space, canvas, a.name, a.text, {0.0f, a.y}, {1.2f, 1.2f}, 0);
        o->GetComponent<SpriteText>()->SetZOrder(1);
        // The answer value travels with the button, so both buttons share this one loop body and
        // differ in name, place, text and CODResponse.
        o->CreateComponent<ConfirmDestroyResponse>(a.answer);
        Finish(o, root);
    }
    struct Line {
        const char* name;
        float y;
        const char* text;
    };
    // The third line is created with empty text at y 0, directly under "you want to", leaving room
    // for a question that ends the sentence.
    for (const Line& l : {Line{"codText", 4.0f, "Are you sure"}, Line{"codText2", 2.0f, "you want to"},
                          Line{"CODDisplayText", 0.0f, ""}}) {
        Object* o = MakeObject(space, l.name, {1.0f, 1.0f}, {0.0f, l.y});
        o->CreateComponent<SpriteText>(l.text, TextAlignment::CENTER)->SetZOrder(1);
        Finish(o, root);
    }
    Park(canvas);
}

}  // namespace QX
