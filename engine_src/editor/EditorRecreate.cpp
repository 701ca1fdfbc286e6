// "recreate_with": the one selected object rebuilt with the named component classes.
#include <json/json.h>

#include <set>
#include <string>
#include <vector>

#include "core/ComponentReaders.h"
#include "core/ComponentTable.h"
#include "core/Object.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/SplitString.h"

namespace QX {

void EditorInterfaceManager::RecreateWith(std::string classNames) {
  if (!HasEditedSpace("recreate_with")) return;
  StoreState(false, false);
  if (selection.size() != 1) return;
  Object* old = selection.front()->object.Get();
  if (old == nullptr) return;
  Json::Value record;
  Object::WriteRecord(record, old);
  const Object_ID id = old->id;
  const std::string name = old->name;
  // The selection lets go of the old records before they leave the table, and
  // the children's records go with their parent's.
  ClearSelection();
  objectsUnderCursor.clear();
  DeleteAndUnregister(*old);

  std::vector<std::string> words;
  SplitString(classNames, words, " ");
  const std::set<std::string> named(words.begin(), words.end());
  GameObjHandle fresh = currentSpace->CreateObject(name);
  fresh->id = id;
  for (int k = 0; k < COMPONENT_NUM; ++k) {
    const auto type = static_cast<ComponentType>(k);
    const char* className = ComponentHelper::GetComponentName(type);
    if (named.count(std::string("QX::") + className) == 0) continue;
    Component* component = ComponentFunctions(type).create(*fresh);
    const Json::Value& member = static_cast<const Json::Value&>(record)[className];
    if (!member.isNull()) ReadComponentMember(member, type, *component);
  }
  ClearSelection();
  fresh->InitializeObject();
}

}  // namespace QX
