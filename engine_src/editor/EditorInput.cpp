// What the host forwards of its view's keys, buttons, cursor and wheel.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/tools/CameraNavigator.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// These values equal GLFW's own key, modifier, action and button codes, so the host has to forward
// events in that numbering.
constexpr int kKeyD = 68, kKeyE = 69, kKeyQ = 81, kKeyY = 89, kKeyZ = 90;
constexpr int kKeyEscape = 256, kKeyDelete = 261, kKeyLeftAlt = 342;
constexpr int kShiftBit = 1, kControlBit = 2;
constexpr int kRelease = 0, kPress = 1, kHeld = 2;
constexpr int kLeft = 0, kRight = 1, kMiddle = 2;

}  // namespace

// Outside editing mode the key goes on to the game's input. While editing it drives the shortcuts
// and the game does not see it. Keys that Input does not know are dropped in both modes.
void EditorInterfaceManager::KeyEvent(int key, int action, int mods) {
  if (Input::GetKey(key) == nullptr) return;
  if (!frozenEditingMode) {
    // Alt may have been pressed while editing and let go after the switch; without this it would
    // still count as held on return.
    if (action == kRelease && key == kKeyLeftAlt) altHeld = false;
    Input::ApplyKeyAction(&SessionServices::Events(*session), key, action, mods);
    return;
  }
  // Taken from the event, not tracked through the Shift and Control keys themselves, so each known
  // key event refreshes both. DropTexture reads controlHeld later.
  shiftHeld = (mods & kShiftBit) != 0;
  controlHeld = (mods & kControlBit) != 0;
  // Key repeats match neither branch, so holding E raises the layer once, not once per repeat.
  // Delete acts on release, which also comes once.
  if (action == kPress) {
    switch (key) {
      case kKeyE: IncrementSelectionZlayer(); break;
      case kKeyQ: DecrementSelectionZlayer(); break;
      case kKeyY:
        if (controlHeld) Redo();
        break;
      case kKeyZ:
        if (controlHeld) Undo();
        break;
      case kKeyD:
        if (controlHeld) Duplicate();
        break;
      case kKeyLeftAlt: altHeld = true; break;
      case kKeyEscape: OnEscape(); break;
      default: break;
    }
  } else if (action == kRelease) {
    if (key == kKeyLeftAlt) altHeld = false;
    if (key == kKeyDelete) DeleteSelection();
  }
}

void EditorInterfaceManager::MouseButtonEvent(int button, int action, int mods) {
  if (!frozenEditingMode) return;
  // Only a press sets these, so modifiers that change during a drag do not alter what the drag
  // began with.
  if (action == kPress) pressModifiers = mods;
  switch (button) {
    case kLeft:
      if (action == kPress) OnLeftPress();
      else if (action == kHeld) OnLeftHeld();
      else if (action == kRelease) OnLeftRelease();
      break;
    case kRight:
      if (action == kPress) OnRightPress();
      else if (action == kRelease) OnRightRelease();
      break;
    case kMiddle:
      if (action == kPress) OnMiddlePress();
      else if (action == kHeld) OnMiddleHeld();
      else if (action == kRelease) OnMiddleRelease();
      break;
    default: break;
  }
}

// The screen position is stored even without an edited space; the world position then keeps its
// last value.
void EditorInterfaceManager::MouseMoved(int x, int y) {
  cursorScreen = {x, y};
  // Without an edited space there is no world to place the cursor in.
  if (Space* space = currentSpace.Get()) cursorWorld = space->convertScreenToWorld(x, y);
}

void EditorInterfaceManager::OnScroll(double, double yoffset, int extra) { toolManager.navigator->Scroll(yoffset, extra); }

// Only the camera's rotation is reset; its position and zoom stay. The view is rebuilt at once
// instead of waiting for the next frame.
void EditorInterfaceManager::OnEscape() {
  ClearFlags();
  camera->SetRotation(0.0f);
  ApplyCameraView();
  toolManager.cursorOverride = false;
}

// Puts the cursor back to unplaced, which the press handlers recognise by INT_MAX, and runs all
// three release handlers so that the tools and the navigator end any drag they have begun.
void EditorInterfaceManager::ResetInputState() {
  cursorWorld = glm::vec2(FLT_MAX, FLT_MAX);
  cursorScreen = {INT_MAX, INT_MAX};
  leftButtonHeld = middleButtonHeld = rightButtonHeld = false;
  // Cleared ahead of OnLeftRelease, so the tools hear of the release with no drag under way,
  // unlike after an ordinary button release.
  dragLatched = dragging = false;
  OnLeftRelease();
  OnMiddleRelease();
  OnRightRelease();
}

