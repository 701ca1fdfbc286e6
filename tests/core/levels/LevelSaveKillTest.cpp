// A save killed half-way leaves the level file as it was or as it became,
// whole: never a part of either.
#include <gtest/gtest.h>
#include <json/json.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "LevelTestSupport.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

void Fill(Space& space, int count, const char* name) {
  for (int i = 0; i < count; ++i) space.CreateObject(name)->CreateComponent<Parallax>();
}

TEST(LevelSaveKill, KilledSaveLeavesTheOldFileOrTheNewOneWhole) {
  const fs::path dir = fs::temp_directory_path() / "quill-level-tests" / "LevelSaveKill";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "level.json").string();

  std::string oldText;
  {
    Space space("old", nullptr);
    Fill(space, 10, "before");
    space.SaveLevelAsync(path);
    space.saveThread.Join();
    oldText = Testing::ReadFile(path);
  }
  ASSERT_FALSE(oldText.empty());

  for (int delayMs : {1, 5, 20, 60, 120, 250}) {
    SCOPED_TRACE(delayMs);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves a large level over and over until it is killed.
      Space space("new", nullptr);
      Fill(space, 3000, "after");
      for (;;) space.SaveLevelAsync(path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const std::string text = Testing::ReadFile(path);
    const Json::Value doc = Testing::ParseJson(text);
    ASSERT_TRUE(doc.isObject()) << text.size() << " bytes";
    if (text != oldText) {
      EXPECT_EQ(doc["name"].asString(), "new");
      EXPECT_EQ(doc["objects"].size(), 3000u);
    }
  }
}

}  // namespace
}  // namespace QX
