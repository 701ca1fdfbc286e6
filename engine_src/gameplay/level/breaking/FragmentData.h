#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace QX {

/// One recorded state of one fragment of a broken object: what a rebuild
/// plays back. Dividing and adding act on the place, turn and size; the
/// colour stays the left operand's.
struct FragmentData {
    glm::vec4 objColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;  // radians
    glm::vec2 scale{1.0f, 1.0f};

    FragmentData operator/(int n) const { return *this / static_cast<float>(n); }
    FragmentData operator/(float n) const { return {objColor, position / n, rotation / n, scale / n}; }
    FragmentData operator+(const FragmentData& other) const {
        return {objColor, position + other.position, rotation + other.rotation, scale + other.scale};
    }
};

}  // namespace QX
