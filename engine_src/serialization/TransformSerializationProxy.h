#pragma once
// The plain record of an object's Transform: its local placement. Stored under
// "Transform" in object records and under "tsp" for archetype instances.
#include <glm/vec2.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

class Transform;

struct TransformSerializationProxy {
  glm::vec2 localpos{0.0f, 0.0f};
  glm::vec2 localscl{1.0f, 1.0f};
  float rotation = 0.0f;  // radians

  /// The transform's local values; the defaults above without a transform.
  static TransformSerializationProxy Build(const Transform* transform);
  /// Local scale, then local translation, then rotation.
  void Apply(Transform& transform) const;

  /// "localpos", "localscl", "rotation".
  static const RecordLayout<TransformSerializationProxy>& Layout();
};

}  // namespace QX
