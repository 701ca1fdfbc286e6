#pragma once
// The pool type a space keeps for each component class: pages of 30, in the
// updated form for the classes the space updates every frame.
#include "core/ComponentType.h"
#include "core/MemoryManager.h"

namespace QX {

namespace detail {
inline constexpr bool kComponentUpdated[] = {
#define QX_COMPONENT_UPDATED(name, updated, ...) updated,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_UPDATED)
#undef QX_COMPONENT_UPDATED
};
static_assert(sizeof(kComponentUpdated) / sizeof(kComponentUpdated[0]) == COMPONENT_NUM);
}  // namespace detail

/// True for the classes a space updates every frame (by their type table entry).
template <class T>
inline constexpr bool IsUpdatedComponent = detail::kComponentUpdated[static_cast<int>(T::StaticType)];

template <class T>
using ComponentPool = Memory::Manager<T, static_cast<int>(sizeof(T)), 30, IsUpdatedComponent<T>>;

}  // namespace QX
