#pragma once
// The menus' own enumerations; events carry them (core/Events.h names them).

namespace QX {

/// Which screen a canvas is.
enum CanvasID : int { NO_CANVAS = 0, MAINMENU = 1, OPTIONS = 2, PLAY = 3, COD = 4, CREDITS = 5, PAUSE = 6, HOWTOPLAY = 7 };

/// The confirmation dialog's answer.
enum CODResponse : int { NO_RESPONSE = 0, YES = 1, NO = 2 };

/// The interface sounds the sound manager knows.
enum UI_SoundType : int {
  BUTTON_ENTER = 0,
  BUTTON_CLICK = 1,
  TAB_SWITCH = 2,
  NO_OPERATION = 3,
  CODOPEN = 4,
  CODYES = 5
};

/// What an arrow selector steps.
enum ArrowButtonType : int { VOLUME = 0, CONTROLLER = 1, DIFFICULTY = 2, RESOLUTION = 3 };

/// Where a space-switch button goes (scoped: its MAINMENU is not the canvas's).
enum class Switch_SpaceType : int { NO_TYPE = 0, GAME = 1, RESTART = 2, MAINMENU = 3 };

}  // namespace QX
