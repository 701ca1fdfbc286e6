#pragma once

namespace QX {

/// The messages the HUD shows or hides, sent in a HudPopUpEvent; the numbers
/// are stored in level files (a pop-up trigger's "_PopType").
enum HudPopUpType : int {
  MARLOW = 0,
  HIDETEXT = 1,
  HIDESPRITE = 2,
  TEXT_MOVE = 3,
  TEXT_GRAPPLE = 4,
  TEXT_WEAPON_HOLD = 5,
  TEXT_WEAPON_QUICK = 6,
  TEXT_DASH = 7,
  LEVEL_ASYLUM = 8,
  LEVEL_SEWERS = 9,
  LEVEL_FOREST = 10,
  BOSS_JACK = 11,
  BOSS_CROW = 12,
  BOSS_PLANES = 13,
  BOSS_DEFEATED = 14,
  LOADING = 15,
  HIDE_LOADING = 16,
  HIDE_BLACK_SCREEN = 17,
  BLACK_SCREEN = 18,
  CHEATS = 19,
  HIDE_CHEATS = 20,
  HIDE_EVERYTHING = 21,
};

}  // namespace QX
