#pragma once
// The plain record of a Collider: offsets, flags, collision layers and shape.
// The object reader hands a filled proxy to the component, whose Initialize
// builds the simulation collider and its shape from it.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

struct PhysColliderProxyObject {
  glm::vec2 translationOffset{0.0f, 0.0f};
  glm::vec2 scaleOffset{1.0f, 1.0f};
  float rotationOffset = 0.0f;
  bool ghost = false;
  bool sendsEvents = true;
  std::uint64_t selfLayers = 1;
  bool ellipse = false;
  std::string colliderName = "box.json";  // empty for an ellipse
  std::uint64_t ignoreLayers = 1;

  /// Sets the shape: an ellipse has no shape asset, so its name is written empty.
  void SetShape(bool isEllipse, const std::string& assetName) {
    ellipse = isEllipse;
    colliderName = isEllipse ? std::string() : assetName;
  }

  /// "tl_offs", "scl_offs", "rot_offs", "ghost", "sendsEvents", "slf_lyr",
  /// "ellipse", "col_nm", "ign_lyr".
  static const RecordLayout<PhysColliderProxyObject>& Layout();
};

}  // namespace QX
