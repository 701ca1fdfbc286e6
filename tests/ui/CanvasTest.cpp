/*
 * Drives a canvas of buttons the way the game does, by dispatching key, enter and exit events on
 * the canvas's object, and checks what comes out. Results are read from the current button index,
 * from the alpha of the buttons and from events that recorders collect on a button's object or on
 * the space. Expectations follow each dispatch directly, so they count on the handlers having run
 * by the time it returns. The last test leaves the canvas aside and announces objects on the space
 * to see where the highlight marker goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "ui/ButtonHighlight.h"
#include "ui/TabManager.h"

namespace QX::Testing {
namespace {

// Shared helpers: Switch sends the keys that move between buttons, Press those that click one.
// Both go to the canvas's object, and the canvas decides which button is affected.
class UI_CanvasLogicTest : public UiWorld {
 protected:
  void Switch(UI_CanvasLogic* canvas, int key) {
    ButtonSwitchEvent e;
    e.Keycode = key;
    canvas->GetOwner()->Dispatch(&e);
  }
  void Press(UI_CanvasLogic* canvas, int key) {
    UI_ButtonClickedEvent e;
    e.Keycode = key;
    canvas->GetOwner()->Dispatch(&e);
  }
  // Names in the canvas's own list order, the order the expected indices in these tests refer to.
  std::vector<std::string> Order(UI_CanvasLogic* canvas) {
    std::vector<std::string> names;
    for (UI_ButtonLogic* b : canvas->Buttons()) names.push_back(b->GetOwner()->name);
    return names;
  }
  // Presses that reach each button's own object.
  std::vector<UI_ButtonClickedEvent>& Heard(UI_ButtonLogic* b) {
    // The recorder keeps a raw pointer to its list, so each list has its own allocation. When
    // "heard" grows, only the owning pointers move, and references returned earlier stay valid.
    heard.emplace_back(new std::vector<UI_ButtonClickedEvent>());
    Listen(*b->GetOwner().Get(), heard.back().get());
    return *heard.back();
  }
  std::vector<std::unique_ptr<std::vector<UI_ButtonClickedEvent>>> heard;
};

TEST_F(UI_CanvasLogicTest, OrdersButtonsByWorldYHighestFirst) {
  MakeManager(MAINMENU);
  UI_CanvasLogic* canvas = MakeCanvas(MAINMENU);
  // Made in an order that is neither ascending nor descending, so the expected order cannot come
  // from insertion alone.
  MakeButton(canvas, -5.0f, "low");
  MakeButton(canvas, 5.0f, "high");
  MakeButton(canvas, 0.0f, "mid");
  EXPECT_EQ(Order(canvas), (std::vector<std::string>{"high", "mid", "low"}));

  UI_CanvasLogic* ties = MakeCanvas(OPTIONS);
  MakeButton(ties, 0.0f, "a");
  MakeButton(ties, 0.0f, "b");
  // Swapping c with a, which held the first place, is enough to turn a, b, c into c, b, a. A
  // stable sort would give c, a, b.
  MakeButton(ties, 5.0f, "c");
  // The exchange sort is not stable: equal heights come out reversed here.
  EXPECT_EQ(Order(ties), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(UI_CanvasLogicTest, NavigationSkipsInactiveButtonsAndWraps) {
  MakeManager(MAINMENU);
  UI_CanvasLogic* canvas = MakeCanvas(MAINMENU);
  UI_ButtonLogic* b0 = MakeButton(canvas, 2.0f, "zero");
  UI_ButtonLogic* b1 = MakeButton(canvas, 1.0f, "one");
  UI_ButtonLogic* b2 = MakeButton(canvas, 0.0f, "two");
  b1->SetActiveState(false);
  struct Step {
    int key;
    int expected;
  };
  // Traced from index 0 with 1 inactive: S skips to 2, S wraps to 0, W wraps back to 2, Up skips
  // to 0, Down skips to 2. Both key pairs are covered, as are both directions of the wrap.
  const Step steps[] = {{kKeyS, 2}, {kKeyS, 0}, {kKeyW, 2}, {kKeyUp, 0}, {kKeyDown, 2}};
  for (const Step& s : steps) {
    Switch(canvas, s.key);
    EXPECT_EQ(canvas->GetCurrentButtonIndex(), s.expected) << "key " << s.key;
  }
  // Shown by alpha: selected 1, shown 0.5, inactive 0.
  EXPECT_FLOAT_EQ(Alpha(b2), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(b0), 0.5f);
  // Now both kinds of unselected button can be compared: b2 is active and falls back to 0.5, while
  // b1 is inactive and must stay at 0 even when it is sent an exit event.
  Switch(canvas, kKeyS);  // leaves b2 for b0
  ButtonExitEvent exit;
  b1->GetOwner()->Dispatch(&exit);
  EXPECT_FLOAT_EQ(Alpha(b1), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(b2), 0.5f);
}

TEST_F(UI_CanvasLogicTest, NoActiveButtonKeepsTheCurrentOne) {
  MakeManager(MAINMENU);
  UI_CanvasLogic* canvas = MakeCanvas(MAINMENU);
  UI_ButtonLogic* a = MakeButton(canvas, 1.0f, "a");
  UI_ButtonLogic* b = MakeButton(canvas, 0.0f, "b");
  a->SetActiveState(false);
  b->SetActiveState(false);
  // The search for the next active button has nothing to find; it must still end, and leave the
  // index where it was.
  Switch(canvas, kKeyS);
  EXPECT_EQ(canvas->GetCurrentButtonIndex(), 0);
}

TEST_F(UI_CanvasLogicTest, BackspaceAndEscapePressTheEndButtons) {
  MakeManager(NO_CANVAS);
  struct Case {
    CanvasID id;
    int key;
    int pressedIndex;  // -1: the current button gets the key itself
  };
  // Backspace presses the first button on PAUSE and COD but the last on OPTIONS. Escape presses
  // the last on MAINMENU and has no special target on OPTIONS.
  const Case cases[] = {{PAUSE, kKeyBackspace, 0}, {COD, kKeyBackspace, 0}, {OPTIONS, kKeyBackspace, 2},
                        {MAINMENU, kKeyEscape, 2}, {OPTIONS, kKeyEscape, -1}};
  for (const Case& c : cases) {
    UI_CanvasLogic* canvas = MakeCanvas(c.id);
    std::vector<UI_ButtonLogic*> buttons = {MakeButton(canvas, 2.0f), MakeButton(canvas, 1.0f),
                                            MakeButton(canvas, 0.0f)};
    std::vector<std::vector<UI_ButtonClickedEvent>*> got;
    for (UI_ButtonLogic* b : buttons) got.push_back(&Heard(b));
    // Starting from the middle keeps the three outcomes apart: first, last and current are then
    // different buttons.
    Switch(canvas, kKeyS);  // current: 1
    Press(canvas, c.key);
    const int target = c.pressedIndex < 0 ? 1 : c.pressedIndex;
    ASSERT_EQ(got[static_cast<std::size_t>(target)]->size(), 1u) << "canvas " << c.id << " key " << c.key;
    // A redirected press arrives as Space, whatever key caused it; a press that is not redirected
    // keeps its own key code. The index follows the press to the button that got it.
    EXPECT_EQ(got[static_cast<std::size_t>(target)]->front().Keycode, c.pressedIndex < 0 ? c.key : kKeySpace);
    EXPECT_EQ(canvas->GetCurrentButtonIndex(), target);
  }
}

TEST_F(UI_CanvasLogicTest, ALockedButtonGetsEveryKeyAsAPress) {
  MakeManager(OPTIONS);
  UI_CanvasLogic* canvas = MakeCanvas(OPTIONS);
  UI_ButtonLogic* locked = MakeButton(canvas, 1.0f);
  MakeButton(canvas, 0.0f);
  auto& got = Heard(locked);
  locked->SetLockedState(true);
  // While the button is locked, even the navigation keys reach it as clicks and do not move the
  // selection. The same goes for Backspace, which on an OPTIONS canvas would otherwise press the
  // last button.
  for (int key : {kKeyW, kKeyS}) Switch(canvas, key);
  for (int key : {kKeyE, kKeyQ, kKeyBackspace, kKeyEscape}) Press(canvas, key);
  std::vector<int> codes;
  for (const auto& e : got) codes.push_back(e.Keycode);
  EXPECT_EQ(codes, (std::vector<int>{kKeyW, kKeyS, kKeyE, kKeyQ, kKeyBackspace, kKeyEscape}));
  EXPECT_EQ(canvas->GetCurrentButtonIndex(), 0);
}

TEST_F(UI_CanvasLogicTest, OnlySpaceOrEnterAsksForConfirmation) {
  MakeManager(MAINMENU);
  UI_CanvasLogic* canvas = MakeCanvas(MAINMENU);
  UI_ButtonLogic* quit = MakeButton(canvas, 0.0f, "Quit", nullptr, true);
  auto& got = Heard(quit);
  std::vector<ConfirmDestroyEvent> asked;
  Listen(*space, &asked);
  // D goes straight to the button and asks nothing.
  Press(canvas, kKeyD);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(asked.empty());
  // Enter is held back: the space hears a ConfirmDestroyEvent carrying the original click and the
  // button, while the button's own count stays at 1.
  Press(canvas, kKeyEnter);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].m_MyDisplay, "do this?");
  EXPECT_EQ(asked[0].m_ClickEvent.Keycode, kKeyEnter);
  EXPECT_TRUE(asked[0].m_Button == quit->GetOwner());
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(UI_CanvasLogicTest, ACanvasFromTheCanvasAloneNeedsNoConfirmation) {
  // Built directly with a null argument and not through MakeButton, to show the defaults: no
  // confirmation, and the same text that the confirmation event above carries.
  UI_ButtonLogic plain(nullptr);
  EXPECT_FALSE(plain.NeedsConfirmation());
  EXPECT_EQ(plain.ConfirmText(), "do this?");
}

TEST_F(UI_CanvasLogicTest, EmptyListsMissingManagersAndDestroyedButtonsAreSkipped) {
  // No manager in this space: buttons still register, nothing is current.
  UI_CanvasLogic* canvas = MakeCanvas(OPTIONS);
  ::testing::internal::CaptureStdout();
  // Three events on an empty canvas, but the whole captured output is one message, so just one of
  // them reports the empty list and the others pass silently.
  Switch(canvas, kKeyS);
  Press(canvas, kKeySpace);
  WindowClosedEvent closed;
  canvas->GetOwner()->Dispatch(&closed);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Buttons list on this canvas is empty.\n");

  UI_ButtonLogic* a = MakeButton(canvas, 1.0f, "a");
  UI_ButtonLogic* b = MakeButton(canvas, 0.0f, "b");
  EXPECT_EQ(canvas->GetNumButtons(), 2);
  Switch(canvas, kKeyS);
  EXPECT_EQ(canvas->GetCurrentButtonIndex(), 1);
  // The button destroyed is the current one, at index 1, which no longer exists in a list of one.
  // The next switch has to settle on the survivor.
  space->QueueForDeletion(b->GetOwner());
  space->DestroyQueuedObjects();
  Switch(canvas, kKeyS);
  EXPECT_EQ(canvas->GetNumButtons(), 1);
  EXPECT_EQ(canvas->GetCurrButton(), a);
}

TEST_F(UI_CanvasLogicTest, EnterSelectsTheFirstButtonAndLeavingResetsTheIndex) {
  MakeManager(NO_CANVAS);
  UI_CanvasLogic* canvas = MakeCanvas(OPTIONS);
  UI_ButtonLogic* first = MakeButton(canvas, 1.0f);
  UI_ButtonLogic* second = MakeButton(canvas, 0.0f);
  std::vector<UISoundEvent> sounds;
  Listen(*space, &sounds);
  std::vector<CanvasEnterAnimateEvent> entered;
  std::vector<CanvasLeaveAnimateEvent> left;
  Listen(*space, &entered);
  Listen(*space, &left);
  CanvasEnterEvent enter;
  canvas->GetOwner()->Dispatch(&enter);
  EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
  // Checked before the switch below, so that only sounds from entering are counted.
  EXPECT_EQ(sounds.size(), 2u);  // the double enter sound
  EXPECT_EQ(entered.size(), 1u);
  Switch(canvas, kKeyS);
  CanvasExitEvent exit;
  exit.SwitchID = CREDITS;
  canvas->GetOwner()->Dispatch(&exit);
  ASSERT_EQ(left.size(), 1u);
  // The leave event names the button that was current at the exit, although the index is back at 0
  // afterwards. Resetting the index before building the event would report the first button here.
  EXPECT_EQ(left[0].Button, second);
  EXPECT_EQ(left[0].SwitchCanvasID, CREDITS);
  EXPECT_EQ(canvas->GetCurrentButtonIndex(), 0);
  EXPECT_FLOAT_EQ(Alpha(second), 0.5f);
}

TEST_F(UI_CanvasLogicTest, ConnectedObjectsFollowTheButton) {
  MakeManager(MAINMENU);
  UI_CanvasLogic* canvas = MakeCanvas(MAINMENU);
  UI_ButtonLogic* a = MakeButton(canvas, 1.0f);
  MakeButton(canvas, 0.0f);
  Object* picture = MakeObject("pic");
  picture->CreateComponent<Sprite>();
  picture->InitializeObject();
  a->AddConnectedObject(picture->GetHandle());
  // Selection moves to the other button and the picture dims with its own; the second switch wraps
  // back and lights it again.
  Switch(canvas, kKeyS);
  EXPECT_FLOAT_EQ(Alpha(picture), 0.5f);
  Switch(canvas, kKeyS);
  EXPECT_FLOAT_EQ(Alpha(picture), 1.0f);
}

TEST_F(UI_CanvasLogicTest, TheMarkerSitsLeftOfTheButtonsLeftmostPartAsASquareAsTallAsItsTallest) {
  Object* markerObject = MakeObject("ButtonHighlight", {0.0f, 0.0f}, {1.0f, 1.0f});
  markerObject->CreateComponent<ButtonHighlight>();
  markerObject->InitializeObject();
  Transform* marker = UiCommon::TransformOf(markerObject);
  // Announced on the space, not on the button's object: that is where the marker picks it up.
  auto announce = [&](Object* button) {
    ButtonEnterEvent enter;
    enter.Button = button->GetHandle();
    space->Dispatch(&enter);
  };
  // A text button: its letters (0.8 wide, 0.8 x 128 / 90 tall) are its parts; the first is leftmost.
  Object* text = MakeObject("Go", {5.0f, 2.0f}, {0.8f, 0.8f});
  text->CreateComponent<SpriteText>("Go");
  text->InitializeObject();
  // 0.8 x 1.4222 is about 1.138.
  const float letterHeight = 0.8f * 1.4222223f;
  // x = leftmost part's x - its width / 2 - the marker's width before the move / 2.
  announce(text);
  // 5.0 - 0.4 - 0.5 = 4.1, where 0.5 is half the marker's starting width of 1. The position is
  // worked out from the old width, and the new size shows only in the next move.
  EXPECT_NEAR(marker->GetWorldTranslation().x, 5.0f - 0.4f - 0.5f, 1e-4f);
  EXPECT_NEAR(marker->GetWorldTranslation().y, 2.0f, 1e-4f);
  EXPECT_NEAR(marker->GetWorldScale().x, letterHeight, 1e-4f);
  EXPECT_NEAR(marker->GetWorldScale().y, letterHeight, 1e-4f);
  announce(text);  // now the marker is that wide
  // The same button again gives 5.0 - 0.4 - 0.569, about 4.031.
  EXPECT_NEAR(marker->GetWorldTranslation().x, 5.0f - 0.4f - letterHeight / 2.0f, 1e-4f);
  // A tab strip is taken whole, its children not searched.
  Object* strip = MakeObject("Tabs", {-3.0f, 7.0f}, {30.0f, 2.0f});
  strip->CreateComponent<TabManager>();
  // Placed to stand out if it were searched: its left edge is at -20.5 against the strip's -18,
  // and it is 5 tall against 2.
  Object* part = MakeObject("Part", {-20.0f, 7.0f}, {1.0f, 5.0f});
  strip->AddChild(part->GetHandle());
  part->InitializeObject();
  strip->InitializeObject();
  announce(strip);
  // -3 - 15 - 0.569 is about -18.569; the marker still has the letters' width during this move and
  // takes the strip's height of 2 after it.
  EXPECT_NEAR(marker->GetWorldTranslation().x, -3.0f - 15.0f - letterHeight / 2.0f, 1e-4f);
  EXPECT_NEAR(marker->GetWorldTranslation().y, 7.0f, 1e-4f);
  EXPECT_NEAR(marker->GetWorldScale().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace QX::Testing
