#pragma once
// The names under which the menus and the hints show keys and pad controls.
#include <string>

namespace QX::BindingNames {

/// "Space" for 32, else the keyboard layout's name of a printable key (an
/// empty name stays empty), else the short table name ("ESC", "L.Arw"...),
/// else "NA".
std::string Key(int code);
/// "A", "B", "X", "Y", "LB", "RB", "Select", "Start", "L3", "R3", "D.Up",
/// "D.Right", "D.Down", "D.Left" for 0 to 13, else "NA".
std::string PadButton(int button);
/// "LS" for 0 and 1, "RS" for 2 and 3, "LT" 4, "RT" 5, else "NA".
std::string PadAxis(int axis);

/// Where printable keys get their layout names (the window library's by
/// default); null from it means the key has none.
using LayoutNameSource = const char* (*)(int code);
void SetLayoutNameSource(LayoutNameSource source);
LayoutNameSource GetLayoutNameSource();

}  // namespace QX::BindingNames
