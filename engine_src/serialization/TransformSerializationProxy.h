#pragma once
// The plain record of an object's Transform: its local placement. Stored under
// "Transform" in object records and under "tsp" for archetype instances.
#include <glm/vec2.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

struct TransformSerializationProxy {
  glm::vec2 localpos{0.0f, 0.0f};
  glm::vec2 localscl{1.0f, 1.0f};
  float rotation = 0.0f;  // radians

  /// "localpos", "localscl", "rotation".
  static const RecordLayout<TransformSerializationProxy>& Layout();
};

}  // namespace QX
