#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ConstructObjectEvent;
class PostDestructionEvent;

/// Component type 75: freezes the fragments of its object's break
/// `m_TimeToLock` seconds after it, and ends their recording.
class LockDebrie : public Component, public HandleFuncs<LockDebrie> {
public:
    static constexpr ComponentType StaticType = ComponentType::LockDebrie;

    void Initialize() override;
    void Update(float dt);
    void PostFracturing(const PostDestructionEvent* event);
    void OnConstructObject(const ConstructObjectEvent* event);
    void SetLockTime(float seconds) { m_TimeToLock = seconds; }

    ComponentType component_id = StaticType;
    float m_TimeToLock = 5.0f;

    float timer = 0.0f;  // seconds
    bool active = false;
    std::vector<GameObjHandle> fragments;
};

}  // namespace QX
