#pragma once
// The options screen's shared steps, for its two builder files.
#include <glm/vec2.hpp>

#include "ui/UiTypes.h"

namespace QX {

class Object;
class SaveOptions;
class Space;
class TabCanvas;
class UI_CanvasLogic;

namespace OptionsBuild {

/// What every step of the options screen needs.
struct Screen {
    Space* space;
    UI_CanvasLogic* canvas;
    SaveOptions* options;
    Object* strip;  // "pTabManager"
};

/// A tab header under `strip`: scale (0.6, 0.6), its text and a TabCanvas(hideWhenLeft).
Object* TabHeader(const Screen& s, Object* strip, const char* name, const char* text, glm::vec2 at, int hideWhenLeft,
                  glm::vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f});

/// The names of an arrow row's parts.
struct ArrowRow {
    const char* left;
    const char* box;
    const char* right;
    const char* value;
};
/// Left arrow, box and right arrow on `tab`'s ignore list, then the value
/// button (a child of the left arrow) with the three as connected objects.
void Arrows(const Screen& s, Object* tab, const ArrowRow& names, float y, float leftX, float boxX, float rightX,
            const char* boxTexture, glm::vec2 boxScale, glm::vec2 valueAt, glm::vec2 valueScale, ArrowButtonType type,
            float* floatSetting, int* intSetting, bool withSaveOptions);

/// The Controller and KeyBoard tabs (the second builder file).
void ControllerTab(const Screen& s);
void KeyBoardTab(const Screen& s);

}  // namespace OptionsBuild
}  // namespace QX
