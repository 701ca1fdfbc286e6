#pragma once
// The file the records being read come from, so a reader deep inside a level
// or archetype can name it in its messages. Set for the length of a scope, on
// the reading thread only.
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

}  // namespace QX
