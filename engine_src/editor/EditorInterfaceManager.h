#pragma once
// The editor's side of the engine when an external editor hosts it: the
// edited space, object records, selection, tools and command table.
#include <string>

#include <glm/vec2.hpp>

#include "core/Handle.h"

namespace QX {

class GameSession;
class Space;

class EditorInterfaceManager {
 public:
  explicit EditorInterfaceManager(GameSession* session);
  ~EditorInterfaceManager();
  EditorInterfaceManager(const EditorInterfaceManager&) = delete;
  EditorInterfaceManager& operator=(const EditorInterfaceManager&) = delete;

  void UpdateFrozen();
  // Empties the object records and the selection; a playing frame rebuilds them.
  void ClearRecordsAndSelection();
  SpaceHandle GetCurrentSpace() const;
  bool IsEditingMode() const { return frozenEditingMode; }
  void SetEditingMode(bool editing) { frozenEditingMode = editing; }
  glm::ivec2 GetRecordedCursor() const { return cursorScreen; }
  GameSession* GetSession() const { return session; }

  /// Runs a command text: its name and argument split at the first blank
  /// (without one the whole text is both). Unknown names are ignored.
  void RunCommand(const std::string& text);
  /// "write_image_from_sound": the waveform picture of the named sound.
  void WriteImageFromSound(std::string fileName);

 private:
  bool frozenEditingMode = false;
  GameSession* session;
  SpaceHandle currentSpace;
  glm::ivec2 cursorScreen{0, 0};
};

}  // namespace QX
