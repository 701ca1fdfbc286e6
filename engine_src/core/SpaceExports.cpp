// Space, object and level exports. A null space, object or name is answered
// with null, 0 or nothing.
#include <json/json.h>

#include <iostream>

#include "EngineExports.h"
#include "core/ExportGuard.h"
#include "core/Object.h"
#include "core/Space.h"

using QX::GuardExport;
using QX::Object;
using QX::Space;

Object* CreateObject(Space* space, const char* name) {
  if (space == nullptr || name == nullptr) return nullptr;
  return GuardExport("CreateObject", static_cast<Object*>(nullptr), [&] { return space->CreateObject(name).Get(); });
}

int GetObjectChildrenCount(Object* object) {
  if (object == nullptr) return 0;
  return static_cast<int>(object->children.size());
}

// Takes no capacity: `out` must have room for GetObjectChildrenCount entries. A child whose handle
// no longer resolves is written as null, which keeps the count and the positions in step.
void PopulateObjectChildrenArray(Object* object, Object** out) {
  if (object == nullptr || out == nullptr) return;
  for (const QX::GameObjHandle& child : object->children) *out++ = child.Get();
}

// The text belongs to the object, so the pointer is good only until the object is renamed or
// destroyed.
const char* GetObjectName(Object* object) { return object != nullptr ? object->name.c_str() : nullptr; }

// Not a pure read: asking for an unknown name adds a null entry to the space's name table.
Object* GetObjectPointer(Space* space, const char* name) {
  if (space == nullptr || name == nullptr) return nullptr;
  return GuardExport("GetObjectPointer", static_cast<Object*>(nullptr),
                     [&] { return space->GetObjectByName(name).Get(); });
}

Object* DeserializeObjectIntoSpace(Space* space, Json::Value* record) {
  if (space == nullptr || record == nullptr) return nullptr;
  // Declared outside the guarded call so that the cleanup below can still reach the object when
  // reading fails.
  QX::GameObjHandle object;
  Object* read = GuardExport("DeserializeObjectIntoSpace", static_cast<Object*>(nullptr), [&] {
    object = space->CreateObject("placeholder");
    Object::ReadRecord(*record, object.Get());
    return object.Get();
  });
  // A record that stopped the reader leaves no half-read object behind.
  if (read == nullptr && object) object->Delete();
  return read;
}

Object* DeserializeObjectIntoSpace_fromfile(Space* space, const char* archetypeName) {
  if (space == nullptr || archetypeName == nullptr) return nullptr;
  return GuardExport("DeserializeObjectIntoSpace_fromfile", static_cast<Object*>(nullptr), [&] {
    return space->InstantiateArchetypeByName(archetypeName, glm::vec2(0.0f, 0.0f)).Get();
  });
}

// The copy is placed at the origin, not at the source's position.
Object* CloneObject(Space* space, Object* source) {
  if (space == nullptr || source == nullptr) return nullptr;
  return GuardExport("CloneObject", static_cast<Object*>(nullptr),
                     [&] { return space->CloneObject(source, glm::vec2(0.0f, 0.0f)).Get(); });
}

// May return before the level is read, as a request made during an update only joins the queue. A
// failed read is caught and printed by the space, so the caller gets no sign of it.
void LoadLevelIntoSpace(Space* space, const char* levelName) {
  if (space == nullptr || levelName == nullptr) return;
  GuardExport("LoadLevelIntoSpace", [&] { space->LoadLevelFile(levelName); });
}

// The file may not be complete on return, since another thread writes it. The path is copied into
// a string first, so the caller may free its buffer.
void SaveLevelFromSpace(Space* space, const char* path) {
  if (space == nullptr || path == nullptr) return;
  GuardExport("SaveLevelFromSpace", [&] { space->SaveLevelAsync(path); });
}

void ClearSpace(Space* space) {
  if (space == nullptr) return;
  GuardExport("ClearSpace", [&] { space->Clear(); });
}

int GetParentObjectArraySize(Space* space) {
  if (space == nullptr) return 0;
  int count = 0;
  space->GetObjectManager().ForEachOccupant([&](Object* object) {
    if (!object->GetParent()) ++count;
  });
  return count;
}

// Writes objects without a parent in pool order, at most `capacity` of them: 3 places for 5 such
// objects take the first 3. Unused places are left untouched and no count is returned, so size the
// array with GetParentObjectArraySize.
void PopulateParentObjectArray(Space* space, Object** out, int capacity) {
  if (space == nullptr || out == nullptr) return;
  int left = capacity;
  space->GetObjectManager().ForEachOccupant([&](Object* object) {
    if (left <= 0 || object->GetParent()) return;
    *out++ = object;
    --left;
  });
}

void PrintClearColor(Space* space) {
  if (space == nullptr) return;
  const glm::vec4& c = space->clearColor;
  std::cout << "ClearColor: <" << c.x << "," << c.y << "," << c.z << "," << c.w << ">" << std::endl;
}
