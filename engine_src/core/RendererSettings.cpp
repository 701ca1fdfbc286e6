#include "core/RendererSettings.h"

namespace QX {

const RecordLayout<RendererSettings>& RendererSettings::Layout() {
  using R = RendererSettings;
  static const RecordLayout<R> layout{
      Field<&R::vignette>("vignette_internal"),
      Field<&R::oldRenderer>("oldRenderer"),
      Field<&R::clearColor>("clearcolor"),
      Field<&R::ambientLight>("ambientLight"),
      Field<&R::ambientIntensity>("AmbientLightIntensity"),
      Field<&R::deferredFragment>("deferred_frag"),
      Field<&R::deferredVertex>("deferred_vert"),
      Field<&R::bloomPasses>("bloom_passes"),
      Field<&R::exposure>("exposure"),
      Field<&R::bloomThreshold>("bloom_threshold"),
      Field<&R::bloomIntensity>("bloom_intensity"),
      Field<&R::transparentPass>("deferred_transparent_pass"),
      Field<&R::colorCorrectionInterpolation>("interp_cclut"),
      Field<&R::colorCorrectionInput>("ColorCorrectionInput"),
      Field<&R::colorCorrectionInput2>("ColorCorrectionInput2"),
  };
  return layout;
}

}  // namespace QX
