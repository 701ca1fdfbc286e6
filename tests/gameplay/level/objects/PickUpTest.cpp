// Hazard contacts, ability and ammunition pick-ups and the book.
#include <vector>

#include "../LevelObjectWorld.h"
#include "core/session/GameSession.h"
#include "gameplay/level/objects/AbilityPickUp.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/objects/Book.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

using HazardColliderTest = LevelObjectWorld;

// Only an object that is the player, and is not invincible at the moment of contact, causes an
// event. The event carries the hazard's own handle, so a listener knows which hazard was touched.
TEST_F(HazardColliderTest, APlayerContactIsAnnouncedToTheSpace) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Object* spikes = Make("Spikes", {0.0f, 0.0f}, kCollider);
  spikes->CreateComponent<HazardCollider>();
  spikes->InitializeObject();
  std::vector<HazardCollisionEvent> sent;
  Listen(*space, &sent);
  Object* crate = Place("Crate", {0.0f, 0.0f}, 0);
  Touch(spikes, crate);
  EXPECT_TRUE(sent.empty());
  Touch(spikes, player);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Collider, spikes->GetHandle());
  // Set between two contacts to show that the state is asked anew at each one.
  player->GetComponent<PlayerController>()->SetInvincible(true);
  Touch(spikes, player);
  EXPECT_EQ(sent.size(), 1u) << "no event for an invincible player";
}

using AbilityPickUpTest = LevelObjectWorld;

// Types 0 and 7 unlock nothing, yet the pick-up is used up like the others. Each type must switch
// on its own flag and leave the other two alone.
TEST_F(AbilityPickUpTest, EachTypeUnlocksItsAbilityAndEveryTypeGoes) {
  struct Case {
    int type;
    bool grapple, dash, weapon;
  };
  for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, false, true, false},
                        Case{3, false, false, true}, Case{7, false, false, false}}) {
    // A fresh player for each case: the flags stay on a controller once unlocked and would spoil
    // the next row.
    Object* player = MakePlayer({50.0f, 50.0f});
    auto* controller = player->GetComponent<PlayerController>();
    Object* o = Make("PickUp", {0.0f, 0.0f}, 0);
    o->CreateComponent<AbilityPickUp>()->m_pickUpType = c.type;
    o->InitializeObject();
    GameObjHandle pickUp = o->GetHandle();
    Object* crate = Place("Crate", {0.0f, 0.0f}, 0);
    Touch(o, crate);
    Frames(1);
    ASSERT_TRUE(pickUp) << "only the player takes it";
    Touch(o, player);
    Frames(1);
    EXPECT_FALSE(pickUp) << c.type;
    EXPECT_EQ(controller->grappleEnabled, c.grapple) << c.type;
    EXPECT_EQ(controller->attackingOn, c.dash) << c.type;
    EXPECT_EQ(controller->weaponOn, c.weapon) << c.type;
    // The frame after the deletions clears them out, so that only one player exists when the next
    // case starts.
    player->Delete();
    crate->Delete();
    Frames(1);
  }
}

class AmmoPickUpTest : public LevelObjectWorld {
 protected:
  // The sprite starts fully transparent, so any alpha above 0 comes from the fade. The fields are
  // set before InitializeObject.
  AmmoPickUp* MakeAmmo(float delay, bool sprite = true) {
    Object* o = Make("Ammo", {0.0f, 0.0f}, 0);
    if (sprite) o->CreateComponent<Sprite>()->SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    auto* ammo = o->CreateComponent<AmmoPickUp>();
    ammo->delayTimer = delay;
    ammo->amount = 3;
    o->InitializeObject();
    return ammo;
  }
  // Needs a pick-up made with a sprite, as the component is used without a check.
  float Alpha(AmmoPickUp* a) { return a->GetOwner()->GetComponent<Sprite>()->GetColor().a; }
};

