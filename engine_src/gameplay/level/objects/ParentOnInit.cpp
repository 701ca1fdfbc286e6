/*
 * Looks for the named parent each frame until it exists, then attaches the owner to it once. An
 * owner with a RigidBody gets an error message instead.
 */
#include "gameplay/level/objects/ParentOnInit.h"

#include <iostream>

#include "core/Object.h"
#include "core/Space.h"
#include "physics/RigidBody.h"

namespace QX {

void ParentOnInit::Update(float) {
    if (done) return;
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr) return;
    Object* parent = space->GetObjectByName(m_ParentName).Get();
    if (parent == nullptr) return;
    // Set before the RigidBody check, so that both outcomes end the search.
    done = true;
    // Object::AddChild refuses it; saying so once beats a silent retry every frame.
    if (self->GetComponent<RigidBody>() != nullptr) {
        std::cerr << "ParentOnInit: object \"" << self->name << "\" has a RigidBody, so it cannot become a child of \""
                  << m_ParentName << "\"" << std::endl;
        return;
    }
    parent->AddChild(self->GetHandle());
}

}  // namespace QX
