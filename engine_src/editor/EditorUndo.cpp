// Recording, undoing and redoing edits, and deleting the selection.
#include <json/json.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectIDCodec.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"

namespace QX {
namespace {

// The object's record, with what the record itself does not hold.
void NoteRecord(UndoEntry& entry, const Object& object) {
  Object::WriteRecord(entry.records.emplace_back(), &object);
  entry.archetypes.push_back(Space::ArchetypeNameOf(object));
  const Object* parent = object.parent.Get();
  entry.parents.push_back(parent != nullptr ? parent->id : Object_ID{});
}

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
    NoteRecord(entry, *object);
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

void EditorInterfaceManager::RebuildFromRecord(const Json::Value& record, const std::string& archetype,
                                               const Object_ID& parentId) {
  if (const auto found = objectRecords.find(RecordId(record)); found != objectRecords.end())
    if (Object* old = found->second->object.Get()) DeleteAndUnregister(*old);
  GameObjHandle object = currentSpace->CreateObject("f");
  Object::ReadRecord(Json::Value(record), object.Get());
  // A child joins its parent again with the local placement of its record,
  // before it is initialised, as a child read with its parent does.
  if (!(parentId == Object_ID{}))
    if (const auto parent = objectRecords.find(parentId); parent != objectRecords.end() && parent->second->object)
      parent->second->object->AddChildLocal(object);
  if (!archetype.empty()) {
    // Linked before it is initialised, as an instance made from its archetype is.
    if (const ArchetypeAsset* asset = currentSpace->ArchetypeByName(archetype)) {
      object->instanceOf = asset;
      object->archetypeName = archetype;
    } else {
      std::cout << "The archetype \"" << archetype << "\" of \"" << object->name
                << "\" is gone; it comes back as a plain object" << std::endl;
    }
  }
  object->InitializeObject();
}

void EditorInterfaceManager::ApplyEntry(const UndoEntry& entry, bool deleteOnly) {
  for (std::size_t i = 0; i < entry.records.size(); ++i) {
    const Json::Value& record = entry.records[i];
    if (deleteOnly) {
      if (const auto found = objectRecords.find(RecordId(record)); found != objectRecords.end())
        if (Object* old = found->second->object.Get()) DeleteAndUnregister(*old);
    } else {
      RebuildFromRecord(record, i < entry.archetypes.size() ? entry.archetypes[i] : std::string(),
                        i < entry.parents.size() ? entry.parents[i] : Object_ID{});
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
    redo.restore.archetypes = entry.archetypes;
    redo.restore.parents = entry.parents;
  } else {
    for (const Json::Value& record : entry.records) {
      const auto found = objectRecords.find(RecordId(record));
      if (found == objectRecords.end()) continue;
      if (const Object* object = found->second->object.Get()) {
        NoteRecord(redo.restore, *object);
      }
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
