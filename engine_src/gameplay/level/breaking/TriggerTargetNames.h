#pragma once
// The saved members the fracturing and construction triggers share: the object
// they act on and the name that picks more of them in the trigger's space. One
// record table serves both, and one look-up and send.
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Handle.h"
#include "core/Object.h"

namespace QX {

class Space;

struct TriggerTargetNames {
  std::string m_ObjectName;
  std::string _ThroughSpaceName;

  GameObjHandle target;  // run-time: the object named m_ObjectName

  /// Looks the target up by m_ObjectName in `space`, when a name is given.
  void FindTarget(Space& space);

  /// On a contact with an object carrying a PlayerController: one E to the
  /// target (looked up again while missing) and one to every object of `space`
  /// named exactly _ThroughSpaceName. Every contact frame sends again.
  template <class E>
  void SendOnPlayerContact(Space& space, const CollisionEvent& contact) {
    const E event;
    for (const GameObjHandle& receiver : Receivers(space, contact))
      if (Object* o = receiver.Get()) o->Dispatch(&event);
  }

 private:
  std::vector<GameObjHandle> Receivers(Space& space, const CollisionEvent& contact);
};

}  // namespace QX
