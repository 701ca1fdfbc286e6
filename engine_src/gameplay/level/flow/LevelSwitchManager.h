#pragma once
// The space's level changes and checkpoint reloads: a faded switch, a quick
// switch behind a black screen, and the reload after a death that puts back
// what the last checkpoint recorded. Each runs one stage per update so the
// screen can change between them.

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "core/Handle.h"

namespace QX {

class Space;

/// Owned by its space, which updates it first in each unpaused frame.
class LevelSwitchManager {
public:
    /// Seconds the player's input stays off after a reload has moved the objects.
    static constexpr float kReloadHoldTime = 1.3f;
    /// Length of the fades and of the lock when no spawn point sets one.
    static constexpr float kFadeTime = 1.5f;
    /// A reload whose level never shows a "Player" opens the view after this.
    static constexpr float kMissingPlayerTime = 5.0f;

    explicit LevelSwitchManager(Space* owner) : space(owner) {}

    void LoadLevel(const std::string& levelName, const std::string& spawnPointName);
    void QuickLoadLevel(const std::string& levelName);
    void ReloadLevel(glm::vec2 position, int healthBuddies);
    void AddObjectPositionToReload(const std::string& name, glm::vec2 position);
    void AddSwitchStateToReload(const std::string& name, bool state);
    void UpdatePlayerReloadInfo(bool weaponOn, bool attackingOn, bool grappleEnabled);
    void SetReloadCameraZoom(float zoom) { reloadCameraZoom = zoom; }
    float GetReloadCameraZoom() const { return reloadCameraZoom; }
    /// Called by the space each time it reads a level file, before reading it.
    void SetLastLevelLoaded(const std::string& name);
    const std::string& GetLastLevelLoaded() const { return lastLevelLoaded; }
    void MoveObjectsIntoPlace();

    bool GetIsReloading() const { return reloading; }
    bool GetIsQuickSwitching() const { return quickSwitching; }
    bool GetIsSwitchintg() const { return switching; }
    int GetReloadStage() const { return reloadStage; }
    int GetSwitchStage() const { return switchStage; }
    int GetQuickStage() const { return quickStage; }
    glm::vec2 GetReloadPosition() const { return reloadPosition; }
    int GetReloadHealth() const { return respawnHealth; }
    const std::map<std::string, glm::vec2>& GetObjectPositions() const { return objectPositions; }
    const std::map<std::string, bool>& GetSwitchStates() const { return switchStates; }

    void Update(float dt);

    bool IsRespawn = false;

private:
    /// False, with a message, when the level's file cannot be read.
    bool CanSwitchTo(const std::string& level, const char* kind) const;
    void UpdateReload(float dt);
    void UpdateSwitch(float dt);
    void UpdateQuickSwitch();
    void SendPopUp(int type);
    void SetClearColorBlack();
    void LoadIntoSpace(const std::string& level);

    std::map<std::string, glm::vec2> objectPositions;
    std::map<std::string, bool> switchStates;
    glm::vec2 reloadPosition{0.0f, 0.0f};
    int respawnHealth = 0;
    bool reloading = false;
    int reloadStage = 0;
    float reloadCameraZoom = 1.0f;
    bool grappleEnabled = false;
    bool attackingOn = false;
    bool weaponOn = false;
    float reloadTimer = 0.0f;
    bool quickSwitching = false;
    int quickStage = 0;
    int switchStage = 0;
    bool switching = false;
    GameObjHandle player;
    GameObjHandle spawnPoint;
    std::string spawnPointName;
    std::string levelName;
    Space* space;
    float switchTimer = 0.0f;
    float switchStageLength = 0.0f;
    std::string lastLevelLoaded;
    // The level whose objects the restore tables were recorded in.
    std::string tablesLevel;
};

}  // namespace QX
