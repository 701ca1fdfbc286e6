#pragma once
// One copied object: its record, where it stood from the selection's centre,
// and the archetype it was made from.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <json/value.h>

#include "core/ObjectRecordCopy.h"

namespace QX {

struct ClipboardEntry {
  Json::Value record;              // null for an object that is not saved
  // The record read ahead once, as the level reader reads its records, and
  // cloned for each paste; null when it cannot be read so: the paste then
  // reads the record itself, which says what is wrong. Shared by copies of
  // the entry, which never change it.
  std::shared_ptr<const ObjectRecordCopy> read;
  glm::vec2 offset{0.0f, 0.0f};    // world units from the selection box's centre
  // The archetype's name, not its asset: the space may have dropped the asset
  // by the time of the paste, which looks it up again.
  std::string instanceOf;
};

}  // namespace QX
