#include "sdl/SdlGamePad.h"

#include <SDL.h>

#include <algorithm>

namespace QX::GamePad {

namespace {

// SDL stops a rumble after its duration, while the engine expects speeds to
// hold until changed; non-zero speeds are sent again well before they expire.
constexpr Uint32 kRumbleDurationMs = 0xFFFF;  // the longest SDL keeps
constexpr std::uint64_t kRumbleRefreshMs = 30000;

constexpr SDL_GameControllerButton kButtons[BUTTON_COUNT] = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,          SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,  SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT};

float Stick(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// SDL's triggers run 0..32767; ours run -1..1 with -1 at rest.
float Trigger(Sint16 raw) {
  return std::clamp(static_cast<float>(raw) / 32767.0f * 2.0f - 1.0f, -1.0f, 1.0f);
}

}  // namespace

std::unique_ptr<SdlGamePad> SdlGamePad::Create() {
  // The game handles its own signals, and the window may be unfocused while
  // the pad still steers (the engine pauses itself on focus loss).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
  std::unique_ptr<SdlGamePad> pads(new SdlGamePad());
  pads->Update();
  return pads;
}

SdlGamePad::~SdlGamePad() {
  for (Slot& slot : slots_) {
    if (!slot.controller) continue;
    SDL_GameControllerRumble(slot.controller, 0, 0, 0);
    SDL_GameControllerClose(slot.controller);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamePad::Update() {
  SDL_GameControllerUpdate();
  // Nobody reads SDL's event queue; keep it from filling with pad events.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
  DropDetached();
  OpenNew();
  RefreshRumble();
}

void SdlGamePad::DropDetached() {
  for (Slot& slot : slots_) {
    if (slot.controller && !SDL_GameControllerGetAttached(slot.controller)) {
      SDL_GameControllerClose(slot.controller);
      slot = Slot{};
    }
  }
}

void SdlGamePad::OpenNew() {
  const int devices = SDL_NumJoysticks();
  for (int device = 0; device < devices; ++device) {
    if (!SDL_IsGameController(device)) continue;
    const int instance = SDL_JoystickGetDeviceInstanceID(device);
    const bool known = std::any_of(std::begin(slots_), std::end(slots_),
                                   [&](const Slot& s) { return s.controller && s.instance == instance; });
    if (known) continue;
    Slot* free = std::find_if(std::begin(slots_), std::end(slots_),
                              [](const Slot& s) { return s.controller == nullptr; });
    if (free == std::end(slots_)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device);
    if (!controller) continue;
    free->controller = controller;
    free->instance = instance;
  }
}

void SdlGamePad::RefreshRumble() {
  const std::uint64_t now = SDL_GetTicks64();
  for (Slot& slot : slots_) {
    if (slot.controller && (slot.low || slot.high) && now - slot.sentAt >= kRumbleRefreshMs) Send(slot);
  }
}

void SdlGamePad::Send(Slot& slot) {
  const bool still = slot.low == 0 && slot.high == 0;
  // A pad without motors refuses; the speeds are still the pad's speeds.
  SDL_GameControllerRumble(slot.controller, slot.low, slot.high, still ? 0 : kRumbleDurationMs);
  slot.sentAt = SDL_GetTicks64();
}

bool SdlGamePad::IsConnected(int pad) const { return slots_[pad].controller != nullptr; }

float SdlGamePad::GetAxis(int pad, int axis) const {
  SDL_GameController* c = slots_[pad].controller;
  if (!c) return 0.0f;
  switch (axis) {
    case AXIS_LEFT_X: return Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    // SDL's stick y grows downwards.
    case AXIS_LEFT_Y: return -Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    case AXIS_RIGHT_X: return Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
    case AXIS_RIGHT_Y: return -Stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
    case AXIS_LEFT_TRIGGER: return Trigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    case AXIS_RIGHT_TRIGGER: return Trigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    default: return 0.0f;
  }
}

int SdlGamePad::GetButton(int pad, int button) const {
  SDL_GameController* c = slots_[pad].controller;
  if (!c || button < 0 || button >= BUTTON_COUNT) return 0;
  return SDL_GameControllerGetButton(c, kButtons[button]) ? 1 : 0;
}

bool SdlGamePad::SetMotorSpeeds(int pad, std::uint16_t low, std::uint16_t high) {
  Slot& slot = slots_[pad];
  if (!slot.controller) return false;
  slot.low = low;
  slot.high = high;
  Send(slot);
  return true;
}

}  // namespace QX::GamePad
