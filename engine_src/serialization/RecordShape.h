#pragma once
// A finished JSON object with a fixed set of keys, copied for every record of
// one kind and filled member by member in the map's own order. Inserting each
// key on its own costs a tree lookup, a rebalancing and a temporary pair; a
// level save builds tens of thousands of such members on the caller's thread.
#include <json/json.h>

#include <cstddef>
#include <vector>

namespace QX {

class RecordShape {
 public:
  /// `keys` must have static storage (string literals): the records keep them
  /// by address. A key given twice is filled from its last position, as
  /// writing the keys in turn would leave it.
  explicit RecordShape(const std::vector<const char*>& keys) : shape_(Json::objectValue) {
    for (const char* key : keys) shape_[Json::StaticString(key)] = Json::Value();
    for (auto it = shape_.begin(); it != shape_.end(); ++it) {
      std::size_t last = 0;
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (it.name() == keys[i]) last = i;
      order_.push_back(last);
    }
  }

  /// A record whose member under keys[i] is `value(i)`.
  template <class Value>
  Json::Value Make(Value&& value) const {
    Json::Value record(shape_);
    std::size_t k = 0;
    for (auto it = record.begin(), end = record.end(); it != end; ++it, ++k) *it = value(order_[k]);
    return record;
  }

 private:
  Json::Value shape_;
  std::vector<std::size_t> order_;  // the key position of each member, in map order
};

}  // namespace QX
