#pragma once
// The typed mirrors of the settings map that per-frame code reads.

namespace QX {

enum class Difficulty { EXTREME = 0, HARD = 1, NORMAL = 2, EASY = 3 };

enum ResolutionTypes {
  _1000x800 = 0,
  _1024x768,
  _1280x720,
  _1440x900,
  _1600x900,
  _1600x1000,
  _1920x1080,
  _2048x1080,
  _3840x2160,
  NUM
};

enum class SettingsType { GENERAL = 0, SOUND = 1, GAMEPAD = 2, KEYBOARD = 3 };

enum class RefreshRate { THIRTY = 30, SIXTY = 60, NINETY = 90, FREE = 1000000 };

struct GeneralSettings {
  bool FullScreen = false;
  bool Lights_HQ = false;
  bool Particles_HQ = false;
  int DifficultySetting = 0;
  int ResolutionType = 0;
  float aspectRatio = 0.0f;
  int pixelsPerUnit = 0;
  double FPS = 0.0;  // target frame rate of the main loop
};

// Volumes from 0 to 1.
struct SoundSettings {
  float MusicVolume = 0.0f;
  float SFXVolume = 0.0f;
  float MasterVolume = 0.0f;
};

// Window-library key codes.
struct KeyControlSettings {
  int UpKey = 0;
  int DownKey = 0;
  int LeftKey = 0;
  int RightKey = 0;
  int R_GrappleKey = 0;
  int L_GrappleKey = 0;
  int AttackKey = 0;
  int JumpKey = 0;
  int DashKey = 0;
  int PauseKey = 0;
  int AutoplayKey = 0;
};

// Button and axis numbers of the game-pad layer.
struct GamePadControlSettings {
  int MovementHorizontal = 0;
  int MovementVertical = 0;
  int R_GrappleButton = 0;
  int L_GrappleButton = 0;
  int DashButton = 0;
  int AttackButton = 0;
  int JumpButton = 0;
  int PauseButton = 0;
  int ControllerType = 0;
};

}  // namespace QX
