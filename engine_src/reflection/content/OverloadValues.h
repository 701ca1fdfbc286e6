#pragma once
// The values the shorter overloads pass, made fresh for each call, and the
// adapters some registered calls go through.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Handle.h"
#include "gameplay/level/effects/GlobalFeedback.h"

namespace rtti::content {

constexpr float CueVolume() { return 0.7f; }
constexpr float BeamRange() { return 300.0f; }
inline glm::vec2 ZeroPosition() { return glm::vec2(0.0f); }
inline glm::vec4 ZeroColour() { return glm::vec4(0.0f); }
// The colour the shorter debug-drawing overloads pass.
inline glm::vec3 White() { return glm::vec3(1.0f); }
inline std::string WholeObject() { return "WHOLE_OBJECT"; }
inline std::vector<int> LayerOne() { return {1}; }
inline QX::TransformHandle NullTransform() { return QX::TransformHandle(); }
// The effects' update takes the unscaled step beside the scaled one; a host
// gives one step, used as both.
inline void FeedbackUpdate(QX::GlobalFeedback& feedback, float dt) { feedback.Update(dt, dt); }

}  // namespace rtti::content
