/*
 * Tests the option widgets singly on a bare options canvas. Each widget edits one value in the
 * working copy held by SaveOptions, through a pointer, and shows it as text or as a mark; the
 * session's settings and config.json change when the save button is pressed. Leaving the canvas
 * goes the other way: the kept values return to the copy and the widgets read them again. Most
 * keys are sent as click events straight to a widget, while a few tests tap keys and run frames to
 * include the manager's routing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/SessionServices.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingInput.h"
#include "ui/BindingNames.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/SaveOptions.h"
#include "ui/SliderFillManager.h"
#include "ui/SliderHandleManager.h"

namespace QX::Testing {
namespace {

// Holds a canvas with nothing on it but the save button; each test adds the widgets it needs,
// bound to fields of `options`.
class OptionsWorld : public UiWorld {
 protected:
  // Extends the base set-up, which provides the session and space used here. The save button gets
  // its components and its place under the canvas before InitializeObject runs on it.
  void SetUp() override {
    UiWorld::SetUp();
    BindingNames::SetLayoutNameSource(&UsLayout);
    MakeManager(OPTIONS);
    canvas = MakeCanvas(OPTIONS);
    Object* o = MakeObject("pSaveChangesButton", {0.0f, -9.0f});
    o->CreateComponent<SpriteText>("Save Changes");
    o->CreateComponent<UI_ButtonLogic>(canvas);
    options = o->CreateComponent<SaveOptions>();
    canvas->GetOwner()->AddChild(o->GetHandle());
    o->InitializeObject();
  }
  void TearDown() override {
    BindingNames::SetLayoutNameSource(nullptr);
    UiWorld::TearDown();
  }
  // A widget button: text, UI_ButtonLogic and the widget made by `add`.
  template <class W, class... Args>
  W* MakeWidget(float y, Args... args) {
    // The text starts empty, so whatever a test reads later was written by the widget. Called
    // without extra arguments, it builds the widget with its default constructor arguments, that
    // is, without a setting.
    Object* o = MakeObject("widget", {0.0f, y});
    o->CreateComponent<SpriteText>("");
    o->CreateComponent<UI_ButtonLogic>(canvas);
    W* w = o->CreateComponent<W>(args...);
    canvas->GetOwner()->AddChild(o->GetHandle());
    o->InitializeObject();
    return w;
  }
  // Goes past the manager: neither the selection nor a locked button matters. The component just
  // leads to its owner, so the event is dispatched to the whole object.
  static void Press(Component* w, int key) {
    UI_ButtonClickedEvent e;
    e.Keycode = key;
    w->GetOwner()->Dispatch(&e);
  }
  static std::string Text(Component* w) { return w->GetOwner()->GetComponent<SpriteText>()->GetText(); }
  // Space on the save button commits the copy; not every key does, as kKeyD shows in
  // SaveOptionsTest.
  void Save() { Press(options, kKeySpace); }
  // Reads the file on disk, not the session's config in memory, so it shows that a save was really
  // written.
  std::string Saved(const std::string& key) { return SavedSetting(dir / "config.json", key); }

  UI_CanvasLogic* canvas = nullptr;
  SaveOptions* options = nullptr;
};

class ArrowButtonLogicTest : public OptionsWorld {};

TEST_F(ArrowButtonLogicTest, VolumesShowTenthsAndClampAtTheEnds) {
  struct Case {
    float volume;
    std::vector<int> keys;
    const char* shown;
    float stored;
  };
  // Volumes move in tenths and are shown as two digits. Eight steps up from 0.7 reach 1.0 after
  // three and stay there for the other five; from 0.5, one step right and two left give 0.6, 0.5
  // and 0.4.
  const Case cases[] = {{0.7f, {}, "07", 0.7f},
                        {0.9f, {}, "09", 0.9f},
                        {0.7f, std::vector<int>(8, kKeyD), "10", 1.0f},
                        {0.0f, {kKeyA, kKeyLeft}, "00", 0.0f},
                        {0.5f, {kKeyRight, kKeyA, kKeyA}, "04", 0.4f}};
  std::vector<UISoundEvent> clicks;
  Listen(*space, &clicks);
  for (const Case& c : cases) {
    // Set before the widget is made, because a case without keys checks the text shown right after
    // initialisation.
    options->m_Sound.MusicVolume = c.volume;
    // A volume uses the float pointer; the int pointer stays null, and the empty SaveOptions
    // handle is accepted too.
    auto* arrows = MakeWidget<ArrowButtonLogic>(0.0f, VOLUME, &options->m_Sound.MusicVolume, nullptr,
                                                ArrowButtonLogic::SaveOptionsHandle());
    clicks.clear();
    for (int key : c.keys) Press(arrows, key);
    EXPECT_EQ(Text(arrows), c.shown);
    EXPECT_FLOAT_EQ(options->m_Sound.MusicVolume, c.stored);
    // The count includes steps stopped at an end: at 0.0 two presses to the left change nothing
    // but still click twice.
    EXPECT_EQ(clicks.size(), c.keys.size());  // one click a step
  }
}

TEST_F(ArrowButtonLogicTest, IntSettingsWrapThroughTheirNames) {
  struct Case {
    ArrowButtonType type;
    int start;
    int key;
    const char* shown;
    int stored;
  };
  // Each type wraps over its own number of names: resolution has indices 0 to 8, difficulty 0 to
  // 3, controller 0 to 2. So 8 + 1 becomes 0 for a resolution, and 0 - 1 becomes 3 for a
  // difficulty.
  const Case cases[] = {{RESOLUTION, 8, kKeyD, "1000x800", 0}, {RESOLUTION, 0, kKeyA, "3840x2160", 8},
                        {DIFFICULTY, 0, kKeyA, "Easy", 3},     {DIFFICULTY, 3, kKeyRight, "Extreme", 0},
                        {CONTROLLER, 2, kKeyD, "Default", 0},  {CONTROLLER, 0, kKeyA, "Speed Run", 2}};
  for (const Case& c : cases) {
    int value = c.start;
    auto* arrows = MakeWidget<ArrowButtonLogic>(0.0f, c.type, nullptr, &value, options->GetHandle());
    Press(arrows, c.key);
    EXPECT_EQ(Text(arrows), c.shown);
    EXPECT_EQ(value, c.stored);
    Press(arrows, kKeySpace);  // other keys do nothing
    EXPECT_EQ(value, c.stored);
  }
}

TEST_F(ArrowButtonLogicTest, TheSpeedRunLayoutRebindsThePadAndSavingMakesYJump) {
  // The layout selector and the three displays point into the same m_Gamepad copy, so a change of
  // layout has to reach the displays without a save.
  auto* layout = MakeWidget<ArrowButtonLogic>(0.0f, CONTROLLER, nullptr, &options->m_Gamepad.ControllerType,
                                              options->GetHandle());
  auto* attack = MakeWidget<ControllerBindDisplay>(-1.0f, &options->m_Gamepad.AttackButton);
  auto* jump = MakeWidget<ControllerBindDisplay>(-2.0f, &options->m_Gamepad.JumpButton);
  auto* dash = MakeWidget<ControllerBindDisplay>(-3.0f, &options->m_Gamepad.DashButton);
  EXPECT_EQ(Text(jump), "A");
  // One step left from layout 0 wraps to 2, the speed run layout.
  Press(layout, kKeyA);
  EXPECT_EQ(Text(layout), "Speed Run");
  EXPECT_EQ(Text(attack), "LB");
  EXPECT_EQ(Text(jump), "Y");
  EXPECT_EQ(Text(dash), "RB");
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  // Button 3 is Y. The display already says "Y", but the game reads the saved bindings, so
  // Input::Check(2), the jump, stays false until Save.
  pad.SetButton(0, 3, 1);
  EXPECT_FALSE(Input::Check(2));
  Save();
  EXPECT_TRUE(Input::Check(2));
  EXPECT_EQ(session->GetConfig()["JumpButton"], "3");
  EXPECT_EQ(session->GetConfig()["ControllerType"], "2");
}

class BindingInputTest : public OptionsWorld {};

TEST_F(BindingInputTest, EnterWaitsAndTheNextKeyOfAnyKindBinds) {
  auto* jump = MakeWidget<BindingInput>(0.0f, &options->m_Keyboard.JumpKey);
  UI_ButtonLogic* button = jump->GetOwner()->GetComponent<UI_ButtonLogic>();
  EXPECT_EQ(Text(jump), "Space");
  // Waiting starts with Enter; a direction key must leave the binding alone.
  Press(jump, kKeyD);  // not a start
  EXPECT_FALSE(jump->IsWaiting());
  Press(jump, kKeyEnter);
  EXPECT_EQ(Text(jump), "...");
  EXPECT_TRUE(button->GetLockedState());
  // Escape is no way to cancel here: like other keys it gets bound (256), and it ends both the
  // wait and the lock.
  Press(jump, kKeyEscape);
  EXPECT_EQ(Text(jump), "ESC");
  EXPECT_EQ(options->m_Keyboard.JumpKey, 256);
  EXPECT_FALSE(button->GetLockedState());
  // Leaving the canvas unsaved brings the old key back.
  CanvasExitEvent left;
  canvas->GetOwner()->Dispatch(&left);
  EXPECT_EQ(Text(jump), "Space");
  EXPECT_EQ(options->m_Keyboard.JumpKey, 32);
}

TEST_F(BindingInputTest, ThroughTheManagerAPadAWhileWaitingBindsSpaceAndSavingReachesTheGame) {
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  auto* jump = MakeWidget<BindingInput>(5.0f, &options->m_Keyboard.JumpKey);
  // Lets the manager select the widget; the tapped Enter goes to the selected button, not to a
  // given object as with Press.
  Frames(1);
  Tap(kKeyEnter);
  Tap(74);  // J
  EXPECT_EQ(Text(jump), "j");
  // Until this call the new key is just in the copy. Afterwards it must be in the session's
  // config, in the file and in the game's input.
  Save();
  EXPECT_EQ(session->GetConfig()["JumpKey"], "74");
  EXPECT_EQ(Saved("JumpKey"), "74");
  // The game's jump reads the key records (no events: the menu would hear them).
  Input::GetKey(74)->SetState(Input::Held);
  EXPECT_TRUE(Input::Check(2));
  Input::GetKey(74)->SetState(Input::Released);
  // The old key has to stop working too: after the save Space no longer counts as jump.
  Input::GetKey(kKeySpace)->SetState(Input::Held);
  EXPECT_FALSE(Input::Check(2));
  Input::GetKey(kKeySpace)->SetState(Input::Released);
  Tap(kKeyEnter);
  // While the widget waits, the pad's A arrives as a Space key, so 32 is stored and not the pad
  // button number 0.
  pad.SetButton(0, 0, 1);  // A
  Frames(1);
  EXPECT_EQ(options->m_Keyboard.JumpKey, kKeySpace);
}

TEST_F(BindingInputTest, AClosingWindowEndsTheWaitSoTheQuestionsKeysDoNotBind) {
  auto* jump = MakeWidget<BindingInput>(0.0f, &options->m_Keyboard.JumpKey);
  UI_ButtonLogic* button = jump->GetOwner()->GetComponent<UI_ButtonLogic>();
  Press(jump, kKeyEnter);
  ASSERT_TRUE(jump->IsWaiting());
  WindowClosedEvent closed;
  // The event goes to the space, not to the widget, so the widget has to be listening there.
  // Ending the wait restores the old text and unlocks the button.
  space->Dispatch(&closed);
  EXPECT_FALSE(jump->IsWaiting());
  EXPECT_FALSE(button->GetLockedState());
  EXPECT_EQ(Text(jump), "Space");
  Press(jump, kKeyW);  // "No" to the question, then a step down the list
  EXPECT_EQ(options->m_Keyboard.JumpKey, kKeySpace);
  EXPECT_EQ(Text(jump), "Space");
}

// No fixture is used, so the test sets and clears the name source itself.
TEST(BindingNames, KeysButtonsAndAxes) {
  BindingNames::SetLayoutNameSource(&UsLayout);
  struct Key {
    int code;
    const char* name;
  };
  // Letters and digits show what the layout source returns ("j" for 74), while keys such as Enter
  // or the arrows have fixed short names. Codes without a name, negative ones included, give "NA".
  for (const Key& k : {Key{32, "Space"}, Key{74, "j"}, Key{50, "2"}, Key{256, "ESC"}, Key{257, "Enter"},
                       Key{258, "Tab"}, Key{262, "R.Arw"}, Key{263, "L.Arw"}, Key{264, "D.Arw"}, Key{265, "U.Arw"},
                       Key{340, "L.Shft"}, Key{341, "L.Ctrl"}, Key{344, "R.Shft"}, Key{345, "R.Ctrl"},
                       Key{259, "NA"}, Key{91, "NA"}, Key{-4, "NA"}})
    EXPECT_EQ(BindingNames::Key(k.code), k.name) << k.code;
  BindingNames::SetLayoutNameSource([](int) -> const char* { return ""; });
  EXPECT_EQ(BindingNames::Key(74), "");  // an empty layout name stays empty
  BindingNames::SetLayoutNameSource(nullptr);
  const char* buttons[] = {"A",     "B",  "X",  "Y",    "LB",      "RB",     "Select",
                           "Start", "L3", "R3", "D.Up", "D.Right", "D.Down", "D.Left"};
  // The position in the list is the pad's button number, for example 3 for "Y" and 7 for "Start";
  // 14 is the first number past the end.
  for (int b = 0; b < 14; ++b) EXPECT_EQ(BindingNames::PadButton(b), buttons[b]);
  EXPECT_EQ(BindingNames::PadButton(14), "NA");
  // The two axes of a stick share one name, so axes 0 and 1 both read "LS"; each trigger has an
  // axis of its own.
  const char* axes[] = {"LS", "LS", "RS", "RS", "LT", "RT"};
  for (int a = 0; a < 6; ++a) EXPECT_EQ(BindingNames::PadAxis(a), axes[a]);
  EXPECT_EQ(BindingNames::PadAxis(6), "NA");
}

class SaveOptionsTest : public OptionsWorld {};

TEST_F(SaveOptionsTest, EditsStayInTheCopyUntilSavedAndSavingWritesAllFour) {
  options->m_General.DifficultySetting = 3;
  options->m_Sound.SFXVolume = 0.2f;
  options->m_Gamepad.DashButton = 4;
  options->m_Keyboard.DashKey = 75;
  // The copy already holds 3 and 75, but the session still has the old 2 and 88: editing alone
  // changes nothing outside SaveOptions.
  EXPECT_EQ(session->GetGeneralSettings().DifficultySetting, 2);
  EXPECT_EQ(session->GetConfig()["DashKey"], "88");
  std::vector<PostBindingDisplayEvent> reread;
  // The reread event is expected on the session and sounds on the space, so each gets its own
  // listener. One save sends exactly one reread, although four groups of settings are written.
  Listen(*session, &reread);
  std::vector<UISoundEvent> sounds;
  Listen(*space, &sounds);
  Press(options, kKeyD);  // not a save
  EXPECT_EQ(session->GetGeneralSettings().DifficultySetting, 2);
  Save();
  EXPECT_EQ(session->GetGeneralSettings().DifficultySetting, 3);
  EXPECT_FLOAT_EQ(session->GetSoundSettings().SFXVolume, 0.2f);
  EXPECT_EQ(session->GetGamePadControlSettings().DashButton, 4);
  EXPECT_EQ(session->GetKeyControlSettings().DashKey, 75);
  EXPECT_EQ(reread.size(), 1u);
  EXPECT_TRUE(sounds.empty());  // saving plays no sound
  EXPECT_EQ(Saved("DifficultySetting"), "3");
  // Volumes are written in tenths: 0.2 is stored as "2".
  EXPECT_EQ(Saved("SFXVolume"), "2");
  EXPECT_EQ(Saved("DashButton"), "4");
  EXPECT_EQ(Saved("DashKey"), "75");
}

// The values are read again on every tab; those of a tab not shown stay hidden.
TEST_F(SaveOptionsTest, ReadingTheKeptValuesAgainLeavesAHiddenTabHidden) {
  auto* shown = MakeWidget<ArrowButtonLogic>(1.0f, DIFFICULTY, nullptr, &options->m_General.DifficultySetting,
                                             options->GetHandle());
  auto* hidden = MakeWidget<ArrowButtonLogic>(4.0f, VOLUME, &options->m_Sound.MusicVolume, nullptr,
                                              options->GetHandle());
  SpriteText* hiddenText = hidden->GetOwner()->GetComponent<SpriteText>();
  glm::vec4 colour = hiddenText->GetTextColor();
  // A tab out of view is hidden by the alpha of its texts, so zero alpha stands for a hidden tab
  // here.
  colour.a = 0.0f;
  hiddenText->SetTextColor(colour);
  // Both presses make the texts out of date (difficulty 2 to 3, volume 0.7 to 0.6), so the reread
  // below has something to correct.
  Press(shown, kKeyD);
  Press(hidden, kKeyA);
  colour.a = 0.0f;  // its tab left: the arrow's press showed it
  hiddenText->SetTextColor(colour);
  options->m_General.DifficultySetting = 2;  // the kept values, as a discard puts them back
  options->m_Sound.MusicVolume = 0.7f;
  const PostBindingDisplayEvent reread;
  // The fields were changed directly, which the widgets can't notice; this event makes them read
  // their pointers again.
  SessionServices::Events(*session).Dispatch(&reread);
  EXPECT_EQ(Text(shown), "Normal");
  EXPECT_FLOAT_EQ(shown->GetOwner()->GetComponent<SpriteText>()->GetTextColor().a, 1.0f);
  EXPECT_EQ(Text(hidden), "07");
  // The text was brought up to date while the alpha stayed at zero: a reread must change the
  // letters and not the visibility.
  EXPECT_FLOAT_EQ(hiddenText->GetTextColor().a, 0.0f) << "a hidden tab's value shows through the tab in view";
}

TEST_F(SaveOptionsTest, LeavingUnsavedShowsTheKeptValuesOnEverySelectorAndPadDisplay) {
  auto* difficulty = MakeWidget<ArrowButtonLogic>(1.0f, DIFFICULTY, nullptr, &options->m_General.DifficultySetting,
                                                  options->GetHandle());
  auto* resolution = MakeWidget<ArrowButtonLogic>(2.0f, RESOLUTION, nullptr, &options->m_General.ResolutionType,
                                                  options->GetHandle());
  auto* layout = MakeWidget<ArrowButtonLogic>(3.0f, CONTROLLER, nullptr, &options->m_Gamepad.ControllerType,
                                              options->GetHandle());
  auto* music = MakeWidget<ArrowButtonLogic>(4.0f, VOLUME, &options->m_Sound.MusicVolume, nullptr,
                                             options->GetHandle());
  auto* jump = MakeWidget<ControllerBindDisplay>(5.0f, &options->m_Gamepad.JumpButton);
  const std::vector<Component*> widgets = {difficulty, resolution, layout, music, jump};
  // Matches `widgets` index by index. The resolution is read from its widget, so the test does not
  // depend on which one is the default.
  const std::vector<std::string> kept = {"Normal", Text(resolution), "Default", "07", "A"};
  Press(difficulty, kKeyD);
  Press(resolution, kKeyD);
  // This one press changes two entries, the layout's own text and the jump display.
  Press(layout, kKeyA);  // Speed Run: jump on Y
  Press(music, kKeyA);
  // Each edit must show first; otherwise the comparison after the exit would pass without anything
  // having been restored.
  for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_NE(Text(widgets[i]), kept[i]) << i;
  CanvasExitEvent left;
  canvas->GetOwner()->Dispatch(&left);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(Text(widgets[i]), kept[i]) << i;
  // What is shown is what the next save writes.
  Save();
  // Restoring the texts is not enough: the copy must be back as well, or this save would write the
  // discarded difficulty 3 and jump button 3.
  EXPECT_EQ(Saved("DifficultySetting"), "2");
  EXPECT_EQ(Saved("JumpButton"), "0");
}

class CheckButtonManagerTest : public OptionsWorld {};

TEST_F(CheckButtonManagerTest, TogglesTheFlagAndAHiddenMarkKeepsItsAlphaButLearnsTheStatus) {
  Object* o = MakeObject("check", {0.0f, 1.0f});
  o->CreateComponent<Sprite>();
  UI_ButtonLogic* button = o->CreateComponent<UI_ButtonLogic>(canvas);
  // The button gets a pointer to the flag and flips it; the mark is given a starting status and
  // afterwards learns of changes by events.
  auto* check = o->CreateComponent<CheckButtonManager>(&options->m_General.Lights_HQ);
  canvas->GetOwner()->AddChild(o->GetHandle());
  Object* mark = MakeObject("mark", {0.0f, 1.0f});
  mark->CreateComponent<Sprite>();
  auto* shown = mark->CreateComponent<CheckMarkShow>(options->m_General.Lights_HQ);
  o->AddChild(mark->GetHandle());
  // The mark is initialised before its parent, with the parent link already in place.
  mark->InitializeObject();
  o->InitializeObject();
  ASSERT_TRUE(options->m_General.Lights_HQ);
  // Enter turns the flag off and Space turns it on again, so both keys toggle, and the visible
  // mark follows at once.
  Press(check, kKeyEnter);
  EXPECT_FALSE(options->m_General.Lights_HQ);
  EXPECT_FLOAT_EQ(Alpha(mark), 0.0f);
  Press(check, kKeySpace);
  EXPECT_FLOAT_EQ(Alpha(mark), 1.0f);
  // Hidden (its button inactive): a reload changes the status, not the alpha.
  button->SetActiveState(false);
  options->m_General.Lights_HQ = false;
  PostBindingDisplayEvent reread;
  session->Dispatch(&reread);
  // Status and alpha now differ on purpose: the flag is off, but the mark must not touch its
  // visibility while its button is inactive.
  EXPECT_FLOAT_EQ(Alpha(mark), 1.0f);
  EXPECT_FALSE(shown->m_Status);
  // Entering the tab is the moment the remembered status is turned into alpha, here 0.
  TabEnterEvent entered;
  mark->Dispatch(&entered);
  EXPECT_FLOAT_EQ(Alpha(mark), 0.0f);
}

TEST_F(CheckButtonManagerTest, WidgetsBuiltWithoutASettingDoNothing) {
  // With no arguments the widgets have no value to edit; each key and event below must then pass
  // without effect or null access.
  auto* arrows = MakeWidget<ArrowButtonLogic>(1.0f);
  auto* binding = MakeWidget<BindingInput>(2.0f);
  auto* check = MakeWidget<CheckButtonManager>(3.0f);
  auto* display = MakeWidget<ControllerBindDisplay>(4.0f);
  for (Component* w : std::vector<Component*>{arrows, binding, check, display})
    for (int key : {kKeySpace, kKeyEnter, kKeyD, kKeyA, kKeyEscape}) Press(w, key);
  PostBindingDisplayEvent reread;
  session->Dispatch(&reread);
  ControllerChangedEvent changed;
  space->Dispatch(&changed);
  EXPECT_EQ(Text(arrows), "");
  EXPECT_EQ(Text(binding), "");
  // Enter was among the keys, so this shows that a binding without a target never starts to wait.
  EXPECT_FALSE(binding->IsWaiting());
}

TEST_F(CheckButtonManagerTest, ASliderHandleStepsAlongItsTrackAndStretchesItsFill) {
  // The track is 10 wide and centred on 0, so the handle can move from -5 to 5 and starts in the
  // middle, at 50 percent.
  Object* track = MakeObject("track", {0.0f, 0.0f}, {10.0f, 1.0f});
  canvas->GetOwner()->AddChild(track->GetHandle());
  track->InitializeObject();
  Object* handle = MakeObject("handle", {0.0f, 0.0f});
  handle->CreateComponent<UI_ButtonLogic>(canvas);
  auto* slider = handle->CreateComponent<SliderHandleManager>();
  track->AddChild(handle->GetHandle());
  Object* fill = MakeObject("fill", {0.0f, 0.0f});
  fill->CreateComponent<SliderFillManager>();
  // The fill hangs under the handle and the handle under the track; initialisation runs from the
  // fill up to the handle, after the track.
  handle->AddChild(fill->GetHandle());
  fill->InitializeObject();
  handle->InitializeObject();
  EXPECT_FLOAT_EQ(slider->GetPercent(), 50.0f);
  // Ten steps move the handle by 1.0, so a step is 0.1, or one percent of the track. At x = 1 the
  // percentage is (1 + 5) / 10 = 60, and the fill is 6 wide, 60 percent of 10.
  for (int i = 0; i < 10; ++i) {
    Press(slider, kKeyRight);
    Frames(1);
  }
  EXPECT_NEAR(UiCommon::WorldPosition(handle->GetHandle()).x, 1.0f, 1e-4);
  EXPECT_NEAR(slider->GetPercent(), 60.0f, 1e-3);
  EXPECT_NEAR(UiCommon::TransformOf(fill)->GetWorldScale().x, 6.0f, 1e-4);
  // From x = 1 the left end is 60 steps away; the other 140 presses must leave the handle at -5
  // and the percentage at 0.
  for (int i = 0; i < 200; ++i) {
    Press(slider, kKeyA);
    Frames(1);
  }
  EXPECT_NEAR(UiCommon::WorldPosition(handle->GetHandle()).x, -5.0f, 1e-4);
  EXPECT_NEAR(slider->GetPercent(), 0.0f, 1e-3);
}

}  // namespace
}  // namespace QX::Testing
