#pragma once
// The writer of a space's level saves. The caller only copies the level; the
// document is built and the file written on the writer's thread. A save waits
// for the one before to be written, so saves reach the disk in the order they
// were made, a host that saves twice finds the first file whole once the
// second call returns, and copies never pile up. The space's end waits too.
// The same thread frees the documents loads have read (tens of milliseconds
// for a large level), so the load's caller need not.
#include <json/value.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/LevelRecordCopy.h"

namespace QX {

class LevelSaveThread {
 public:
  LevelSaveThread() = default;
  ~LevelSaveThread();
  LevelSaveThread(const LevelSaveThread&) = delete;
  LevelSaveThread& operator=(const LevelSaveThread&) = delete;

  /// Writes the level `level` stands for to `path` (with ".json" appended
  /// when the path holds none) after the saves before it. A write that fails
  /// is said on the error stream and leaves the file as it was.
  void Start(LevelRecordCopy level, std::string path);
  /// Frees `document` on the writer's thread (here, when one is still
  /// waiting to be freed there).
  void Release(Json::Value document);
  /// Waits until every save started so far is written.
  void Join();

 private:
  struct Save {
    LevelRecordCopy level;
    std::string path;
  };
  void Run();
  static void Write(const Save& save);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Save> waiting_;  // guarded by mutex_, as are the three below
  std::deque<Json::Value> released_;
  bool writing_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace QX
