/*
 * Ties each member of the rigid body record to its short key in one table, built on the first call
 * and shared by later ones.
 */
#include "serialization/RigidBodySerializationProxy.h"

namespace QX {

const RecordLayout<RigidBodySerializationProxy>& RigidBodySerializationProxy::Layout() {
  using P = RigidBodySerializationProxy;
  // Static because callers receive a reference that must outlive the call.
  static const RecordLayout<P> layout{
      Field<&P::velocity>("vel"),
      Field<&P::acceleration>("accel"),
      Field<&P::angularVelocity>("ang_vel"),
      Field<&P::angularAcceleration>("ang_accel"),
      Field<&P::gravityMultiplier>("g_multi"),
      Field<&P::mode>("mode"),
      Field<&P::active>("active"),
      Field<&P::ignoreDrag>("ignore_drag"),
      Field<&P::ignoreGravity>("ignore_grav"),
      Field<&P::positionLocked>("pos_lock"),
      Field<&P::rotationLocked>("rot_lock"),
      Field<&P::sleepAllowed>("allow_slp"),
      Field<&P::material>("mat"),
  };
  return layout;
}

}  // namespace QX
