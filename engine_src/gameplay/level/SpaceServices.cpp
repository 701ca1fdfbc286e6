// The level services every space holds, made where their types are complete.
#include "core/Space.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"

namespace QX {

// Allocated with plain new, so it must be released through the deleter below, which pairs it with
// delete.
GlobalFeedback* NewGlobalFeedback(Space* owner) { return new GlobalFeedback(owner); }
void GlobalFeedbackDeleter::operator()(GlobalFeedback* feedback) const noexcept { delete feedback; }

LevelSwitchManager* NewLevelSwitchManager(Space* owner) { return new LevelSwitchManager(owner); }
void LevelSwitchManagerDeleter::operator()(LevelSwitchManager* manager) const noexcept { delete manager; }

// Both services must exist by now. Feedback gets the scaled and the unscaled step, while the level
// switch follows the scaled one and so slows with game time.
void UpdateLevelServices(Space* space, float dt, float unscaledDt) {
    space->GetGlobalFeedback()->Update(dt, unscaledDt);
    space->GetLevelSwitchManager()->Update(dt);
}

void NoteLevelRead(Space* space, const std::string& levelName) {
    space->GetLevelSwitchManager()->SetLastLevelLoaded(levelName);
}

}  // namespace QX
