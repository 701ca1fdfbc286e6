#pragma once
// Maps are stored as an array of {"KEY": key, "VAL": value} objects.
#include <json/json.h>

#include <string>
#include <unordered_map>

namespace QX {

// Adds the entries of an encoded map; a key already present is kept as it is,
// so the first occurrence wins. Throws Json::LogicError on a value of the wrong kind.
inline void ReadJsonMapInto(const Json::Value& array,
                            std::unordered_map<std::string, std::string>& out) {
  if (array.isNull()) return;
  for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
    const Json::Value& entry = array[i];
    out.emplace(entry["KEY"].asString(), entry["VAL"].asString());
  }
}

inline Json::Value WriteJsonMap(const std::unordered_map<std::string, std::string>& map) {
  Json::Value array(Json::arrayValue);
  for (const auto& [key, value] : map) {
    Json::Value entry(Json::objectValue);
    entry["KEY"] = key;
    entry["VAL"] = value;
    array.append(entry);
  }
  return array;
}

}  // namespace QX
