/*
 * Overwrites the player's movement inputs, probes ground and walls, then steps horizontal movement
 * once, so a longer walk takes one call per step.
 */
#include "gameplay/player/PlayerWalk.h"

#include "gameplay/player/PlayerController.h"

namespace QX::tnt {

void WalkPlayer(PlayerController& player, float horizontal) {
    player.moveX = horizontal;
    player.moveY = 0.0f;
    player.jumpInput = false;
    player.dashInput = 0;
    player.grappleInput = player.tetherInput = 0.0f;
    player.CheckGrounded(player.grounded, player.wallLeft, player.wallRight, 1.2f, false);
    player.UpdateHorizontalMovement();
}

}  // namespace QX::tnt
