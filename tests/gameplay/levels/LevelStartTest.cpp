// The start of a shipped level, played by hand (no autoplay, no keys): what
// shows before the player has done anything.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "graphics/ParticleCache.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ParticleSystemData.h"

namespace QX::Testing {
namespace {

class LevelStart : public ::testing::TestWithParam<const char*>, public LevelPlayFixture {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    SetUpPlay();
  }
  void TearDown() override { TearDownPlay(); }
};

// The weapon floats with its particles off; none may come out before its
// settings are applied.
TEST_P(LevelStart, TheWeaponEmitsNoParticleWhileItFloats) {
  int framesWithWeapon = 0;
  std::string emitted;
  const LevelPlayOutput out = PlayLevel(
      std::string(QX_ASSETS_DIR "/Levels/") + GetParam(), ::testing::TempDir() + "level-start-" + GetParam(), 60,
      [&](Space& space, int frame) {
        GameObjHandle weapon = space.GetObjectByName("PlayerWeapon");
        const auto* settings = weapon ? weapon->GetComponent<ParticleSystemData>() : nullptr;
        const ParticleSystem* system = settings != nullptr ? space.GetParticleCache()->GetSystem(settings->id) : nullptr;
        if (system == nullptr) return true;
        ++framesWithWeapon;
        if (system->emittedCount != 0 && emitted.empty())
          emitted = "frame " + std::to_string(frame) + ": " + std::to_string(system->emittedCount) + " particles";
        return true;
      },
      LevelPlayOptions{60, false});
  EXPECT_EQ(out.exception, "");
  EXPECT_GT(framesWithWeapon, 50);
  EXPECT_EQ(emitted, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStart, ::testing::Values("Test_Room.json", "Forest_01.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace QX::Testing
