#pragma once
// Where the record being read comes from and where in it the reader is: the
// file, the object, the component and the key, so a reader deep inside a
// level or archetype can say all four. Each is set for the length of a scope,
// on the reading thread only; nothing is copied until a message is built.
#include <string>
#include <utility>

namespace QX {

class RecordSource {
 public:
  explicit RecordSource(std::string file) : file_(std::move(file)), outer_(current_) { current_ = this; }
  ~RecordSource() { current_ = outer_; }
  RecordSource(const RecordSource&) = delete;
  RecordSource& operator=(const RecordSource&) = delete;

  /// "<innermost file being read>: ", or nothing outside any.
  static std::string Prefix() { return current_ != nullptr ? current_->file_ + ": " : std::string(); }

 private:
  std::string file_;
  RecordSource* outer_;
  static inline thread_local RecordSource* current_ = nullptr;
};

/// One step into a record: an object, a component of it, or a key.
class RecordPlace {
 public:
  enum class Level { Object, Component, Key };
  /// `name` must outlive the scope.
  RecordPlace(Level level, const char* name) : level_(level), name_(name), outer_(current_) { current_ = this; }
  ~RecordPlace() { current_ = outer_; }
  RecordPlace(const RecordPlace&) = delete;
  RecordPlace& operator=(const RecordPlace&) = delete;

  /// "<file>: object "A", component "Sprite", key "localpos.x"", naming what
  /// is known of the innermost object being read.
  static std::string Describe() {
    std::string keys;
    const char* component = nullptr;
    const char* object = nullptr;
    for (const RecordPlace* p = current_; p != nullptr && object == nullptr; p = p->outer_) {
      switch (p->level_) {
        case Level::Key: keys = keys.empty() ? std::string(p->name_) : std::string(p->name_) + "." + keys; break;
        case Level::Component: if (component == nullptr) component = p->name_; break;
        case Level::Object: object = p->name_; break;
      }
    }
    std::string text = RecordSource::Prefix();
    auto add = [&text](const char* what, const std::string& name) {
      if (!text.empty() && text.back() != ' ') text += ", ";
      text += what;
      text += " \"" + name + "\"";
    };
    if (object != nullptr) add("object", object);
    if (component != nullptr) add("component", component);
    if (!keys.empty()) add("key", keys);
    return text;
  }

 private:
  Level level_;
  const char* name_;
  const RecordPlace* outer_;
  static inline thread_local const RecordPlace* current_ = nullptr;
};

}  // namespace QX
