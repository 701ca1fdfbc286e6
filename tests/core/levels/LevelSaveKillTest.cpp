// A save killed half-way leaves the level file as it was or as it became,
// whole: never a part of either.
#include <gtest/gtest.h>
#include <json/json.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "LevelTestSupport.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

// Sorted, because directory_iterator gives no fixed order and the tests compare the whole list for
// equality.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The objects may share one name; count is what later shows as the size of "objects" in the saved
// file.
void Fill(Space& space, int count, const char* name) {
  for (int i = 0; i < count; ++i) space.CreateObject(name)->CreateComponent<Parallax>();
}

TEST(LevelSaveKill, KilledSaveLeavesTheOldFileOrTheNewOneWhole) {
  // Of this process alone: other runs of these tests may share the folder.
  const fs::path dir = fs::temp_directory_path() / "quill-level-tests" / ("LevelSaveKill" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "level.json").string();

  std::string oldText;
  {
    Space space("old", nullptr);
    Fill(space, 10, "before");
    space.SaveLevelAsync(path);
    // The save runs on its own thread, so the file may be read only after the join.
    space.saveThread.Join();
    oldText = Testing::ReadFile(path);
  }
  ASSERT_FALSE(oldText.empty());

  // The spread of delays lets the kill fall at different points of a save. No round has to hit a
  // given point, as either outcome passes.
  for (int delayMs : {1, 5, 20, 60, 120, 250}) {
    SCOPED_TRACE(delayMs);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves a large level over and over until it is killed.
      Space space("new", nullptr);
      Fill(space, 3000, "after");
      // The loop has no exit, so the child never returns into the test runner it was forked from.
      for (;;) space.SaveLevelAsync(path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    // SIGKILL can't be caught, so the child runs no destructors and may leave a temporary behind.
    kill(child, SIGKILL);
    int status = 0;
    // Once this returns the child is gone and can't change the file while it is read below.
    waitpid(child, &status, 0);

    const std::string text = Testing::ReadFile(path);
    const Json::Value doc = Testing::ParseJson(text);
    ASSERT_TRUE(doc.isObject()) << text.size() << " bytes";
    // The file isn't reset between rounds: once one round completes a save, later rounds may find
    // that "new" level even if their own child finished none. The full count of 3000 shows that
    // the file wasn't cut short.
    if (text != oldText) {
      EXPECT_EQ(doc["name"].asString(), "new");
      EXPECT_EQ(doc["objects"].size(), 3000u);
    }
  }

  // The killed writers' temporaries go with the next save.
  {
    Space space("next", nullptr);
    Fill(space, 1, "next");
    space.SaveLevelAsync(path);
    space.saveThread.Join();
  }
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"level.json"});
  fs::remove_all(dir);
}

TEST(LevelSaveKill, StaleTemporariesGoWithTheNextSaveOrLoadAndNothingElseDoes) {
  const fs::path dir =
      fs::temp_directory_path() / "quill-level-tests" / ("LevelSaveKillStale" + std::to_string(getpid()));
  const std::string own = std::to_string(getpid());
  // A process that has ended: its number is free until reused.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process number.
  waitpid(ended, nullptr, 0);
  const std::string gone = std::to_string(ended);
  // Near misses that must stay: a temporary of this running process, one without a number, one
  // with nothing after the underscore, one of another level file, and a backup.
  const std::vector<std::string> kept = {"level.json",        "level.json.tmp" + own + "_7", "level.json.tmpx_1",
                                         "level.json.tmp" + gone + "_", "other.json.tmp" + gone + "_3",
                                         "level.json.bak"};
  for (bool byLoad : {false, true}) {
    SCOPED_TRACE(byLoad ? "load" : "save");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "level.json").string();
    {
      Space space("first", nullptr);
      space.SaveLevelAsync(path);
      space.saveThread.Join();
    }
    for (const std::string& name : kept)
      if (name != "level.json") std::ofstream(dir / name) << "x";
    // Written after the first save, so only the second space's save or load can remove it.
    std::ofstream(dir / ("level.json.tmp" + gone + "_42")) << "half a level";
    Space space("second", nullptr);
    if (byLoad) {
      space.LoadLevelFile(path);
    } else {
      space.SaveLevelAsync(path);
      space.saveThread.Join();
    }
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir), expected);
    EXPECT_TRUE(Testing::ParseJson(Testing::ReadFile(path)).isObject());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace QX
