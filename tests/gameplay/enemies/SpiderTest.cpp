// The spider: its sway, its spikes at the player every 3 s and its death
// through its weak spot, in 1/60 s frames.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "EnemyTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Timer.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/breaking/Fracturing.h"

namespace QX::Testing {
namespace {

// Places a spider in a scene with a camera and checks its motion, shots and death against formulas
// and frame counts. The spider starts once it finds an object named "Player"; from then on its
// position depends on the space's elapsed time, while a separate timer decides when a shot is due.
// Its weak spot is an object of its own: a hit kills the spot at once, and the spider reacts on
// its own later updates. Tests find the spot, the string and the spikes by object name.
class SpiderTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
    MakeCamera({0.0f, 0.0f});  // weak spots start once there is a camera
  }

  // A spider as a level places one: sprite on z-layer 7, Fracturing, a SPIDER death.
  Spider* MakeSpider(glm::vec2 at, bool fracturing = true) {
    Object* o = MakeObject("Spider", at, {4.0f, 4.0f});
    auto* sprite = o->CreateComponent<Sprite>();
    sprite->SetTextureAbsolutePath((std::string(QX_FIXTURES_DIR) + "/textures/white_8x8.png").c_str());
    sprite->SetZlayer(7);
    // Left out on request, to get a spider that cannot start.
    if (fracturing) o->CreateComponent<Fracturing>()->SetSlices(2);
    o->CreateComponent<EnemyHealth>(EnemyType::SPIDER, 1);
    auto* spider = o->CreateComponent<Spider>();
    o->InitializeObject();
    return spider;
  }

  glm::vec2 At(const Spider* s) { return s->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
  std::size_t Count(const char* name) { return space->FindObjectsByName(name).size(); }
};

TEST_F(SpiderTest, SwaysAroundWhereItWasPlaced) {
  Spider* spider = MakeSpider({0.0f, 0.0f});
  EXPECT_EQ(spider->StringScale, 0.5f);
  ASSERT_EQ(space->GetElapsedTime(), 0.0f);
  // Called directly, before a frame has moved the clock, so the sway is seen at time 0: x is
  // already sin(1), about 0.84 off its place, and y is 0.
  spider->Update(0.0f);  // T = 0
  ASSERT_TRUE(spider->started);
  EXPECT_EQ(At(spider), glm::vec2(std::sin(1.0f), 0.0f));
  // The string: the spider's width of a white box, no height.
  Object* string = space->GetObjectByName("SpiderString").Get();
  ASSERT_NE(string, nullptr);
  EXPECT_EQ(string->GetComponent<Sprite>()->getTexName(), "Blankbox.png");
  EXPECT_EQ(string->GetComponent<Transform>()->GetWorldScale(), glm::vec2(0.5f, 0.0f));
  float farX = 0.0f, farY = 0.0f;
  // 600 frames are 10 s, over three full sideways swings of 3.14 s and six vertical ones of 1.57
  // s, so both extremes are passed.
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    const float t = space->GetElapsedTime();
    const glm::vec2 at = At(spider);
    // Compared exactly, which works because the test evaluates the same float formula at the same
    // elapsed time; rewriting either side could change the last bits.
    ASSERT_EQ(at, glm::vec2(std::sin(2.0f * t + 1.0f), 2.0f * std::sin(4.0f * t))) << "frame " << i;
    farX = std::max(farX, std::abs(at.x));
    farY = std::max(farY, std::abs(at.y));
  }
  EXPECT_LE(farX, 1.0f);
  EXPECT_LE(farY, 2.0f);
  // Sampling at 60 frames a second misses a peak by well under 1%, so these floors hold while
  // still proving that the full swing is used.
  EXPECT_GT(farX, 0.99f);
  EXPECT_GT(farY, 1.99f);
  // Its weak spot hangs on it, its Fracturing fades it and deletes it.
  Object* spot = space->GetObjectByName("SpiderWeakSpot").Get();
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetComponent<WeakSpot>()->MaxHealth, 1);
  const auto* fracturing = spider->GetOwner()->GetComponent<Fracturing>();
  EXPECT_EQ(fracturing->_FadeTime, 1.0f);
  EXPECT_EQ(fracturing->_FadeDelay, 1.0f);
  EXPECT_TRUE(fracturing->_DestroyAfterFade);
  EXPECT_TRUE(fracturing->_KillOwnerOnFadeDone);
  EXPECT_TRUE(fracturing->_HideOwnerOnDestruct);
  // The owner is hidden when it breaks, not deleted, because it has to last until the fade is
  // done.
  EXPECT_FALSE(fracturing->_KillOwnerOnDestruct);
}

