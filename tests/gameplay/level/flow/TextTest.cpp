// Sprite text: letters laid out from the letter sheet; pop-ups fading a text
// in and out; the pop-up trigger; typed text. Updates of exactly 1/60 s.
#include <cmath>
#include <string>
#include <vector>

#include "../LevelObjectWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/session/GameSession.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "gameplay/level/flow/TextPopUpTrigger.h"
#include "gameplay/level/flow/TypingText.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Checks texts drawn as one child object with a Sprite per character, and the components that
// drive such a text: a fading pop-up, the trigger that asks the HUD for a pop-up, and
// letter-by-letter typing. TextWorld builds an owner holding a Transform and a SpriteText and
// keeps the newest one in `text`, which its helpers and the fixtures derived from it read. Tests
// fill in the fields first, then call InitializeObject, then step updates. Fades are observed
// through the alpha of the text colour, typing through changes of the string, and sounds through
// the cue set on the emitter.
class TextWorld : public LevelObjectWorld {
 protected:
  // An object with a Transform at `at` scaled `scale` and a SpriteText, not initialised.
  Object* MakeText(glm::vec2 at, glm::vec2 scale, TextAlignment alignment = TextAlignment::LEFT) {
    // Each call replaces `text`, so Alpha() and the tests see only the text made last.
    Object* o = Make("Text", at, 0, scale);
    text = o->CreateComponent<SpriteText>(std::string(), alignment);
    return o;
  }
  // at() throws on an index past the last letter, so a text laid out too short stops the test
  // instead of reading beyond the vector.
  static Object* Letter(const SpriteText* t, std::size_t k) { return t->Letters().at(k).Get(); }
  static Sprite* LetterSprite(const SpriteText* t, std::size_t k) { return Letter(t, k)->GetComponent<Sprite>(); }
  // The sheet cell a letter shows, from the upper-left corner of its UVs.
  static int CellShown(const SpriteText* t, std::size_t k) {
    // The sheet is 8 columns by 10 rows with v falling from 1 at the top, and corner 1 is the
    // upper left. For '!' that corner is (0.75, 0.3), giving column 6 and row 7, so 6 + 8 * 7 =
    // 62. Rounding is needed because a fraction such as 0.3 is inexact in a float and truncation
    // could land one row off.
    const glm::vec2 upperLeft = LetterSprite(t, k)->uvOverwrite.at(1);
    return static_cast<int>(std::lround(upperLeft.x * 8.0f)) + 8 * static_cast<int>(std::lround((1.0f - upperLeft.y) * 10.0f));
  }
  float Alpha() const { return text->GetTextColor().a; }

  SpriteText* text = nullptr;
};

// --- SpriteText ---

class SpriteTextTest : public TextWorld {};

TEST_F(SpriteTextTest, HiLeftMakesThreeLettersFromTheOwnerOnward) {
  const glm::vec2 p(3.0f, 2.0f), s(0.5f, 0.8f);
  Object* owner = MakeText(p, s);
  owner->InitializeObject();
  text->SetText("Hi!");
  ASSERT_EQ(text->Letters().size(), 3u);
  EXPECT_EQ(text->m_TextLength, 3);
  // 'H' is the eighth capital, cell 7. 'i' is the ninth small letter after 26 capitals, 26 + 8 =
  // 34. '!' follows 52 letters and 10 digits, cell 62.
  const int cells[] = {7, 34, 62};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Object* letter = Letter(text, k);
    EXPECT_EQ(letter->name, "letter");
    EXPECT_FALSE(letter->serializable) << "never saved with the level";
    EXPECT_EQ(letter->GetParent(), owner->GetHandle());
    EXPECT_EQ(CellShown(text, k), cells[k]);
    // The owner's x scale is also the letter pitch: the third letter stands at 3 + 2 * 0.5 = 4.
    EXPECT_NEAR(At(letter).x, p.x + static_cast<float>(k) * s.x, 1e-5f);
    EXPECT_NEAR(At(letter).y, p.y, 1e-5f);
    EXPECT_NEAR(ScaleOf(letter).x, s.x, 1e-5f);
    EXPECT_NEAR(ScaleOf(letter).y, s.y * 1.4222223f, 1e-5f);
    EXPECT_EQ(LetterSprite(text, k)->getTexName(), "TextSheet_V3.png");
    EXPECT_TRUE(LetterSprite(text, k)->vprop_GetTransparencySorted());
    EXPECT_TRUE(text->HasLetterObject(letter->GetHandle()));
  }
  const std::vector<glm::vec2> h = LetterSprite(text, 0)->uvOverwrite;
  ASSERT_EQ(h.size(), 4u);
  // The corners run upper right, upper left, lower left, lower right. Cell 7 is the last column of
  // the top row, so u spans 7/8 to 1 and v spans 1 down to 9/10.
  const glm::vec2 expected[] = {{1.0f, 1.0f}, {0.875f, 1.0f}, {0.875f, 0.9f}, {1.0f, 0.9f}};
  for (int v = 0; v < 4; ++v) {
    EXPECT_NEAR(h[v].x, expected[v].x, 1e-6f) << v;
    EXPECT_NEAR(h[v].y, expected[v].y, 1e-6f) << v;
  }
  EXPECT_FALSE(text->HasLetterObject(owner->GetHandle()));
}

