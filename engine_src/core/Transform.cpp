#include "core/Transform.h"

#include "core/Object.h"

namespace QX {

Transform::Transform() : simTransform(std::make_unique<Phys::Transform>()) {
    // The node's world scale is only computed by its first scale update.
    simTransform->SetLocalTranslation(glm::vec2(0.0f, 0.0f));
    simTransform->SetLocalScale(glm::vec2(1.0f, 1.0f));
    simTransform->SetRotation(0.0f);
}

void Transform::Initialize() {
    const GameObjHandle self = GetOwner();
    const GameObjHandle parent = self->GetParent();
    Object* parentObject = parent.Get();
    if (parentObject == nullptr)
        return;
    Transform* parentTransform = parentObject->GetComponent<Transform>();
    if (parentTransform == nullptr || parentTransform->simTransform == nullptr)
        return;
    // A node already linked under its parent (a child read from a record keeps
    // its stored local values) is left alone: linking it again would recompute
    // the local values from the world ones and lose a little every load.
    if (simTransform->GetParent() == parentTransform->simTransform.get())
        return;
    simTransform->SetParent(parentTransform->simTransform.get());
}

void Transform::Destroy() { simTransform.reset(); }

glm::mat3 Transform::GetInvTransform() const {
    const Phys::Mat3 inverse = simTransform->GetInverseWorldMatrix();
    glm::mat3 out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = inverse.m[i][j];
    return out;
}

double Transform::vprop_getRotation() const { return GetLocalRotation() * kRadiansToDegrees; }

void Transform::vprop_setRotation(double degrees) { SetRotation(static_cast<float>(degrees) * kDegreesToRadians); }

}  // namespace QX
