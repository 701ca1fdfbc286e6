// The menus played as a player would, keys through the key callback's path,
// on a session whose settings file holds only part of the settings.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>

#include "UiWorld.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/BindingNames.h"
#include "ui/MainMenuSpace.h"

namespace QX::Testing {
namespace {

// SetUp starts no session, because each test chooses when: StartOnPartialFile has to run before
// any other helper. Close and Reopen can then replace the session in mid-test on the same settings
// file.
class MenuFlowTest : public UiWorld {
 protected:
  void SetUp() override { BindingNames::SetLayoutNameSource(&UsLayout); }
  void TearDown() override {
    BindingNames::SetLayoutNameSource(nullptr);
    // Close leaves `session` null, so a test that stops between Close and Reopen is not torn down
    // twice.
    if (session != nullptr) UiWorld::TearDown();
  }
  // A session on a settings file of a few keys, one of them unusable; the session's own first frame.
  void StartOnPartialFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() / "quill-ui-tests" / (std::string("flow_") + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Reopen reads it.
    std::ofstream(dir / "config.json") << R"({"game_settings": [{"KEY": "MusicVolume", "VAL": "4"},
      {"KEY": "SFXVolume", "VAL": "loud"}, {"KEY": "DifficultySetting", "VAL": "2"}, {"KEY": "MinFps", "VAL": "60"}]})";
    Reopen();
  }
  // Standard error is captured around the constructor alone, so `said` holds what was reported
  // while the settings were read. The clock, key table and pad state are set before the first
  // frame uses them, and the last frame gives the menu's manager the update it needs before it
  // takes keys.
  void Reopen() {
    ::testing::internal::CaptureStderr();
    session = new GameSession((dir / "config.json").c_str());
    said = ::testing::internal::GetCapturedStderr();
    session->SetClock(&ReadClock);
    gGameSession = session;
    Input::InitializeKeyTable(nullptr);
    UI_Manager::ResetPadState();
    session->RunFrame();
    menu = CreateMainMenuSpace(*session).Get();
    Frames(1);
  }
  void Close() {
    UiWorld::TearDown();
    session = nullptr;
  }
  Object* Selected() {
    UI_ButtonLogic* b = menu->GetUIManager()->GetCurrentCanvas()->GetCurrButton();
    return b != nullptr ? b->GetOwner().Get() : nullptr;
  }
  std::string Text(const std::string& name) {
    return menu->GetObjectByName(name)->GetComponent<SpriteText>()->GetText();
  }
  CanvasID CurrentId() { return menu->GetUIManager()->GetCurrentCanvas()->GetCanvasID(); }
  // Looks before each frame, so it returns at once if the canvas is already current, and gives up
  // after 120 frames.
  bool WaitFor(CanvasID id) {
    for (int i = 0; i < 120; ++i) {
      if (CurrentId() == id) return true;
      Frames(1);
    }
    return false;
  }
  void Taps(int key, int n) {
    for (int i = 0; i < n; ++i) Tap(key);
  }
  // From a button of the options: Save Changes, then Yes.
  void SaveFrom(const std::string& start) {
    while (Selected()->name != "pSaveChangesButton") Tap(kKeyDown);
    Tap(kKeyEnter);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(CurrentId(), COD) << "from " << start;
    Tap(kKeyDown);
    Tap(kKeyEnter);
    ASSERT_EQ(CurrentId(), OPTIONS);
  }
  Space* menu = nullptr;
  std::string said;
};