// A press before the cursor was placed has no origin to measure from.
void EditorInterfaceManager::OnLeftPress() {
  if (cursorScreen.x == INT_MAX && cursorScreen.y == INT_MAX) return;
  // The origin and the zero delta are stored before the tools hear of the press, since
  // UpdateMouseDrag measures from this origin right afterwards. The first drag step therefore has
  // distance 0.
  leftPressWorld = cursorWorld;
  leftPressScreen = cursorScreen;
  dragWorldDelta = glm::vec2(0.0f, 0.0f);
  leftButtonHeld = true;
  toolManager.OnMousePress();
  UpdateMouseDrag();
  toolManager.OnMouseDrag();
}

void EditorInterfaceManager::OnLeftHeld() {
  UpdateMouseDrag();
  toolManager.OnMouseDrag();
}

// The tools are told first, while dragging still shows whether this release ends a drag or a
// click; the flags are cleared afterwards.
void EditorInterfaceManager::OnLeftRelease() {
  toolManager.OnMouseRelease();
  leftButtonHeld = false;
  dragLatched = false;
  dragging = false;
}

void EditorInterfaceManager::OnRightPress() { rightButtonHeld = true; }
void EditorInterfaceManager::OnRightRelease() { rightButtonHeld = false; }

// Needs a placed cursor just as the left button does. The held flag set here makes UpdateFrozen
// repeat the navigator's drag step each frame until the release.
void EditorInterfaceManager::OnMiddlePress() {
  if (cursorScreen.x == INT_MAX && cursorScreen.y == INT_MAX) return;
  middlePressScreen = cursorScreen;
  middleButtonHeld = true;
  toolManager.navigator->StartDrag();
  toolManager.navigator->Drag();
}

void EditorInterfaceManager::OnMiddleHeld() { toolManager.navigator->Drag(); }

void EditorInterfaceManager::OnMiddleRelease() {
  toolManager.navigator->EndDrag();
  middleButtonHeld = false;
}

// The distance is measured in screen units, so the drag threshold does not depend on zoom. A press
// at (100, 100) with the cursor at (109, 112) gives 81 + 144 = 225, a distance of 15, which just
// counts as a drag.
void EditorInterfaceManager::UpdateMouseDrag() {
  dragWorldDelta = cursorWorld - leftPressWorld;
  // Widened before subtracting, because the difference of two 32-bit positions can need 33 bits.
  const std::int64_t dx = std::int64_t{cursorScreen.x} - leftPressScreen.x;
  const std::int64_t dy = std::int64_t{cursorScreen.y} - leftPressScreen.y;
  dragScreenDelta = {static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)};
  // Squared in double: far-apart points overflow 32 bits (and 64 for the widest).
  const double wide = static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
  const float squared = static_cast<float>(wide);
  const double root = std::sqrt(static_cast<double>(squared));
  const float rounded = std::round(static_cast<float>(root));
  // INT32_MAX becomes 2147483648 as a float, one more than an int can hold, so distances from
  // there on are capped before the conversion.
  dragDistance = rounded >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(rounded);
  // The latch keeps a drag going when the cursor comes back to within 15 units of its origin;
  // releasing the button clears it.
  dragging = dragDistance >= 15 || dragLatched;
}

namespace {

// The undo entry is taken before the change, so Ctrl+Z brings the layers back.
void StepSelectionZLayer(EditorInterfaceManager& editor, int step) {
  editor.StoreState(false, false);
  for (EditorObjectRecord* record : editor.selection) {
    // A selected record can outlive its object, so each handle is tested before use. Objects
    // without a sprite have no layer to step and are passed over.
    GameObjHandle object = record->object;
    if (!object) continue;
    if (Sprite* sprite = object->GetComponent<Sprite>()) sprite->SetZlayer(sprite->GetZlayer() + step);
  }
}

}  // namespace

void EditorInterfaceManager::DecrementSelectionZlayer() { StepSelectionZLayer(*this, -1); }
void EditorInterfaceManager::IncrementSelectionZlayer() { StepSelectionZLayer(*this, +1); }

}  // namespace QX
