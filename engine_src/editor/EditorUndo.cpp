// Recording, undoing and redoing edits, and deleting the selection.
#include <json/json.h>

#include <iostream>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectIDCodec.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"

namespace QX {
namespace {

void CollectSubtreeIds(const Object& object, std::vector<Object_ID>& ids) {
  ids.push_back(object.id);
  for (const GameObjHandle& child : object.children)
    if (const Object* live = child.Get()) CollectSubtreeIds(*live, ids);
}

}  // namespace

Object_ID RecordId(const Json::Value& record) {
  Object_ID id{};
  if (record.isObject()) Deserialize(record["id"], &id);
  return id;
}

bool EditorInterfaceManager::HasSelectedAncestor(const Object& object) const {
  for (const Object* up = object.parent.Get(); up != nullptr; up = up->parent.Get())
    if (const EditorObjectRecord* record = FindRecord(up); record != nullptr && record->selected) return true;
  return false;
}

void EditorInterfaceManager::StoreState(bool created, bool deleted) {
  UndoEntry entry;
  entry.created = created;
  entry.deleted = deleted;
  entry.records.reserve(selection.size());
  for (const EditorObjectRecord* record : selection) {
    const Object* object = record->object.Get();
    // A gone object has nothing to record; one that is not saved would come
    // back as an empty object; a child comes back with its selected ancestor.
    if (object == nullptr || !object->serializable || HasSelectedAncestor(*object)) continue;
    Object::WriteRecord(entry.records.emplace_back(), object);
  }
  history.Record(std::move(entry));
}

void EditorInterfaceManager::DeleteAndUnregister(Object& object) {
  // The whole subtree leaves the table, so rebuilt children keep their ids.
  std::vector<Object_ID> ids;
  CollectSubtreeIds(object, ids);
  object.Delete();
  for (const Object_ID& id : ids) UnregisterObject(id);
}

void EditorInterfaceManager::ForgetSubtree(const Object& object) {
  ClearSelection();
  objectsUnderCursor.clear();
  std::vector<Object_ID> ids;
  CollectSubtreeIds(object, ids);
  for (const Object_ID& id : ids) UnregisterObject(id);
}

void EditorInterfaceManager::RebuildFromRecord(const Json::Value& record) {
  if (const auto found = objectRecords.find(RecordId(record)); found != objectRecords.end())
    if (Object* old = found->second->object.Get()) DeleteAndUnregister(*old);
  GameObjHandle object = currentSpace->CreateObject("f");
  Object::ReadRecord(Json::Value(record), object.Get());
  object->InitializeObject();
}

void EditorInterfaceManager::ApplyEntry(const UndoEntry& entry, bool deleteOnly) {
  for (const Json::Value& record : entry.records) {
    if (deleteOnly) {
      if (const auto found = objectRecords.find(RecordId(record)); found != objectRecords.end())
        if (Object* old = found->second->object.Get()) DeleteAndUnregister(*old);
    } else {
      RebuildFromRecord(record);
    }
  }
}

bool EditorInterfaceManager::BeginHistoryStep(const char* command, bool stackEmpty) {
  objectsChanged = true;
  if (stackEmpty) return false;
  // Objects are rebuilt in the edited space; without one the entry waits.
  if (!currentSpace) {
    std::cout << command << ": no space is being edited; the history is kept" << std::endl;
    return false;
  }
  ClearSelection();
  objectsUnderCursor.clear();
  return true;
}

void EditorInterfaceManager::Undo(std::string) {
  if (!BeginHistoryStep("undo", history.undoStack.empty())) return;
  UndoEntry entry = std::move(history.undoStack.back());
  history.undoStack.pop_back();
  RedoEntry redo;
  redo.restore.created = entry.created;
  redo.restore.deleted = entry.deleted;
  if (entry.created || entry.deleted) {
    redo.restore.records = entry.records;
  } else {
    for (const Json::Value& record : entry.records) {
      const auto found = objectRecords.find(RecordId(record));
      if (found == objectRecords.end()) continue;
      if (const Object* object = found->second->object.Get())
        Object::WriteRecord(redo.restore.records.emplace_back(), object);
    }
  }
  redo.undone = entry;
  history.redoStack.push_back(std::move(redo));
  ApplyEntry(entry, entry.created);
}

void EditorInterfaceManager::Redo(std::string) {
  if (!BeginHistoryStep("redo", history.redoStack.empty())) return;
  RedoEntry redo = std::move(history.redoStack.back());
  history.redoStack.pop_back();
  ApplyEntry(redo.restore, redo.restore.deleted);
  history.undoStack.push_back(std::move(redo.undone));
}

void EditorInterfaceManager::DeleteSelection() {
  StoreState(false, true);
  const std::vector<EditorObjectRecord*> doomed = selection;
  for (EditorObjectRecord* record : doomed) {
    Object* object = record->object.Get();
    if (object == nullptr) continue;
    DeleteAndUnregister(*object);
  }
  ClearSelection();
  objectsUnderCursor.clear();
}

}  // namespace QX
