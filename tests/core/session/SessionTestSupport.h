#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "core/EventSys.h"
#include "EngineExports.h"
#include "core/session/GameSession.h"

namespace QX::Testing {

// A scratch folder of its own for each test.
inline std::filesystem::path ScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::temp_directory_path() / "quill-tests" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A session that also closes its Lua state, as DestroyGameSession does.
class TestSession {
 public:
  explicit TestSession(const char* path) : session_(new GameSession(path)) {}
  explicit TestSession(const std::string& path) : TestSession(path.c_str()) {}
  ~TestSession() { DestroyGameSession(session_); }
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;
  GameSession* operator->() const { return session_; }
  GameSession& operator*() const { return *session_; }

 private:
  GameSession* session_;
};

// A clock the test moves by hand: each reading advances it by `step`.
struct FakeClock {
  static inline std::int64_t now = 0;
  static inline std::int64_t step = 0;
  static std::int64_t Read() {
    now += step;
    return now;
  }
};

}  // namespace QX::Testing