TEST_F(SpriteTextTest, CentreAndRightCountTheOwnerXTwice) {
  struct Case {
    TextAlignment alignment;
    float firstX;  // with the owner at x 3, three letters 0.5 wide
  } cases[] = {{TextAlignment::LEFT, 3.0f}, {TextAlignment::CENTER, 2.25f + 3.0f}, {TextAlignment::RIGHT, 1.5f + 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    MakeText({3.0f, 0.0f}, {0.5f, 1.0f}, c.alignment)->InitializeObject();
    text->SetText("abc");
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(At(Letter(text, k)).x, c.firstX + 0.5f * static_cast<float>(k), 1e-5f);
  }
  // Laid out at x 0 and then moved, as the credits do, a centred text sits on its owner.
  Object* credit = MakeText({0.0f, 0.0f}, {2.0f, 2.0f}, TextAlignment::CENTER);
  // Set before InitializeObject, so the letters are laid out during initialisation while the owner
  // is still at x 0. The later move does not lay them out again; they follow as children.
  text->m_DisplayText = "Marlow";
  credit->InitializeObject();
  credit->GetComponent<Transform>()->SetWorldTranslation({317.0f, 450.0f});
  // Six letters 2 wide start at -6 and the last stands at 4, so their positions sum to -2. Moving
  // the owner to 317 adds 317 to both, which gives 632.
  EXPECT_NEAR(At(Letter(text, 0)).x + At(Letter(text, 5)).x, 2.0f * 317.0f - 2.0f, 1e-3f) << "centred, less half a letter";
}

TEST_F(SpriteTextTest, LongerShorterAndUnknownTexts) {
  MakeText({0.0f, 0.0f}, {1.0f, 1.0f})->InitializeObject();
  text->SetText("Hello");
  // A copy of the handles, so that the letters can be compared and looked up after the component
  // has changed its own list.
  std::vector<GameObjHandle> first = text->Letters();
  text->SetZOrder(5);
  text->SetText("Hello");
  // Equal handles prove that the objects were reused, which equal text alone would not show.
  EXPECT_EQ(text->Letters(), first) << "the same text again makes no letters";
  text->SetText("He");
  ASSERT_EQ(text->Letters().size(), 2u);
  // The list shrinks at once, but the surplus objects go only when an update carries out their
  // deletion, so the handles are checked after a step.
  Steps(1);
  EXPECT_EQ(first[2].Get(), nullptr) << "surplus letters are deleted";
  EXPECT_EQ(first[4].Get(), nullptr);
  // The first two letters are kept and three are added. That mix is what lets the layer checks
  // below tell old letters from new ones.
  text->SetText("He#~ ");
  ASSERT_EQ(text->Letters().size(), 5u);
  EXPECT_EQ(CellShown(text, 2), 0) << "a character outside the sheet shows A";
  EXPECT_EQ(CellShown(text, 3), 76);
  EXPECT_EQ(CellShown(text, 4), 78);
  EXPECT_EQ(LetterSprite(text, 0)->GetZlayer(), 5);
  EXPECT_EQ(LetterSprite(text, 2)->GetZlayer(), 0) << "letters made after SetZOrder keep the default layer";
  text->SetTextColor({1.0f, 0.0f, 0.0f, 0.5f});
  // Unlike the layer, which was set before three of these letters existed, the colour is set now
  // and so must reach all five.
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(LetterSprite(text, k)->GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(text->GetText(), "He#~ ");
}

// Capitals take cells 0 to 25, small letters 26 to 51, the digits 1 to 9 cells 52 to 60, and 0
// comes after 9 at 61. The double quote has no cell of its own and falls back to 0, the cell of
// 'A'.
TEST_F(SpriteTextTest, TheSheetsCellsInOrder) {
  const std::pair<char, int> cells[] = {{'A', 0}, {'Z', 25}, {'a', 26}, {'z', 51}, {'1', 52}, {'9', 60},
                                        {'0', 61}, {'!', 62}, {'?', 63}, {'.', 64}, {':', 71}, {';', 72},
                                        {'~', 76}, {' ', 78}, {'\\', 70}, {'"', 0}};
  for (auto [c, n] : cells) EXPECT_EQ(SpriteText::CellOf(c), n) << c;
}

// --- TextPopUp ---

class TextPopUpTest : public TextWorld {
 protected:
  // The pop-up is created beside an existing SpriteText and given its text before
  // InitializeObject, because initialisation is what passes TextToShow on to the SpriteText.
  void SetUp() override {
    TextWorld::SetUp();
    Object* o = MakeText({0.0f, 0.0f}, {1.0f, 1.0f});
    popUp = o->CreateComponent<TextPopUp>();
    popUp->TextToShow = "Jump";
    o->InitializeObject();
  }
  TextPopUp* popUp = nullptr;
};

// The text is already in place, but as long as Active is not set the updates keep its alpha at 0.
TEST_F(TextPopUpTest, InactiveStaysInvisible) {
  EXPECT_EQ(text->GetText(), "Jump");
  Steps(3);
  EXPECT_EQ(text->GetTextColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(TextPopUpTest, ResetEffectFadesInOverASecondHoldsThenFadesOut) {
  // No update has run yet that could have hidden the text, so the fade is given its starting alpha
  // of 0 by hand.
  text->SetTextColor({1.0f, 1.0f, 1.0f, 0.0f});
  popUp->ResetEffect("Dash!");
  EXPECT_EQ(text->GetText(), "Dash!");
  Steps(30);
  // 30 updates are half of the one-second fade, and alpha rises linearly.
  EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
  // One update more than the 60 a second needs, so that rounding in the summed time cannot leave
  // the fade just short of its end.
  Steps(31);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_TRUE(popUp->HasFadedIn);
  Steps(300);
  EXPECT_EQ(Alpha(), 1.0f) << "held until StartFadeOut";
  popUp->StartFadeOut();
  Steps(30);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  Steps(31);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(popUp->Active) << "active and invisible";
}

TEST_F(TextPopUpTest, DelayAndHoldCountDownAndMinusOneWaitsForGood) {
  // Active is set directly instead of through ResetEffect, so the delay written on the next line
  // is the one the pop-up starts from.
  popUp->Active = true;
  popUp->StartAppearDelay = -1.0f;
  text->SetTextColor({1.0f, 1.0f, 1.0f, 0.0f});
  Steps(120);
  EXPECT_EQ(Alpha(), 0.0f);
  // A pop-up waiting on -1 is not finished: giving it a real delay afterwards starts the countdown
  // from here.
  popUp->StartAppearDelay = 0.5f;
  // 29 updates are 0.483 s, just under the delay of 0.5 s.
  Steps(29);
  EXPECT_EQ(Alpha(), 0.0f) << "still waiting";
  // That makes 90 updates since the delay was set: 30 of waiting and 60 of fading in.
  Steps(61);
  EXPECT_EQ(Alpha(), 1.0f);
  Steps(58);  // the hold of 1 s
  EXPECT_EQ(Alpha(), 1.0f);
  // The hold ends near update 150 and this reaches 178, so the fade-out is a little under half
  // done and alpha lies strictly between its ends.
  Steps(30);
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_GT(Alpha(), 0.0f);
}

TEST_F(TextPopUpTest, ZeroFadeLengthsJumpToTheirEnd) {
  popUp->ResetEffect("Now");
  // The lengths are changed after ResetEffect and before the first update, so the whole fade-in
  // runs with a length of zero.
  popUp->AppearFadeInTime = 0.0f;
  popUp->DisapearFadeOutTime = 0.0f;
  // A peak other than 1 shows that the fade-in ends at GoalAlpha and not at full opacity.
  popUp->GoalAlpha = 0.8f;
  text->SetTextColor({1.0f, 1.0f, 1.0f, 0.0f});
  popUp->Update(0.0f);  // no time at all: a division would give NaN
  EXPECT_EQ(Alpha(), 0.8f);
  EXPECT_TRUE(popUp->HasFadedIn);
  popUp->StartFadeOut();
  popUp->Update(0.0f);
  EXPECT_EQ(Alpha(), 0.0f);
}

// --- TextPopUpTrigger ---

class TextPopUpTriggerTest : public TextWorld {
 protected:
  // The trigger is left uninitialised so that each test can set its flags, and decide whether a
  // HUD exists, before calling InitializeObject.
  void SetUp() override {
    TextWorld::SetUp();
    player = MakePlayer();
    trigger = Make("Hint", {5.0f, 0.0f}, kCollider);
    hint = trigger->CreateComponent<TextPopUpTrigger>();
    hint->_PopType = TEXT_DASH;
  }
  // The trigger's event goes to the space named "HUD", and Listen collects what arrives there in
  // `sent`. A test that does not call this runs without a HUD.
  Space* MakeHud() {
    Space* hud = session->CreateSpace("HUD").Get();
    Listen(*hud, &sent);
    return hud;
  }
  Object* player = nullptr;
  Object* trigger = nullptr;
  TextPopUpTrigger* hint = nullptr;
  std::vector<HudPopUpEvent> sent;
};

TEST_F(TextPopUpTriggerTest, EachPlayerContactSendsItsPopUpToTheHud) {
  MakeHud();
  trigger->InitializeObject();
  Object* box = Place("Box", {9.0f, 0.0f}, kBoth);
  Touch(trigger, box);
  EXPECT_TRUE(sent.empty()) << "only the player counts";
  Touch(trigger, player);
  Touch(trigger, player);
  // A trigger that stays alive keeps no memory of earlier contacts: two touches give two events.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_Type, TEXT_DASH);
  // A deletion would be carried out in this update, so the trigger is looked up only afterwards.
  Steps(1);
  EXPECT_NE(trigger->GetHandle().Get(), nullptr);
}

TEST_F(TextPopUpTriggerTest, ASelfDeletingTriggerActsOnceInItsLastFrame) {
  MakeHud();
  hint->_killYourself = true;
  trigger->InitializeObject();
  // The handle is taken while the object lives. The raw `trigger` pointer must not be used after
  // the step below, whereas a handle to a deleted object gives null.
  const GameObjHandle handle = trigger->GetHandle();
  // Two sub-steps report the same touch twice before the deletion is carried out.
  Touch(trigger, player);
  Touch(trigger, player);
  EXPECT_EQ(sent.size(), 1u);
  Steps(1);
  EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(TextPopUpTriggerTest, WithoutAHudNothingIsSentButItStillDeletesItself) {
  hint->_killYourself = true;
  trigger->InitializeObject();
  const GameObjHandle handle = trigger->GetHandle();
  Touch(trigger, player);
  // With no HUD to receive an event, the trigger must still reach its deletion, which this update
  // carries out.
  Steps(1);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(sent.empty());
}

// --- TypingText ---

class TypingTextTest : public TextWorld {
 protected:
  // Text, speed and sound are set, but the owner is not initialised: tests that change WaitTime,
  // the fade fields or CharactersBeforePlaying do so first and then initialise it themselves.
  void SetUp() override {
    TextWorld::SetUp();
    Object* o = MakeText({0.0f, 0.0f}, {1.0f, 1.0f});
    emitter = o->CreateComponent<AudioEmitter>();
    typing = o->CreateComponent<TypingText>();
    typing->Text = "abc";
    typing->Speed = 0.1f;
    typing->UseSFX = true;
    typing->SFXName = "tick.ogg";
    owner = o;
  }
  CueData* Tick() { return session->GetSessionSoundSpace()->GetCuePool()->GetCue("tick.ogg"); }
  // Runs updates, noting after which ones the text changed and a tick was started.
  void Run(int n) {
    // `update` keeps counting across calls, so the numbers in typedAt and tickedAt are counted
    // from the first Run of the test and not from the current one.
    for (int k = 0; k < n; ++k) {
      ++update;
      // Cleared before each update, so a cue found afterwards must have been started by that very
      // update.
      emitter->SetCurrentCue(nullptr);
      const std::string before = text->GetText();
      Steps(1);
      if (text->GetText() != before) typedAt.push_back(update);
      if (emitter->_currentCue != nullptr) {
        EXPECT_EQ(emitter->_currentCue, Tick()) << "the field's value names the sound";
        tickedAt.push_back(update);
      }
    }
  }
  Object* owner = nullptr;
  AudioEmitter* emitter = nullptr;
  TypingText* typing = nullptr;
  int update = 0;
  std::vector<int> typedAt, tickedAt;
};

TEST_F(TypingTextTest, AbcTypesEverySixUpdatesTicksOnceAndFades) {
  owner->InitializeObject();
  // 0.1 s a letter is 6 updates of 1/60 s, so three letters take 18.
  Run(18);
  EXPECT_EQ(typedAt, (std::vector<int>{6, 12, 18}));
  EXPECT_EQ(text->GetText(), "abc");
  EXPECT_TRUE(typing->HasFinished);
  EXPECT_EQ(tickedAt, (std::vector<int>{6})) << "with the first letter, never the last";
  // This ends at update 77. The last letter came at 18 and the wait of 60 updates runs to 78.
  Run(59);
  EXPECT_EQ(Alpha(), 1.0f) << "the fade waits 1 s";
  Run(3);
  EXPECT_LT(Alpha(), 1.0f);
  // This ends at update 104, short of the fade's end at 18 + 60 + 30 = 108; the next six updates
  // pass it.
  Run(24);
  EXPECT_GT(Alpha(), 0.0f);
  Run(6);
  EXPECT_EQ(Alpha(), 0.0f) << "0.5 s of fading, 1.5 s after the last letter";
  EXPECT_EQ(typedAt.size(), 3u);
}

TEST_F(TypingTextTest, WaitTimeComesFirst) {
  typing->WaitTime = 0.5f;
  owner->InitializeObject();
  // 30 updates of waiting and 6 for the first letter make 36, so 35 must show nothing. Three more
  // pass that point but stay well short of the second letter at 42.
  Run(35);
  EXPECT_TRUE(typedAt.empty()) << "0.5 s of waiting, then 0.1 s to the first letter";
  Run(3);
  EXPECT_EQ(typedAt.size(), 1u);
}

// The typing state is overwritten after initialisation, as if it had been loaded half-way through.
// Whatever the index or the typed part holds, typing must finish and show the expected string.
TEST_F(TypingTextTest, StateFromTheFileCannotReadPastTheText) {
  struct Case {
    const char* what;
    int i;
    const char* previously;
    const char* shown;  // when finished
  } cases[] = {{"an index past the end", 7, "", ""},
               {"a negative index", -2, "", ""},
               {"typed text that is not the start", 0, "zz", "zzabc"},
               {"an empty text", 0, "", ""}};
  owner->InitializeObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    typing->i = c.i;
    typing->PreviouslyTyped = c.previously;
    // All cases share one component, so the finished flag and the running delay of the case before
    // must be cleared or this one would not type.
    typing->HasFinished = false;
    typing->delay = 0.0f;
    typing->Text = std::string(c.what) == "an empty text" ? "" : "abc";
    text->SetText("");
    // Typing "abc" takes 18 updates; 60 leave ample room for any case to finish.
    Run(60);
    EXPECT_TRUE(typing->HasFinished);
    EXPECT_EQ(text->GetText(), c.shown);
  }
}

TEST_F(TypingTextTest, ZeroCharactersBeforePlayingTicksWithEveryLetterButTheLast) {
  typing->CharactersBeforePlaying = 0;
  owner->InitializeObject();
  Run(18);
  // Letters come at 6, 12 and 18; the one at 18 is the last and stays silent.
  EXPECT_EQ(tickedAt, (std::vector<int>{6, 12}));
}

TEST_F(TypingTextTest, AZeroFadeDurationEndsAtOnce) {
  typing->EndFadeDelay = 0.0f;
  typing->EndFadeDuration = 0.0f;
  owner->InitializeObject();
  // 18 updates type the text, and the one after them must complete the whole fade.
  Run(19);
  EXPECT_EQ(Alpha(), 0.0f);
  // A NaN alpha would already fail the comparison above, since NaN equals nothing; this check
  // names the cause.
  EXPECT_FALSE(std::isnan(Alpha()));
}

TEST_F(TypingTextTest, MinusOneNeverFades) {
  typing->EndFadeDelay = -1.0f;
  owner->InitializeObject();
  // The last letter comes at update 18, so more than six seconds pass without a fade.
  Run(400);
  EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace QX::Testing