TEST_F(SpiderTest, SpitsASpikeAtThePlayerOnTheFirstUpdateAfterEachThreeSeconds) {
  player->GetComponent<Transform>()->SetWorldTranslation({-30.0f, 40.0f});
  Spider* spider = MakeSpider({0.0f, 0.0f});
  Frames(1);
  ASSERT_TRUE(spider->started);
  const float start = spider->shotTimer.startTime;
  std::vector<float> shots;  // seconds after the start
  // 400 frames are 6.7 s, enough for shots just after 3 s and 6 s; the bound ends the loop if none
  // come.
  for (int i = 0; i < 400 && shots.size() < 2; ++i) {
    const std::size_t had = Count("BulletSpider");
    Frames(1);
    if (Count("BulletSpider") == had) continue;
    // Time since the previous shot, or since the timer's start for the first one. `shots` holds
    // times counted from the start, so the start is added back.
    const float now = CurrentTime() - (shots.empty() ? start : start + shots.back());
    EXPECT_GT(now, 3.0f);
    // One frame earlier the 3 s were not yet over, so the spike came on the first possible update;
    // 1e-5 allows for rounding.
    EXPECT_LE(now - 1.0f / 60.0f, 3.0f + 1e-5f);
    shots.push_back(CurrentTime() - start);
    // The newest spike: from the spider, towards the player, 16 units a second.
    const std::vector<GameObjHandle> made = space->FindObjectsByName("BulletSpider");
    Object* spike = made.back().Get();
    const Bullet* bullet = spike->GetComponent<Bullet>();
    ASSERT_NE(bullet, nullptr);
    // Read after the frame, so the aim is expected from where the spider stands once it has
    // swayed, not from where it stood before.
    const glm::vec2 from = At(spider);
    const glm::vec2 toward = glm::normalize(glm::vec2(-30.0f, 40.0f) - from);
    EXPECT_NEAR(bullet->direction.x, toward.x, 1e-5f);
    EXPECT_NEAR(bullet->direction.y, toward.y, 1e-5f);
    EXPECT_EQ(bullet->speed, 16.0f);
    EXPECT_EQ(bullet->spinSpeed, 10.0f);
    EXPECT_EQ(bullet->StopperTags, (std::vector<std::string>{"Wall", "Player"}));
    EXPECT_EQ(bullet->DamageTags, (std::vector<std::string>{"Player"}));
    EXPECT_EQ(spike->GetComponent<Sprite>()->GetZlayer(), 7);
    const AudioEmitter* emitter = spike->GetComponent<AudioEmitter>();
    ASSERT_NE(space->GetSoundSpace(), nullptr);
    EXPECT_EQ(emitter->_currentCue, space->GetSoundSpace()->GetCuePool()->GetCue("SonicBoom"));
  }
  // Without this the loop could end with no spike found and none of its checks run.
  ASSERT_EQ(shots.size(), 2u);
}

TEST_F(SpiderTest, WithoutAttacksItSwaysButNeverShoots) {
  Spider* spider = MakeSpider({5.0f, 5.0f});
  spider->Attacks = false;
  Frames(400);
  EXPECT_EQ(Count("BulletSpider"), 0u);
  const float t = space->GetElapsedTime();
  EXPECT_EQ(At(spider), glm::vec2(5.0f, 5.0f) + glm::vec2(std::sin(2.0f * t + 1.0f), 2.0f * std::sin(4.0f * t)));
  // Its timer ran on: the last reset was less than 3 s ago.
  EXPECT_LE(spider->shotTimer.GetTime(), 3.0f);
  EXPECT_GT(CurrentTime() - spider->shotTimer.startTime, 0.0f);
  // After 6.7 s a start time past 6 means the timer was reset twice, near 3 s and 6 s, though
  // nothing was shot.
  EXPECT_GT(spider->shotTimer.startTime, 6.0f);
}

