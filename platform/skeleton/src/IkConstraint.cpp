/*
 * Turns one bone, or a parent and child pair, so that the chain points at a target bone. The
 * target's world position is brought into the space of the first bone's parent, the angles are
 * solved there from the applied values, and the result goes through
 * spBone_updateWorldTransformWith, leaving the local pose alone. The target and the chain's
 * ancestors must be up to date beforehand, and other descendants of the moved bones must be
 * updated afterwards.
 */
#include "Internal.h"

using namespace QX;

namespace {

// The parent space of a bone: its parent's world transform, or the skeleton's
// flip and position for the root.
struct ParentSpace {
  float a, b, c, d, x, y;
};

ParentSpace ParentSpaceOf(const spBone* bone) {
  if (const spBone* p = bone->parent) return {p->a, p->b, p->c, p->d, p->worldX, p->worldY};
  const spSkeleton* s = bone->skeleton;
  return {s->flipX ? -1.0f : 1.0f, 0, 0, s->flipY ? -1.0f : 1.0f, s->x, s->y};
}

// Returns false and leaves the outputs unset when the space is too flat to invert; the solvers
// then return without moving the bone.
bool ToLocal(const ParentSpace& p, float wx, float wy, float* lx, float* ly) {
  float det = p.a * p.d - p.b * p.c;
  if (std::fabs(det) < 1e-12f) return false;
  float x = wx - p.x, y = wy - p.y;
  *lx = (x * p.d - y * p.b) / det;
  *ly = (y * p.a - x * p.c) / det;
  return true;
}

}  // namespace

// With two bones, the parent must come first in the array. Other counts do nothing.
extern "C" void spIkConstraint_apply(spIkConstraint* self) {
  const spBone* target = self->target;
  if (self->bonesCount == 1)
    spIkConstraint_apply1(self->bones[0], target->worldX, target->worldY, self->mix);
  else if (self->bonesCount == 2)
    spIkConstraint_apply2(self->bones[0], self->bones[1], target->worldX, target->worldY, self->bendDirection,
                          self->mix);
}

extern "C" void spIkConstraint_apply1(spBone* bone, float targetX, float targetY, float alpha) {
  // An earlier constraint may have changed the world matrix directly, so the applied values are
  // refreshed before being used as the starting point.
  if (!bone->appliedValid) spBone_updateAppliedTransform(bone);
  float tx, ty;
  if (!ToLocal(ParentSpaceOf(bone), targetX, targetY, &tx, &ty)) return;
  tx -= bone->ax;
  ty -= bone->ay;
  // The turn still needed to face the target. With the target at 90 degrees, rotation 30 and no
  // shear, delta is 60, and an alpha of 0.5 leaves the bone at 60.
  float delta = Atan2Deg(ty, tx) - bone->ashearX - bone->arotation;
  // A negative X scale makes the bone point backwards, so it needs half a turn more.
  if (bone->ascaleX < 0) delta += 180;
  delta = WrapDegrees(delta);
  spBone_updateWorldTransformWith(bone, bone->ax, bone->ay, bone->arotation + delta * alpha, bone->ascaleX,
                                  bone->ascaleY, bone->ashearX, bone->ashearY);
}

extern "C" void spIkConstraint_apply2(spBone* parent, spBone* child, float targetX, float targetY,
                                      int bendDirection, float alpha) {
  // At zero strength the parent stays untouched, and the child is rebuilt from its local pose.
  if (alpha == 0) {
    spBone_updateWorldTransform(child);
    return;
  }
  if (!parent->appliedValid) spBone_updateAppliedTransform(parent);
  if (!child->appliedValid) spBone_updateAppliedTransform(child);

  float tx, ty;
  if (!ToLocal(ParentSpaceOf(parent), targetX, targetY, &tx, &ty)) return;
  tx -= parent->ax;
  ty -= parent->ay;

  // The child's origin in the parent's parent space, relative to the parent.
  const float pr = parent->arotation, psx = parent->ascaleX, psy = parent->ascaleY;
  const float la = CosDeg(pr + parent->ashearX) * psx, lb = CosDeg(pr + 90 + parent->ashearY) * psy;
  const float lc = SinDeg(pr + parent->ashearX) * psx, ld = SinDeg(pr + 90 + parent->ashearY) * psy;
  const float cx = la * child->ax + lb * child->ay, cy = lc * child->ax + ld * child->ay;
  const float l1 = std::sqrt(cx * cx + cy * cy);
  // Length of the second bone, scaled by both bones to be comparable with l1, the distance between
  // the two origins.
  const float l2 = child->data->setupLength * std::fabs(child->ascaleX) * std::fabs(psx);

  // Degenerate chains have no triangle to solve: aim what can be aimed.
  if (l1 < 0.0001f || l2 < 0.0001f) {
    // The parent goes first; the child must then be rebuilt on the parent's new matrix before it
    // can be aimed itself.
    spIkConstraint_apply1(parent, targetX, targetY, alpha);
    spBone_updateWorldTransformWith(child, child->ax, child->ay, child->arotation, child->ascaleX, child->ascaleY,
                                    child->ashearX, child->ashearY);
    if (l2 >= 0.0001f) spIkConstraint_apply1(child, targetX, targetY, alpha);
    return;
  }

  // The law of cosines gives the bend at the child. With both lengths 1 and the target 1 away, the
  // cosine is -0.5 and the bend 120 degrees; theta1 then turns the parent 60 degrees off the
  // target line.
  float cos2 = (tx * tx + ty * ty - l1 * l1 - l2 * l2) / (2 * l1 * l2);
  // A target out of reach gives more than 1 and straightens the chain; one too close gives less
  // than -1 and folds it. Without the clamp acos would return NaN.
  cos2 = std::clamp(cos2, -1.0f, 1.0f);
  const float theta2 = (bendDirection < 0 ? -1.0f : 1.0f) * std::acos(cos2) * kRadToDeg;
  const float theta1 = Atan2Deg(ty, tx) - Atan2Deg(l2 * SinDeg(theta2), l1 + l2 * CosDeg(theta2));
  // The child's origin may lie off the parent's X axis. This angle is taken from the parent and
  // given back to the child, so the solved directions still hold.
  const float omega = Atan2Deg(child->ay, child->ax);

  const float parentGoal = theta1 - omega;
  const float childGoal = theta2 + omega - child->ashearX;
  // The parent is written first because the child's update reads its new matrix.
  spBone_updateWorldTransformWith(parent, parent->ax, parent->ay,
                                  parent->arotation + WrapDegrees(parentGoal - parent->arotation) * alpha, psx, psy,
                                  parent->ashearX, parent->ashearY);
  spBone_updateWorldTransformWith(child, child->ax, child->ay,
                                  child->arotation + WrapDegrees(childGoal - child->arotation) * alpha,
                                  child->ascaleX, child->ascaleY, child->ashearX, child->ashearY);
}
