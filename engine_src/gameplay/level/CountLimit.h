#pragma once
// A count from level data that would stall the game (slices of a break, nodes
// of a trail) is cut to what the game can take, and said.

#include <iostream>
#include <string>

namespace QX {

/// Cuts `value` to `limit` when it is more, naming the component, its object
/// and the field; true when it was within.
template <class T>
bool ClampToLimit(T& value, T limit, const char* component, const std::string& object, const std::string& field) {
    if (!(value > limit)) return true;
    std::cerr << component << ": object \"" << object << "\": " << field << " " << value << " is more than " << limit
              << "; clamped" << std::endl;
    value = limit;
    return false;
}

}  // namespace QX
