// The save-select screen: three level entries without an action and "Main Menu".
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/MenuBuilder.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"

namespace QX {

// Nothing is built when the handle gives no space.
void MenuBuilder::BuildSaveSelectCanvas(SpaceHandle handle) {
    Space* space = handle.Get();
    if (space == nullptr) return;
    UI_CanvasLogic* canvas = MakeCanvasRoot(space, "SaveCanvas", PLAY, {38.4f, 21.6f}, "UI_CanvasBorder2.png");
    // MakeCanvasRoot returns the canvas logic component, so the object that will be the children's
    // parent is fetched through its owner handle.
    Object* root = canvas->GetOwner().Get();
    MakeLabel(space, root, "SelectASave", "Select A Save", {0.0f, 6.0f}, {2.0f, 2.0f}, 0);
    const glm::vec4 brown(0.545098f, 0.270588f, 0.0745098f, 1.0f);
    struct Entry {
        const char* name;
        const char* text;
        float y;
    };
    // The entries get text and button logic tied to this canvas, but no component that switches
    // canvas or space, unlike the "Main Menu" button below.
    for (const Entry& e : {Entry{"sSaveSelectOne", "Level 1", 3.0f}, Entry{"sSaveSelectTwo", "Level 2", 0.0f},
                           Entry{"sSaveSelectThree", "Level 3", -3.0f}}) {
        Object* o = MakeObject(space, e.name, {2.0f, 2.0f}, {0.0f, e.y});
        o->CreateComponent<SpriteText>(e.text, TextAlignment::CENTER, brown);
        o->CreateComponent<UI_ButtonLogic>(canvas);
        Finish(o, root);
    }
    Object* back = StartTextButton(space, canvas, "mButtonOne", "Main Menu", {-15.0f, -8.0f}, {0.8f, 0.8f}, 1);
    back->CreateComponent<CanvasSwitchButton>(MAINMENU);
    Finish(back, root);
    // Park is called last, when the label, the entries and the button are already under the root.
    Park(canvas);
}

}  // namespace QX
