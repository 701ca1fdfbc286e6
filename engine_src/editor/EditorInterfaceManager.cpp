#include "editor/EditorInterfaceManager.h"

#include "audio/AudioSystem.h"
#include "core/SessionServices.h"
#include "core/Space.h"

namespace QX {

EditorInterfaceManager::EditorInterfaceManager(GameSession* owner) : session(owner) {}

EditorInterfaceManager::~EditorInterfaceManager() = default;

void EditorInterfaceManager::UpdateFrozen() {}

void EditorInterfaceManager::ClearRecordsAndSelection() {}

void EditorInterfaceManager::RunCommand(const std::string& text) {
  const size_t blank = text.find(' ');
  const std::string name = blank == std::string::npos ? text : text.substr(0, blank);
  const std::string argument = blank == std::string::npos ? text : text.substr(blank + 1);
  if (name == "write_image_from_sound") WriteImageFromSound(argument);
}

void EditorInterfaceManager::WriteImageFromSound(std::string fileName) {
  if (AudioSystem* audio = session ? SessionServices::SoundSpace(*session) : nullptr) audio->WriteImageFromSound(fileName);
}

SpaceHandle EditorInterfaceManager::GetCurrentSpace() const { return currentSpace; }

}  // namespace QX
