#pragma once
// The placement of an object in its space: translation, rotation (radians) and
// scale, local (relative to the parent object) and world. The numbers live in
// the physics node the component owns, which links it to its parent's node and
// which the object's collider and rigid body read and move.
#include <memory>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "physics/Phys/PhysTransform.h"

namespace QX {

/// Component type 2.
class Transform : public Component, public HandleFuncs<Transform> {
public:
    static constexpr ComponentType StaticType = ComponentType::Transform;

    /// A root at the origin with scale (1, 1) and rotation 0.
    Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// Hangs the node under the parent object's node, keeping the world placement,
    /// unless it already hangs there.
    void Initialize() override;
    /// Deletes the node; its children become roots where they stand.
    void Destroy() override;

    /// The node handed to the object's physics components and to code that links nodes.
    Phys::Transform* GetSimTransform() const { return simTransform.get(); }

    // The references stay valid while the component lives and follow later changes.
    const glm::vec2& GetWorldTranslation() const { return simTransform->GetWorldTranslation(); }
    const glm::vec2& GetLocalTranslation() const { return simTransform->GetLocalTranslation(); }
    const glm::vec2& GetWorldScale() const { return simTransform->GetWorldScale(); }
    const glm::vec2& GetLocalScale() const { return simTransform->GetLocalScale(); }
    float GetWorldRotation() const { return simTransform->GetWorldRotation(); }
    float GetLocalRotation() const { return simTransform->GetLocalRotation(); }
    /// The inverse world matrix; element [i][j] is the node's row i, column j.
    glm::mat3 GetInvTransform() const;

    void SetWorldTranslation(const glm::vec2& v) { simTransform->SetWorldTranslation(v); }
    void SetLocalTranslation(const glm::vec2& v) { simTransform->SetLocalTranslation(v); }
    void AddWorldTranslation(const glm::vec2& v) { simTransform->AddWorldTranslation(v); }
    void AddLocalTranslation(const glm::vec2& v) { simTransform->AddLocalTranslation(v); }
    void SetRotation(float radians) { simTransform->SetRotation(radians); }
    void AddRotation(float radians) { simTransform->AddRotation(radians); }
    void SetLocalScale(float s) { SetLocalScale(glm::vec2(s, s)); }
    void SetLocalScale(const glm::vec2& v) { simTransform->SetLocalScale(v); }
    void AddLocalScale(float s) { AddLocalScale(glm::vec2(s, s)); }
    void AddLocalScale(const glm::vec2& v) { simTransform->AddLocalScale(v); }
    void SetWorldScale(float s) { SetWorldScale(glm::vec2(s, s)); }
    /// Divided by the parent's world scale.
    void SetWorldScale(const glm::vec2& v) { simTransform->SetWorldScale(v); }
    void AddWorldScale(float s) { AddWorldScale(glm::vec2(s, s)); }
    void AddWorldScale(const glm::vec2& v) { simTransform->AddWorldScale(v); }

    // Editor and script properties.
    glm::vec2 vprop_getLocalPosition() const { return GetLocalTranslation(); }
    void vprop_setLocalPosition(glm::vec2 v) { SetLocalTranslation(v); }
    glm::vec2 vprop_getWorldPosition() const { return GetWorldTranslation(); }
    void vprop_setWorldPosition(glm::vec2 v) { SetWorldTranslation(v); }
    glm::vec2 vprop_getLocalScale() const { return GetLocalScale(); }
    void vprop_setLocalScale(glm::vec2 v) { SetLocalScale(v); }
    glm::vec2 vprop_getWorldScale() const { return GetWorldScale(); }
    void vprop_setWorldScale(glm::vec2 v) { SetWorldScale(v); }
    /// Degrees.
    double vprop_getRotation() const;
    /// Degrees.
    void vprop_setRotation(double degrees);

    // The editor's rotation field converts with these; they are not inverses
    // of each other, and stored levels hold the values they give.
    static constexpr float kRadiansToDegrees = 57.295826f;  // 180 / 3.14159
    static constexpr float kDegreesToRadians = 0.017444445f;  // 3.14 / 180

private:
    // Freed by Destroy; the destructor frees it only for a component that
    // never went through Destroy (one that never lived in an object).
    std::unique_ptr<Phys::Transform> simTransform;
};

}  // namespace QX
