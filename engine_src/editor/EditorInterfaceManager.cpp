/*
 * Keeps a record for each object registered with the editor and turns text commands into method
 * calls. The constructor fills a table from command name to method, and RunCommand splits the text
 * at its first blank and calls the matching row. RegisterObject files a new record under the
 * object's id and selects it. The records belong to ownedRecords, while the id map, the selection
 * and the hover list hold bare pointers into it, so those have to be emptied first. Changes raise
 * flags, which ReportChanges later turns into calls of the host's callback.
 */
#include "editor/EditorInterfaceManager.h"

#include <cfloat>
#include <climits>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "core/Object.h"
#include "core/Space.h"
#include "graphics/debugRenderer.h"
#include "reflection/rtti_container.h"

namespace QX {

EditorInterfaceManager::EditorInterfaceManager(GameSession* owner) : session(owner) {
  // The camera pointer leads into this object and both boxes point back to it, so the manager has
  // to stay at its address.
  camera = &cameraTransform;
  selectionBox.color = colours.selectionBoxColour;
  selectionBox.editor = this;
  dragBox.color = colours.dragBoxColour;
  dragBox.editor = this;
  // At most one record per bucket on average and at least 256 buckets, so the first 256 records go
  // in without a rehash.
  objectRecords.max_load_factor(1.0f);
  objectRecords.rehash(256);
  objectsUnderCursor.reserve(32);
  selection.reserve(16);
  // Each handler takes one string, whether it uses it or not, so that a single table can hold them
  // all. A new command needs such a method and a row here.
  const std::pair<const char*, void (EditorInterfaceManager::*)(std::string)> rows[] = {
      {"cut", &EditorInterfaceManager::Cut},
      {"copy", &EditorInterfaceManager::Copy},
      {"paste", &EditorInterfaceManager::Paste},
      {"duplicate", &EditorInterfaceManager::Duplicate},
      {"clearflags", &EditorInterfaceManager::ClearFlags},
      {"clearselection", &EditorInterfaceManager::ClearSelection},
      {"undo", &EditorInterfaceManager::Undo},
      {"redo", &EditorInterfaceManager::Redo},
      {"grid", &EditorInterfaceManager::ShowGrid},
      {"colliders", &EditorInterfaceManager::ShowColliders},
      {"selectors", &EditorInterfaceManager::ShowSelectors},
      {"update_dependency_complaints", &EditorInterfaceManager::UpdateDependencyComplaints},
      {"recreate_with", &EditorInterfaceManager::RecreateWith},
      {"seltool", &EditorInterfaceManager::SelectTool},
      {"droptex", &EditorInterfaceManager::DropTexture},
      {"dropjson", &EditorInterfaceManager::DropJson},
      {"delete_all_spaces", &EditorInterfaceManager::DeleteAllSpaces},
      {"objhier", &EditorInterfaceManager::ReportChanges},
      {"add_audio_cue", &EditorInterfaceManager::AddAudioCue},
      {"remove_audio_cue", &EditorInterfaceManager::RemoveAudioCue},
      {"set_audio_cue_property", &EditorInterfaceManager::SetAudioCueProperty},
      {"play_sound_simple", &EditorInterfaceManager::PlaySoundSimple},
      {"stop_all_sound", &EditorInterfaceManager::StopAllSound},
      {"clear_track_filenames", &EditorInterfaceManager::ClearTrackFilenames},
      {"add_track_filename", &EditorInterfaceManager::AddTrackFilename},
      {"write_image_from_sound", &EditorInterfaceManager::WriteImageFromSound},
      {"add_cue_track", &EditorInterfaceManager::AddCueTrack},
      {"remove_cue_track", &EditorInterfaceManager::RemoveCueTrack},
      {"play_cue", &EditorInterfaceManager::PlayCue},
      {"fix_sprites", &EditorInterfaceManager::FixSprites},
      {"restrict_z", &EditorInterfaceManager::RestrictZ},
  };
  // A name listed twice would keep its first row, since emplace does not replace an entry.
  for (const auto& [name, handler] : rows) commands.emplace(name, handler);
  FillComponentTypeTable();
  // Runs last because it calls the tools and the navigator. It leaves the cursor unplaced, so left
  // and middle presses are ignored until the first mouse move.
  ResetInputState();
}

// The pointer lists go before ownedRecords, which destroys the records they point to.
EditorInterfaceManager::~EditorInterfaceManager() {
  objectsUnderCursor.clear();
  selection.clear();
  objectRecords.clear();
  ownedRecords.clear();
}

// The row number is the ComponentType value, which is the position that
// get_component_type_from_position takes. Missing types do not stop the start; their names are
// gathered into one message.
void EditorInterfaceManager::FillComponentTypeTable() {
  const rtti::rtti_container* db = rtti::rtti_container::Current();
  std::string waiting;
  int missing = 0;
  for (int i = 0; i < COMPONENT_NUM; ++i) {
    const std::string name = std::string("QX::") + ComponentHelper::GetComponentName(static_cast<ComponentType>(i));
    // A class the reflection does not describe yet keeps an empty row.
    if (db != nullptr && db->FindTypeByName(name) != nullptr) {
      componentTypeDecls[i] = db->TypeHandleByName(name);
    } else {
      // The count is tested before it is raised, so the first name gets no separator and the
      // following ones read "A, B, C".
      waiting += (missing++ == 0 ? "" : ", ") + name;
    }
  }
  if (missing > 0)
    std::cerr << "Editor: " << missing << " component types are not reflected yet, their rows stay empty: " << waiting
              << std::endl;
}

// "grid on" calls the grid handler with "on". Only the first blank splits, so further blanks stay
// in the argument. Unknown names are ignored without a message.
void EditorInterfaceManager::RunCommand(std::string text) {
  if (!frozenEditingMode) return;
  const std::size_t blank = text.find(' ');
  const std::string name = blank == std::string::npos ? text : text.substr(0, blank);
  const auto row = commands.find(name);
  if (row == commands.end()) return;
  // Without a blank the handler gets the whole text, so "undo" receives "undo", not an empty
  // string. Handlers that read their argument have to expect their own name there.
  row->second(*this, blank == std::string::npos ? text : text.substr(blank + 1));
}

// --- records and selection ---

EditorObjectRecord* EditorInterfaceManager::FindRecord(const Object* object) const {
  if (object == nullptr) return nullptr;
  // Records are filed by id, not by address, so an object whose id changes after registration is
  // no longer found.
  const auto found = objectRecords.find(object->id);
  return found == objectRecords.end() ? nullptr : found->second;
}

void EditorInterfaceManager::RegisterObject(GameObjHandle object) {
  Object* live = object.Get();
  if (live == nullptr) return;
  objectsChanged = true;
  // The record is held through a unique_ptr, so its address stays the same when ownedRecords
  // grows, and the map and the selection can keep bare pointers to it.
  ownedRecords.push_back(std::make_unique<EditorObjectRecord>(object));
  EditorObjectRecord* record = ownedRecords.back().get();
  if (live->GetComponent<Transform>() != nullptr) ComputeObjectQuad(record->corners, object);
  // A taken identifier: the earlier record keeps it, this object gets a fresh one.
  while (!objectRecords.emplace(live->id, record).second) live->id.randomize();
  // Comes last because SelectObject looks the record up in the map by the object's final id.
  SelectObject(std::move(object));
}

void EditorInterfaceManager::UnregisterObject(Object_ID id) {
  // Only the map entry goes. The record itself stays in ownedRecords, so pointers to it in the
  // selection or the hover list do not dangle.
  objectRecords.erase(id);
  objectsChanged = true;
}

// Does not check whether the record is already selected, so callers have to, as select_object
// does. An object without a record is ignored.
void EditorInterfaceManager::SelectObject(GameObjHandle object) {
  EditorObjectRecord* record = FindRecord(object.Get());
  if (record == nullptr) return;
  record->selected = true;
  selection.push_back(record);
  // While holdRefit is set the box is left as it is, and whoever set it has to refit the box
  // afterwards.
  if (!holdRefit) selectionBox.Refit();
  selectionChanged = true;
}

void EditorInterfaceManager::DeselectObject(GameObjHandle object) {
  if (EditorObjectRecord* record = FindRecord(object.Get())) {
    for (auto it = selection.begin(); it != selection.end(); ++it) {
      if (*it == record) {
        record->selected = false;
        selection.erase(it);
        // Erasing invalidates the iterator, so the loop has to end here; one entry is removed per
        // call.
        break;
      }
    }
  }
  // Raised even when nothing was removed, so the host may be told of a selection that is in fact
  // the same. The selection box is not refitted here.
  selectionChanged = true;
}

// The string is unused and only fits the command table. The flags are cleared through the list, so
// this has to happen before the list is emptied.
void EditorInterfaceManager::ClearSelection(std::string) {
  for (EditorObjectRecord* record : selection) record->selected = false;
  selection.clear();
  selectionChanged = true;
}

// The selection goes first, because clearing it writes to the records. The records themselves
// remain in ownedRecords; only the ways to reach them are emptied.
void EditorInterfaceManager::ClearObjectRecords() {
  ClearSelection();
  objectsUnderCursor.clear();
  objectRecords.clear();
}

// Empties both lists without touching the records' selected flags, the hover list or
// selectionChanged, so no selection notice follows from it.
void EditorInterfaceManager::ClearRecordsAndSelection() {
  objectRecords.clear();
  selection.clear();
}

// The flag tells the host what changed: true for the selection, false for the objects. Without a
// callback or a live edited space nothing is sent.
void EditorInterfaceManager::NotifyObjectModify(bool selectionFlag) {
  Space* space = currentSpace.Get();
  if (objectModifyCallback != nullptr && space != nullptr) objectModifyCallback(space, selectionFlag);
}

// However many changes came in since the last report, the host gets at most one notice for objects
// and one for the selection, in that order. "force" sends the object notice even if nothing
// changed and leaves objectsChanged as it was.
void EditorInterfaceManager::ReportChanges(std::string argument) {
  if (argument == "force") {
    NotifyObjectModify(false);
  } else if (objectsChanged) {
    NotifyObjectModify(false);
    objectsChanged = false;
  }
  if (selectionChanged) {
    NotifyObjectModify(true);
    selectionChanged = false;
  }
}

void EditorInterfaceManager::ClearFlags(std::string) {
  ResetInputState();
  ClearSelection();
  toolManager.cursorOverride = false;
  shiftHeld = altHeld = controlHeld = false;
}

// The position in the list is the tool's number, so "rotate" selects tool 3 and the order here has
// to match the tool manager's. Any other word changes nothing.
void EditorInterfaceManager::SelectTool(std::string word) {
  const char* const words[] = {"select", "scale", "translate", "rotate"};
  for (int i = 0; i < 4; ++i)
    if (word == words[i]) toolManager.SetActiveTool(i);
}

// --- space ---

void EditorInterfaceManager::SetCurrentSpace(SpaceHandle space) {
  currentSpace = space;
  if (Space* live = currentSpace.Get()) {
    if (debugRenderer* debug = live->debugDraw.get()) {
      // Popping before pushing keeps the states from piling up when the same space is selected
      // repeatedly.
      debug->pop_render_state();
      debug->push_render_state(true);
    }
  }
  // Each switch starts from the same camera: at the origin, unrotated, at scale 1. The space's
  // view takes this over at the next ApplyCameraView.
  camera->SetWorldTranslation(glm::vec2(0.0f, 0.0f));
  camera->SetRotation(0.0f);
  camera->SetWorldScale(glm::vec2(1.0f, 1.0f));
  selectionChanged = true;
}

}  // namespace QX
