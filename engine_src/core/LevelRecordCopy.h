#pragma once
// A space's level document copied out of the space: taken on the caller's
// thread, written later (on the level writer's thread) to the document the
// space gave when it was taken.
#include <json/json.h>

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/ObjectRecordCopy.h"
#include "core/RendererSettings.h"
#include "serialization/ArchetypeSerializationProxy.h"

namespace QX {

class Space;

class LevelRecordCopy {
 public:
  explicit LevelRecordCopy(Space& space);
  /// Fills `document` as Space::WriteLevel does.
  void Write(Json::Value& document) const;

 private:
  std::string name_;
  std::vector<ObjectRecordCopy> objects_;         // top-level objects that are saved
  std::vector<ArchetypeSerializationProxy> made_;  // archetype instances
  std::vector<Json::Value> unmade_;                // instances of archetypes that could not be read
  std::vector<std::string> archetypes_;            // sorted
  glm::vec4 clearColor_{};
  RendererSettings rendererSettings_;
};

}  // namespace QX
