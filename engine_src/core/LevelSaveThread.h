#pragma once
// The writer of a space's last level save. The document is built on the
// caller's thread; only the file is written here. At most one write per space
// runs at a time: a new save and the space's end wait for the one before.
#include <json/value.h>

#include <string>
#include <thread>

namespace QX {

class LevelSaveThread {
 public:
  LevelSaveThread() = default;
  ~LevelSaveThread() { Join(); }
  LevelSaveThread(const LevelSaveThread&) = delete;
  LevelSaveThread& operator=(const LevelSaveThread&) = delete;

  /// Waits for the write before, then writes `document`, which the thread
  /// now owns, to `path` (with ".json" appended when the path holds none) on
  /// a thread of its own.
  void Start(Json::Value document, std::string path);
  /// Waits for the running write, if any.
  void Join();
  bool Joinable() const { return thread_.joinable(); }

 private:
  std::thread thread_;
};

}  // namespace QX