TEST_F(SpiderTest, ItsWeakSpotKilledKillsItEveryFrameLeavingOneLatch) {
  Spider* spider = MakeSpider({0.0f, 0.0f});
  Object* owner = spider->GetOwner().Get();
  std::vector<KillYourselfEvent> kills;
  Listen(*owner, &kills);
  Frames(30);  // started, and the weak spot's hit interval has passed
  Object* spot = space->GetObjectByName("SpiderWeakSpot").Get();
  ASSERT_NE(spot, nullptr);
  // Taken before the next frame: the weak spot is moved first and the spider sways after, so the
  // spot trails it by one frame.
  const glm::vec2 was = At(spider);
  Frames(1);
  EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldTranslation(), was) << "moved to the spider before it sways";
  GotHitEvent hit;
  hit.Damage = 1;
  spot->Dispatch(&hit);
  ASSERT_TRUE(spot->GetComponent<WeakSpot>()->IsDead());
  // The spot is dead as soon as the hit is dispatched, but the spider hears of it only when it
  // next updates.
  EXPECT_TRUE(kills.empty());
  Frames(5);
  // One kill event for each of the five frames; the single latch below shows that the repeats do
  // not drop more.
  EXPECT_EQ(kills.size(), 5u);
  EXPECT_EQ(Count("Latch"), 1u);
  EXPECT_FALSE(spider->Attacks);
  EXPECT_TRUE(owner->GetComponent<EnemyHealth>()->IsDying());
  EXPECT_FALSE(owner->GetComponent<Fracturing>()->GetFragments().empty());
  // 200 frames outlast the 3 s timer. They also outlast the fade of 1 s delay plus 1 s, after
  // which the spider is deleted, so the pointers above are not used past this line.
  Frames(200);  // no spike from a dead spider
  EXPECT_EQ(Count("BulletSpider"), 0u);
}

TEST_F(SpiderTest, WaitsForThePlayerSkipsShotsWithoutOneAndStaysStillWithoutFracturing) {
  // Removed before the spider is made, so it has never had a player to find.
  player->Delete();
  Spider* waiting = MakeSpider({0.0f, 0.0f});
  Frames(10);
  EXPECT_FALSE(waiting->started);
  EXPECT_EQ(At(waiting), glm::vec2(0.0f, 0.0f));

  // A plain object with the right name is enough, since the spider looks the player up by name.
  Object* back = MakeObject("Player", {10.0f, 0.0f});
  back->InitializeObject();
  Frames(1);
  ASSERT_TRUE(waiting->started);
  back->Delete();
  Frames(240);  // a shot due, with no "Player" to aim at
  EXPECT_EQ(Count("BulletSpider"), 0u);
  // The shot fell due near 3 s of the 4 s run; had the timer not been reset then, it would read
  // over 3 here.
  EXPECT_LT(waiting->shotTimer.GetTime(), 3.0f) << "the timer was reset all the same";

  // A player is back, so the next spider lacks nothing but its Fracturing.
  Object* again = MakeObject("Player", {10.0f, 0.0f});
  again->InitializeObject();
  Spider* broken = MakeSpider({20.0f, 0.0f}, false);
  testing::internal::CaptureStderr();
  Frames(200);
  const std::string printed = testing::internal::GetCapturedStderr();
  // The whole output is compared, so the message has to come exactly once in 200 frames, and the
  // first spider, still in the scene, must print nothing.
  EXPECT_EQ(printed, "Spider on \"Spider\" needs a Transform and a Fracturing, and \"Player\" a Transform; it stays "
                     "still\n");
  EXPECT_FALSE(broken->started);
  EXPECT_EQ(At(broken), glm::vec2(20.0f, 0.0f));
}

}  // namespace
}  // namespace QX::Testing