// 58 frames are 0.97 s, short of the delay; 61 are 1.02 s. The alpha then gains 2 a second, about
// 0.033 a frame, so it is still small at first, over 0.9 after 27 more frames, and must end at
// exactly 1.
TEST_F(AmmoPickUpTest, InactiveForItsDelayThenFadesInInHalfASecond) {
  MakePlayer({50.0f, 50.0f});
  AmmoPickUp* ammo = MakeAmmo(1.0f);
  Frames(58);
  EXPECT_FALSE(ammo->GetActiveState());
  EXPECT_EQ(Alpha(ammo), 0.0f);
  Frames(3);
  EXPECT_TRUE(ammo->GetActiveState());
  EXPECT_LT(Alpha(ammo), 0.1f);
  Frames(27);  // 0.5 s since it became active, give or take a frame
  EXPECT_GT(Alpha(ammo), 0.9f);
  Frames(3);
  EXPECT_EQ(Alpha(ammo), 1.0f);
}

// The timer must still hold its full 0.5 after 60 frames, twice the time it would need with a
// player present.
TEST_F(AmmoPickUpTest, WaitsForThePlayerBeforeCountingDown) {
  AmmoPickUp* ammo = MakeAmmo(0.5f);
  Frames(60);
  EXPECT_FALSE(ammo->GetActiveState());
  EXPECT_EQ(ammo->delayTimer, 0.5f);
}

TEST_F(AmmoPickUpTest, TakenItStopsGivingAndGoesUnlessItRefillsForever) {
  MakePlayer({50.0f, 50.0f});
  AmmoPickUp* once = MakeAmmo(0.0f);
  AmmoPickUp* forever = MakeAmmo(0.0f);
  forever->refillForever = true;
  Frames(1);
  EXPECT_EQ(forever->amount, 9999);
  EXPECT_EQ(once->amount, 3);
  // Taken before the pick-up is used, because the once pointer is no good after its object has
  // gone.
  GameObjHandle onceObject = once->GetOwner();
  // Being taken switches the pick-up off at once, in the call itself, while the object leaves only
  // in a later frame. Without that, contacts reported in between would give the ammunition again.
  once->PickedUp();
  EXPECT_FALSE(once->GetActiveState()) << "the next sub-step's report gives nothing";
  forever->PickedUp();
  EXPECT_FALSE(forever->GetActiveState());
  Frames(2);
  EXPECT_FALSE(onceObject);
  ASSERT_TRUE(forever->GetOwner());
  // With no delay left, the refilling one is active again within two frames and its amount is back
  // at 9999.
  EXPECT_TRUE(forever->GetActiveState());
  EXPECT_EQ(forever->amount, 9999);
}

TEST_F(AmmoPickUpTest, AWeaponTypeOutsideTheWeaponsGivesNothing) {
  MakePlayer({50.0f, 50.0f});
  for (int type : {-1, 6, 7}) {
    complaints.clear();
    AmmoPickUp* ammo = MakeAmmo(0.0f);
    ammo->weaponType = type;
    // Set after InitializeObject, so it is the update that must switch it off again.
    ammo->isActive = true;  // as a level file may say
    Steps(5);
    EXPECT_FALSE(ammo->GetActiveState()) << type;
    // The type is part of the text searched for, so the pick-ups of earlier rounds, which are
    // still in the space, cannot add to the count.
    EXPECT_EQ(Lines(complaints, "AmmoPickUp on \"Ammo\": weaponType " + std::to_string(type)), 1) << complaints;
  }
}

// The sprite is needed only for the fade; without it the pick-up still becomes active when its
// delay is over.
TEST_F(AmmoPickUpTest, WithoutASpriteItIsActiveAndSaysSoOnce) {
  MakePlayer({50.0f, 50.0f});
  AmmoPickUp* ammo = MakeAmmo(0.0f, false);
  Steps(5);
  EXPECT_TRUE(ammo->GetActiveState());
  EXPECT_EQ(Lines(complaints, "AmmoPickUp on \"Ammo\" has no Sprite"), 1) << complaints;
}