TEST_F(MenuFlowTest, DifficultyAndAKeyAreSavedAndReadBack) {
  StartOnPartialFile();
  EXPECT_NE(said.find("\"SFXVolume\""), std::string::npos) << said;
  // A copy from before any change, to show later that saving alters the difficulty alone. "loud"
  // is no number, so the volume was reported and filled in as 7, while the usable "4" was kept.
  std::map<std::string, std::string> filled(session->GetConfig().begin(), session->GetConfig().end());
  EXPECT_EQ(filled["MusicVolume"], "4");
  EXPECT_EQ(filled["SFXVolume"], "7");
  Taps(kKeyDown, 2);  // Options
  Tap(kKeyEnter);
  ASSERT_TRUE(WaitFor(OPTIONS));
  Taps(kKeyDown, 4);
  ASSERT_EQ(Selected()->name, "Difficulty_Settings_Button");
  // D steps the selector to the right, from 2 to 3.
  Tap(kKeyD);
  EXPECT_EQ(Text("Difficulty_Settings_Button"), "Easy");
  SaveFrom("difficulty");
  std::map<std::string, std::string> saved = SavedSettings(dir / "config.json");
  for (const auto& [key, value] : filled)
    if (key != "DifficultySetting") {
      EXPECT_EQ(saved[key], value) << key;
    }
  EXPECT_EQ(saved["DifficultySetting"], "3");

  // Jump on J: from the tab bar, E E to KeyBoard, down to Jump.
  while (Selected()->name != "pTabManager") Tap(kKeyUp);
  Taps(kKeyE, 2);
  // One Down to the sub-tab bar, then five through Up, Down, Left, Right and Jump.
  Taps(kKeyDown, 6);
  ASSERT_EQ(Selected()->name, "jumpBinding");
  Tap(kKeyEnter);
  Tap(74);
  EXPECT_EQ(Text("jumpBinding"), "j");
  SaveFrom("jump");
  EXPECT_EQ(SavedSettings(dir / "config.json")["JumpKey"], "74");
  EXPECT_EQ(Text("moveBindingsUp"), "j");  // how to play shows it
  // The new binding works without a restart: action 2 now follows J and no longer Space.
  Input::GetKey(74)->SetState(Input::Held);
  EXPECT_TRUE(Input::Check(2));
  Input::GetKey(74)->SetState(Input::Released);
  Input::GetKey(kKeySpace)->SetState(Input::Held);
  EXPECT_FALSE(Input::Check(2));
  Input::GetKey(kKeySpace)->SetState(Input::Released);

  Close();
  // A new session on the same file, so the texts below can come only from what was saved.
  Reopen();
  EXPECT_EQ(Text("Difficulty_Settings_Button"), "Easy");
  EXPECT_EQ(Text("jumpBinding"), "j");
}

TEST_F(MenuFlowTest, ThePadDrivesTheMenusToo) {
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  StartOnPartialFile();
  // A frame down and a frame up, so that each call makes a fresh press edge.
  auto press = [&](int button) {
    pad.SetButton(0, button, 1);
    Frames(1);
    pad.SetButton(0, button, 0);
    Frames(1);
  };
  Frames(1);                 // the stick at rest
  pad.SetAxis(0, 1, -1.0f);  // down twice
  Frames(1);
  // Back to rest between the pushes, so the second counts as a new push and need not wait for the
  // repeat time.
  pad.SetAxis(0, 1, 0.0f);
  Frames(1);
  pad.SetAxis(0, 1, -1.0f);
  Frames(1);
  pad.SetAxis(0, 1, 0.0f);
  Frames(1);
  ASSERT_EQ(Selected()->name, "mButtonTwo");
  press(0);  // A
  ASSERT_TRUE(WaitFor(OPTIONS));
  press(5);  // RB: the next tab
  EXPECT_EQ(Text("pTabCanvasTwo"), "Controller");
  EXPECT_FLOAT_EQ(menu->GetObjectByName("pTabCanvasTwo")->GetComponent<SpriteText>()->GetTextColor().a, 1.0f);
  press(4);  // LB: back to General
  EXPECT_FLOAT_EQ(menu->GetObjectByName("pTabCanvasOne")->GetComponent<SpriteText>()->GetTextColor().a, 1.0f);
  press(1);  // B: Backspace presses "Return"
  EXPECT_TRUE(WaitFor(MAINMENU));
}

}  // namespace
}  // namespace QX::Testing
