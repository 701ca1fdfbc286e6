// The two endings of the elevator: the fall back to the splash level and the
// credits ride up to the main menu.
#include <cmath>
#include <iostream>

#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "ui/MainMenuSpace.h"

namespace QX {
namespace {

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f}, kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRoleOffset = 1.7f;

// The credits, in the order they are laid out up the shaft. A placeholder of
// the credits level holds each; a role-and-name entry puts the role above it
// and the name below.
struct CreditLine {
    const char* placeholder;
    const char* text;
    float size;
    const char* name = nullptr;  // the person under a role
    float nameSize = 1.7f;
};

// The table holds words and sizes, while positions come from the level: each placeholder is the
// name of an object standing where the text goes. An entry whose object is absent is left out, so
// a name changed here must be changed in the level too.
constexpr CreditLine kCredits[] = {
    {"Credits_MarlowLogo", "Marlow", 6.7f},
    {"Credits_President", "President:", 2.2f, "Ilse Varga"},
    {"Credits_Instructors", "Instructors", 3.7f},
    {"Credits_Instructor1", "Oren Malcolm", 1.7f},
    {"Credits_Instructor2", "Petra Lindqvist", 1.7f},
    {"Credits_Instructor3", "Tomas Achterberg", 1.7f},
    {"Credits_Instructor4", "Wen Hollis", 1.7f},
    {"Credits_Instructor5", "Dara Quennell", 1.7f},
    {"Credits_Instructor6", "Mirela Sato", 1.6f},
    {"Credits_GameTeam", "Developers", 3.7f},
    {"Credits_Role1", "Creative Director:", 2.2f, "Juno Ashby"},
    {"Credits_Role2", "Environment Artist:", 2.2f, "Fenna Rusk"},
    {"Credits_Role3", "Technical Director:", 2.2f, "Caleb Ortmann"},
    {"Credits_Role4", "Audio Director:", 2.2f, "Noor Halvey"},
    {"Credits_Role5", "Core Programmer:", 2.2f, "Ivo Brennick"},
    {"Credits_Role6", "Physics Programmer:", 2.2f, "Selma Dorrance"},
    {"Credits_Role7", "Graphics Programmer:", 2.2f, "Aurel Penhale"},
    {"Credits_Role8", "Level Designer:", 2.2f, "Greta Mowbray"},
    {"Credits_Role9", "Tech Artist:", 2.2f, "Linus Carrow"},
    {"Credits_Role10", "Animator:", 2.2f, "Esme Tolland"},
    {"Credits_Role11", "UI Developer:", 2.2f, "Rafe Imrie"},
    {"Credits_Role12", "Public Relations:", 2.2f, "Tilde Bramwell"},
    {"Credits_ThirdParty", "Third Party Tools", 3.2f},
    {"Credits_Fmod", "SDL2 and libsndfile", 1.7f},
    {"Credits_QT", "GLFW, GLEW and GLM", 1.7f},
    {"Credits_Spine", "Lua 5.1 and JsonCpp", 1.7f},
    {"Credits_SpecialThanks", "Special Thanks", 3.7f},
    {"Credits_Thanks1", "The Night Shift", 1.7f},
    {"Credits_Thanks2", "Ashgrove Playtesters", 1.7f},
    {"Credits_Thanks3", "Hollow Lane Library", 1.7f},
    {"Credits_Thanks4", "Everyone at the Wharf", 1.7f},
    {"Credits_Families", "Family and Friends", 1.7f},
    {"Credits_AndYou", "And You!", 1.7f},
};

// Null when the camera object or its controller is absent; the endings then leave the camera's
// speed as it is and carry on.
CameraController* CameraOf(Space& space) {
    Object* camera = space.GetObjectByName("Camera").Get();
    return camera != nullptr ? camera->GetComponent<CameraController>() : nullptr;
}

}  // namespace

Object* ElevatorBody::Needed(const char* name) {
    Object* found = GetSpace()->GetObjectByName(name).Get();
    // The quotes are part of the search key. Without them "Credits_Role1" would be found inside an
    // already reported "Credits_Role10" and its own message would be lost.
    const std::string quoted = std::string("\"") + name + "\"";
    if (found == nullptr && missingNamed.find(quoted) == std::string::npos) {
        missingNamed += quoted;
        std::cerr << "ElevatorBody: no object " << quoted << " in the level; the ending skips what needs it"
                  << std::endl;
    }
    return found;
}

