#pragma once
// The editor's side of the engine when an external editor hosts it: the
// edited space, object records, selection, undo history, forwarded input and
// the command table. One per session, made by initEditor and owned by the session.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "EngineExportList.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/ObjectID.h"
#include "core/Transform.h"
#include "editor/ClipboardEntry.h"
#include "editor/EditorObjectRecord.h"
#include "editor/SelectionBox.h"
#include "editor/UndoHistory.h"
#include "editor/tools/ToolManager.h"
#include "reflection/TypeDecl.h"

namespace QX {

class AudioSystem;
class GameSession;
class Object;
class Space;

struct EditorColours {
  glm::vec3 dragBoxColour{0.3f, 0.3f, 0.7f};
  glm::vec3 selectionBoxColour{1.0f, 0.5f, 0.0f};
  glm::vec3 objectColour{0.5f, 0.5f, 0.5f};
  glm::vec3 hoverColour{0.8f, 0.8f, 0.8f};
  glm::vec3 selectedColour{0.0f, 0.3f, 0.0f};
  glm::vec3 colliderTint{0.0f, 0.2f, 0.2f};
  glm::vec3 gridColour{0.4f, 0.4f, 0.4f};
  glm::vec3 gridMajorColour{0.0f, 0.0f, 0.0f};
};

/// Two signed 32-bit pixel coordinates.
struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

class EditorInterfaceManager {
 public:
  /// A command's handler takes the text after the command's first blank.
  using CommandHandler = std::function<void(EditorInterfaceManager&, std::string)>;

  explicit EditorInterfaceManager(GameSession* session);
  ~EditorInterfaceManager();
  EditorInterfaceManager(const EditorInterfaceManager&) = delete;
  EditorInterfaceManager& operator=(const EditorInterfaceManager&) = delete;

  // --- commands ---
  /// Runs a command text while editing: its name and argument split at the
  /// first blank (without one the whole text is both). Unknown names are ignored.
  void RunCommand(std::string text);
  void ClearSelection(std::string = {});
  void Undo(std::string = {});
  void Redo(std::string = {});
  void ShowGrid(std::string text);
  void ShowColliders(std::string text);
  void ShowSelectors(std::string text);
  void UpdateDependencyComplaints(std::string names);
  void ReportChanges(std::string argument);  // "objhier"
  void StopAllSound(std::string = {});
  void WriteImageFromSound(std::string fileName);
  void FixSprites(std::string = {});
  /// "clearflags": the input reset, the selection, the tool override and the modifiers.
  void ClearFlags(std::string = {});
  /// "seltool": "select", "scale", "translate" or "rotate"; any other word nothing.
  void SelectTool(std::string word);
  /// "copy": the selection's records and places from the selection box's centre.
  void Copy(std::string = {});
  /// "cut": copies, then deletes the selection (recorded first).
  void Cut(std::string = {});
  /// "paste": the clipboard around the view's centre, with fresh identifiers.
  void Paste(std::string = {});
  /// "duplicate": a clone of each selected object where it stands.
  void Duplicate(std::string = {});
  /// "delete_all_spaces": every space of the session destroyed now; the editor
  /// forgets what pointed into them and keeps its clipboard.
  void DeleteAllSpaces(std::string = {});
  /// The selection, hovered records, record table and edited space let go.
  void ClearEditorState();
  /// "dropjson": an instance of the named archetype (".json" taken out once) at the cursor.
  void DropJson(std::string fileName);
  /// "droptex": an object "Sprite" + the file showing it at the cursor, at the view's scale.
  void DropTexture(std::string fileName);
  /// "restrict_z": picking kept to the listed z-layers (-99 to 99); none lifts the filter.
  void RestrictZ(std::string layers);
  /// "recreate_with": the one selected object rebuilt, same name and id, with
  /// exactly the classes named ("QX::Sprite"...), each keeping its recorded values.
  void RecreateWith(std::string classNames);
  /// The cue commands: they edit the session's cue pool in memory.
  void AddAudioCue(std::string name);
  void RemoveAudioCue(std::string name);
  void AddCueTrack(std::string name);
  /// The cue's last track removed; a cue without tracks stays as it is.
  void RemoveCueTrack(std::string name);
  /// "cue track file": the file appended to the track's list.
  void AddTrackFilename(std::string argument);
  /// "cue track": the track's file list emptied.
  void ClearTrackFilenames(std::string argument);
  /// "type value cue property track": one property of the cue (track -1) or of a track.
  void SetAudioCueProperty(std::string argument);
  void PlayCue(std::string name);
  void PlaySoundSimple(std::string fileName);

  // --- records and selection ---
  void RegisterObject(GameObjHandle object);
  void UnregisterObject(Object_ID id);
  /// The record under the object's current identifier, or null.
  EditorObjectRecord* FindRecord(const Object* object) const;
  void SelectObject(GameObjHandle object);
  void DeselectObject(GameObjHandle object);
  /// Empties the selection, the hovered records and the record table.
  void ClearObjectRecords();
  /// Empties the record table and the selection, as a playing frame does.
  void ClearRecordsAndSelection();
  void NotifyObjectModify(bool selectionChanged);
  const std::vector<EditorObjectRecord*>& GetSelection() const { return selection; }

  // --- undo ---
  /// Records the selected objects (those without a selected ancestor) as one entry.
  void StoreState(bool created, bool deleted);
  /// Before an archetype instance is rebuilt: the selection and the hovered
  /// records emptied, the records of the object's subtree removed.
  void ForgetSubtree(const Object& object);
  /// `rebuild` replaces `replaced` and gives what it made; recorded as one
  /// entry that brings the replaced objects back and removes the made ones.
  void ReplaceObjects(const std::vector<GameObjHandle>& replaced,
                      const std::function<std::vector<GameObjHandle>()>& rebuild);
  /// An object about to be destroyed: its record, if it is the object's own,
  /// leaves the table, the selection and the hovered records.
  void ForgetGoneObject(const Object& object);
  /// Deletes the selected objects, recording them first.
  void DeleteSelection();

