#pragma once
// A saved level as its records, to compare editing steps by: each top-level
// object's record written whole under its name and id (after an undo a save
// may list them in another order), the archetype instances in order of their
// text, and the rest of the document.
#include <json/json.h>

#include <map>
#include <set>
#include <string>

namespace QX::Testing {

using LevelRecords = std::map<std::string, std::string>;

inline LevelRecords Records(Json::Value level) {
  Json::StreamWriterBuilder writer;
  LevelRecords records;
  for (const Json::Value& object : level["objects"])
    records[object["name"].asString() + "#" + object["id"]["x"].asString() + ":" + object["id"]["y"].asString()] +=
        Json::writeString(writer, object);
  std::multiset<std::string> instances;
  for (const Json::Value& instance : level["archetype_instances"]) instances.insert(Json::writeString(writer, instance));
  for (const std::string& instance : instances) records["~instances"] += instance;
  level.removeMember("objects");
  level.removeMember("archetype_instances");
  records["~level"] = Json::writeString(writer, level);
  return records;
}

}  // namespace QX::Testing
