#pragma once

namespace QX {

/// The difficulty of a roller or a jumper; selects its numbers at set-up.
enum class EnemyDifficulty : unsigned { GREEN = 0, YELLOW = 1, RED = 2, BLACK = 3 };

}  // namespace QX
