/*
 * Builds the collider record's field table on the first call and returns that same table from then
 * on; its order is the order of reading and writing.
 */
#include "serialization/PhysColliderProxyObject.h"

namespace QX {

const RecordLayout<PhysColliderProxyObject>& PhysColliderProxyObject::Layout() {
  using P = PhysColliderProxyObject;
  static const RecordLayout<P> layout{
      Field<&P::tl_offs>("tl_offs"),
      Field<&P::scl_offs>("scl_offs"),
      Field<&P::rot_offs>("rot_offs"),
      Field<&P::ghost>("ghost"),
      Field<&P::sendsEvents>("sendsEvents"),
      Field<&P::slf_lyr>("slf_lyr"),
      Field<&P::ellipse>("ellipse"),
      Field<&P::col_nm>("col_nm"),
      Field<&P::ign_lyr>("ign_lyr"),
  };
  return layout;
}

}  // namespace QX
