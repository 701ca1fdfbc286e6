/*
 * Add goes by the object's own tag set to turn away duplicates while Remove goes by the list under
 * the tag, so each changes both records together.
 */
#include "core/TagSystem.h"

#include <utility>

#include "core/Object.h"

namespace QX {

void TagSystem::Add(std::string tag, GameObjHandle object) {
  if (object->HasTag(tag)) return;
  object->tags.insert(tag);
  // The handle is moved from last, as the lines above still use it.
  objectsByTag[tag].push_back(std::move(object));
}

void TagSystem::Remove(std::string tag, GameObjHandle object) {
  auto entry = objectsByTag.find(tag);
  if (entry == objectsByTag.end()) return;
  std::vector<GameObjHandle>& list = entry->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == object) {
      object->tags.erase(tag);
      list.erase(it);
      return;
    }
  }
}

std::vector<GameObjHandle> TagSystem::Get(const std::string& tag) const {
  auto entry = objectsByTag.find(tag);
  // The list is copied out, so tags may change while a caller walks the result.
  return entry == objectsByTag.end() ? std::vector<GameObjHandle>{} : entry->second;
}

}  // namespace QX
