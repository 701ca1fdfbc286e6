/*
 * Runs three kinds of level change as stage machines over one space. A public call stores the
 * request and resets a stage counter; Update then advances a single machine by one stage. The
 * stages cover the view, load into the same space, renew the fade sprite and camera reference, and
 * uncover the view again. A reload also writes back the recorded positions, switch states and
 * player flags, so those must be recorded before its objects are put in place.
 */
#include "gameplay/level/flow/LevelSwitchManager.h"

#include <iostream>

#include "core/Events.h"
#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/PlayerController.h"
#include "ui/HudPopUpType.h"

namespace QX {

namespace {

Object* FindObject(Space* space, const std::string& name) {
    return space != nullptr ? space->GetObjectByName(name).Get() : nullptr;
}

// Accepts null and objects without a Transform, so callers can pass a failed lookup straight in
// and the object is skipped.
void PlaceAt(Object* object, glm::vec2 position) {
    if (object == nullptr) return;
    if (Transform* transform = object->GetComponent<Transform>()) transform->SetWorldTranslation(position);
}

// The player's input, where the object has a player controller.
void SetInput(Object* player, bool enabled) {
    if (player == nullptr) return;
    if (auto* controller = player->GetComponent<PlayerController>()) controller->InputEnabled = enabled;
}

// Where the view stays closed while a reloaded level settles, and where it opens to.
constexpr glm::vec2 kClosedView{0.0001f, 0.0f};
constexpr glm::vec2 kOpenView{1.0f, 0.0f};
constexpr float kViewMoveTime = 0.5f;

// The title card shown while the fade of a full switch opens.
int TitleCardOf(const std::string& level) {
    if (level == "Asylum_Intro.json") return LEVEL_ASYLUM;
    if (level == "Asylum_Sewers.json") return LEVEL_SEWERS;
    if (level == "Forest_01.json") return LEVEL_FOREST;
    // No card. UpdateSwitch tests for card >= 0 and sends nothing for this value.
    return -1;
}

}  // namespace

// Both switches empty the space before the load: a level that cannot be read
// would leave it black for good, so such a switch never starts.
bool LevelSwitchManager::CanSwitchTo(const std::string& newLevel, const char* kind) const {
    if (space == nullptr || space->IsLevelReadable(newLevel)) return true;
    std::cerr << kind << " to level \"" << newLevel << "\": the level cannot be read; the level \""
              << lastLevelLoaded << "\" plays on" << std::endl;
    return false;
}

void LevelSwitchManager::LoadLevel(const std::string& newLevel, const std::string& newSpawnPoint) {
    if (!CanSwitchTo(newLevel, "Level switch")) return;
    switching = true;
    levelName = newLevel;
    // Set at once, well before the file is read: a reload that starts during the fade loads the
    // new level, not the one still on screen.
    lastLevelLoaded = newLevel;
    spawnPointName = newSpawnPoint;
    switchTimer = 0.0f;
    switchStageLength = 0.0f;
    switchStage = 0;
    SendPopUp(HIDE_EVERYTHING);
}

void LevelSwitchManager::QuickLoadLevel(const std::string& newLevel) {
    if (!CanSwitchTo(newLevel, "Quick level switch")) return;
    // Unlike LoadLevel, this leaves lastLevelLoaded alone; it changes once the space reads the
    // file and calls SetLastLevelLoaded.
    levelName = newLevel;
    quickSwitching = true;
    quickStage = 0;
    SendPopUp(HIDE_EVERYTHING);
}

// Starts without testing the file. If no player ever appears, the timeout in stage 2 of
// UpdateReload ends the reload.
void LevelSwitchManager::ReloadLevel(glm::vec2 position, int healthBuddies) {
    reloading = true;
    reloadStage = 0;
    reloadTimer = 0.0f;
    reloadPosition = position;
    respawnHealth = healthBuddies;
    SendPopUp(HIDE_EVERYTHING);
    SendPopUp(LOADING);
}

void LevelSwitchManager::AddObjectPositionToReload(const std::string& name, glm::vec2 position) {
    // A second record under the same name replaces the first, so a reload restores the latest
    // place.
    objectPositions[name] = position;
}

void LevelSwitchManager::AddSwitchStateToReload(const std::string& name, bool state) { switchStates[name] = state; }

// These flags sit outside the two tables, so SetLastLevelLoaded does not clear them when the level
// changes.
void LevelSwitchManager::UpdatePlayerReloadInfo(bool weapon, bool attacking, bool grapple) {
    weaponOn = weapon;
    attackingOn = attacking;
    grappleEnabled = grapple;
}

void LevelSwitchManager::SetLastLevelLoaded(const std::string& name) {
    lastLevelLoaded = name;
    // What was recorded in one level means nothing to the same-named objects of another.
    if (name != tablesLevel) {
        // The comparison needs its own name because LoadLevel changes lastLevelLoaded early. With
        // records from level A, a switch to B gets here with tablesLevel still A and drops them;
        // reloading B then finds equal names and keeps what B recorded.
        objectPositions.clear();
        switchStates.clear();
        tablesLevel = name;
    }
}

// Needs the loaded objects to exist, since it finds them by name and skips those missing. Recorded
// positions go after the player and the switches, so a recorded place wins over one set earlier,
// even over reloadPosition if the table holds "Player".
void LevelSwitchManager::MoveObjectsIntoPlace() {
    if (Object* found = FindObject(space, "Player")) {
        PlaceAt(found, reloadPosition);
        if (auto* controller = found->GetComponent<PlayerController>()) {
            controller->respawnPosition = reloadPosition;
            controller->grappleEnabled = grappleEnabled;
            controller->attackingOn = attackingOn;
            controller->weaponOn = weaponOn;
            controller->respawnHealth = respawnHealth;
            // One call per point of health: 3 spawns three, while zero or less spawns none.
            for (int i = 0; i < respawnHealth; ++i) controller->SpawnHealthBuddy();
        }
    }
    for (const auto& [name, state] : switchStates)
        if (Object* found = FindObject(space, name))
            if (auto* lever = found->GetComponent<GrappleSwitch>()) {
                // The state is assigned before PerformSwitch so that the call sees the recorded
                // value. Switches recorded as off go through it too.
                lever->isOn = state;
                lever->PerformSwitch(true);
            }
    for (const auto& [name, position] : objectPositions) PlaceAt(FindObject(space, name), position);
    if (Object* camera = FindObject(space, "Camera")) {
        // The controller eases from where it stands: moving only the transform
        // would let it write its old place back in the same frame.
        if (auto* controller = camera->GetComponent<CameraController>()) {
            controller->SetZoomAtOnce(reloadCameraZoom);
            controller->PlaceAt(reloadPosition);
        } else {
            PlaceAt(camera, reloadPosition);
        }
    }
}

// At most one machine advances per call, and a reload goes first. Its end clears switching, so a
// full switch it interrupted is dropped, while a waiting quick switch carries on from its stage.
void LevelSwitchManager::Update(float dt) {
    if (reloading)
        UpdateReload(dt);
    else if (switching)
        UpdateSwitch(dt);
    else if (quickSwitching)
        UpdateQuickSwitch();
}

void LevelSwitchManager::UpdateReload(float dt) {
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    switch (reloadStage) {
        case 0:
            feedback->CancelAllEffects();
            // The fade must be opaque before the load, or the emptied space could be seen.
            feedback->ChangeFadeAlpha(1.0f);
            LoadIntoSpace(lastLevelLoaded);
            reloadStage = 1;
            break;
        case 1:
            reloadStage = 2;
            reloadTimer = 0.0f;
            SetClearColorBlack();
            feedback->ReFetchCamera();
            // Remade transparent, because the vignette set below does the covering here. The two
            // switches remake it opaque instead.
            feedback->RecreateFadeSprite(0.0f);
            // Closed, held, then opened.
            feedback->ChangeVinyetting(kClosedView);
            feedback->VinyetteInAndOut(kClosedView, kViewMoveTime, kOpenView, kViewMoveTime);
            break;
        case 2:
            if (FindObject(space, "Player") == nullptr) {
                // A level that no longer reads, or has no player, must not leave the screen closed.
                reloadTimer += dt;
                if (reloadTimer > kMissingPlayerTime) {
                    std::cerr << "Reloading level \"" << lastLevelLoaded << "\": no \"Player\" after "
                              << kMissingPlayerTime << " s; the view opens without one" << std::endl;
                    SendPopUp(HIDE_LOADING);
                    // Clearing switching as well keeps an interrupted full switch from resuming
                    // after the reload gives up.
                    reloading = switching = IsRespawn = false;
                }
                break;
            }
            MoveObjectsIntoPlace();
            SendPopUp(HIDE_LOADING);
            reloadStage = 3;
            // Stage 2 may have used this timer to wait for the player; the input hold has to start
            // from zero.
            reloadTimer = 0.0f;
            SetInput(FindObject(space, "Player"), false);
            break;
        default:
            reloadTimer += dt;
            // Held every frame: a player that starts after the lock was set turns its input on.
            SetInput(FindObject(space, "Player"), reloadTimer > kReloadHoldTime);
            // The update that passes the limit has just turned input on, so ending here leaves the
            // player in control. With steps of 0.5 s the timer reads 0.5, 1.0 and 1.5, and the
            // third update exceeds 1.3 and finishes.
            if (reloadTimer > kReloadHoldTime) reloading = switching = IsRespawn = false;
            break;
    }
}

void LevelSwitchManager::UpdateSwitch(float dt) {
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    switch (switchStage) {
        case 0:
            player = space->GetObjectByName("Player");
            SetInput(player.Get(), false);
            feedback->FadeScreenIn(kFadeTime);
            switchTimer = 0.0f;
            // The same length as the fade just started, so the load waits until the screen has had
            // time to close.
            switchStageLength = kFadeTime;
            switchStage = 1;
            break;
        case 1:
            switchTimer += dt;
            if (switchTimer > switchStageLength) {
                SendPopUp(LOADING);
                // Runs after the LOADING message. Once the HUD space is gone or dead, SendPopUp
                // returns early, so the later messages of this switch need no special case.
                if (levelName == "MainMenu.json" && space->GetSession() != nullptr)
                    if (Space* hud = SessionServices::SpaceByName(*space->GetSession(), "HUD").Get()) hud->Destroy();
                switchStage = 2;
            }
            break;
        case 2:
            feedback->CancelAllEffects();
            feedback->ChangeFadeAlpha(1.0f);
            LoadIntoSpace(levelName);
            switchStage = 3;
            switchTimer = 0.0f;
            // Shorter than an ordinary frame: a step of 0.016 s passes it on the first update of
            // stage 3, while a step of zero keeps the stage waiting.
            switchStageLength = 0.004f;
            break;
        case 3: {
            switchTimer += dt;
            SetClearColorBlack();
            if (switchTimer <= switchStageLength) break;
            feedback->RecreateFadeSprite(1.0f);
            feedback->ReFetchCamera();
            // Looked up again because the handle from stage 0 refers to the player of the level
            // just replaced.
            player = space->GetObjectByName("Player");
            spawnPoint = space->GetObjectByName(spawnPointName);
            const LevelSwitchTrigger* trigger =
                spawnPoint.Get() != nullptr ? spawnPoint.Get()->GetComponent<LevelSwitchTrigger>() : nullptr;
            // The place comes from the trigger's _SpawnLocation, not from the spawn object's own
            // transform. Without such a trigger the player stays where the level put it.
            if (trigger != nullptr) PlaceAt(player.Get(), trigger->_SpawnLocation);
            SetInput(player.Get(), false);
            switchTimer = 0.0f;
            switchStageLength = trigger != nullptr ? trigger->_PlayerLockedControlTime : kFadeTime;
            switchStage = 4;
            break;
        }
        // Leaves switchTimer at zero, so the input lock is counted from the next update and runs
        // alongside the fade. A lock longer than 1.5 s outlasts it.
        case 4:
            switchStage = 5;
            SendPopUp(HIDE_LOADING);
            feedback->RepositionFadeSprite();
            feedback->FadeScreenOut(kFadeTime);
            break;
        default: {
            switchTimer += dt;
            const int card = TitleCardOf(levelName);
            // Repeated in each update of this stage until the lock ends, so a receiver must cope
            // with the same card arriving many times.
            if (card >= 0) SendPopUp(card);
            // Held every frame: the loaded player starts after the lock was set and turns its input on.
            SetInput(player.Get(), switchTimer > switchStageLength);
            if (switchTimer > switchStageLength) switching = false;
            break;
        }
    }
}

// Uses no timer: four updates complete it whatever their length. It neither locks input nor moves
// the player to a spawn point.
void LevelSwitchManager::UpdateQuickSwitch() {
    GlobalFeedback* feedback = space->GetGlobalFeedback();
    switch (quickStage) {
        case 0:
            SendPopUp(BLACK_SCREEN);
            feedback->CancelAllEffects();
            feedback->ChangeFadeAlpha(1.0f);
            // The load is left to the next update, which gives the black screen a frame to appear
            // first.
            quickStage = 1;
            break;
        case 1:
            LoadIntoSpace(levelName);
            quickStage = 2;
            break;
        case 2:
            SetClearColorBlack();
            feedback->RecreateFadeSprite(1.0f);
            feedback->ReFetchCamera();
            quickStage = 3;
            break;
        default:
            SendPopUp(HIDE_BLACK_SCREEN);
            // The remade fade sprite is opaque and no stage fades it out: the
            // fall's splash level was black for its whole stay.
            feedback->ChangeFadeAlpha(0.0f);
            quickSwitching = false;
            break;
    }
}

// Without a session or a live HUD space the message is dropped, not queued.
void LevelSwitchManager::SendPopUp(int type) {
    if (space == nullptr || space->GetSession() == nullptr) return;
    Space* hud = SessionServices::SpaceByName(*space->GetSession(), "HUD").Get();
    if (hud == nullptr || hud->IsDead()) return;
    HudPopUpEvent event;
    event.m_Type = static_cast<HudPopUpType>(type);
    // The event is a local, so a handler must copy what it needs and not keep the pointer.
    hud->Dispatch(&event);
}

void LevelSwitchManager::SetClearColorBlack() { space->clearColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f); }

// Loading into the existing space keeps this manager alive with its stage and restore tables,
// which the later stages depend on.
void LevelSwitchManager::LoadIntoSpace(const std::string& level) { space->LoadLevelFile(level); }

}  // namespace QX