  // --- space and mode ---
  SpaceHandle GetCurrentSpace() const { return currentSpace; }
  void SetCurrentSpace(SpaceHandle space);
  bool IsEditingMode() const { return frozenEditingMode; }
  void SetEditingMode(bool editing) { frozenEditingMode = editing; }
  GameSession* GetSession() const { return session; }
  glm::ivec2 GetRecordedCursor() const { return {cursorScreen.x, cursorScreen.y}; }
  const rtti::TypeHandle* GetComponentTypeDecls() const { return componentTypeDecls.data(); }

  // --- input ---
  void KeyEvent(int key, int action, int mods);
  void MouseButtonEvent(int button, int action, int mods);
  void MouseMoved(int x, int y);
  void OnScroll(double xoffset, double yoffset, int extra);
  void ResetInputState();
  void OnLeftPress();
  void OnLeftHeld();
  void OnLeftRelease();
  void OnRightPress();
  void OnRightRelease();
  void OnMiddlePress();
  void OnMiddleHeld();
  void OnMiddleRelease();
  void UpdateMouseDrag();
  void DecrementSelectionZlayer();
  void IncrementSelectionZlayer();
  /// Escape: "clearflags", the camera turned upright and applied.
  void OnEscape();

  // --- the frozen frame ---
  /// The editor camera into the edited space's view.
  void ApplyCameraView();
  /// The hovered record with the smallest outline area, the first on a tie.
  EditorObjectRecord* FindSmallestHovered() const;
  /// Rebuilds objectsUnderCursor: records under the cursor, or overlapping the drag rectangle.
  void Pick(bool inDragBox);
  void DrawObjectOverlays();
  void DrawGrid();
  bool HasSelectedAncestor(const Object& object) const;

  /// The frozen frame's editor work.
  void UpdateFrozen();

  // Fields in the order the editor's description lists them.
  bool frozenEditingMode = false;
  std::unordered_map<std::string, CommandHandler> commands;
  bool drawGrid = true;
  bool drawColliders = true;
  bool drawSelectors = true;
  EditorColours colours;
  GameSession* session;
  Transform cameraTransform;
  Transform* camera = nullptr;
  SpaceHandle currentSpace;
  ToolManager toolManager{this};
  std::unordered_map<Object_ID, EditorObjectRecord*, uint_128hash> objectRecords;
  bool shiftHeld = false;
  bool altHeld = false;
  bool controlHeld = false;
  std::vector<EditorObjectRecord*> objectsUnderCursor;
  std::vector<EditorObjectRecord*> selection;
  SelectionBox selectionBox;
  SelectionBox dragBox;
  glm::vec2 cursorWorld{0.0f, 0.0f};
  ScreenPoint cursorScreen;
  bool leftButtonHeld = false;
  bool middleButtonHeld = false;
  bool rightButtonHeld = false;
  std::int32_t pressModifiers = 0;
  glm::vec2 leftPressWorld{0.0f, 0.0f};
  ScreenPoint leftPressScreen;
  ScreenPoint middlePressScreen;
  bool dragLatched = false;
  bool dragging = false;
  ScreenPoint dragScreenDelta;
  glm::vec2 dragWorldDelta{0.0f, 0.0f};
  std::int32_t dragDistance = 0;
  std::array<rtti::TypeHandle, COMPONENT_NUM> componentTypeDecls;
  ExportTypes::ObjectModifyCallback objectModifyCallback = nullptr;
  std::string dependencyComplaints;
  std::set<int> allowedZLayers;
  std::vector<ClipboardEntry> clipboard;
  bool objectsChanged = false;
  bool selectionChanged = false;
  UndoHistory history;

 private:
  void FillComponentTypeTable();
  /// Deletes a registered object and takes its whole subtree out of the table.
  void DeleteAndUnregister(Object& object);
  /// Builds an object from a record, as undo and redo do: in its parent's
  /// space, else in the space of the object it replaces, else in the edited one.
  void RebuildFromRecord(const Json::Value& record, const std::string& archetype, const Object_ID& parentId);
  /// Deletes the registered object of that identifier, with its subtree.
  void RemoveRegistered(const Object_ID& id);
  /// The present record of the registered object of that identifier, if any.
  void NotePresent(UndoEntry& entry, const Object_ID& id) const;
  /// Applies one entry: the objects that replaced its records removed, then
  /// its records deleted, or each replaced by its record.
  void ApplyEntry(const UndoEntry& entry, bool deleteOnly);
  /// Undo's and redo's common start: marks the list changed; false when the
  /// stack is empty or no space is edited (said once), else empties the selection.
  bool BeginHistoryStep(const char* command, bool stackEmpty);
  /// True when a space is edited; otherwise a line naming the command.
  bool HasEditedSpace(const char* command) const;
  /// The outlines of the selected records made again, then the box around them.
  void RefitSelection();
  /// The session's audio system; without one a line naming the command.
  AudioSystem* CueAudio(const char* command) const;

  // Every record made, owned until the manager ends; the table only refers.
  std::vector<std::unique_ptr<EditorObjectRecord>> ownedRecords;
  // While a command registers many objects and refits the box once at its
  // end, a selection does not refit it: n refits over n objects cost n squared.
  bool holdRefit = false;
};

/// The record's identifier, read from its "id" as the history reads it.
Object_ID RecordId(const Json::Value& record);

}  // namespace QX
