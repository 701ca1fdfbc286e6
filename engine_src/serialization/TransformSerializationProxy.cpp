/*
 * Copies a transform's local position, scale and rotation into a plain record and back, and lists
 * the keys those three values go under.
 */
#include "serialization/TransformSerializationProxy.h"

#include "core/Transform.h"

namespace QX {

TransformSerializationProxy TransformSerializationProxy::Build(const Transform* transform) {
  TransformSerializationProxy proxy;
  // A null transform gives position (0, 0), scale (1, 1) and rotation 0.
  if (transform == nullptr) return proxy;
  proxy.localpos = transform->GetLocalTranslation();
  proxy.localscl = transform->GetLocalScale();
  proxy.rotation = transform->GetLocalRotation();
  return proxy;
}

void TransformSerializationProxy::Apply(Transform& transform) const {
  transform.SetLocalScale(localscl);
  transform.SetLocalTranslation(localpos);
  transform.SetRotation(rotation);
}

const RecordLayout<TransformSerializationProxy>& TransformSerializationProxy::Layout() {
  using P = TransformSerializationProxy;
  // Kept for the program's life, since a reference to it is returned.
  static const RecordLayout<P> layout{
      Field<&P::localpos>("localpos"),
      Field<&P::localscl>("localscl"),
      Field<&P::rotation>("rotation"),
  };
  return layout;
}

}  // namespace QX
