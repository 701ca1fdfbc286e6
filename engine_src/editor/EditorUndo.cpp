// Recording, undoing and redoing edits, and deleting the selection.
#include <json/json.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectIDCodec.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// Beside a record, what the record itself does not hold.
void NoteLinks(UndoEntry& entry, const Object& object) {
  entry.archetypes.push_back(Space::ArchetypeNameOf(object));
  const Object* parent = object.parent.Get();
  entry.parents.push_back(parent != nullptr ? parent->id : Object_ID{});
}

// The object's record, with what the record itself does not hold.
void NoteRecord(UndoEntry& entry, const Object& object) {
  Object::WriteRecord(entry.records.emplace_back(), &object);
  NoteLinks(entry, object);
}

void CollectSubtreeIds(const Object& object, std::vector<Object_ID>& ids) {
  ids.push_back(object.id);
  for (const GameObjHandle& child : object.children)
    if (const Object* live = child.Get()) CollectSubtreeIds(*live, ids);
}

}  // namespace

void EditorInterfaceManager::NotePresent(UndoEntry& entry, const Object_ID& id) const {
  if (const auto found = objectRecords.find(id); found != objectRecords.end())
    if (const Object* object = found->second->object.Get()) NoteRecord(entry, *object);
}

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

void EditorInterfaceManager::RemoveRegistered(const Object_ID& id) {
  if (const auto found = objectRecords.find(id); found != objectRecords.end())
    if (Object* old = found->second->object.Get()) DeleteAndUnregister(*old);
}

void EditorInterfaceManager::RebuildFromRecord(const Json::Value& record, const std::string& archetype,
                                               const Object_ID& parentId) {
  // An object stays in its own space when the edited one changed since it was
  // recorded, and a child in its parent's.
  Space* space = currentSpace.Get();
  const Object_ID id = RecordId(record);
  if (const auto found = objectRecords.find(id); found != objectRecords.end())
    if (const Object* old = found->second->object.Get(); old != nullptr && old->space) space = old->space.Get();
  RemoveRegistered(id);
  GameObjHandle parent;
  if (!(parentId == Object_ID{}))
    if (const auto found = objectRecords.find(parentId); found != objectRecords.end() && found->second->object) {
      parent = found->second->object;
      if (parent->space) space = parent->space.Get();
    }
  GameObjHandle object = space->CreateObject("f");
  Object::ReadRecord(Json::Value(record), object.Get());
  // A child joins its parent again with the local placement of its record,
  // before it is initialised, as a child read with its parent does.
  if (parent) parent->AddChildLocal(object);
  if (!archetype.empty()) {
    // Linked before it is initialised, as an instance made from its archetype is.
    if (const ArchetypeAsset* asset = space->ArchetypeByName(archetype)) {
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
  for (const Object_ID& id : entry.replacedBy) RemoveRegistered(id);
  for (std::size_t i = 0; i < entry.records.size(); ++i) {
    const Json::Value& record = entry.records[i];
    if (deleteOnly) {
      RemoveRegistered(RecordId(record));
    } else {
      RebuildFromRecord(record, i < entry.archetypes.size() ? entry.archetypes[i] : std::string(),
                        i < entry.parents.size() ? entry.parents[i] : Object_ID{});
    }
  }
}

void EditorInterfaceManager::ReplaceObjects(const std::vector<GameObjHandle>& replaced,
                                            const std::function<std::vector<GameObjHandle>()>& rebuild) {
  ClearSelection();
  objectsUnderCursor.clear();
  UndoEntry entry;
  for (const GameObjHandle& handle : replaced)
    if (const Object* object = handle.Get(); object != nullptr && object->serializable) NoteRecord(entry, *object);
  for (const GameObjHandle& made : rebuild())
    if (const Object* object = made.Get()) entry.replacedBy.push_back(object->id);
  // A new step as any other: what was undone before it is no longer redone.
  history.Record(std::move(entry));
  RefitSelection();
}

void EditorInterfaceManager::ForgetGoneObject(const Object& object) {
  const auto found = objectRecords.find(object.id);
  if (found == objectRecords.end() || !(found->second->object == object.GetHandle())) return;
  EditorObjectRecord* record = found->second;
  objectRecords.erase(found);
  objectsChanged = true;
  std::erase(objectsUnderCursor, record);
  if (std::erase(selection, record) > 0) {
    record->selected = false;
    selectionChanged = true;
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
    for (const Json::Value& record : entry.records) NotePresent(redo.restore, RecordId(record));
    for (const Object_ID& id : entry.replacedBy) NotePresent(redo.restore, id);
    // Redo brings the replacing objects back and removes the ones undo rebuilt.
    if (!entry.replacedBy.empty())
      for (const Json::Value& record : entry.records) redo.restore.replacedBy.push_back(RecordId(record));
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

void EditorInterfaceManager::FixSprites(std::string) {
  // The fix reaches every sprite, selected or not: each registered one is
  // recorded before it, and the entry keeps those it changed (a changed child
  // comes back inside its changed ancestor).
  struct Before {
    const Object* object;
    int zlayer;
    int depth;
    bool transparent;
    Json::Value record;
  };
  std::vector<Before> before;
  for (const auto& [id, record] : objectRecords) {
    const Object* object = record->object.Get();
    if (object == nullptr || !object->serializable) continue;
    if (const Sprite* sprite = object->GetComponent<Sprite>()) {
      Before& noted = before.emplace_back(Before{object, sprite->zlayer, sprite->depth, sprite->transparent_layer, {}});
      Object::WriteRecord(noted.record, object);
    }
  }
  Sprite::AttemptToFixZLayers();
  std::set<const Object*> changed;
  for (const Before& noted : before) {
    const Sprite* sprite = noted.object->GetComponent<Sprite>();
    if (sprite->zlayer != noted.zlayer || sprite->depth != noted.depth || sprite->transparent_layer != noted.transparent)
      changed.insert(noted.object);
  }
  UndoEntry entry;
  for (const Before& noted : before) {
    if (changed.count(noted.object) == 0) continue;
    bool inside = false;
    for (const Object* up = noted.object->parent.Get(); up != nullptr && !inside; up = up->parent.Get())
      inside = changed.count(up) != 0;
    if (inside) continue;
    entry.records.push_back(noted.record);
    NoteLinks(entry, *noted.object);
  }
  history.Record(std::move(entry));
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
