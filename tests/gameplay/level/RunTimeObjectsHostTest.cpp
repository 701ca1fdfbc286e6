// Levels saved while they play, by a host through the engine library: what
// components make at run time is not written, as its makers make it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "EngineHost.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

// Every record of a saved level, children too (null entries are no records).
int CountRecords(const Json::Value& records) {
  int n = 0;
  for (const Json::Value& record : records)
    if (record.isObject()) n += 1 + CountRecords(record["children"]);
  return n;
}

class RunTimeObjectsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(fs::temp_directory_path() /
                                                 ("quill-run-time-objects-host-" + std::to_string(::getpid()) + "-" + name));
    ASSERT_TRUE(host->bound) << host->library.LastError();
    fs::copy(QX_ASSETS_DIR, host->dir / "assets", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    host->Start();
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  int LiveCount(Space* space) {
    int n = 0;
    host->ForEachObject(space, [&](Object*) { ++n; });
    return n;
  }

  // The level loaded into a new space, played `frames` frames, saved to
  // `saveAs` in the scratch folder, then emptied; the live count after the frames.
  int PlayAndSave(const std::string& level, int frames, const std::string& saveAs) {
    Space* space = host->engine.createSpace(host->session, level.c_str());
    host->engine.LoadLevelIntoSpace(space, level.c_str());
    host->Frames(frames);
    const int live = LiveCount(space);
    // The level's own save, not the tests' watched one; the next save joins its writer.
    host->engine.SaveLevelFromSpace(space, (host->dir / saveAs).c_str());
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    host->engine.ClearSpace(space);  // a level played after it sees nothing of it
    return live;
  }

  struct Replay {
    int inFile = 0;       // records of the level's file
    int firstSaved = 0;   // records of its save after the frames
    int againSaved = 0;   // records of that save's own save after as many frames
    int firstLive = 0;    // live objects after the frames
    int againLive = 0;    // live objects when the save has played as long
  };

  // A level of the asset folder played and saved, then its save played as long and saved again.
  Replay PlayTwice(const std::string& level, int frames) {
    Replay r;
    r.inFile = CountRecords(Testing::ReadJsonFile(host->dir / "assets" / "Levels" / (level + ".json"))["objects"]);
    r.firstLive = PlayAndSave(level, frames, level + "_First.json");
    r.firstSaved = CountRecords(Testing::ReadJsonFile(host->dir / (level + "_First.json"))["objects"]);
    const std::string replayed = level + "_Replayed";
    fs::copy_file(host->dir / (level + "_First.json"), host->dir / "assets" / "Levels" / (replayed + ".json"));
    r.againLive = PlayAndSave(replayed, frames, level + "_Again.json");
    r.againSaved = CountRecords(Testing::ReadJsonFile(host->dir / (level + "_Again.json"))["objects"]);
    std::cout << level << ": " << r.inFile << " records in the file, " << r.firstSaved << " in its save after "
              << frames << " frames, " << r.againSaved << " in the save of that save; " << r.firstLive
              << " live objects, then " << r.againLive << "\n";
    return r;
  }

  std::unique_ptr<Testing::EngineHost> host;
};

TEST_F(RunTimeObjectsHost, ALevelOfMakersSavedWhilePlayingLoadsBackAsItWas) {
  fs::copy_file(QX_FIXTURES_DIR "/levelobjects/Makers.json", host->dir / "assets" / "Levels" / "Makers.json");
  const Replay r = PlayTwice("Makers", 30);
  EXPECT_EQ(r.firstSaved, r.inFile);
  EXPECT_EQ(r.againSaved, r.inFile);
  EXPECT_EQ(r.againLive, r.firstLive);
}

// A shipped level may remove its own objects as it plays (a trigger used up);
// it never writes what its components made, so a save holds no more records
// than the file, and a save played again saves as many.
TEST_F(RunTimeObjectsHost, ShippedLevelsSavedWhilePlayingLoadBackAsTheyWere) {
  for (const char* level : {"Asylum_Sewers", "Forest_01"}) {
    const Replay r = PlayTwice(level, 120);
    EXPECT_LE(r.firstSaved, r.inFile) << level;
    EXPECT_EQ(r.againSaved, r.firstSaved) << level;
  }
}

}  // namespace
}  // namespace QX
