/*
 * Binds each level-file key to a member of RendererSettings in one table, which callers of Layout
 * share by reference.
 */
#include "core/RendererSettings.h"

namespace QX {

const RecordLayout<RendererSettings>& RendererSettings::Layout() {
  using R = RendererSettings;
  // Built on the first call, once even if threads race to it, and kept until the program exits.
  // The vignette member is stored as vignette_internal; the other keys match their members.
  static const RecordLayout<R> layout{
      Field<&R::vignette>("vignette_internal"),
      Field<&R::oldRenderer>("oldRenderer"),
      Field<&R::clearcolor>("clearcolor"),
      Field<&R::ambientLight>("ambientLight"),
      Field<&R::AmbientLightIntensity>("AmbientLightIntensity"),
      Field<&R::deferred_frag>("deferred_frag"),
      Field<&R::deferred_vert>("deferred_vert"),
      Field<&R::bloom_passes>("bloom_passes"),
      Field<&R::exposure>("exposure"),
      Field<&R::bloom_threshold>("bloom_threshold"),
      Field<&R::bloom_intensity>("bloom_intensity"),
      Field<&R::deferred_transparent_pass>("deferred_transparent_pass"),
      Field<&R::interp_cclut>("interp_cclut"),
      Field<&R::ColorCorrectionInput>("ColorCorrectionInput"),
      Field<&R::ColorCorrectionInput2>("ColorCorrectionInput2"),
  };
  return layout;
}

}  // namespace QX
