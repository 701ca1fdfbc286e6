#pragma once
#include <forward_list>

#include <glm/vec2.hpp>

#include "physics/Phys/Geometry.h"

namespace Phys {

// The placement of one game object: local and world translation, rotation and
// scale, and its place in the parent/child hierarchy. Owned by the object's
// Transform component; bodies move it and colliders read it. World values are
// kept current on every change; only the world matrix is rebuilt lazily.
class Transform {
 public:
  Transform() = default;
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Mat3& GetWorldMatrix();
  Mat3 GetInverseWorldMatrix();

  const glm::vec2& GetWorldTranslation() const { return worldTranslation; }
  const glm::vec2& GetWorldScale() const { return worldScale; }
  float GetWorldRotation() const { return worldRotation; }
  const glm::vec2& GetLocalTranslation() const { return localTranslation; }
  const glm::vec2& GetLocalScale() const { return localScale; }
  float GetLocalRotation() const { return localRotation; }
  Transform* GetParent() const { return parent; }
  Transform* GetRoot() const { return root; }
  bool IsRoot() const { return root == this; }
  const std::forward_list<Transform*>& GetChildren() const { return children; }
  bool IsDirty() const { return dirty; }

  void SetLocalTranslation(const glm::vec2& value);
  void AddLocalTranslation(const glm::vec2& value);
  // A child's value is divided by its own world scale.
  void SetWorldTranslation(const glm::vec2& value);
  // Moves the node by the offset in world space, under any parent.
  void AddWorldTranslation(const glm::vec2& value);
  void SetRotation(float radians);
  void AddRotation(float radians);
  void SetLocalScale(const glm::vec2& value);
  void AddLocalScale(const glm::vec2& value);
  void SetWorldScale(const glm::vec2& value);
  void AddWorldScale(const glm::vec2& value);
  // The integrator's move: translate by delta and turn by angle.
  void MoveAndRotate(const glm::vec2& delta, float angle);

  // Attaches keeping the child's world placement.
  void AddChild(Transform* child);
  // Attaches keeping the child's local values (so it moves on screen).
  void AddChildLocal(Transform* child);
  void SetParent(Transform* newParent);
  // The child becomes a root whose local values are its former world values.
  void RemoveChild(Transform* child);

  // Recomputes world translations of this node and its descendants, marking them dirty.
  void UpdateWorldTranslation();

 private:
  void UpdateWorldRotation();
  void UpdateWorldScale();
  void MarkDescendantsDirty();
  void SetRootOfSubtree(Transform* newRoot);
  bool IsAncestorOrSelf(const Transform* t) const;
  void Detach(Transform* child);
  void BecomeRoot();

  Mat3 matrix;
  Transform* parent = nullptr;
  Transform* root = this;
  std::forward_list<Transform*> children;
  glm::vec2 worldTranslation{0.0f, 0.0f};
  glm::vec2 worldScale{0.0f, 0.0f};
  glm::vec2 localTranslation{0.0f, 0.0f};
  glm::vec2 localScale{1.0f, 1.0f};
  float worldRotation = 0.0f;
  float localRotation = 0.0f;
  bool dirty = true;
};

}  // namespace Phys
