#pragma once
// The session's registry from a tag to the objects that carry it, kept in step
// with each object's own tag set.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Handle.h"

namespace QX {

class TagSystem {
 public:
  TagSystem() = default;

  /// Gives the live object the tag; nothing when it already has it.
  void Add(std::string tag, GameObjHandle object);
  /// Takes the tag from the object; nothing when the object is not listed under it.
  void Remove(std::string tag, GameObjHandle object);
  /// The objects listed under the tag, in the order they got it; may hold null
  /// handles of objects destroyed without Object::Delete.
  std::vector<GameObjHandle> Get(const std::string& tag) const;

  // Entries are never erased, even when their list becomes empty.
  std::unordered_map<std::string, std::vector<GameObjHandle>> objectsByTag;
};

}  // namespace QX
