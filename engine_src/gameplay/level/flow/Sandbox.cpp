#include "gameplay/level/flow/Sandbox.h"

#include <iostream>

#include "audio/AudioSystem.h"
#include "core/HideMouse.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/SkipSplash.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX::Sandbox {
namespace {

// The start-up space; handle cells are never freed, so it may outlive the session.
SpaceHandle gMainSpace;

constexpr const char* kSplashLevel = "Splash_Ashgrove.json";

}  // namespace

void RunSetup(GameSession* session) { CurrSandboxSetup(session); }

void RunLoop(GameSession* session, float dt) { CurrSandboxLoop(session, dt); }

void CurrSandboxSetup(GameSession* session) {
    if (session == nullptr) return;
    gMainSpace = SessionServices::CreateSpace(*session, "main");
    Space* main = gMainSpace.Get();
    // The level is read first: reading it empties the space, which would take the hidden mouse with it.
    if (main->IsLevelReadable(kSplashLevel)) {
        main->LoadLevelFile(kSplashLevel);
    } else {
        // Loaded anyway it would leave a black screen with nothing to press.
        std::cerr << "Start-up: level \"" << kSplashLevel << "\" cannot be read; going on to the main menu"
                  << std::endl;
        SkipSplash::LeaveForMainMenu(*main);
    }
    Object* hideMouse = MadeAtRunTime(main->CreateObject("hideMouse")).Get();
    hideMouse->CreateComponent<HideMouse>();
    hideMouse->InitializeObject();
    if (AudioSystem* audio = main->GetSoundSpace())
        if (FMOD::Channel* sting = audio->PlaySound("FennelIntro.ogg")) sting->setPaused(false);
    main->GetPhysicsSim()->subSteps = 2;
}

void CurrSandboxLoop(GameSession*, float) {}

SpaceHandle MainSpace() { return gMainSpace; }

}  // namespace QX::Sandbox
