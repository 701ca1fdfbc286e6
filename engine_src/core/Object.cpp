#include "core/Object.h"

#include <utility>

namespace QX {

Object::~Object() {
    // The own handle still reads live here; connections made on this object by
    // other objects go with its event lists after this body.
    for (EventFunctors::FunctorHandle& handle : EventFunctorHandles)
        handle.RemoveFunctor();
}

Component* Object::GetComponent(ComponentType type) const {
    if (!ComponentHelper::IsValidComponentId(type))
        return nullptr;
    return components[static_cast<int>(type)];
}

void Object::AddEventFunctorHandle(EventFunctors::FunctorHandle handle) {
    EventFunctorHandles.push_back(std::move(handle));
}

}  // namespace QX
