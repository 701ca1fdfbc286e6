#include "serialization/TransformSerializationProxy.h"

namespace QX {

const RecordLayout<TransformSerializationProxy>& TransformSerializationProxy::Layout() {
  using P = TransformSerializationProxy;
  static const RecordLayout<P> layout{
      Field<&P::localpos>("localpos"),
      Field<&P::localscl>("localscl"),
      Field<&P::rotation>("rotation"),
  };
  return layout;
}

}  // namespace QX
