/*
 * Builds a manager, canvases and buttons in a test world, feeds them key taps, a fake pad and a
 * window-close event, and checks which canvas is current and which events come out. Listeners
 * append the events to vectors, so a test attaches them before the input and compares counts and
 * key codes afterwards. Input counts from the manager's first update on, which is why the input
 * tests run a frame before the taps they expect to work. The pad tests reuse the same menu helper
 * at a slow frame rate, so that repeat times fall on whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"

namespace QX::Testing {
namespace {

class UI_ManagerTest : public UiWorld {
 protected:
  struct Menu {
    UI_Manager* manager;
    UI_CanvasLogic* canvas;
    std::vector<UI_ButtonLogic*> buttons;
  };
  // The manager takes the same id as the canvas, which makes that canvas its starting one. The
  // buttons go from y = 2 down to y = 0, so index 0 is the top button and index 2 the last, as the
  // tests assume.
  Menu MakeMenu(CanvasID id = MAINMENU) {
    Menu m{MakeManager(id), MakeCanvas(id), {}};
    for (float y : {2.0f, 1.0f, 0.0f}) m.buttons.push_back(MakeButton(m.canvas, y));
    return m;
  }
};

TEST_F(UI_ManagerTest, KeysWaitForTheFirstUpdate) {
  Menu m = MakeMenu();
  std::vector<ButtonSwitchEvent> steps;
  Listen(*m.canvas->GetOwner().Get(), &steps);
  Tap(kKeyDown);
  EXPECT_TRUE(steps.empty());
  Frames(1);
  Tap(kKeyDown);
  // One event and not two: the tap before the first update was dropped, not kept for later.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(m.canvas->GetCurrentButtonIndex(), 1);
  std::vector<UI_ButtonClickedEvent> presses;
  Listen(*m.canvas->GetOwner().Get(), &presses);
  Tap(kKeyEnter);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].Keycode, kKeyEnter);
}

TEST_F(UI_ManagerTest, TheStartingCanvasIsEnteredAndTheOthersLeftWithoutAnimation) {
  std::vector<CanvasEnterAnimateEvent> animated;
  // Attached before the manager and canvases exist, so an animation started while they are being
  // made would be caught too.
  Listen(*space, &animated);
  UI_Manager* manager = MakeManager(OPTIONS);
  // Made before the starting canvas, so a manager that simply took the first canvas added would
  // fail here.
  UI_CanvasLogic* other = MakeCanvas(MAINMENU);
  UI_CanvasLogic* start = MakeCanvas(OPTIONS);
  EXPECT_EQ(manager->GetCurrentCanvas(), start);
  EXPECT_NE(manager->GetCurrentCanvas(), other);
  EXPECT_EQ(manager->CanvasCount(), 2u);
  EXPECT_TRUE(animated.empty());
  EXPECT_EQ(space->GetUIManager().Get(), manager);
  // A default-built manager starts on no canvas.
  EXPECT_EQ(UI_Manager().m_StartingCanvas, NO_CANVAS);
}

TEST_F(UI_ManagerTest, CanvasTableOperations) {
  UI_Manager* manager = MakeManager(MAINMENU);
  UI_CanvasLogic* menu = MakeCanvas(MAINMENU);
  MakeCanvas(OPTIONS);
  // MakeCanvas has already entered this canvas in the manager, so a second entry is refused and
  // the count below stays at 2.
  EXPECT_FALSE(manager->AddCanvas(menu));
  manager->DeleteCanvasAtIndex(2);
  EXPECT_EQ(manager->CanvasCount(), 2u);
  manager->SetActiveCanvas(CREDITS, true);  // no such canvas: the current one stays
  EXPECT_EQ(manager->GetCurrentCanvas(), menu);
  manager->SetActiveCanvas(OPTIONS, true);
  EXPECT_EQ(manager->GetCurrentCanvasIndex(), OPTIONS);
  // Leaving a canvas does not destroy it: it is moved up to y = 100000 and its buttons stay alive
  // there.
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(menu->GetOwner()).y, 100000.0f);
  manager->DeleteCanvasByType(MAINMENU);
  EXPECT_EQ(manager->CanvasCount(), 1u);
}

TEST_F(UI_ManagerTest, EscapeWithoutACanvasMakesTheFallbackOverlayOnce) {
  MakeManager(NO_CANVAS);
  Frames(1);
  Tap(kKeyEscape);
  Tap(kKeyEscape);
  int overlays = 0;
  // Counts by name over all spaces, since a lookup by name hands back a single space and would not
  // show a second overlay.
  for (Space* s : session->GetAllSpaces()) overlays += s->GetName() == "Pause_Space";
  EXPECT_EQ(overlays, 1);
  Space* overlay = session->GetSpaceByName("Pause_Space").Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->GetObjectByName("PAUSSEDDDDDDD"));
  EXPECT_TRUE(overlay->GetObjectByName("Camera"));
}

TEST_F(UI_ManagerTest, ConfirmationNoReselectsAndYesActs) {
  Menu m = MakeMenu();
  UI_CanvasLogic* dialog = MakeCanvas(COD);
  dialog->GetOwner()->CreateComponent<ConfirmDestroyManager>()->Initialize();
  UI_ButtonLogic* no = MakeButton(dialog, 1.0f, "No");
  no->GetOwner()->CreateComponent<ConfirmDestroyResponse>(NO)->Initialize();
  UI_ButtonLogic* yes = MakeButton(dialog, 0.0f, "Yes");
  yes->GetOwner()->CreateComponent<ConfirmDestroyResponse>(YES)->Initialize();
  // Built by hand because it needs a confirmation question. It joins after the three buttons of
  // MakeMenu, so it has index 3 and three Downs from index 0 reach it.
  Object* quit = MakeObject("Quit", {0.0f, -5.0f});
  quit->CreateComponent<SpriteText>("Quit");
  quit->CreateComponent<UI_ButtonLogic>(m.canvas, true, "quit the game?");
  m.canvas->GetOwner()->AddChild(quit->GetHandle());
  quit->InitializeObject();
  std::vector<UI_ButtonClickedEvent> acted;
  Listen(*quit, &acted);
  Frames(1);
  for (int i = 0; i < 3; ++i) Tap(kKeyDown);
  ASSERT_EQ(m.canvas->GetCurrButton()->GetOwner().Get(), quit);

  // The press on a button with a question opens the dialog and is held back from the button
  // itself, so `acted` stays empty until "Yes" is given.
  Tap(kKeySpace);
  EXPECT_EQ(m.manager->GetCurrentCanvas(), dialog);
  Tap(kKeySpace);  // "No" is first
  EXPECT_EQ(m.manager->GetCurrentCanvas(), m.canvas);
  EXPECT_TRUE(acted.empty());
  EXPECT_FLOAT_EQ(Alpha(quit), 1.0f);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(dialog->GetOwner()).y, 10000.0f);

  Tap(kKeyEnter);
  Tap(kKeyDown);
  Tap(kKeyEnter);  // "Yes"
  EXPECT_EQ(m.manager->GetCurrentCanvas(), m.canvas);
  ASSERT_EQ(acted.size(), 1u);
  EXPECT_EQ(acted[0].Keycode, kKeyEnter);
}

TEST_F(UI_ManagerTest, AWindowCloseInTheMainMenuPressesItsLastButton) {
  Menu m = MakeMenu();
  UI_CanvasLogic* options = MakeCanvas(OPTIONS);
  MakeButton(options, 0.0f);
  // Leaves the main menu first, so the close event has to bring its canvas back as well as press
  // the button. Both happen inside Dispatch: no frame runs before the checks.
  m.manager->SetActiveCanvas(OPTIONS, true);
  std::vector<UI_ButtonClickedEvent> last;
  Listen(*m.buttons[2]->GetOwner().Get(), &last);
  WindowClosedEvent closed;
  space->Dispatch(&closed);
  EXPECT_EQ(m.manager->GetCurrentCanvas(), m.canvas);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].Keycode, kKeySpace);
}

class UI_ManagerPadTest : public UI_ManagerTest {
 protected:
  void SetUp() override { StartSession("MainMenu", 8); }  // frames of 0.125 s
  // A member, so it exists before SetUp starts the session and outlives TearDown.
  GamePad::FakeGamePad pad;
};

TEST_F(UI_ManagerPadTest, AHeldStickRepeatsEveryOtherEighthOfASecond) {
  Menu m = MakeMenu();
  std::vector<ButtonSwitchEvent> steps;
  Listen(*m.canvas->GetOwner().Get(), &steps);
  pad.Connect(0);
  Frames(2);  // the first update only enables input; the second finds the stick at rest
  std::vector<int> acted;
  pad.SetAxis(0, 1, 1.0f);  // up
  for (int frame = 1; frame <= 6; ++frame) {
    const std::size_t before = steps.size();
    Frames(1);
    if (steps.size() > before) acted.push_back(frame);
  }
  // A held stick repeats after more than 0.2 s. Frame 1 acts at once, frame 2 is 0.125 s later and
  // too early, frame 3 is 0.25 s later and acts, and so on to frame 5.
  EXPECT_EQ(acted, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(steps.back().Keycode, kKeyW);
  // A stick at 0.3 is neither held nor at rest: nothing.
  pad.SetAxis(0, 1, 0.3f);
  const std::size_t before = steps.size();
  // Four frames are 0.5 s, well past the repeat time, so it is the stick's position and not the
  // timer that keeps it quiet.
  Frames(4);
  EXPECT_EQ(steps.size(), before);
  // Past 0.5 after more than 0.2 s: at once.
  pad.SetAxis(0, 1, -0.8f);
  Frames(1);
  ASSERT_EQ(steps.size(), before + 1);
  EXPECT_EQ(steps.back().Keycode, kKeyS);
}

TEST_F(UI_ManagerPadTest, PadButtonsActOnTheirPressEdge) {
  Menu m = MakeMenu(OPTIONS);
  std::vector<UI_ButtonClickedEvent> presses;
  Listen(*m.buttons[0]->GetOwner().Get(), &presses);
  std::vector<UnpauseEvent> unpauses;
  Listen(*session, &unpauses);
  pad.Connect(0);
  Frames(1);
  struct Case {
    int button;
    int key;
  };
  const Case cases[] = {{0, kKeySpace}, {5, kKeyE}, {4, kKeyQ}};
  for (const Case& c : cases) {
    pad.SetButton(0, c.button, 1);
    Frames(3);  // held: one press only
    pad.SetButton(0, c.button, 0);
    // A frame with the button up is needed, or the next press would not be a new edge.
    Frames(1);
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.back().Keycode, c.key) << "button " << c.button;
  }
  EXPECT_EQ(presses.size(), 3u);
  pad.SetButton(0, 1, 1);  // B: Backspace presses the last button on options
  Frames(1);
  pad.SetButton(0, 1, 0);
  pad.SetButton(0, 7, 1);
  // Button 7 stays down for both frames and still gives a single unpause.
  Frames(2);
  EXPECT_EQ(unpauses.size(), 1u);
}

TEST_F(UI_ManagerPadTest, AButtonAlreadyDownAtTheFirstUpdateIsHeld) {
  pad.Connect(0);
  pad.SetButton(0, 7, 1);
  std::vector<UnpauseEvent> unpauses;
  Listen(*session, &unpauses);
  MakeMenu(PAUSE);
  // Held for 0.75 s without effect; it takes a frame with the button up before the next press
  // counts.
  Frames(6);
  EXPECT_TRUE(unpauses.empty());
  pad.SetButton(0, 7, 0);
  Frames(1);
  pad.SetButton(0, 7, 1);
  Frames(1);
  EXPECT_EQ(unpauses.size(), 1u);
}

}  // namespace
}  // namespace QX::Testing