class BookTest : public LevelObjectWorld {
 protected:
  // The base comes first because it makes the session and the space used here. The settings must
  // be in place before a test reads its keys from them, and the player before its events can be
  // listened to.
  void SetUp() override {
    LevelObjectWorld::SetUp();
    session->SetGeneralSettings();
    Input::InitializeKeyTable(nullptr);
    player = MakePlayer({50.0f, 50.0f});
    Listen(*player, &toggles);
  }
  void TearDown() override {
    // The key table is shared by the whole process, so a key left held would reach the next test.
    // It is reset before the base takes the rest down.
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    LevelObjectWorld::TearDown();
  }
  Book* MakeBook() {
    Object* o = Make("Book", {0.0f, 0.0f}, 0);
    auto* book = o->CreateComponent<Book>();
    o->InitializeObject();
    return book;
  }
  // Writes the state straight into the table; it stays that way until it is changed again.
  void Hold(int key, bool down) { Input::GetKey(key)->SetState(down ? Input::Held : Input::Idle); }
  void HoldAttack(bool down) { Hold(session->GetKeyControlSettings().AttackKey, down); }
  // A page object carries its texture's name, so this finds whichever page is showing and gives
  // null when the book is closed.
  Object* Page() {
    for (const char* name : {"Book_Test_Page01.png", "Book_Test_Page02.png"})
      if (Object* o = space->GetObjectByName(name).Get()) return o;
    return nullptr;
  }
  Object* player = nullptr;
  std::vector<ToggleInputEvent> toggles;
};

TEST_F(BookTest, OpensWithTheAttackHeldTurnsPagesAndClosesOnRelease) {
  Place("Camera", {7.0f, 8.0f}, 0);
  Book* book = MakeBook();
  Frames(1);
  Touch(book->GetOwner().Get(), player);
  EXPECT_FALSE(book->open) << "the attack is not held";
  HoldAttack(true);
  Touch(book->GetOwner().Get(), player);
  ASSERT_TRUE(book->open);
  ASSERT_EQ(toggles.size(), 1u);
  // Opening takes the input away from the player, and closing gives it back with a second event.
  // The two must stay paired, or the player could not move after reading.
  EXPECT_FALSE(toggles[0].SetInput);
  Frames(2);
  Object* page = space->GetObjectByName("Book_Test_Page01.png").Get();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ScaleOf(page), glm::vec2(60.0f, 42.0f));
  // The page is placed at the camera, not at the book, which lies at (0, 0).
  EXPECT_EQ(At(page), glm::vec2(7.0f, 8.0f));
  EXPECT_NE(page->GetComponent<Sprite>()->getTexName().find("Book_Test_Page01.png"), std::string::npos);

  const int left = session->GetKeyControlSettings().LeftKey, right = session->GetKeyControlSettings().RightKey;
  Hold(left, true);
  Frames(3);
  EXPECT_EQ(book->currentPage, 0u) << "not before the first page";
  Hold(left, false);
  // One frame with the key up separates two presses, so that the next one counts as new.
  Frames(1);
  Hold(right, true);
  Frames(3);
  EXPECT_EQ(book->currentPage, 1u);
  // Turning brings up an object under the new page's name; the page pointer from above is not used
  // from here on.
  EXPECT_NE(space->GetObjectByName("Book_Test_Page02.png").Get(), nullptr);
  Hold(right, false);
  Frames(1);
  Hold(right, true);
  Frames(3);
  EXPECT_EQ(book->currentPage, 1u) << "not past the last page";
  Hold(right, false);

  HoldAttack(false);
  Frames(2);
  EXPECT_FALSE(book->open);
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_TRUE(toggles[1].SetInput);
  EXPECT_EQ(Page(), nullptr);
}

TEST_F(BookTest, WithNoPagesItDoesNotOpen) {
  Place("Camera", {0.0f, 0.0f}, 0);
  Book* book = MakeBook();
  // Emptied before the first frame, so the book never had a page to show. The player must get no
  // event either, as nothing would later close the book and return the input.
  book->pageTextures.clear();
  Frames(1);
  HoldAttack(true);
  Touch(book->GetOwner().Get(), player);
  Frames(2);
  EXPECT_FALSE(book->open);
  EXPECT_TRUE(toggles.empty());
}

TEST_F(BookTest, WithoutACameraThePageStaysAndOneMessageNamesTheBook) {
  Book* book = MakeBook();
  Frames(1);
  HoldAttack(true);
  Touch(book->GetOwner().Get(), player);
  // Several steps with the camera absent must give one message in all, and the book stays open
  // with its page in place.
  Steps(4);
  EXPECT_TRUE(book->open);
  EXPECT_NE(Page(), nullptr);
  EXPECT_EQ(Lines(complaints, "Book on \"Book\" finds no \"Camera\""), 1) << complaints;
}

}  // namespace
}  // namespace QX::Testing
