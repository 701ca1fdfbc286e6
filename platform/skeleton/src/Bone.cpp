/*
 * Converts bone poses between local values and world transforms. A pose goes from setup data to
 * the local fields, then with the values actually applied into a 2x2 matrix, where a and c form
 * the X axis and b and d the Y axis, plus a world position. Parents must be updated before their
 * children, since a child reads its parent's matrix. appliedValid says whether the applied fields
 * still describe the world transform; code that edits the matrix directly clears it, and the
 * applied values are then derived back from the world.
 */
#include "Internal.h"

using namespace QX;

// Touches only the local fields; the world transform stays as it was until the next update.
extern "C" void spBone_setToSetupPose(spBone* self) {
  const spBoneData* d = self->data;
  self->x = d->x;
  self->y = d->y;
  self->rotation = d->rotation;
  self->scaleX = d->scaleX;
  self->scaleY = d->scaleY;
  self->shearX = d->shearX;
  self->shearY = d->shearY;
}

// Leaves the world matrix alone, so the valid flag holds only if that matrix is brought in line
// with these values.
extern "C" void spBone_copyLocalToApplied(spBone* self) {
  self->ax = self->x;
  self->ay = self->y;
  self->arotation = self->rotation;
  self->ascaleX = self->scaleX;
  self->ascaleY = self->scaleY;
  self->ashearX = self->shearX;
  self->ashearY = self->shearY;
  self->appliedValid = 1;
}

// Discards any adjustment held in the applied fields by starting from the local pose again.
extern "C" void spBone_updateWorldTransform(spBone* self) {
  spBone_updateWorldTransformWith(self, self->x, self->y, self->rotation, self->scaleX, self->scaleY, self->shearX,
                                  self->shearY);
}

// Stores the given values as the applied pose and leaves the local fields alone, so a constraint
// can adjust a bone without altering what the animation set.
extern "C" void spBone_updateWorldTransformWith(spBone* self, float x, float y, float rotation, float scaleX,
                                                float scaleY, float shearX, float shearY) {
  self->ax = x;
  self->ay = y;
  self->arotation = rotation;
  self->ascaleX = scaleX;
  self->ascaleY = scaleY;
  self->ashearX = shearX;
  self->ashearY = shearY;
  self->appliedValid = 1;

  const spSkeleton* skeleton = self->skeleton;
  const float fx = skeleton->flipX ? -1.0f : 1.0f;
  const float fy = skeleton->flipY ? -1.0f : 1.0f;
  float la, lb, lc, ld;
  if (shearX == 0 && shearY == 0) {
    // The common unsheared case needs one sine and cosine.
    const float cosR = CosDeg(rotation), sinR = SinDeg(rotation);
    la = cosR * scaleX;
    lb = -sinR * scaleY;
    lc = sinR * scaleX;
    ld = cosR * scaleY;
  } else {
    // The Y axis sits 90 degrees ahead of the X axis, plus its own shear: rotation 0 with shearY
    // 30 puts it at 120 degrees. The branch above is this formula with both shears at zero.
    const float rotationY = rotation + 90 + shearY;
    la = CosDeg(rotation + shearX) * scaleX;
    lb = CosDeg(rotationY) * scaleY;
    lc = SinDeg(rotation + shearX) * scaleX;
    ld = SinDeg(rotationY) * scaleY;
  }

  const spBone* parent = self->parent;
  // The root takes the skeleton's flip and position in place of a parent. Descendants inherit the
  // flip through the parent matrix, so it is not applied again in normal mode.
  if (!parent) {
    self->a = la * fx;
    self->b = lb * fx;
    self->c = lc * fy;
    self->d = ld * fy;
    self->worldX = x * fx + skeleton->x;
    self->worldY = y * fy + skeleton->y;
    return;
  }

  // Copied to locals because one mode below rewrites them. The position uses the full parent
  // matrix in each mode; the mode affects only the axes.
  float pa = parent->a, pb = parent->b, pc = parent->c, pd = parent->d;
  self->worldX = pa * x + pb * y + parent->worldX;
  self->worldY = pc * x + pd * y + parent->worldY;

  switch (self->data->transformMode) {
    case SP_TRANSFORMMODE_NORMAL:
      self->a = pa * la + pb * lc;
      self->b = pa * lb + pb * ld;
      self->c = pc * la + pd * lc;
      self->d = pc * lb + pd * ld;
      return;
    case SP_TRANSFORMMODE_ONLYTRANSLATION:
      // The parent's axes are ignored, and the skeleton flip with them, so the flip is applied
      // here directly.
      self->a = la * fx;
      self->b = lb * fx;
      self->c = lc * fy;
      self->d = ld * fy;
      return;
    case SP_TRANSFORMMODE_NOROTATIONORREFLECTION: {
      // Rebuilds the parent's Y axis perpendicular to its X axis, with its size taken from the
      // absolute determinant, which drops shear and reflection. For pa 2, pd -3 and zeros
      // elsewhere, s goes from 4 to 6 / 4 = 1.5 and pd becomes 3.
      float s = pa * pa + pc * pc, prx;
      if (s > 0.0001f) {
        s = std::fabs(pa * pd - pb * pc) / s;
        pb = pc * s;
        pd = pa * s;
        prx = Atan2Deg(pc, pa);
      } else {
        // The parent's X axis is too short to divide by or to give a direction, so its
        // contribution is zeroed.
        pa = 0;
        pc = 0;
        prx = 90 - Atan2Deg(pd, pb);
      }
      // Taking out the parent's angle first cancels the rotation that multiplying by its matrix
      // would add.
      float rx = rotation + shearX - prx, ry = rotation + shearY - prx + 90;
      la = CosDeg(rx) * scaleX;
      lb = CosDeg(ry) * scaleY;
      lc = SinDeg(rx) * scaleX;
      ld = SinDeg(ry) * scaleY;
      self->a = (pa * la - pb * lc) * fx;
      self->b = (pa * lb - pb * ld) * fx;
      self->c = (pc * la + pd * lc) * fy;
      self->d = (pc * lb + pd * ld) * fy;
      return;
    }
    case SP_TRANSFORMMODE_NOSCALE:
    case SP_TRANSFORMMODE_NOSCALEORREFLECTION: {
      float cosR = CosDeg(rotation), sinR = SinDeg(rotation);
      // Sends the bone's rotated X direction through the parent and scales it to length 1, which
      // keeps the parent's rotation but drops its scale. A vanishing direction falls back to the
      // world X axis.
      float za = pa * cosR + pb * sinR, zc = pc * cosR + pd * sinR;
      float len = std::sqrt(za * za + zc * zc);
      if (len > 0.00001f) {
        za /= len;
        zc /= len;
      } else {
        za = 1;
        zc = 0;
      }
      float zb = -zc, zd = za;
      // The Y axis starts as the X axis turned by 90 degrees, which is never mirrored. NOSCALE
      // mirrors it when the parent's determinant is negative; the other mode looks only at the
      // skeleton's flips, and two flips cancel out.
      bool negate = self->data->transformMode == SP_TRANSFORMMODE_NOSCALE ? (pa * pd - pb * pc) < 0 : fx * fy < 0;
      if (negate) {
        zb = -zb;
        zd = -zd;
      }
      // The rotation is already in za and zc, so only shear and scale are left to apply.
      la = CosDeg(shearX) * scaleX;
      lb = CosDeg(90 + shearY) * scaleY;
      lc = SinDeg(shearX) * scaleX;
      ld = SinDeg(90 + shearY) * scaleY;
      self->a = za * la + zb * lc;
      self->b = za * lb + zb * ld;
      self->c = zc * la + zd * lc;
      self->d = zc * lb + zd * ld;
      return;
    }
  }
}

