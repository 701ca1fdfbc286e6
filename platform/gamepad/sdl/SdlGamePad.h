#pragma once
// The system's pads through SDL2's game-controller API. Only the controller
// subsystem is started: the window and the keyboard stay with GLFW.
#include <memory>

#include "qx_gamepad/GamePad.h"

struct _SDL_GameController;

namespace QX::GamePad {

class SdlGamePad final : public Backend {
 public:
  // Null when SDL's controller subsystem cannot start.
  static std::unique_ptr<SdlGamePad> Create();
  ~SdlGamePad() override;
  SdlGamePad(const SdlGamePad&) = delete;
  SdlGamePad& operator=(const SdlGamePad&) = delete;

  void Update() override;
  bool IsConnected(int pad) const override;
  float GetAxis(int pad, int axis) const override;
  int GetButton(int pad, int button) const override;
  bool SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) override;

 private:
  struct Slot {
    _SDL_GameController* controller = nullptr;
    int instance = -1;
    std::uint16_t low = 0;
    std::uint16_t high = 0;
    std::uint64_t sentAt = 0;  // SDL ticks, ms
    std::uint32_t tapped = 0;  // buttons that went down since the last update, by our index
  };

  SdlGamePad() = default;
  void DropDetached();
  void TakePresses();
  void OpenNew();
  void RefreshRumble();
  void Send(Slot& slot);

  Slot slots_[kMaxPads];
};

}  // namespace QX::GamePad