// Restarts the clock for the new phase and drops any time beyond the old duration. A duration of 0
// is over on the next step with a positive dt; phases that wait for the player ignore the clock
// and pass 0.
void ElevatorBody::NextPhase(int next, float duration) {
    phase = next;
    phaseTimer = 0.0f;
    phaseDuration = duration;
}

void ElevatorBody::OnBossDead(const BossDeadEvent*) {
    // A second boss death, during the ending or after it, must not start the sequence again from
    // phase 0.
    if (sequenceRunning || ended) return;
    Space* space = GetSpace().Get();
    if (space == nullptr) return;
    sequenceRunning = true;
    NextPhase(0, 0.0f);
    if (!IsCreditsElevator) {
        StartAlarm();
        // The fall leaves the player in control for now: FallStep takes the input only once the
        // player is inside the cabin.
        return;
    }
    if (AudioSystem* audio = space->GetSoundSpace()) audio->PlayMusic("Wait_For_Me.ogg", 0.4f, 4.0f);
    // Looked up here as well as in SetUp, because the event can arrive before the first update has
    // set the cabin up.
    player = space->GetObjectByName("Player");
    TakePlayerInput();
}

// Builds a red lamp above the cabin and starts the alarm cue in a loop. The lamp carries both fade
// components for its whole life; BlinkAlarm only restarts them.
void ElevatorBody::StartAlarm() {
    Space* space = GetSpace().Get();
    const glm::vec2 cabin = CabinAt();
    alarmLight = MadeAtRunTime(space->CreateObject("ElevatorBlinkingLight"));
    Object* light = alarmLight.Get();
    Transform* t = light->CreateComponent<Transform>();
    LightComponent* lamp = light->CreateComponent<LightComponent>();
    FadeInEffect* fadeIn = light->CreateComponent<FadeInEffect>();
    FadeOutEffect* fadeOut = light->CreateComponent<FadeOutEffect>();
    t->SetWorldTranslation({cabin.x, cabin.y + 5.0f});
    light->InitializeObject();
    lamp->SetRadius(20.0f);
    // Dark at first, so that the first blink rises from nothing.
    lamp->SetIntensity(0.0f);
    lamp->SetDepth(1);
    lamp->SetColor(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    fadeIn->fadeTime = 0.2f;
    fadeIn->fadeDelay = 0.0f;
    fadeIn->IsLightFade = true;
    fadeIn->goalAlpha = 100.0f;
    fadeOut->IsLightFade = true;
    fadeOut->fadeTime = 0.2f;
    // The same lamp blinks again and again, so it must survive the end of a fade-out, unlike the
    // checkpoint's lamp.
    fadeOut->killWhenFadedOut = false;
    fadeOut->fadeDelay = 0.2f;
    fadeOut->goalAlpha = 0.0f;
    // One blink is 0.2 s of fading in plus 0.2 s of fading out, 0.4 s in all. The fade-out's delay
    // equals the fade-in's time, so the sum covers both.
    blinkPeriod = fadeOut->fadeTime + fadeOut->fadeDelay;
    blinkTimer = 0.0f;
    fadeIn->StartFadeIn();
    // As a child of the cabin, the lamp belongs to it and goes along when the cabin drops.
    GetOwner()->AddChild(alarmLight);
    if (AudioEmitter* emitter = GetOwner()->GetComponent<AudioEmitter>()) {
        emitter->loop = true;
        if (AudioSystem* audio = space->GetSoundSpace()) emitter->SetCurrentCue(audio->GetCuePool()->GetCue("Alarm"));
        emitter->Play();
    }
}

void ElevatorBody::BlinkAlarm(float dt) {
    blinkTimer += dt;
    // The blink restarts on the first frame past 0.4 s, and the excess is dropped. With dt = 0.03
    // that is the 14th frame, at 0.42 s.
    if (blinkTimer <= blinkPeriod) return;
    blinkTimer = 0.0f;
    Object* light = alarmLight.Get();
    if (light == nullptr) return;
    FadeInEffect* fadeIn = light->GetComponent<FadeInEffect>();
    FadeOutEffect* fadeOut = light->GetComponent<FadeOutEffect>();
    if (fadeIn == nullptr || fadeOut == nullptr) return;
    fadeIn->StartFadeIn();
    // Both fades restart together, so the fade-out must wait for as long as the fade-in runs; its
    // timer is set back for the same reason.
    fadeOut->fadeDelay = fadeIn->fadeTime;
    fadeOut->m_Timer = 0.0f;
}

void ElevatorBody::HoldPlayerAt(float x) {
    if (Object* p = player.Get())
        if (Transform* t = p->GetComponent<Transform>()) t->SetWorldTranslation({x, t->GetWorldTranslation().y});
}

// Runs one frame of the fall as a chain of phases: wait for the player, walk to the middle, shake,
// drop, three screen flashes, a last screen shake, then the splash level. Phases 0 and 1 wait for
// the player, the rest for the clock. From arrival at the middle the timed phases add up to 3 +
// 0.5 + 0.75 + 0.5 + 0.6 + 2 = 7.35 s, and the cabin drops during the last 4.35 s.
void ElevatorBody::FallStep(float dt) {
    BlinkAlarm(dt);
    if (verticalMotion) {
        // The drop per update begins near 1 unit and grows by 0.2 for each second fallen: 1.2
        // after one second and about 1.87 when the ending is over.
        fallTime += dt;
        // Per update, not per second: the fall quickens with the frame rate too.
        MoveCabinAndPlayer({0.0f, -1.0f - 0.2f * fallTime});
    }
    Space* space = GetSpace().Get();
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    CameraController* camera = CameraOf(*space);
    phaseTimer += dt;
    // Worked out once before the switch, so a phase entered in this step cannot end in it, and the
    // sequence advances by at most one phase a frame.
    const bool over = phaseTimer > phaseDuration;
    switch (phase) {
        case 0:
            // Until the player checker reports the player inside, only the alarm goes on; there is
            // no time limit.
            if (!playerInside) break;
            feedback->FocusVinyetting({0.75f, 0.0f}, 1.0f);
            feedback->ZoomCamera(1.0f, 2.5f);
            if (camera != nullptr) camera->speed = 0.5f;
            // The handle is refreshed before the input is taken, so the player held from here on
            // is the one now in the level.
            player = space->GetObjectByName("Player");
            TakePlayerInput();
            if (const Object* p = player.Get())
                if (const Transform* t = p->GetComponent<Transform>())
                    walkDirection = t->GetWorldTranslation().x < kFallWalkX ? 1 : 0;
            NextPhase(1, 0.0f);
            break;
        case 1:
            if (WalkTo(kFallWalkX, 1.0f, 0.2f)) {
                NextPhase(2, 3.0f);
                // The 1.8 s of shaking end well within this 3 s phase. They have to: the jitter
                // sets the cabin from its rest position and would pull it back up if the drop had
                // begun.
                StartJitter(0.5f, 0.5f, 1.8f, 2);
            } else if (Controller() == nullptr) {
                Needed("Player");
            }
            break;
        case 2:
            HoldPlayerAt(kFallWalkX);
            if (over) {
                NextPhase(3, 0.5f);
                // The drop starts with phase 3, half a second before BreakLoose adds the sparks.
                verticalMotion = true;
            }
            break;
        case 3:
            if (!over) break;
            BreakLoose();
            feedback->FlashScreenColor(0.1f, 0.5f, kClear, kBlack);
            NextPhase(4, 0.75f);
            break;
        case 4:
            if (!over) break;
            feedback->FlashScreenColor(0.1f, 0.3f, kClear, kBlack);
            NextPhase(5, 0.5f);
            break;
        case 5:
            if (!over) break;
            feedback->FlashScreenColor(0.1f, 0.5f, kClear, kBlack);
            NextPhase(6, 0.6f);
            break;
        case 6:
            if (!over) break;
            feedback->ShakeChromatic(0.05f, 2.0f, false);
            if (camera != nullptr) camera->speed = 0.3f;
            NextPhase(7, 2.0f);
            break;
        // Phase 7, the last one: the level load is requested once, because sequenceRunning goes
        // false in the same step.
        default:
            if (!over) break;
            if (AudioSystem* audio = space->GetSoundSpace()) audio->PlayCue(audio->GetCuePool()->GetCue("DoctorBossDeath"));
            space->GetLevelSwitchManager()->QuickLoadLevel("MarlowSplashLevel.json");
            sequenceRunning = false;
            // With sequenceRunning off, this flag is what keeps Update from going back to the
            // ordinary ride and OnBossDead from starting over.
            ended = true;
            break;
    }
}

void ElevatorBody::BreakLoose() {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (AudioEmitter* emitter = owner->GetComponent<AudioEmitter>())
        if (AudioSystem* audio = space->GetSoundSpace())
            emitter->SetCurrentCue(audio->GetCuePool()->GetCue("ElevatorBreak"));
    // The scatter component is optional; without it the cabin still breaks loose and sparks.
    if (AudioScatter* scatter = owner->GetComponent<AudioScatter>()) scatter->SetEnabled(true);
    const glm::vec2 cabin = CabinAt();
    // One pass per side, with the sign used twice: it moves the emitter 2 units from the cabin's
    // middle and points the sparks outward. The left one sits at x - 2 with velocity -1, the right
    // one at x + 2 with velocity 1.
    for (const auto& [name, side] : {std::pair{"LeftElevatorParticles", -1.0f}, std::pair{"RightElevatorParticles", 1.0f}}) {
        GameObjHandle handle = MadeAtRunTime(space->CreateObject(name));
        Object* sparks = handle.Get();
        Transform* t = sparks->CreateComponent<Transform>();
        t->SetWorldTranslation(cabin);
        ParticleEmitter* emitter = sparks->CreateComponent<ParticleEmitter>();
        ParticleSystemData* system = sparks->CreateComponent<ParticleSystemData>();
        sparks->InitializeObject();
        t->AddWorldTranslation({2.0f * side, 0.0f});
        // The sparks become children of the cabin, which is already falling when they are made.
        owner->AddChild(handle);
        ObjectPresets::detail::SetUpEmitter(*emitter, EmitterShape::LINE_EMITTER, 0.0f, 4.0f);
        emitter->SetLineEmitterOption(LineEmitterOption::VERTICAL_LINE);
        // The five colours have alpha 0, 0.3, 0.5, 0.3 and 0, so the sequence begins and ends
        // fully transparent.
        ObjectPresets::detail::SetSystem(
            *system, {.acceleration = glm::vec2(0.0f, 0.0f),
                      .velocity = glm::vec2(side, 0.0f),
                      .looping = true,
                      .zlayer = 50,
                      .depth = 1,
                      .minDuration = 0.1f,
                      .duration = 0.3f,
                      .minSize = 0.5f,
                      .maxSize = 1.0f,
                      .effectIntensity = 7.0f,
                      .useTexture = true,
                      .transparencySorted = true,
                      .texture = "lightning.png",
                      .colours = {{glm::vec4(0.9294f, 0.8196f, 0.0f, 0.0f), glm::vec4(1.0f, 0.6431f, 0.1098f, 0.3f),
                                   glm::vec4(1.0f, 0.6431f, 0.1098f, 0.5f), glm::vec4(1.0f, 0.6431f, 0.1098f, 0.3f),
                                   glm::vec4(0.9f, 0.2f, 0.2f, 0.0f)}}});
    }
}

// Runs one frame of the credits ride: a pause of 4 s, 3 s of gliding the cabin into place, the
// player's walk to its middle, 1 s of standing, 300 s of rising, and a fade before the main menu.
// As in the fall, the walk waits for the player and the other phases for the clock.
void ElevatorBody::CreditsStep(float dt) {
    // Scaled by dt, so the ride climbs 10 units a second whatever the frame rate: 3000 units over
    // the 300 s of phase 5.
    if (verticalMotion) MoveCabinAndPlayer({0.0f, 10.0f * dt});
    Space* space = GetSpace().Get();
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    phaseTimer += dt;
    const bool over = phaseTimer > phaseDuration;
    switch (phase) {
        case 0:
            NextPhase(1, 4.0f);
            break;
        case 1: {
            if (!over) break;
            feedback->VinyetteInAndOut({0.65f, 0.0f}, 500.0f, {1.0f, 0.0f}, 0.5f);
            feedback->ZoomCamera(1.0f, 0.5f);
            if (CameraController* camera = CameraOf(*space)) camera->speed = 6.0f;
            player = space->GetObjectByName("Player");
            TakePlayerInput();
            NextPhase(2, 3.0f);
            break;
        }
        case 2: {
            // Eases toward the target by a share of what is left, 5 * dt per step. At dt = 0.02
            // that is a tenth: 10 units away moves 1, then 0.9, then 0.81. Three seconds bring the
            // cabin practically there. Only the cabin moves here; the player follows on foot in
            // the next phase.
            const glm::vec2 at = CabinAt();
            if (Transform* t = GetOwner()->GetComponent<Transform>())
                t->AddWorldTranslation((kCreditsCabin - at) * dt * 5.0f);
            if (over) NextPhase(3, 0.0f);
            break;
        }
        case 3:
            // Half the walking input of the fall and a tighter snap, 0.05 instead of 0.2. The
            // target is the x the cabin has just glided to.
            if (WalkTo(kCreditsCabin.x, 0.5f, 0.05f))
                NextPhase(4, 1.0f);
            else if (Controller() == nullptr)
                Needed("Player");
            break;
        case 4:
            // The player is held only until the rise begins; from then on MoveCabinAndPlayer lifts
            // both by the same amount.
            HoldPlayerAt(kCreditsCabin.x);
            if (!over) break;
            NextPhase(5, 300.0f);
            verticalMotion = true;
            break;
        case 5:
            if (!over) break;
            feedback->FadeScreenIn(1.0f);
            NextPhase(6, 1.2f);
            break;
        default: {
            // This is phase 6. The clock is not restarted here, so once over is true it stays true
            // and the branch runs again each frame until it finishes.
            if (!over) break;
            GameSession* session = space->GetSession();
            if (session == nullptr) break;
            // The shutdown takes more than one step. While a HUD space is found, all spaces except
            // this one are told to go, and this one stays so that its updates continue. Once the
            // HUD is no longer found, the code below removes this space and opens the menu.
            if (SessionServices::SpaceByName(*session, "HUD")) {
                for (Space* other : SessionServices::AllSpaces(*session))
                    if (other->GetName() != space->GetName()) other->Destroy();
                break;
            }
            // The component goes on using its own members after this call, so it counts on the
            // space being torn down later and not inside Destroy.
            space->Destroy();
            CreateMainMenuSpace(*session);
            sequenceRunning = false;
            ended = true;
            break;
        }
    }
}

// Writes the position only on success. On false the caller's variable is untouched and, in
// PlaceCredits, still uninitialised, so the result must be checked first.
bool ElevatorBody::PlaceholderAt(const char* name, glm::vec2& at) {
    Object* found = Needed(name);
    const Transform* t = found != nullptr ? found->GetComponent<Transform>() : nullptr;
    if (t == nullptr) return false;
    at = t->GetWorldTranslation();
    return true;
}

// Makes one object per piece of text. They all share the name "Credits", so a lookup by name
// cannot pick out a particular one.
void ElevatorBody::CreditText(const std::string& text, float size, glm::vec2 at) {
    Object* credit = MadeAtRunTime(GetSpace()->CreateObject("Credits")).Get();
    credit->CreateComponent<Transform>()->SetWorldScale(size);
    credit->CreateComponent<SpriteText>(text, TextAlignment::CENTER, glm::vec4(1.0f), "TextSheet_V3.png");
    credit->InitializeObject();
    credit->GetComponent<Transform>()->SetWorldTranslation(at);
}

// SetUp calls this once for a credits cabin, so the texts are in place before the boss's death can
// start the ride past them.
void ElevatorBody::PlaceCredits() {
    for (const CreditLine& line : kCredits) {
        glm::vec2 at;
        // An absent placeholder costs only its own entry; the others are still laid out.
        if (!PlaceholderAt(line.placeholder, at)) continue;
        if (line.name == nullptr) {
            CreditText(line.text, line.size, at);
        } else {
            // Role and name sit 1.7 above and below the placeholder: one at y = 10 puts the role
            // at 11.7 and the name at 8.3.
            CreditText(line.text, line.size, {at.x, at.y + kRoleOffset});
            CreditText(line.name, line.nameSize, {at.x, at.y - kRoleOffset});
        }
    }
}

}  // namespace QX