// Recovers applied values by multiplying the world transform with the inverse of the parent's.
// Different values can describe the same matrix, so the result may differ from what was first
// applied: X shear comes out as 0.
extern "C" void spBone_updateAppliedTransform(spBone* self) {
  self->appliedValid = 1;
  const spBone* parent = self->parent;
  float ia, ib, ic, id, px, py;
  if (!parent) {
    const spSkeleton* skeleton = self->skeleton;
    float fx = skeleton->flipX ? -1.0f : 1.0f, fy = skeleton->flipY ? -1.0f : 1.0f;
    // A flip of 1 or -1 is its own inverse, so the root needs no division.
    ia = fx;
    ib = 0;
    ic = 0;
    id = fy;
    px = skeleton->x;
    py = skeleton->y;
  } else {
    float det = parent->a * parent->d - parent->b * parent->c;
    // Keeps the division finite when the parent has collapsed, at the price of very large results.
    if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
    float inv = 1.0f / det;
    ia = parent->d * inv;
    ib = -parent->b * inv;
    ic = -parent->c * inv;
    id = parent->a * inv;
    px = parent->worldX;
    py = parent->worldY;
  }
  float dx = self->worldX - px, dy = self->worldY - py;
  self->ax = dx * ia + dy * ib;
  self->ay = dx * ic + dy * id;
  float ra = ia * self->a + ib * self->c, rb = ia * self->b + ib * self->d;
  float rc = ic * self->a + id * self->c, rd = ic * self->b + id * self->d;
  self->ashearX = 0;
  self->ascaleX = std::sqrt(ra * ra + rc * rc);
  if (self->ascaleX > 0.0001f) {
    float det = ra * rd - rb * rc;
    // The determinant keeps its sign, so a mirrored bone shows up as a negative ascaleY: ra 1 and
    // rd -2 with no other terms give -2.
    self->ascaleY = det / self->ascaleX;
    self->ashearY = Atan2Deg(ra * rb + rc * rd, det);
    self->arotation = Atan2Deg(rc, ra);
  } else {
    self->ascaleX = 0;
    self->ascaleY = std::sqrt(rb * rb + rd * rd);
    self->ashearY = 0;
    self->arotation = 90 - Atan2Deg(rd, rb);
  }
}

// The result is in the bone's own space, not its parent's, and reverses spBone_localToWorld.
extern "C" void spBone_worldToLocal(const spBone* self, float worldX, float worldY, float* localX, float* localY) {
  float det = self->a * self->d - self->b * self->c;
  float x = worldX - self->worldX, y = worldY - self->worldY;
  // A zero scale has no inverse; report the bone's origin instead of dividing by zero.
  if (std::fabs(det) < 1e-12f) {
    *localX = 0;
    *localY = 0;
    return;
  }
  float inv = 1.0f / det;
  *localX = (x * self->d - y * self->b) * inv;
  *localY = (y * self->a - x * self->c) * inv;
}

// Takes a point in the bone's own space, so (0, 0) gives the bone's world position.
extern "C" void spBone_localToWorld(const spBone* self, float localX, float localY, float* worldX, float* worldY) {
  *worldX = localX * self->a + localY * self->b + self->worldX;
  *worldY = localX * self->c + localY * self->d + self->worldY;
}

// Direction of the world X axis in degrees, from -180 to 180.
extern "C" float spBone_getWorldRotationX(const spBone* self) { return Atan2Deg(self->c, self->a); }
// Length of the world X axis. It is not negative, so mirroring does not show here.
extern "C" float spBone_getWorldScaleX(const spBone* self) {
  return std::sqrt(self->a * self->a + self->c * self->c);
}
extern "C" float spBone_getWorldScaleY(const spBone* self) {
  return std::sqrt(self->b * self->b + self->d * self->d);
}
