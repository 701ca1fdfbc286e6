// The level services every space holds, made where their types are complete.
#include "core/Space.h"
#include "gameplay/level/GlobalFeedback.h"
#include "gameplay/level/LevelSwitchManager.h"

namespace QX {

GlobalFeedback* NewGlobalFeedback() { return new GlobalFeedback(); }
void GlobalFeedbackDeleter::operator()(GlobalFeedback* feedback) const noexcept { delete feedback; }

LevelSwitchManager* NewLevelSwitchManager() { return new LevelSwitchManager(); }
void LevelSwitchManagerDeleter::operator()(LevelSwitchManager* manager) const noexcept { delete manager; }

}  // namespace QX
