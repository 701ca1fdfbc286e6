#include "serialization/PhysColliderProxyObject.h"

namespace QX {

const RecordLayout<PhysColliderProxyObject>& PhysColliderProxyObject::Layout() {
  using P = PhysColliderProxyObject;
  static const RecordLayout<P> layout{
      Field<&P::translationOffset>("tl_offs"),
      Field<&P::scaleOffset>("scl_offs"),
      Field<&P::rotationOffset>("rot_offs"),
      Field<&P::ghost>("ghost"),
      Field<&P::sendsEvents>("sendsEvents"),
      Field<&P::selfLayers>("slf_lyr"),
      Field<&P::ellipse>("ellipse"),
      Field<&P::colliderName>("col_nm"),
      Field<&P::ignoreLayers>("ign_lyr"),
  };
  return layout;
}

}  // namespace QX
