// The enemies' test level played for 20 s by the autoplayed player, kept
// invincible: the spider and the shooter fire at it, the turret every 1.5 s,
// the laser's beam ends on it, the jumper leaps and throws spears. Copies of the
// level with a part missing show the enemies' messages.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "LevelPlay.h"
#include "core/Transform.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Spider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1200;
const fs::path kLevel = QX_ASSETS_DIR "/Levels/Test_Enemies.json";

Object* Named(Space& space, const char* name) { return space.GetObjectByName(name).Get(); }

glm::vec2 At(const Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }

// The player stays invincible, as the cheat keeps it.
void KeepInvincible(Space& space) {
  if (Object* player = Named(space, "Player"))
    if (auto* controller = player->GetComponent<PlayerController>()) controller->invincibleTimer = 100.0f;
}

class EnemiesLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }

  static fs::path Scratch(const std::string& name) { return fs::temp_directory_path() / ("quill-enemies-level-" + name); }
};

struct Seen {
  int spiderShots = 0, spiderShotsAimed = 0;
  int shooterShots = 0, shooterShotsAimed = 0;
  std::vector<float> turretShots;  // the space's clock, which the weapon's aim slows
  int beamOnPlayer = 0;
  bool jumperRose = false;
  int spears = 0;
  float jumperLowestVelocity = 0.0f;
};

TEST_F(EnemiesLevel, TwentySecondsOfEveryEnemyAttackingTheAutoplayedPlayer) {
  Seen seen;
  const LevelPlayOutput out = PlayLevel(kLevel, Scratch("play"), kFrames, [&](Space& space, int) {
    KeepInvincible(space);
    Object* player = Named(space, "Player");
    if (player == nullptr) return true;
    const glm::vec2 target = At(player);
    for (const char* name : {"BulletSpider", "Bullet"})
      for (const GameObjHandle& h : space.FindObjectsByName(name)) {
        const Object* o = h.Get();
        const Bullet* b = o->GetComponent<Bullet>();
        // Made this frame: enemies update after bullets, so it has not started.
        if (b == nullptr || b->started) continue;
        const glm::vec2 d = glm::normalize(b->direction);
        const glm::vec2 from = At(o);  // made after the bullets' update: not yet moved
        const bool aimed = glm::dot(d, glm::normalize(target - from)) > 0.95f;
        if (std::string(name) == "BulletSpider") {
          ++seen.spiderShots;
          seen.spiderShotsAimed += aimed;
          EXPECT_EQ(b->speed, 16.0f);
        } else if (b->speed == 5.0f) {
          ++seen.shooterShots;
          seen.shooterShotsAimed += aimed;
        } else {
          EXPECT_EQ(b->speed, 16.0f);
          EXPECT_EQ(b->direction.x, -1.0f);
          EXPECT_NEAR(b->direction.y, 0.0f, 1e-6f);
          seen.turretShots.push_back(space.GetElapsedTime());
        }
      }
    if (const Object* laser = Named(space, "Laser"))
      if (laser->GetComponent<LaserBeam>()->beam.GetObjectHit().Get() == player) ++seen.beamOnPlayer;
    if (const Object* jumper = Named(space, "Jumper")) {
      const Jumper* j = jumper->GetComponent<Jumper>();
      seen.jumperRose |= j->jumpState == Jumper::RISING;
      // In the air the fall is held; standing, its legs pull it towards its standing point.
      if (!j->landed)
        seen.jumperLowestVelocity = std::min(seen.jumperLowestVelocity,
                                             jumper->GetComponent<RigidBody>()->GetSimBody()->GetVelocity().y);
    }
    seen.spears = std::max(seen.spears, static_cast<int>(space.FindObjectsByName("EnemySpear").size()));
    return true;
  });
  ASSERT_EQ(out.exception, "");
  EXPECT_EQ(out.missing, "");
  EXPECT_GE(seen.spiderShots, 3);
  EXPECT_EQ(seen.spiderShotsAimed, seen.spiderShots);
  EXPECT_GE(seen.shooterShots, 15);
  EXPECT_EQ(seen.shooterShotsAimed, seen.shooterShots);
  ASSERT_GE(seen.turretShots.size(), 8u);
  for (std::size_t i = 1; i < seen.turretShots.size(); ++i)
    EXPECT_NEAR(seen.turretShots[i] - seen.turretShots[i - 1], 1.5f, 1.0f / 60.0f + 1e-4f) << "shot " << i;
  EXPECT_GE(seen.beamOnPlayer, 1);
  EXPECT_TRUE(seen.jumperRose);
  EXPECT_GE(seen.spears, 2);
  EXPECT_LT(seen.jumperLowestVelocity, -10.0f);                   // it fell after its leap
  EXPECT_GE(seen.jumperLowestVelocity, -20.0f - 65.0f / 60.0f);  // held at -20, less a frame's gravity
}

// The level with one record changed: each enemy's message, once, and it stays still.
TEST_F(EnemiesLevel, EachMissingPartIsOneMessage) {
  struct Case {
    const char* object;
    const char* component;
    const char* key;  // a field set to 0 instead of removing the component
    const char* message;
    bool stays;
  };
  const Case cases[] = {
      {"Spider", "Fracturing", nullptr,
       "Spider on \"Spider\" needs a Transform and a Fracturing, and \"Player\" a Transform; it stays still\n", true},
      {"Jumper", "RigidBody", nullptr,
       "Jumper on \"Jumper\" needs a Transform and a RigidBody, and \"Player\" a Transform; it stays still\n", true},
      {"Turret", "Turrent", "_Frequency", "Turrent on \"Turret\" has a \"_Frequency\" of 0: it fires every update\n",
       false},
  };
  std::ifstream in(kLevel, std::ios::binary);
  Json::Value level;
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &level, nullptr));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    Json::Value changed = level;
    glm::vec2 placed{0.0f};
    for (Json::Value& object : changed["objects"])
      if (object["name"] == c.object) {
        if (c.key != nullptr)
          object[c.component][c.key] = 0.0;
        else
          object.removeMember(c.component);
        placed = {object["Transform"]["localpos"]["x"].asFloat(), object["Transform"]["localpos"]["y"].asFloat()};
      }
    const fs::path scratch = Scratch(std::string("case-") + c.object);
    fs::create_directories(scratch.parent_path() / (scratch.filename().string() + "-level"));
    const fs::path file = scratch.parent_path() / (scratch.filename().string() + "-level") / "Test_Enemies.json";
    std::ofstream(file) << changed;
    glm::vec2 last{0.0f};
    int turretShots = 0;
    const LevelPlayOutput out = PlayLevel(file, scratch, 120, [&](Space& space, int) {
      KeepInvincible(space);
      if (const Object* o = Named(space, c.object)) last = At(o);
      for (const GameObjHandle& h : space.FindObjectsByName("Bullet"))
        if (h->GetComponent<Bullet>()->speed == 16.0f && !h->GetComponent<Bullet>()->started) ++turretShots;
      return true;
    });
    fs::remove_all(file.parent_path());
    ASSERT_EQ(out.exception, "");
    EXPECT_EQ(out.missing, "");
    std::size_t n = 0;
    for (std::size_t at = out.printed.find(c.message); at != std::string::npos; at = out.printed.find(c.message, at + 1))
      ++n;
    EXPECT_EQ(n, 1u) << out.printed;
    if (c.stays) {
      EXPECT_EQ(last, placed);
    } else {
      EXPECT_GT(turretShots, 30) << "one an update after its delay";
    }
  }
}

}  // namespace
}  // namespace QX::Testing
