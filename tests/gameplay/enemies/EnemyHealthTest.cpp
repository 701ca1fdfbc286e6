// An enemy's death on its first KillYourselfEvent.
#include "EnemyTestSupport.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/player/PlayerController.h"
#include "core/TagSystem.h"

namespace QX::Testing {
namespace {

using EnemyHealthTest = EnemyFixture;

// An enemy is killed by sending it a KillYourselfEvent, and its death type decides what follows:
// whether its Fracturing breaks it apart and whether a spider stops attacking and leaves a latch.
// The results are read from the components beside EnemyHealth, from the space's objects and from
// the player's controller. A second event must change none of them.
std::string Texture8x8() { return std::string(QX_FIXTURES_DIR) + "/textures/white_8x8.png"; }

// An enemy with a sprite, a 2 x 2 Fracturing and the given death.
EnemyHealth* Enemy(Object* o, EnemyType type) {
  o->CreateComponent<Sprite>()->SetTextureAbsolutePath(Texture8x8().c_str());
  o->CreateComponent<Fracturing>()->SetSlices(2);
  auto* health = o->CreateComponent<EnemyHealth>(type, 1);
  o->InitializeObject();
  return health;
}

TEST_F(EnemyHealthTest, EachDeathKindOnce) {
  // The player's controller hears of the latch a spider leaves.
  auto* controller = player->CreateComponent<PlayerController>();
  struct Row {
    EnemyType type;
    std::size_t fragments;
  };
  // DEFAULT and SPIDER break the sprite into 2 * 2 = 4 fragments, NONE into none. A Spider
  // component is present in each row, so only the death type can account for the latch and the
  // ended attacks.
  for (const Row row : {Row{EnemyType::DEFAULT, 4u}, Row{EnemyType::NONE, 0u}, Row{EnemyType::SPIDER, 4u}}) {
    Object* o = MakeObject("Enemy", {3.0f, 4.0f}, {2.0f, 2.0f});
    Spider* spider = o->CreateComponent<Spider>();
    spider->Attacks = true;
    EnemyHealth* health = Enemy(o, row.type);
    Frames(1);
    // Read after the update and just before the kill, since the latch must appear exactly where
    // the spider hung at its death.
    const glm::vec2 hanging = o->GetComponent<Transform>()->GetWorldTranslation();  // it sways from its start
    Kill(o);
    auto* fracturing = o->GetComponent<Fracturing>();
    EXPECT_EQ(fracturing->GetFragments().size(), row.fragments);
    EXPECT_TRUE(health->IsDying());
    EXPECT_EQ(spider->Attacks, row.type != EnemyType::SPIDER);
    Object* latch = space->GetObjectByName("Latch").Get();
    EXPECT_EQ(latch != nullptr, row.type == EnemyType::SPIDER);
    if (latch != nullptr) {
      EXPECT_TRUE(latch->HasTag("Latch"));
      EXPECT_EQ(latch->GetComponent<Transform>()->GetWorldTranslation(), hanging);
    }
    if (row.fragments > 0) {
      EXPECT_TRUE(fracturing->_KillOwnerOnFadeDone);
      EXPECT_TRUE(fracturing->_HideOwnerOnDestruct);
    }
    // A second death does nothing.
    const std::vector<GameObjHandle> first = fracturing->GetFragments();
    // This clears Fracturing's own mark, so that unchanged fragments show EnemyHealth itself
    // ignoring the second event.
    fracturing->SetAlreadyFractured(false);
    Kill(o);
    EXPECT_EQ(fracturing->GetFragments(), first);
    EXPECT_EQ(session->GetTagSystem()->Get("Latch").size(), row.type == EnemyType::SPIDER ? 1u : 0u);
    EXPECT_EQ(controller->latches.size(), row.type == EnemyType::SPIDER ? 1u : 0u);
    // Latches are objects of their own and outlive the enemy; left in place they would upset the
    // next row's search and counts. The update after the deletions carries them out.
    for (const GameObjHandle& latch : session->GetTagSystem()->Get("Latch")) latch->Delete();
    o->Delete();
    Frames(1);
  }
}

TEST_F(EnemyHealthTest, HealthAndShake) {
  Object* o = MakeObject("Enemy", {0.0f, 0.0f});
  o->CreateComponent<Sprite>();
  auto* health = o->CreateComponent<EnemyHealth>();
  o->InitializeObject();
  EXPECT_EQ(health->GetDeathType(), EnemyType::NONE);
  health->SetStartingHealth(5);
  EXPECT_EQ(health->GetStartingHealth(), 5);
  // Changing the starting health after initialisation leaves the current health at the 1 it had.
  EXPECT_EQ(health->GetCurrentHealth(), 1);
  health->Shake(1.0f, 1.0f, 1.0f);  // no Feedback: nothing
  health->Explode();                // no Fracturing: nothing
  Object* with = MakeObject("Shaken", {0.0f, 0.0f});
  with->CreateComponent<Sprite>();
  auto* feedback = with->CreateComponent<Feedback>();
  auto* shaken = with->CreateComponent<EnemyHealth>();
  with->InitializeObject();
  shaken->Shake(3.0f, 0.5f, 0.25f);
  EXPECT_TRUE(feedback->scale.active);
  // The shake is handed to the Feedback's scale effect on axis 2, with the second argument as its
  // magnitude.
  EXPECT_EQ(feedback->scale.axis, 2);
  EXPECT_EQ(feedback->scale.magnitude, 0.5f);
}

}  // namespace
}  // namespace QX::Testing
