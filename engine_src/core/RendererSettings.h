#pragma once
// The renderer values a level file stores under "renderer", named as the
// level keys. The deferred renderer holds them as its own members (an editor
// reads them at the renderer's field offsets); the space reaches them there.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "serialization/RecordLayout.h"

namespace QX {

struct RendererSettings {
  glm::vec2 vignette{0.0f, 0.0f};
  bool oldRenderer = false;
  glm::vec4 clearcolor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 ambientLight{0.0f, 0.0f, 0.0f, 1.0f};
  float AmbientLightIntensity = 1.0f;
  std::string deferred_frag;
  std::string deferred_vert;
  int bloom_passes = 5;
  float exposure = 1.0f;
  float bloom_threshold = 1.0f;
  float bloom_intensity = 1.0f;
  bool deferred_transparent_pass = false;
  float interp_cclut = 0.0f;
  std::string ColorCorrectionInput;
  std::string ColorCorrectionInput2;

  /// "vignette_internal", "oldRenderer", "clearcolor", "ambientLight",
  /// "AmbientLightIntensity", "deferred_frag", "deferred_vert", "bloom_passes",
  /// "exposure", "bloom_threshold", "bloom_intensity",
  /// "deferred_transparent_pass", "interp_cclut", "ColorCorrectionInput",
  /// "ColorCorrectionInput2".
  static const RecordLayout<RendererSettings>& Layout();
};

}  // namespace QX
