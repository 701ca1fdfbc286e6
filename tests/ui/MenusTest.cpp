/*
 * Builds the real main menu and pause menu inside a test session and checks what a player would
 * meet: tapped keys and elapsed frames go in, and the current canvas, selected button, texts and
 * positions are read back. A common fixture starts the session, fixes the source of key names and
 * turns a space into its current canvas and selection. A test builds its space first and runs a
 * frame before the first key, so that a button is selected. Objects are looked up by name string,
 * so renaming one in the menu builders breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingNames.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckMarkShow.h"
#include "ui/CreditsManager.h"
#include "ui/MainMenuSpace.h"
#include "ui/MenuBuilder.h"
#include "ui/PauseManager.h"
#include "ui/SaveOptions.h"

namespace QX::Testing {
namespace {

class MenuWorld : public UiWorld {
 protected:
  // Replaces UiWorld::SetUp instead of extending it, so the session is started here. The name
  // source belongs to BindingNames rather than to the session, which is why TearDown has to undo
  // it.
  void SetUp() override {
    StartSession("Empty");
    BindingNames::SetLayoutNameSource(&UsLayout);
  }
  // Without the reset, the key names set for this fixture would still be in force for the next
  // test in the process.
  void TearDown() override {
    BindingNames::SetLayoutNameSource(nullptr);
    UiWorld::TearDown();
  }
  // May be called several times in one test; `menu` then points at the newest space.
  Space* BuildMenu() {
    menu = CreateMainMenuSpace(*session).Get();
    return menu;
  }
  // Builds the pause menu directly, without a PauseManager. The name matters: the return buttons
  // pick their target by it.
  Space* BuildPause(const std::string& name = "PauseSpace") {
    Space* s = session->CreateSpace(name).Get();
    MenuBuilder().BuildPauseSpace(s->GetHandle());
    return s;
  }
  // Gives one object even when several share the name; tests that care about duplicates use
  // FindObjectsByName.
  static Object* Named(Space* s, const std::string& name) { return s->GetObjectByName(name).Get(); }
  static std::string TextOf(Object* o) {
    SpriteText* t = o != nullptr ? o->GetComponent<SpriteText>() : nullptr;
    return t != nullptr ? t->GetText() : "<none>";
  }
  static UI_Manager* ManagerOf(Space* s) { return s->GetUIManager().Get(); }
  static UI_CanvasLogic* Current(Space* s) { return ManagerOf(s)->GetCurrentCanvas(); }
  // Needs a current canvas; just the lack of a selected button is turned into null.
  static Object* Selected(Space* s) {
    UI_ButtonLogic* b = Current(s)->GetCurrButton();
    return b != nullptr ? b->GetOwner().Get() : nullptr;
  }
  // Frames until the space's current canvas has that id (a switch animates for about a second).
  bool WaitFor(Space* s, CanvasID id, int limit = 120) {
    // The check comes before the frame, so a canvas that is already current costs no time.
    for (int i = 0; i < limit; ++i) {
      if (Current(s) != nullptr && Current(s)->GetCanvasID() == id) return true;
      Frames(1);
    }
    return false;
  }
  Space* menu = nullptr;
};

class MainMenuSpaceTest : public MenuWorld {};

TEST_F(MainMenuSpaceTest, EveryCanvasButTheMainOneWaitsOutOfView) {
  BuildMenu();
  struct Root {
    const char* name;
    glm::vec2 at;
  };
  // No frame has run yet, so these are the positions the builder set, and exact float comparison
  // holds.
  for (const Root& r : {Root{"MainMenuCanvas", {0, 0}}, Root{"CODCanvas", {0, 10000}}, Root{"OptionsCanvas", {0, 10000}},
                        Root{"SaveCanvas", {0, 10000}}, Root{"HowToPlayCanvas", {0, 10000}}, Root{"Canvas", {0, 10000}}})
    EXPECT_EQ(UiCommon::WorldPosition(menu->GetObjectByName(r.name)), r.at) << r.name;
  EXPECT_EQ(menu->FindObjectsByName("mButtonOne").size(), 11u);  // nine beams, "Play" and save-select's "Main Menu"
  EXPECT_EQ(menu->FindObjectsByName("mButtonThree").size(), 2u);
}

TEST_F(MainMenuSpaceTest, OneHudForTwoBuildsAndADeadOneIsReplaced) {
  BuildMenu();
  Space* hud = session->GetSpaceByName("HUD").Get();
  ASSERT_NE(hud, nullptr);
  // A mark on this HUD: if the second build replaced it or reset its settings, the 3.0 would be
  // gone.
  hud->rendererSettings.exposure = 3.0f;
  BuildMenu();
  int huds = 0;
  for (Space* s : session->GetAllSpaces()) huds += s->GetName() == "HUD";
  EXPECT_EQ(huds, 1);
  EXPECT_FLOAT_EQ(hud->rendererSettings.exposure, 3.0f);
  // No frame runs between this and the next build, so the build itself has to see that the HUD is
  // dead and make another.
  hud->Destroy();
  BuildMenu();
  Space* fresh = UiCommon::LiveSpace(*session, "HUD");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, hud);
  EXPECT_TRUE(fresh->GetObjectByName("Manager"));
}

TEST_F(MainMenuSpaceTest, DownWalksTheButtonsAndQuitOrEscapeAsks) {
  BuildMenu();
  Frames(1);
  EXPECT_EQ(TextOf(Selected(menu)), "Play");
  std::vector<std::string> seen;
  // The text is read after each tap, so "Play", selected at the start, is not in the list; four
  // steps end on "Quit Game".
  for (int i = 0; i < 4; ++i) {
    Tap(kKeyDown);
    seen.push_back(TextOf(Selected(menu)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"How To Play", "Options", "Credits", "Quit Game"}));
  Tap(kKeyEnter);
  // The dialog is current right after the tap, so no WaitFor is needed, unlike the switch to the
  // options canvas.
  ASSERT_EQ(Current(menu)->GetCanvasID(), COD);
  EXPECT_EQ(TextOf(Named(menu, "CODDisplayText")), "quit the game?");
  EXPECT_EQ(TextOf(Selected(menu)), "No");  // "No" first
  Tap(kKeyBackspace);                       // presses "No"
  EXPECT_EQ(Current(menu)->GetCanvasID(), MAINMENU);
  EXPECT_FALSE(gQuitGame);
  Tap(kKeyUp);
  // No Enter is pressed this time: the question must come up from Escape alone.
  Tap(kKeyEscape);
  EXPECT_EQ(Current(menu)->GetCanvasID(), COD);
  EXPECT_EQ(TextOf(Named(menu, "CODDisplayText")), "quit the game?");
  // One step down from "No" is the button that sets gQuitGame.
  Tap(kKeyDown);
  Tap(kKeyEnter);
  EXPECT_TRUE(gQuitGame);
}

class OptionsCanvasTest : public MenuWorld {
 protected:
  // Two steps down from "Play" select "Options", and Enter starts the animated switch. ASSERT_TRUE
  // needs a void function and on failure leaves just this one, with `options` still null.
  void Open() {
    BuildMenu();
    Frames(1);
    Tap(kKeyDown);
    Tap(kKeyDown);
    Tap(kKeyEnter);
    ASSERT_TRUE(WaitFor(menu, OPTIONS));
    options = Named(menu, "pSaveChangesButton")->GetComponent<SaveOptions>();
  }
  // Records the name after each step, so the button the walk starts from is not in the result.
  std::vector<std::string> WalkDown(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      Tap(kKeyDown);
      names.push_back(Selected(menu)->name);
    }
    return names;
  }
  SaveOptions* options = nullptr;
};

TEST_F(OptionsCanvasTest, TheGeneralTabFromTheTabBar) {
  Open();
  EXPECT_EQ(Selected(menu)->name, "pTabManager");
  EXPECT_EQ(WalkDown(7), (std::vector<std::string>{"FullScreenCheck", "Lights", "Lights", "Difficulty_Settings_Button",
                                                  "Resolution_Settings_Button", "pSaveChangesButton", "pButtonOne"}));
  EXPECT_EQ(TextOf(Named(menu, "Difficulty_Settings_Button")), "Normal");
}

TEST_F(OptionsCanvasTest, TheKeyBoardTabAndItsSubTabs) {
  Open();
  // Each E moves one tab on from the general tab; the second one reaches the key bindings.
  Tap(kKeyE);
  Tap(kKeyE);
  EXPECT_EQ(WalkDown(6), (std::vector<std::string>{"TabManagerKeys", "UpKeyBinding", "DownKeyBinding", "LeftKeyBinding",
                                                  "RightKeyBinding", "jumpBinding"}));
  for (const char* header : {"pTab3KeysCanvas1", "pTab3KeysCanvas2"}) {
    const glm::vec4 c = Named(menu, header)->GetComponent<SpriteText>()->GetTextColor();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
  }
  EXPECT_EQ(TextOf(Named(menu, "jumpBinding")), "Space");
  EXPECT_EQ(TextOf(Named(menu, "PauseKeyBinding")), "z");  // "Attack:" on it, as always
}

TEST_F(OptionsCanvasTest, WidgetsTakeTheBuiltValues) {
  // The setting has to be in the config and taken over by the session before BuildMenu, because
  // the widgets take their values when they are built.
  session->GetConfig()["FullScreen"] = "false";
  session->SetGeneralSettings();
  BuildMenu();
  SaveOptions* built = Named(menu, "pSaveChangesButton")->GetComponent<SaveOptions>();
  EXPECT_FALSE(Named(menu, "pTabCanvasOneCheckMark1Display")->GetComponent<CheckMarkShow>()->m_Status);
  int volumes = 0, withHandle = 0;
  // Four objects share this name: three volume selectors, which carry no SaveOptions handle, and
  // one other selector, which must point at the save button's component.
  for (const GameObjHandle& h : menu->FindObjectsByName("Controller_Settings_Button")) {
    ArrowButtonLogic* a = h->GetComponent<ArrowButtonLogic>();
    if (a->m_Type == VOLUME) {
      ++volumes;
      EXPECT_EQ(a->m_SaveOptions.Get(), nullptr);
    } else {
      ++withHandle;
      EXPECT_EQ(a->m_SaveOptions.Get(), built);
    }
  }
  EXPECT_EQ(volumes, 3);
  EXPECT_EQ(withHandle, 1);
  EXPECT_EQ(Named(menu, "Difficulty_Settings_Button")->GetComponent<ArrowButtonLogic>()->m_SaveOptions.Get(), built);
  std::vector<std::string> fixed;
  for (const GameObjHandle& h : menu->FindObjectsByName("GrappleButtonBinding")) fixed.push_back(TextOf(h.Get()));
  EXPECT_EQ(fixed, (std::vector<std::string>{"RT", "LT"}));
  EXPECT_EQ(TextOf(Named(menu, "AttackButtonBinding")), "X");
  EXPECT_EQ(Named(menu, "AttackButtonBinding")->GetComponent<UI_ButtonLogic>(), nullptr);  // no pad rebinding
}

TEST_F(OptionsCanvasTest, ReturnLeadsToPauseOnlyInThePauseSpace) {
  struct Case {
    const char* space;
    CanvasID target;
  };
  // All three spaces get the same content, so the name alone decides. "PauseSpace2" shows that a
  // name merely starting with "PauseSpace" does not count.
  for (const Case& c : {Case{"PauseSpace", PAUSE}, Case{"PauseSpace2", MAINMENU}, Case{"MainMenu", MAINMENU}}) {
    Space* s = BuildPause(c.space);
    for (const char* root : {"OptionsCanvas", "HowToPlayCanvas", "Canvas"}) {
      Object* r = Named(s, root);
      ASSERT_NE(r, nullptr) << root;
      for (const GameObjHandle& child : r->GetChildren())
        if (child->name == "pButtonOne") {
          EXPECT_EQ(child->GetComponent<CanvasSwitchButton>()->GetTarget(), c.target) << c.space << " " << root;
        }
    }
  }
}

class PauseSpaceTest : public MenuWorld {};

TEST_F(PauseSpaceTest, ResumeIsFirstAndBackspacesAndTheBackingIsSeeThrough) {
  Space* level = session->CreateSpace("GAMEPLAY").Get();
  Object* o = level->CreateObject("PauseManager").Get();
  o->CreateComponent<PauseManager>();
  o->InitializeObject();
  // The held flag is static and outlives a test, so it is cleared before the first frame reads the
  // input.
  PauseManager::ResetStartHeld();
  Frames(1);
  Tap(kKeyEscape);
  Space* pause = UiCommon::LiveSpace(*session, "PauseSpace");
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(level->IsPaused());
  EXPECT_FLOAT_EQ(Named(pause, "MenuBacking")->GetComponent<Sprite>()->GetColor().a, 0.85f);
  // Gives the new pause space a frame to select its first button before the selection is read.
  Frames(1);
  EXPECT_EQ(TextOf(Selected(pause)), "Resume Game");
  // Moves off "Resume Game" first, so Backspace has to find that button again and not just press
  // the current one.
  Tap(kKeyDown);
  Tap(kKeyBackspace);  // selects and presses "Resume Game"
  // The one press both unpauses the level and marks the pause space dead.
  EXPECT_FALSE(level->IsPaused());
  EXPECT_TRUE(pause->IsDead());
}

TEST_F(PauseSpaceTest, StartHeldPausesOnceThroughThePauseMenu) {
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  Space* level = session->CreateSpace("GAMEPLAY").Get();
  Object* o = level->CreateObject("PauseManager").Get();
  o->CreateComponent<PauseManager>();
  o->InitializeObject();
  PauseManager::ResetStartHeld();
  Frames(1);
  // Button 7 is Start, as in the name table of BindingNames. It stays down for six frames, during
  // which the pause menu opens and gets updates of its own; the held button must count as one
  // press.
  pad.SetButton(0, 7, 1);
  Frames(6);
  EXPECT_TRUE(level->IsPaused()) << "the new menu's second update must not unpause";
  // A frame with the button up ends the hold, so the next press is a new one and resumes the
  // level.
  pad.SetButton(0, 7, 0);
  Frames(1);
  pad.SetButton(0, 7, 1);
  Frames(2);
  EXPECT_FALSE(level->IsPaused());
}

class HowToPlayCanvasTest : public MenuWorld {};

TEST_F(HowToPlayCanvasTest, OneButtonAndTheOptionsBindings) {
  BuildMenu();
  UI_CanvasLogic* canvas = Named(menu, "HowToPlayCanvas")->GetComponent<UI_CanvasLogic>();
  EXPECT_EQ(canvas->GetNumButtons(), 1);
  // These labels follow the bindings of the options canvas: the jump key reads "Space" and the
  // attack button "X" in both places.
  EXPECT_EQ(TextOf(Named(menu, "moveBindingsLeft")), "L.Arw");
  EXPECT_EQ(TextOf(Named(menu, "moveBindingsUp")), "Space");
  EXPECT_EQ(TextOf(Named(menu, "attackButtPicture")), "X");
  EXPECT_EQ(menu->FindObjectsByName("attackButtonImage").size(), 2u);
}

class CreditsCanvasTest : public MenuWorld {
 protected:
  // Replaces MenuWorld::SetUp, so the name source is set again; the inherited TearDown still
  // clears it.
  void SetUp() override {
    StartSession("Empty", 10);  // frames of 0.1 s
    BindingNames::SetLayoutNameSource(&UsLayout);
  }
};

TEST_F(CreditsCanvasTest, LinesStackDownAndThePhotoEndsTheRollInTheMiddle) {
  BuildMenu();
  Object* back = nullptr;
  // Leaves `back` on the last child of the canvas, the object that carries the CreditsManager.
  for (const GameObjHandle& c : Named(menu, "Canvas")->GetChildren()) back = c.Get();
  CreditsManager* credits = back->GetComponent<CreditsManager>();
  ASSERT_EQ(credits->GetListSize(), 49u);
  const auto& lines = credits->GetCredits();
  // The gaps differ by line: 3 units after the first, then 5 and 5. The last entry, the photo,
  // sits 10 below the line before it (-147 to -157).
  const float ys[] = {-20.0f, -23.0f, -28.0f, -33.0f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(UiCommon::WorldPosition(lines[i]).y, ys[i]) << i;
  EXPECT_EQ(TextOf(lines[28].Get()), "Intstructors:");
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(lines[47]).y, -147.0f);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(lines[48]).y, -157.0f);
  for (const GameObjHandle& line : lines)
    if (line->GetComponent<SpriteText>() != nullptr)
      for (char c : TextOf(line.Get()))
      if (c != 'A') {
        // Cell 0 counts as "no letter" here, which is why 'A' is left out of the check.
        EXPECT_NE(SpriteText::CellOf(c), 0) << "no letter for '" << c << "'";
      }
  // Sent by hand, this starts the roll without going through the menu's canvas switch.
  CanvasEnterEvent enter;
  Named(menu, "Canvas")->Dispatch(&enter);
  // 522 frames of 0.1 s are 52.2 s. The photo has 157 units to climb, so it averages about 3 units
  // a second: still just below the middle now, and there two frames later. The exact comparison
  // with zero shows that it stops in the middle and does not overshoot.
  Frames(522);
  EXPECT_LT(UiCommon::WorldPosition(lines[48]).y, 0.0f);
  Frames(2);
  EXPECT_EQ(UiCommon::WorldPosition(lines[48]), glm::vec2(0.0f, 0.0f));
}

class CODCanvasTest : public MenuWorld {};

TEST_F(CODCanvasTest, NoComesFirst) {
  BuildMenu();
  UI_CanvasLogic* dialog = Named(menu, "CODCanvas")->GetComponent<UI_CanvasLogic>();
  ASSERT_EQ(dialog->GetNumButtons(), 2);
  // Index 0 is the button found selected when the dialog opens.
  EXPECT_EQ(dialog->Buttons()[0]->GetOwner()->name, "codNoButton");
}

class SaveSelectCanvasTest : public MenuWorld {};

TEST_F(SaveSelectCanvasTest, OrderAndBrown) {
  BuildMenu();
  UI_CanvasLogic* canvas = Named(menu, "SaveCanvas")->GetComponent<UI_CanvasLogic>();
  std::vector<std::string> texts;
  for (UI_ButtonLogic* b : canvas->Buttons()) texts.push_back(TextOf(b->GetOwner().Get()));
  EXPECT_EQ(texts, (std::vector<std::string>{"Level 1", "Level 2", "Level 3", "Main Menu"}));
  const glm::vec4 c = Named(menu, "sSaveSelectOne")->GetComponent<SpriteText>()->GetTextColor();
  // The three values are 139/255, 69/255 and 19/255. The comparison is exact, so the colour in the
  // builder must be written with the same digits.
  EXPECT_EQ(glm::vec3(c), glm::vec3(0.545098f, 0.270588f, 0.0745098f));  // alpha: shown, not selected
}

}  // namespace
}  // namespace QX::Testing
