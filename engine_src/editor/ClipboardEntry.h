#pragma once
// One copied object: its record, where it stood from the selection's centre,
// and the archetype it was made from.
#include <string>

#include <glm/vec2.hpp>
#include <json/value.h>

namespace QX {

struct ClipboardEntry {
  Json::Value record;              // null for an object that is not saved
  glm::vec2 offset{0.0f, 0.0f};    // world units from the selection box's centre
  // The archetype's name, not its asset: the space may have dropped the asset
  // by the time of the paste, which looks it up again.
  std::string instanceOf;
};

}  // namespace QX
