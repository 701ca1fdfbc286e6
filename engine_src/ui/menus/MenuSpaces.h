#pragma once
// Steps the two space builders share.
#include <string>

#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class Space;
class UI_Manager;

namespace MenuSpaces {

/// The z-layer of what stays over the credits' footer band: the prompts, the
/// marker and the credits' "Return" (the roll passes under it, at 0 to 2).
inline constexpr int kFooterBand = 5, kAboveCredits = 6;

/// "UIManager": the manager, the sounds' emitter and the sound manager.
UI_Manager* Manager(Space* space, CanvasID start);
/// The backing (scale 50, z-layer -10) with the given alpha and the fade
/// sprite (scale 150, z-layer 50, clear) with its CanvasSwitchAnimation.
void BackingAndFade(Space* space, float backingAlpha, bool fadeTexture);
/// The selection marker.
void Highlight(Space* space);
/// The A and B prompts under the screen.
void Prompts(Space* space);

}  // namespace MenuSpaces
}  // namespace QX
