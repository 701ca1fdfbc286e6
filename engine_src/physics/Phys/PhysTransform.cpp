#include "physics/Phys/PhysTransform.h"

#include <cmath>

namespace Phys {

Transform::~Transform() {
  if (parent) parent->RemoveChild(this);
  for (Transform* child : children) child->BecomeRoot();
}

const Mat3& Transform::GetWorldMatrix() {
  if (dirty) {
    dirty = false;
    const Mat3 local = TRS(localScale, localRotation, localTranslation);
    matrix = parent ? Multiply(parent->GetWorldMatrix(), local) : local;
  }
  return matrix;
}

Mat3 Transform::GetInverseWorldMatrix() { return AffineInverse(GetWorldMatrix()); }

void Transform::UpdateWorldTranslation() {
  dirty = true;
  worldTranslation = parent ? TransformPoint(parent->GetWorldMatrix(), localTranslation) : localTranslation;
  for (Transform* child : children) child->UpdateWorldTranslation();
}

// Rotation and scale compose one level only: the direct parent's local value.
void Transform::UpdateWorldRotation() {
  dirty = true;
  worldRotation = parent ? localRotation + parent->localRotation : localRotation;
  for (Transform* child : children) child->UpdateWorldRotation();
}

void Transform::UpdateWorldScale() {
  dirty = true;
  worldScale = parent ? localScale * parent->localScale : localScale;
  for (Transform* child : children) child->UpdateWorldScale();
}

void Transform::MarkDescendantsDirty() {
  for (Transform* child : children) {
    child->dirty = true;
    child->MarkDescendantsDirty();
  }
}

void Transform::SetRootOfSubtree(Transform* newRoot) {
  for (Transform* child : children) {
    child->root = newRoot;
    child->SetRootOfSubtree(newRoot);
  }
}

bool Transform::IsAncestorOrSelf(const Transform* t) const {
  for (const Transform* p = this; p; p = p->parent)
    if (p == t) return true;
  return false;
}

void Transform::SetLocalTranslation(const glm::vec2& value) {
  localTranslation = value;
  UpdateWorldTranslation();
}

void Transform::AddLocalTranslation(const glm::vec2& value) {
  if (NearlyZero(value)) return;
  localTranslation += value;
  UpdateWorldTranslation();
}

void Transform::SetWorldTranslation(const glm::vec2& value) {
  localTranslation = IsRoot() ? value : value / worldScale;
  UpdateWorldTranslation();
}

// The object moves by the offset in world space, child or not: a child's
// local step is the offset taken back through its parent's turn and scale.
void Transform::AddWorldTranslation(const glm::vec2& value) {
  if (NearlyZero(value)) return;
  const glm::vec2 step = parent ? TransformVector(parent->GetInverseWorldMatrix(), value) : value;
  // A parent scaled to nothing leaves no local step that moves the child.
  if (!std::isfinite(step.x) || !std::isfinite(step.y)) return;
  localTranslation += step;
  UpdateWorldTranslation();
}

void Transform::SetRotation(float radians) {
  localRotation = radians;
  UpdateWorldRotation();
  for (Transform* child : children) child->UpdateWorldTranslation();
}

void Transform::AddRotation(float radians) {
  if (NearlyZero(radians)) return;
  SetRotation(localRotation + radians);
}

void Transform::SetLocalScale(const glm::vec2& value) {
  localScale = value;
  UpdateWorldScale();
}

void Transform::AddLocalScale(const glm::vec2& value) {
  if (NearlyZero(value)) return;
  localScale += value;
  UpdateWorldScale();
}

void Transform::SetWorldScale(const glm::vec2& value) {
  localScale = IsRoot() ? value : value / parent->worldScale;
  UpdateWorldScale();
}

void Transform::AddWorldScale(const glm::vec2& value) {
  if (NearlyZero(value)) return;
  localScale += IsRoot() ? value : value / parent->worldScale;
  UpdateWorldScale();
}

void Transform::MoveAndRotate(const glm::vec2& delta, float angle) {
  if (NearlyZero(angle)) {
    if (NearlyZero(delta)) return;
    localTranslation += delta;
  } else {
    localRotation += angle;
    if (!NearlyZero(delta)) localTranslation += delta;
    UpdateWorldRotation();
  }
  UpdateWorldTranslation();
}

void Transform::AddChild(Transform* child) {
  // Attaching a node under itself or its own descendant would make a cycle.
  if (!child || IsAncestorOrSelf(child)) return;
  if (child->parent) child->parent->RemoveChild(child);

  child->root = root;
  child->SetRootOfSubtree(root);
  child->parent = this;
  children.push_front(child);

  child->localTranslation = TransformPoint(GetInverseWorldMatrix(), child->localTranslation);
  child->UpdateWorldTranslation();
  child->SetRotation(child->localRotation - localRotation);
  child->localScale = child->localScale / localScale;
  child->UpdateWorldScale();
  child->UpdateWorldRotation();
  child->MarkDescendantsDirty();
}

void Transform::AddChildLocal(Transform* child) {
  if (!child || IsAncestorOrSelf(child)) return;
  // Unlink from a previous parent without touching the local values, so the
  // node never sits in two child lists.
  if (child->parent) child->parent->Detach(child);

  child->root = root;
  child->SetRootOfSubtree(root);
  child->parent = this;
  children.push_front(child);

  child->UpdateWorldTranslation();
  child->UpdateWorldRotation();
  child->UpdateWorldScale();
  child->MarkDescendantsDirty();
}

void Transform::SetParent(Transform* newParent) {
  if (newParent) newParent->AddChild(this);
}

void Transform::Detach(Transform* child) {
  children.remove(child);
  child->parent = nullptr;
}

void Transform::BecomeRoot() {
  localTranslation = worldTranslation;
  localScale = worldScale;
  localRotation = worldRotation;
  dirty = true;
  root = this;
  parent = nullptr;
  SetRootOfSubtree(this);
  MarkDescendantsDirty();
}

void Transform::RemoveChild(Transform* child) {
  // Only a child of this node is detached; anything else would corrupt the other parent's list.
  if (!child || child->parent != this) return;
  Detach(child);
  child->BecomeRoot();
}

}  // namespace Phys
