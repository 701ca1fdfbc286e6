// Space, object and level exports.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include "EngineExports.h"

QX::Object* CreateObject(QX::Space*, const char*) {
  return nullptr;
}

int GetObjectChildrenCount(QX::Object*) {
  return 0;
}

void PopulateObjectChildrenArray(QX::Object*, QX::Object**) {}

const char* GetObjectName(QX::Object*) {
  return nullptr;
}

QX::Object* GetObjectPointer(QX::Space*, const char*) {
  return nullptr;
}

QX::Object* DeserializeObjectIntoSpace(QX::Space*, Json::Value*) {
  return nullptr;
}

QX::Object* DeserializeObjectIntoSpace_fromfile(QX::Space*, const char*) {
  return nullptr;
}

QX::Object* CloneObject(QX::Space*, QX::Object*) {
  return nullptr;
}

void LoadLevelIntoSpace(QX::Space*, const char*) {}

void SaveLevelFromSpace(QX::Space*, const char*) {}

void ClearSpace(QX::Space*) {}

int GetParentObjectArraySize(QX::Space*) {
  return 0;
}

void PopulateParentObjectArray(QX::Space*, QX::Object**, int) {}

void PrintClearColor(QX::Space*) {}
