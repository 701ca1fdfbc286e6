#include "editor/EditorInterfaceManager.h"

#include "core/Space.h"

namespace QX {

EditorInterfaceManager::EditorInterfaceManager(GameSession* owner) : session(owner) {}

EditorInterfaceManager::~EditorInterfaceManager() = default;

void EditorInterfaceManager::UpdateFrozen() {}

void EditorInterfaceManager::ClearRecordsAndSelection() {}

SpaceHandle EditorInterfaceManager::GetCurrentSpace() const { return currentSpace; }

}  // namespace QX
