#pragma once
// The plain record of a Collider: offsets, flags, collision layers and shape,
// its members named as its keys.
// The object reader hands a filled proxy to the component, whose Initialize
// builds the simulation collider and its shape from it.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "physics/Phys/CollisionLayers.h"
#include "serialization/RecordLayout.h"

namespace QX {

struct PhysColliderProxyObject {
  glm::vec2 tl_offs{0.0f, 0.0f};
  glm::vec2 scl_offs{1.0f, 1.0f};
  float rot_offs = 0.0f;
  bool ghost = false;
  bool sendsEvents = true;
  Phys::ColLayerMask slf_lyr = 1;
  bool ellipse = false;
  std::string col_nm = "box.json";  // empty for an ellipse
  Phys::ColLayerMask ign_lyr = 1;

  /// Sets the shape: an ellipse has no shape asset, so its name is written empty.
  void SetShape(bool isEllipse, const std::string& assetName) {
    ellipse = isEllipse;
    col_nm = isEllipse ? std::string() : assetName;
  }

  /// "tl_offs", "scl_offs", "rot_offs", "ghost", "sendsEvents", "slf_lyr",
  /// "ellipse", "col_nm", "ign_lyr".
  static const RecordLayout<PhysColliderProxyObject>& Layout();
};

}  // namespace QX
