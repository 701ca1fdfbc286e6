#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 109: a level placeholder that, in its first
/// update, puts a breakable, self-rebuilding "Breakable" prop in its place and
/// deletes its own object.
class BreakableObject : public Component, public HandleFuncs<BreakableObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::BreakableObject;

    void Update(float dt);

    ComponentType component_id = StaticType;
    bool WarningThisComponentDeletesOwner = false;
    bool Barrier = false;
    glm::vec2 Slices{5.0f, 5.0f};  // columns, rows
    GameObjHandle dummyCollider;  // deleted when the object breaks; not saved

    bool setUpDone = false;
};

}  // namespace QX
