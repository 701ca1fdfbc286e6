/*
 * Converts between archetype asset names, instance records and the proxy struct, with one shared
 * field table.
 */
#include "serialization/ArchetypeSerializationProxy.h"

namespace QX {

std::string ArchetypeSerializationProxy::NameFromAsset(const std::string& assetName) {
  std::string name = assetName;
  // "crate.json" gives "crate", and "a.json.json" gives "a.json"; a name without the extension is
  // returned unchanged.
  const std::string::size_type at = name.find(".json");
  if (at != std::string::npos) name.erase(at, 5);
  return name;
}

void ArchetypeSerializationProxy::ReadInstance(const Json::Value& record,
                                               ArchetypeSerializationProxy& out) {
  DeserializeMember(record, &out.archetypename, "archetypename");
  // Reset first, so that no placement from an earlier use of out survives.
  out.tsp = TransformSerializationProxy{};
  Deserialize(record["tsp"], &out.tsp);
}

const RecordLayout<ArchetypeSerializationProxy>& ArchetypeSerializationProxy::Layout() {
  using P = ArchetypeSerializationProxy;
  static const RecordLayout<P> layout{
      Field<&P::archetypename>("archetypename"),
      Field<&P::tsp>("tsp"),
  };
  return layout;
}

}  // namespace QX
