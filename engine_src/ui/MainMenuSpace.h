#pragma once
// The main menu's space, as its callers outside the menus make it.
#include "core/Handle.h"

namespace QX {

class GameSession;

/// Fills `space` with the main menu (MenuBuilder::BuildMainMenuSpace).
void BuildMainMenuSpace(SpaceHandle space);

/// A new space "MainMenu" (unlit, exposure 0.5, no ambient light) filled by
/// BuildMainMenuSpace; it joins the session's spaces at once.
SpaceHandle CreateMainMenuSpace(GameSession& session);

}  // namespace QX
