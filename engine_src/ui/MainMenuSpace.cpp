#include "ui/MainMenuSpace.h"

#include <iostream>

#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/LevelSwitchManager.h"

namespace QX {

void BuildMainMenuSpace(SpaceHandle space) {
    Space* menu = space.Get();
    if (menu == nullptr) return;
    std::cout << "The main menu is not built yet: space \"" << menu->GetName()
              << "\" starts the game with \"Asylum_Intro.json\"" << std::endl;
    menu->GetLevelSwitchManager()->LoadLevel("Asylum_Intro.json", "");
}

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
