#pragma once

namespace QX {

/// One of the four screen directions (the way a dash redirect shoots the player).
enum class Direction : int { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

}  // namespace QX
