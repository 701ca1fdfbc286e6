#include "serialization/JsonKeptKeys.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace QX {
namespace {

// Bounded, so that no stream of odd files grows it without end.
class KeyStore {
 public:
  static const char* Find(std::string_view key) {
    // Never destroyed: values holding its names may outlive any static.
    static KeyStore& store = *new KeyStore;
    const std::lock_guard<std::mutex> lock(store.mutex_);
    const auto found = store.keys_.find(key);
    if (found != store.keys_.end()) return found->second.get();
    if (key.size() > kLongest || store.keys_.size() >= kMostKeys) return nullptr;
    auto copy = std::make_unique<char[]>(key.size() + 1);
    std::memcpy(copy.get(), key.data(), key.size());
    copy[key.size()] = '\0';
    const char* kept = copy.get();
    store.keys_.emplace(std::string_view(kept, key.size()), std::move(copy));
    return kept;
  }

 private:
  static constexpr std::size_t kLongest = 64;
  static constexpr std::size_t kMostKeys = 4096;
  std::mutex mutex_;
  std::unordered_map<std::string_view, std::unique_ptr<char[]>> keys_;
};

// The names this thread has met in the store, found without its lock; null
// for a name that stays a copy.
const char* KeptKey(const char* begin, const char* end) {
  thread_local std::unordered_map<std::string_view, const char*> seen;
  const std::string_view key(begin, static_cast<std::size_t>(end - begin));
  const auto found = seen.find(key);
  if (found != seen.end()) return found->second;
  // A name holding a zero byte would be cut short held by address.
  if (std::memchr(begin, '\0', key.size()) != nullptr) return nullptr;
  const char* kept = KeyStore::Find(key);
  if (kept != nullptr) seen.emplace(std::string_view(kept, key.size()), kept);
  return kept;
}

void Move(Json::Value& from, Json::Value& to) {
  switch (from.type()) {
    case Json::objectValue: {
      to = Json::Value(Json::objectValue);
      for (auto it = from.begin(); it != from.end(); ++it) {
        const char* end = nullptr;
        const char* name = it.memberName(&end);
        const char* kept = KeptKey(name, end);
        Json::Value& slot = kept != nullptr ? to[Json::StaticString(kept)] : *to.demand(name, end);
        Move(*it, slot);
      }
      break;
    }
    case Json::arrayValue: {
      to = Json::Value(Json::arrayValue);
      for (Json::ArrayIndex i = 0; i < from.size(); ++i) Move(from[i], to.append(Json::Value()));
      break;
    }
    default:
      // Scalars and texts change hands whole, comments and offsets with them.
      to.swap(from);
      break;
  }
}

}  // namespace

Json::Value WithKeptKeys(Json::Value&& value) {
  Json::Value kept;
  Move(value, kept);
  value = Json::Value();
  return kept;
}

}  // namespace QX
