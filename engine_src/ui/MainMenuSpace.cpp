/*
 * Makes the main menu's space by setting its renderer values first and then passing it to a
 * temporary MenuBuilder, a step BuildMainMenuSpace also offers for a space that already exists.
 */
#include "ui/MainMenuSpace.h"

#include "core/SessionServices.h"
#include "core/Space.h"
#include "ui/MenuBuilder.h"

namespace QX {

void BuildMainMenuSpace(SpaceHandle space) { MenuBuilder().BuildMainMenuSpace(space); }

SpaceHandle CreateMainMenuSpace(GameSession& session) {
    SpaceHandle handle = SessionServices::CreateSpace(session, "MainMenu");
    if (Space* menu = handle.Get()) {
        menu->rendererSettings.ambientLight = glm::vec4(0.0f);
        menu->rendererSettings.exposure = 0.5f;
        menu->rendererSettings.oldRenderer = true;
    }
    BuildMainMenuSpace(handle);
    return handle;
}

}  // namespace QX
