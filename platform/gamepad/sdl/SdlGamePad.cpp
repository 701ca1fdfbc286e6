#include "sdl/SdlGamePad.h"

#include <SDL.h>

#include <algorithm>

#include "sdl/SdlMapping.h"

namespace QX::GamePad {

namespace {

// SDL stops a rumble after its duration, while the engine expects speeds to
// hold until changed; non-zero speeds are sent again well before they expire.
constexpr Uint32 kRumbleDurationMs = 0xFFFF;  // the longest SDL keeps
constexpr std::uint64_t kRumbleRefreshMs = 30000;

}  // namespace

std::unique_ptr<SdlGamePad> SdlGamePad::Create() {
  // SDL must leave the process's signals alone, and it must read the pads
  // although the focused window is GLFW's, which SDL knows nothing of.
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
  // The last subsystem out also releases what SDL set up for itself (its
  // system-bus connection among others).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlGamePad::Update() {
  SDL_GameControllerUpdate();
  TakePresses();
  // Nothing else reads SDL's event queue; keep it from filling with pad events.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
  DropDetached();
  OpenNew();
  RefreshRumble();
}

void SdlGamePad::TakePresses() {
  // The pads' states are read once a frame; a button pressed and let go
  // between two frames still reads pressed for the frame after its press.
  for (Slot& slot : slots_) slot.tapped = 0;
  SDL_Event events[32];
  int count = 0;
  while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONDOWN)) > 0) {
    for (int i = 0; i < count; ++i) {
      const SDL_ControllerButtonEvent& e = events[i].cbutton;
      for (Slot& slot : slots_) {
        if (!slot.controller || slot.instance != e.which) continue;
        for (int button = 0; button < BUTTON_COUNT; ++button)
          if (Sdl::ButtonFor(button) == e.button) slot.tapped |= 1u << button;
      }
    }
  }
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
  return Sdl::ConvertAxis(axis, SDL_GameControllerGetAxis(c, Sdl::AxisFor(axis)));
}

int SdlGamePad::GetButton(int pad, int button) const {
  SDL_GameController* c = slots_[pad].controller;
  if (!c) return 0;
  if (slots_[pad].tapped & (1u << button)) return 1;
  return SDL_GameControllerGetButton(c, Sdl::ButtonFor(button)) ? 1 : 0;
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

#if defined(__SANITIZE_ADDRESS__)
// SDL connects to the system bus when it starts; libdbus keeps a buffer for
// the process's lifetime that nothing in SDL 2.26 frees. Leak checks of any
// program that reads pads would fail on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
