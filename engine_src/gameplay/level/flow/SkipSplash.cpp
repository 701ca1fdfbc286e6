#include "gameplay/level/flow/SkipSplash.h"

#include <iostream>

#include "core/SessionServices.h"
#include "core/Space.h"
#include "graphics/Input.h"
#include "ui/MainMenuSpace.h"

namespace QX {
namespace {

constexpr int kJumpAction = 2, kPauseAction = 3;
constexpr int kEnterKey = 257, kSpaceKey = 32;

bool KeyIsDown(int code) {
    const Input::Key* key = Input::GetKey(code);
    return key != nullptr && key->IsDown();
}

}  // namespace

void SkipSplash::LeaveForMainMenu(Space& splash) {
    GameSession* session = splash.GetSession();
    if (session == nullptr) return;
    if (splash.IsLevelReadable("MainMenu.json")) {
        SpaceHandle menu = SessionServices::CreateSpace(*session, "MainMenu");
        menu->LoadLevelFile("MainMenu.json");
    } else {
        // Loaded anyway it would leave a black screen for good.
        std::cerr << "Leaving the splash: level \"MainMenu.json\" cannot be read; the menu is built at once"
                  << std::endl;
        CreateMainMenuSpace(*session);
    }
    splash.Destroy();
}

void SkipSplash::Update(float dt) {
    InputDelay -= dt;
    Space* own = GetSpace().Get();
    // A second skip in the same splash must not make a second menu.
    if (own == nullptr || own->IsDead() || InputDelay > 0.0f) return;
    if (Input::Check(kJumpAction) || Input::Check(kPauseAction) || KeyIsDown(kEnterKey) || KeyIsDown(kSpaceKey))
        LeaveForMainMenu(*own);
}

}  // namespace QX
