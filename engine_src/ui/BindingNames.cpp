/*
 * Turns key codes and pad control numbers into the short labels that menus and hints print. A key
 * passes through up to three stages, the Space case, the replaceable layout source and a fixed
 * table, and falls back to "NA".
 */
#include "ui/BindingNames.h"

#include <GLFW/glfw3.h>

namespace QX::BindingNames {
namespace {

// The window library names printable keys only; asking about another code
// makes it report an invalid key.
bool IsPrintable(int code) {
    return (code >= GLFW_KEY_APOSTROPHE && code <= GLFW_KEY_GRAVE_ACCENT) || code == GLFW_KEY_WORLD_1 ||
           code == GLFW_KEY_WORLD_2 || (code >= GLFW_KEY_KP_0 && code <= GLFW_KEY_KP_ADD) ||
           code == GLFW_KEY_KP_EQUAL;
}

const char* WindowLibraryName(int code) { return glfwGetKeyName(code, 0); }

LayoutNameSource gSource = &WindowLibraryName;

struct Named {
    int code;
    const char* name;
};
constexpr Named kKeys[] = {{256, "ESC"},    {257, "Enter"},  {258, "Tab"},    {262, "R.Arw"},
                           {263, "L.Arw"},  {264, "D.Arw"},  {265, "U.Arw"},  {340, "L.Shft"},
                           {341, "L.Ctrl"}, {344, "R.Shft"}, {345, "R.Ctrl"}};
constexpr const char* kButtons[] = {"A",  "B",  "X",    "Y",       "LB",     "RB",    "Select",
                                    "Start", "L3", "R3", "D.Up", "D.Right", "D.Down", "D.Left"};

}  // namespace

// Null restores the window library's lookup, so Key can call gSource without testing it.
void SetLayoutNameSource(LayoutNameSource source) { gSource = source != nullptr ? source : &WindowLibraryName; }
LayoutNameSource GetLayoutNameSource() { return gSource; }

std::string Key(int code) {
    // 32 lies below the lowest code IsPrintable accepts, 39, and is not in kKeys; without this
    // test it would come out as "NA".
    if (code == 32) return "Space";
    // A null name falls through to the table, but that holds none of the printable codes, so the
    // key ends as "NA".
    if (IsPrintable(code))
        if (const char* name = gSource(code)) return name;
    for (const Named& k : kKeys)
        if (k.code == code) return k.name;
    return "NA";
}

std::string PadButton(int button) { return button >= 0 && button <= 13 ? kButtons[button] : "NA"; }

std::string PadAxis(int axis) {
    switch (axis) {
        case 0:
        case 1: return "LS";
        case 2:
        case 3: return "RS";
        case 4: return "LT";
        case 5: return "RT";
        default: return "NA";
    }
}

}  // namespace QX::BindingNames
