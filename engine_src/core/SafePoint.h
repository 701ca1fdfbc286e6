#pragma once
// Whether the frame is inside work that may hold a space's objects on its
// stack: a space's update, an event dispatch, a level being read. A level
// load or clear asked for then waits for the next safe point of the frame.
namespace QX::SafePoint {

inline int gBusyDepth = 0;

inline bool Busy() { return gBusyDepth > 0; }

// Marks the scope as busy; scopes nest.
class BusyScope {
 public:
  BusyScope() { ++gBusyDepth; }
  ~BusyScope() { --gBusyDepth; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace QX::SafePoint
