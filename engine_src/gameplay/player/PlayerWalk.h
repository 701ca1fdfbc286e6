#pragma once
// One step of walking the player from code, as scripted scenes do.

namespace QX {

class PlayerController;

namespace tnt {

/// Feeds `player` a pure horizontal input (every other movement input
/// cleared), runs its short ground probes (length 1.2, no landing sound) and
/// its horizontal movement once. The caller takes the player's own input away
/// first (`InputEnabled` false, `DontClearInput` true) so the value holds.
void WalkPlayer(PlayerController& player, float horizontal);

}  // namespace tnt
}  // namespace QX
