// Copying, cutting, pasting and duplicating the selection, and dropping every space.
#include <json/json.h>

#include <iostream>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectIDCodec.h"
#include "core/ObjectRecordCopy.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"

namespace QX {
namespace {

// Every record of the tree, children too, gets a fresh identifier, so no pasted
// object takes the id of a cut object (whose children left the table with it).
void FreshIds(Json::Value& record) {
  if (!record.isObject()) return;
  Object_ID id;
  id.randomize();
  record["id"] = Codec<Object_ID>::Write(id);
  Json::Value& children = record["children"];
  if (children.isArray())
    for (Json::Value& child : children) FreshIds(child);
}

// The record read ahead as the level reader reads one, or null where it reads
// it as the object is made (a key it does not know, a field fault...).
std::shared_ptr<const ObjectRecordCopy> ReadAhead(const Json::Value& record) {
  try {
    if (std::optional<ObjectRecordCopy> read = ObjectRecordCopy::ReadAhead(record))
      return std::make_shared<const ObjectRecordCopy>(std::move(*read));
  } catch (const std::exception&) {
    // Read at the paste, which says what is wrong.
  }
  return nullptr;
}

// Sets a flag for a scope; a throw on the way clears it too.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool EditorInterfaceManager::HasEditedSpace(const char* command) const {
  if (currentSpace) return true;
  std::cout << command << ": no space is being edited; nothing changed" << std::endl;
  return false;
}

void EditorInterfaceManager::RefitSelection() {
  for (EditorObjectRecord* record : selection)
    if (record->object && record->object->GetComponent<Transform>() != nullptr)
      ComputeObjectQuad(record->corners, record->object);
  selectionBox.Refit();
}

void EditorInterfaceManager::Copy(std::string) {
  if (selection.empty()) return;
  clipboard.clear();
  const glm::vec2 centre = selectionBox.transform.GetWorldTranslation();
  for (const EditorObjectRecord* record : selection) {
    ClipboardEntry& entry = clipboard.emplace_back();
    const Object* object = record->object.Get();
    if (object == nullptr) continue;  // gone: an empty entry, pasted as nothing
    entry.instanceOf = Space::ArchetypeNameOf(*object);
    Object::WriteRecord(entry.record, object);
    if (entry.instanceOf.empty()) entry.read = ReadAhead(entry.record);
    if (const Transform* transform = object->GetComponent<Transform>())
      entry.offset = transform->GetWorldTranslation() - centre;
  }
}

void EditorInterfaceManager::Cut(std::string argument) {
  if (selection.empty()) return;
  Copy(std::move(argument));
  DeleteSelection();
}

void EditorInterfaceManager::Paste(std::string) {
  if (!HasEditedSpace("paste")) return;
  ClearSelection();
  const glm::vec2 view = cameraTransform.GetWorldTranslation() / static_cast<float>(session->GetPixelsPerUnit());
  Space* space = currentSpace.Get();
  const FlagScope hold(holdRefit);  // the box is refitted once, at the end
  for (const ClipboardEntry& entry : clipboard) {
    GameObjHandle object;
    if (!entry.instanceOf.empty()) {
      const ArchetypeAsset* asset = space->ArchetypeByName(entry.instanceOf);
      if (asset == nullptr) {
        std::cout << "paste: the archetype \"" << entry.instanceOf << "\" is gone; its copy is skipped" << std::endl;
        continue;
      }
      object = space->InstantiateArchetype(asset, glm::vec2(0.0f, 0.0f), true);
      if (!object) continue;
      if (Transform* transform = object->GetComponent<Transform>()) transform->SetWorldTranslation(entry.offset + view);
      continue;
    }
    object = space->CreateObject("t");
    const Object_ID id = object->id;
    const Json::Value& children = static_cast<const Json::Value&>(entry.record)["children"];
    const bool fresh = children.isArray() && !children.empty();  // children to give fresh ids
    if (entry.read != nullptr) {
      ObjectRecordCopy read = entry.read->Clone();
      if (fresh) read.FreshIds();
      read.ReadInto(*object);
    } else if (fresh) {
      // Only a record with children is copied, to give them fresh ids.
      Json::Value record = entry.record;
      FreshIds(record);
      Object::ReadRecord(record, object.Get());
    } else {
      Object::ReadRecord(entry.record, object.Get());
    }
    if (Transform* transform = object->GetComponent<Transform>()) transform->SetWorldTranslation(entry.offset + view);
    object->id = id;
    object->InitializeObject();
  }
  RefitSelection();
  StoreState(true, false);
}

void EditorInterfaceManager::Duplicate(std::string) {
  if (!HasEditedSpace("duplicate")) return;
  const std::vector<EditorObjectRecord*> originals = selection;
  ClearSelection();
  Space* space = currentSpace.Get();
  const FlagScope hold(holdRefit);  // the box is refitted once, at the end
  for (const EditorObjectRecord* record : originals) {
    GameObjHandle source = record->object;
    if (!source) continue;
    const Transform* transform = source->GetComponent<Transform>();
    const glm::vec2 at = transform != nullptr ? transform->GetWorldTranslation() : glm::vec2(0.0f, 0.0f);
    space->CloneObject(source.Get(), at);
  }
  RefitSelection();
  StoreState(true, false);
}

void EditorInterfaceManager::ClearEditorState() {
  ClearSelection();
  objectsUnderCursor.clear();
  objectRecords.clear();
  currentSpace = SpaceHandle();
  objectsChanged = true;
}

void EditorInterfaceManager::DeleteAllSpaces(std::string) {
  // The records, selection and edited space would point into the destroyed
  // spaces: they go first. The clipboard holds records only and stays.
  ClearEditorState();
  std::list<Space*>& spaces = session->GetAllSpaces();
  while (!spaces.empty()) {
    Space* doomed = spaces.front();
    spaces.pop_front();
    delete doomed;
  }
}

}  // namespace QX
