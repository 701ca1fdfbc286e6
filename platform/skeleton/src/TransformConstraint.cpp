/*
 * Pulls constrained bones towards a target bone's transform, with separate mixes for rotation,
 * translation, scale and shear. The entry point chooses between editing world matrices and editing
 * local values, and passes on whether the target's transform is added to the bone's or approached
 * by it. The two paths are tied together by appliedValid: the world path clears it after changing
 * a matrix, and the local path refreshes the applied values wherever it is clear before reading
 * them.
 */
#include "Internal.h"

using namespace QX;

namespace {

// The steps run in the order rotation, translation, scale, shear, and the later ones read the
// matrix the earlier ones left. The pairs (a, c) and (b, d) are the bone's X and Y axes in world
// space.
void ApplyWorld(spTransformConstraint* self, bool relative) {
  const spTransformConstraintData* data = self->data;
  const spBone* target = self->target;
  const float ta = target->a, tb = target->b, tc = target->c, td = target->d;
  // A reflected target turns the offsets the other way.
  const float degRadReflect = ta * td - tb * tc > 0 ? 1.0f : -1.0f;
  const float offsetRotation = data->offsetRotation * degRadReflect;
  const float offsetShearY = data->offsetShearY * degRadReflect;
  for (int i = 0; i < self->bonesCount; ++i) {
    spBone* bone = self->bones[i];
    bool modified = false;
    if (self->rotateMix != 0) {
      // Copies are needed because each new element mixes two old ones, and a and b are overwritten
      // before c and d are computed.
      float a = bone->a, b = bone->b, c = bone->c, d = bone->d;
      // With the target at 90, the bone at 30, no offset and a mix of 0.5, the absolute form turns
      // the bone by 30 degrees and the relative form by 45.
      float r = relative ? Atan2Deg(tc, ta) + offsetRotation
                         : Atan2Deg(tc, ta) - Atan2Deg(c, a) + offsetRotation;
      r = WrapDegrees(r) * self->rotateMix;
      float cosR = CosDeg(r), sinR = SinDeg(r);
      bone->a = cosR * a - sinR * c;
      bone->b = cosR * b - sinR * d;
      bone->c = sinR * a + cosR * c;
      bone->d = sinR * b + cosR * d;
      modified = true;
    }
    if (self->translateMix != 0) {
      float x, y;
      // The offset is given in the target's own space, so it turns and scales with the target.
      spBone_localToWorld(target, data->offsetX, data->offsetY, &x, &y);
      if (relative) {
        // Relative mode adds the vector from the target's origin to the offset point. Absolute
        // mode moves the bone towards that point.
        bone->worldX += (x - target->worldX) * self->translateMix;
        bone->worldY += (y - target->worldY) * self->translateMix;
      } else {
        bone->worldX += (x - bone->worldX) * self->translateMix;
        bone->worldY += (y - bone->worldY) * self->translateMix;
      }
      modified = true;
    }
    // Scale and shear act only for positive mixes, while rotation and translation also accept
    // negative ones.
    if (self->scaleMix > 0) {
      float s = std::sqrt(bone->a * bone->a + bone->c * bone->c);
      float ts = std::sqrt(ta * ta + tc * tc);
      // Relative mode treats a target length of 1.5 as +0.5, so a mix of 0.5 gives a factor of
      // 1.25. In absolute mode, lengths 2 and 1 with that mix give 1.5 / 2 = 0.75. The threshold
      // avoids dividing by an axis length near zero.
      float factor = relative ? (ts - 1 + data->offsetScaleX) * self->scaleMix + 1
                              : (s > 0.00001f ? (s + (ts - s + data->offsetScaleX) * self->scaleMix) / s : 1);
      bone->a *= factor;
      bone->c *= factor;
      s = std::sqrt(bone->b * bone->b + bone->d * bone->d);
      ts = std::sqrt(tb * tb + td * td);
      factor = relative ? (ts - 1 + data->offsetScaleY) * self->scaleMix + 1
                        : (s > 0.00001f ? (s + (ts - s + data->offsetScaleY) * self->scaleMix) / s : 1);
      bone->b *= factor;
      bone->d *= factor;
      modified = true;
    }
    if (self->shearMix > 0) {
      float b = bone->b, d = bone->d;
      float by = Atan2Deg(d, b);
      float r = relative ? Atan2Deg(td, tb) - Atan2Deg(tc, ta)
                         : Atan2Deg(td, tb) - Atan2Deg(tc, ta) - (by - Atan2Deg(bone->c, bone->a));
      r = WrapDegrees(r);
      r = by + (r + offsetShearY) * self->shearMix;
      // Only the Y axis is turned. Its length is measured first and restored, so shear does not
      // disturb the scale.
      float s = std::sqrt(b * b + d * d);
      bone->b = CosDeg(r) * s;
      bone->d = SinDeg(r) * s;
      modified = true;
    }
    // The matrix no longer matches the applied local values, so they must be recomputed before
    // anyone reads them.
    if (modified) bone->appliedValid = 0;
  }
}

void ApplyLocal(spTransformConstraint* self, bool relative) {
  const spTransformConstraintData* data = self->data;
  spBone* target = self->target;
  // An earlier world-space change may have left the applied values stale, and everything below
  // reads them.
  if (!target->appliedValid) spBone_updateAppliedTransform(target);
  for (int i = 0; i < self->bonesCount; ++i) {
    spBone* bone = self->bones[i];
    if (!bone->appliedValid) spBone_updateAppliedTransform(bone);
    float rotation = bone->arotation, x = bone->ax, y = bone->ay;
    float scaleX = bone->ascaleX, scaleY = bone->ascaleY, shearY = bone->ashearY;
    // No mix checks are needed here: a zero mix adds nothing to the sums and makes the scale
    // factors 1.
    if (relative) {
      rotation += (target->arotation + data->offsetRotation) * self->rotateMix;
      x += (target->ax + data->offsetX) * self->translateMix;
      y += (target->ay + data->offsetY) * self->translateMix;
      // A target scale of 1.5 at full mix multiplies a bone scale of 2 by 1.5, giving 3.
      scaleX *= ((target->ascaleX - 1 + data->offsetScaleX) * self->scaleMix) + 1;
      scaleY *= ((target->ascaleY - 1 + data->offsetScaleY) * self->scaleMix) + 1;
      shearY += (target->ashearY + data->offsetShearY) * self->shearMix;
    } else {
      if (self->rotateMix != 0)
        rotation += WrapDegrees(target->arotation - rotation + data->offsetRotation) * self->rotateMix;
      if (self->translateMix != 0) {
        x += (target->ax - x + data->offsetX) * self->translateMix;
        y += (target->ay - y + data->offsetY) * self->translateMix;
      }
      if (self->scaleMix > 0) {
        // A scale of 2 with a target of 1 and a mix of 0.5 becomes 1.5. Scales at or below the
        // threshold, negative ones included, stay unchanged.
        if (scaleX > 0.00001f) scaleX = (scaleX + (target->ascaleX - scaleX + data->offsetScaleX) * self->scaleMix);
        if (scaleY > 0.00001f) scaleY = (scaleY + (target->ascaleY - scaleY + data->offsetScaleY) * self->scaleMix);
      }
      if (self->shearMix > 0)
        shearY += WrapDegrees(target->ashearY - shearY + data->offsetShearY) * self->shearMix;
    }
    // Rebuilds the world transform from the mixed values. The X shear passes through unchanged, as
    // only the Y shear is constrained.
    spBone_updateWorldTransformWith(bone, x, y, rotation, scaleX, scaleY, bone->ashearX, shearY);
  }
}

}  // namespace

extern "C" void spTransformConstraint_apply(spTransformConstraint* self) {
  if (self->data->local)
    ApplyLocal(self, self->data->relative);
  else
    ApplyWorld(self, self->data->relative);
}
