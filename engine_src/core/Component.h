#pragma once
// Base of every component: the handle of the object that holds it and the
// three virtual operations every component class shares.

#include "core/Handle.h"

namespace QX {

class GameSession;

/// A component lives in its space's pool for its class and in one slot of its
/// object; its own handle comes from its HandleFuncs base.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;

    /// Connects the component's event handlers; called once when its object is initialised.
    virtual void Initialize();
    /// Releases what the component holds outside its fields; called right before its destructor.
    virtual void Destroy();

    GameObjHandle GetOwner() const { return owner; }
    void SetOwner(const GameObjHandle& h) { owner = h; }

    /// The owner object's space; the owner must be alive.
    SpaceHandle GetSpace() const;
    /// The session of the owner object's space; the owner must be alive.
    GameSession* GetGameSession() const;

    GameObjHandle owner;
};

}  // namespace QX
