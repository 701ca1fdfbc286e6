#pragma once
// The renderer values a level file stores under "renderer". The space keeps
// them until it has a deferred renderer to hand them to.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

struct RendererSettings {
  glm::vec2 vignette{0.0f, 0.0f};
  bool oldRenderer = false;
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 ambientLight{0.0f, 0.0f, 0.0f, 1.0f};
  float ambientIntensity = 1.0f;
  std::string deferredFragment;
  std::string deferredVertex;
  int bloomPasses = 5;
  float exposure = 1.0f;
  float bloomThreshold = 1.0f;
  float bloomIntensity = 1.0f;
  bool transparentPass = false;
  float colorCorrectionInterpolation = 0.0f;
  std::string colorCorrectionInput;
  std::string colorCorrectionInput2;

  /// "vignette_internal", "oldRenderer", "clearcolor", "ambientLight",
  /// "AmbientLightIntensity", "deferred_frag", "deferred_vert", "bloom_passes",
  /// "exposure", "bloom_threshold", "bloom_intensity",
  /// "deferred_transparent_pass", "interp_cclut", "ColorCorrectionInput",
  /// "ColorCorrectionInput2".
  static const RecordLayout<RendererSettings>& Layout();
};

}  // namespace QX
