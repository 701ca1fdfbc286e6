#pragma once
// The record of an archetype instance in a level file: the archetype's name and
// the instance's placement.
#include <string>

#include "serialization/RecordLayout.h"
#include "serialization/TransformSerializationProxy.h"

namespace QX {

struct ArchetypeSerializationProxy {
  std::string archetypename;
  TransformSerializationProxy tsp;

  /// The name an instance records for its archetype asset: the asset name with
  /// its first ".json" removed (level files name archetypes without it).
  static std::string NameFromAsset(const std::string& assetName);

  /// Reads an instance record the way the level reader does: the name through
  /// its field reader, the placement (starting from the default proxy) with no
  /// handler of its own, so a lookup failure reaches the level reader.
  static void ReadInstance(const Json::Value& record, ArchetypeSerializationProxy& out);

  /// "archetypename", "tsp".
  static const RecordLayout<ArchetypeSerializationProxy>& Layout();
};

}  // namespace QX
