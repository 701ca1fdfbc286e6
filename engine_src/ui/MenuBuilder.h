#pragma once
// The menus are built in code, object by object, into their spaces.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class CreditsManager;
class Object;
class Space;
class UI_ButtonLogic;
class UI_CanvasLogic;

/// The builders of every menu screen. Stateless: a caller makes one on the
/// spot, calls one builder with the space to fill and drops it.
class MenuBuilder {
public:
    // Canvases.
    void BuildCODCanvas(SpaceHandle space);
    void BuildMainMenuCanvas(SpaceHandle space);
    void BuildOptionsCanvas(SpaceHandle space);
    void BuildSaveSelectCanvas(SpaceHandle space);
    void BuildHowToPlayCanvas(SpaceHandle space);
    void BuildCreditsCanvas(SpaceHandle space);
    void BuildPauseCanvas(SpaceHandle space);
    // Whole spaces.
    void BuildMainMenuSpace(SpaceHandle space);
    void BuildPauseSpace(SpaceHandle space);
    /// One centred credit line `gap` under the last one of the roll ((0, -20) for the first).
    GameObjHandle AddCreditsLine(SpaceHandle space, const std::string& text, CreditsManager* credits, float scale,
                                 float gap);

    // Steps every builder shares.
    /// An object with a Transform at world scale and position.
    static Object* MakeObject(Space* space, const std::string& name, glm::vec2 scale, glm::vec2 position = {0.0f, 0.0f});
    /// The canvas root: the frame scale, its backdrop (none for an empty
    /// texture name) and its UI_CanvasLogic, initialized at once.
    static UI_CanvasLogic* MakeCanvasRoot(Space* space, const std::string& name, CanvasID id, glm::vec2 scale,
                                          const std::string& backdrop, int zlayer = 0);
    /// A text object (a label) attached to `parent` and initialized.
    static Object* MakeLabel(Space* space, Object* parent, const std::string& name, const std::string& text,
                             glm::vec2 position, glm::vec2 scale, int alignment,
                             glm::vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f});
    /// A picture attached to `parent` and initialized.
    static Object* MakePicture(Space* space, Object* parent, const std::string& name, const std::string& texture,
                               glm::vec2 position, glm::vec2 scale, int zlayer = 0);
    /// A text button of the canvas: the object with its text and UI_ButtonLogic,
    /// not yet attached or initialized (the caller adds the action first).
    static Object* StartTextButton(Space* space, UI_CanvasLogic* canvas, const std::string& name,
                                   const std::string& text, glm::vec2 position, glm::vec2 scale, int alignment,
                                   bool confirm = false, const std::string& question = "do this?");
    /// Attaches to the parent and initializes: the last two steps of every object.
    static void Finish(Object* object, Object* parent);
    /// Parks a canvas that is not shown first at (0, 10000).
    static void Park(UI_CanvasLogic* canvas);
    /// Where a "Return" button leads: PAUSE in the space named exactly "PauseSpace", else MAINMENU.
    static CanvasID ReturnTarget(const Space* space);
    /// The "HUD" space unless a live one exists (made as the main menu makes it).
    static void EnsureMenuHud(Space* space);
};

}  // namespace QX
