#pragma once
// The main menu's space, until the menus themselves exist.
#include "core/Handle.h"

namespace QX {

class GameSession;

/// Fills `space` with the main menu. The menus are not built yet: it prints
/// so and does what the menu's "Play" does, a full switch of that space to
/// "Asylum_Intro.json".
void BuildMainMenuSpace(SpaceHandle space);

/// A new space "MainMenu" (unlit, exposure 0.5, no ambient light) filled by
/// BuildMainMenuSpace; it joins the session's spaces at once.
SpaceHandle CreateMainMenuSpace(GameSession& session);

}  // namespace QX
