// Every object each menu builder makes, row by row in the order it makes
// them: name, parent, scale, position, text, picture and the components that
// give it its part.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "audio/CuePool.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/flow/MainMenuSkeletonController.h"
#include "runtime/Animation.h"
#include "runtime/AnimationState.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/player/Camera.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingInput.h"
#include "ui/BindingNames.h"
#include "ui/ButtonHighlight.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/CreditsManager.h"
#include "ui/HudTextManager.h"
#include "ui/MenuBuilder.h"
#include "ui/QuitGameButton.h"
#include "ui/SaveOptions.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"
#include "ui/UI_SoundManager.h"
#include "ui/UnpauseButton.h"

namespace QX::Testing {
namespace {

using Check = std::function<void(Object*)>;

// Text of a row: none (no SpriteText) or any (filled by a widget).
constexpr const char* kNoText = nullptr;
// Recognised by its address and not by its letters, so a row has to use this constant itself. It
// asks for a SpriteText but leaves its content open.
const char* const kAnyText = "<any>";
// The object must not have a Sprite at all; kPlain is the case where it has one.
constexpr const char* kNoSprite = nullptr;
// Compared by address like kAnyText: a sprite is required, but its picture's name is not looked
// at.
const char* const kPlain = "";

// What one object should look like. The defaults ask for neither text nor sprite, so a row that
// leaves them out also proves that the object has none. The two pointers are kept as they are, so
// they have to refer to literals or to the constants above.
struct Row {
  std::string name;
  std::string parent;               // "" : none
  std::optional<glm::vec2> scale;   // world; none: the object has no Transform
  glm::vec2 at{0.0f, 0.0f};         // a child's is taken from its canvas root, as the builders give it
  const char* text = kNoText;
  const char* texture = kNoSprite;  // kPlain: a sprite without a picture
  // Run last, after the comparisons common to all rows. A failed ASSERT inside one ends that
  // check, and the following ones still run.
  std::vector<Check> checks{};
  bool movesLater = false;  // placed by a component once a button is selected
};

using Rows = std::vector<Row>;

const glm::vec4 kWhite(1.0f), kPink(1.0f, 0.5f, 1.0f, 1.0f), kGrey(0.5f, 0.5f, 0.5f, 1.0f),
    kBrown(0.545098f, 0.270588f, 0.0745098f, 1.0f);
// kFrame is the size given to a canvas unless its row says otherwise. kParked is where canvases
// are built that are not shown at first, far above the frame of 21.6 units.
const glm::vec2 kFrame(38.4f, 21.6f), kParked(0.0f, 10000.0f);

std::string Where(Object* o) { return "\"" + o->name + "\""; }

// --- what a row's object must carry ---
template <class T>
Check Has() {
  return [](Object* o) { EXPECT_NE(o->GetComponent<T>(), nullptr) << Where(o) << " lacks a component"; };
}
template <class T>
Check Lacks() {
  return [](Object* o) { EXPECT_EQ(o->GetComponent<T>(), nullptr) << Where(o) << " has a component too many"; };
}
// A null question means that the button acts without asking; its confirm text must then still be
// the default "do this?". With a question, both the flag and the exact text are checked. The
// canvas must be set in either case.
Check Button(const char* question = nullptr) {
  return [question](Object* o) {
    UI_ButtonLogic* b = o->GetComponent<UI_ButtonLogic>();
    ASSERT_NE(b, nullptr) << Where(o) << " is no button";
    EXPECT_NE(b->GetCanvas(), nullptr) << Where(o);
    EXPECT_EQ(b->NeedsConfirmation(), question != nullptr) << Where(o);
    EXPECT_EQ(b->ConfirmText(), question != nullptr ? question : "do this?") << Where(o);
  };
}
Check NotAButton() { return Lacks<UI_ButtonLogic>(); }
Check SwitchTo(CanvasID id) {
  return [id](Object* o) {
    CanvasSwitchButton* c = o->GetComponent<CanvasSwitchButton>();
    ASSERT_NE(c, nullptr) << Where(o);
    EXPECT_EQ(c->GetTarget(), id) << Where(o);
  };
}
Check SpaceSwitch(Switch_SpaceType type) {
  return [type](Object* o) {
    SpaceSwitchButton* s = o->GetComponent<SpaceSwitchButton>();
    ASSERT_NE(s, nullptr) << Where(o);
    EXPECT_EQ(s->GetSpaceType(), type) << Where(o);
  };
}
// Reads the SpriteText without testing it for null, so this check, TextColour and ZOrder belong
// only in rows of objects that have a text.
Check Align(TextAlignment a) {
  return [a](Object* o) { EXPECT_EQ(o->GetComponent<SpriteText>()->m_Alignment, a) << Where(o); };
}
Check TextColour(glm::vec4 c) {  // the tabs and the selection change alpha: the colour proper
  return [c](Object* o) { EXPECT_EQ(glm::vec3(o->GetComponent<SpriteText>()->GetTextColor()), glm::vec3(c)) << Where(o); };
}
Check ZOrder(int z) {
  return [z](Object* o) { EXPECT_EQ(o->GetComponent<SpriteText>()->m_ZOrder, z) << Where(o); };
}
// Compares red, green and blue and leaves alpha out, so a row that cares about transparency adds
// Alpha as well. This check, Alpha and Z need an object with a Sprite.
Check Colour(glm::vec4 c) {
  return [c](Object* o) { EXPECT_EQ(glm::vec3(o->GetComponent<Sprite>()->GetColor()), glm::vec3(c)) << Where(o); };
}
Check Alpha(float a) {
  return [a](Object* o) { EXPECT_FLOAT_EQ(o->GetComponent<Sprite>()->GetColor().a, a) << Where(o); };
}
Check Z(int z) {
  return [z](Object* o) { EXPECT_EQ(o->GetComponent<Sprite>()->GetZlayer(), z) << Where(o); };
}
Check PadPicture(const char* pad, const char* key) {
  return [pad, key](Object* o) {
    SwitchMenuPicWithGamepad* s = o->GetComponent<SwitchMenuPicWithGamepad>();
    ASSERT_NE(s, nullptr) << Where(o);
    EXPECT_EQ(s->m_PadPicture, pad);
    EXPECT_EQ(s->m_KeyboardPicture, key);
  };
}
// Compares addresses, not key codes. Two bindings may hold the same code, so equal values would
// not show that the widget edits the right field.
Check KeyField(const int* field) {
  return [field](Object* o) {
    BindingInput* b = o->GetComponent<BindingInput>();
    ASSERT_NE(b, nullptr) << Where(o);
    EXPECT_EQ(b->m_Binding, field) << Where(o) << " edits another field";
  };
}
// The pad's counterpart of KeyField: again the address of the field counts and not the button
// number in it.
Check PadField(const int* field) {
  return [field](Object* o) {
    ControllerBindDisplay* d = o->GetComponent<ControllerBindDisplay>();
    ASSERT_NE(d, nullptr) << Where(o);
    EXPECT_EQ(d->m_Binding, field) << Where(o) << " shows another field";
  };
}
// The field is passed as an untyped address, so one check serves both whole-number settings and
// float volumes. `handle` may be null, and the arrow must then have no settings object either.
Check Arrow(ArrowButtonType type, const void* field, const SaveOptions* handle) {
  return [type, field, handle](Object* o) {
    ArrowButtonLogic* a = o->GetComponent<ArrowButtonLogic>();
    ASSERT_NE(a, nullptr) << Where(o);
    EXPECT_EQ(a->m_Type, type) << Where(o);
    // Takes the whole-number pointer if it is set and the float pointer otherwise. The check after
    // next makes sure that the two are not both set, which this choice would hide.
    const void* edited = a->m_IntSetting != nullptr ? static_cast<const void*>(a->m_IntSetting) : a->m_FloatSetting;
    EXPECT_EQ(edited, field) << Where(o);
    EXPECT_EQ(a->m_IntSetting == nullptr || a->m_FloatSetting == nullptr, true) << Where(o);
    EXPECT_EQ(a->m_SaveOptions.Get(), handle) << Where(o);
    // Three linked objects, as many as the pictures a selector has in the tables: left arrow, box
    // and right arrow.
    EXPECT_EQ(o->GetComponent<UI_ButtonLogic>()->ConnectedObjectSize(), 3u) << Where(o);
  };
}
Check CheckBox(const bool* setting) {
  return [setting](Object* o) {
    CheckButtonManager* c = o->GetComponent<CheckButtonManager>();
    ASSERT_NE(c, nullptr) << Where(o);
    EXPECT_EQ(c->m_Setting, setting) << Where(o);
  };
}
// Compares a value and not an address, unlike CheckBox: the mark must have been built with the
// state that the setting has when the table is made.
Check Mark(bool value) {
  return [value](Object* o) {
    CheckMarkShow* m = o->GetComponent<CheckMarkShow>();
    ASSERT_NE(m, nullptr) << Where(o);
    EXPECT_EQ(m->m_Status, value) << Where(o);
  };
}
// The names must match in order as well as in number. An object the tab should leave alone but
// that is not listed would therefore fail here, as would two entries swapped.
Check Tab(bool hides, std::vector<std::string> ignored = {}) {
  return [hides, ignored](Object* o) {
    TabCanvas* t = o->GetComponent<TabCanvas>();
    ASSERT_NE(t, nullptr) << Where(o);
    EXPECT_EQ(t->m_HideWhenLeft, hides) << Where(o);
    std::vector<std::string> names;
    // A handle whose object no longer exists gives "<gone>", so the comparison fails with a
    // readable list instead of following a null pointer.
    for (const GameObjHandle& h : t->m_IgnoreList) names.push_back(h.Get() != nullptr ? h->name : "<gone>");
    EXPECT_EQ(names, ignored) << Where(o);
  };
}
Check HighlightOf(const char* strip) {
  return [strip](Object* o) {
    TabHighlight* h = o->GetComponent<TabHighlight>();
    ASSERT_NE(h, nullptr) << Where(o);
    // The handle has to be live before its name is read on the next line.
    ASSERT_NE(h->m_TabStrip.Get(), nullptr) << Where(o);
    EXPECT_EQ(h->m_TabStrip->name, strip) << Where(o);
  };
}
Check Answer(CODResponse answer) {
  return [answer](Object* o) {
    ConfirmDestroyResponse* r = o->GetComponent<ConfirmDestroyResponse>();
    ASSERT_NE(r, nullptr) << Where(o);
    EXPECT_EQ(r->m_Answer, answer) << Where(o);
  };
}
Check Rotation(float radians) {
  return [radians](Object* o) { EXPECT_NEAR(o->GetComponent<Transform>()->GetWorldRotation(), radians, 1e-6f) << Where(o); };
}
Check Additive() {
  return [](Object* o) { EXPECT_EQ(o->GetComponent<Sprite>()->GetBlendMode(), BlendType::ADDITIVE) << Where(o); };
}

// --- the tables ---
Row Root(const char* name, glm::vec2 at, const char* texture, CanvasID id, glm::vec2 scale = kFrame) {
  // The row of a canvas itself: no parent, no text, and a check that it carries the canvas logic
  // with the expected id. Callers push further checks onto the result.
  return {name, "", scale, at, kNoText, texture, {[id](Object* o) {
            UI_CanvasLogic* c = o->GetComponent<UI_CanvasLogic>();
            ASSERT_NE(c, nullptr) << Where(o);
            EXPECT_EQ(c->GetCanvasID(), id);
          }}};
}

Rows CodRows() {
  const std::vector<Check> text{Align(TextAlignment::CENTER), ZOrder(1)};
  // Takes its list by value and adds the checks shared by the dialog's texts behind the row's own.
  // Each row thus gets its own copy, and `text` stays as it was.
  auto with = [&](std::vector<Check> more) {
    more.insert(more.end(), text.begin(), text.end());
    return more;
  };
  Row root = Root("CODCanvas", kParked, "UI_CanvasBorder2.png", COD);
  root.checks.push_back(Has<ConfirmDestroyManager>());
  root.checks.push_back([](Object* o) {
    AudioEmitter* e = o->GetComponent<AudioEmitter>();
    ASSERT_NE(e, nullptr);
    // The cue has to exist before its tracks are read; at(0) then throws on an empty list instead
    // of reading past its end.
    ASSERT_NE(e->_currentCue, nullptr);
    EXPECT_EQ(e->_currentCue->tracks.at(0).filenames, std::vector<std::string>{"Fireball.ogg"});
  });
  // Rows follow the order of creation, not the screen: "Yes" comes first although it stands at y =
  // -6, below "No" at y = -3. The last text starts out empty, which still requires a SpriteText,
  // unlike a row with kNoText.
  return {root,
          {"codYesButton", "CODCanvas", glm::vec2(1.2f), {0, -6}, "Yes", kNoSprite, with({Button(), Answer(YES)})},
          {"codNoButton", "CODCanvas", glm::vec2(1.2f), {0, -3}, "No", kNoSprite, with({Button(), Answer(NO)})},
          {"codText", "CODCanvas", glm::vec2(1), {0, 4}, "Are you sure", kNoSprite, with({NotAButton()})},
          {"codText2", "CODCanvas", glm::vec2(1), {0, 2}, "you want to", kNoSprite, with({NotAButton()})},
          {"CODDisplayText", "CODCanvas", glm::vec2(1), {0, 0}, "", kNoSprite, with({NotAButton()})}};
}

Rows SaveSelectRows() {
  Row root = Root("SaveCanvas", kParked, "UI_CanvasBorder2.png", PLAY);
  root.checks.push_back(Colour(kWhite));
  // The level entries are buttons that must carry neither kind of switch component; the "Main
  // Menu" button below is the one that leads to another canvas.
  auto entry = [](const char* name, float y, const char* text) {
    return Row{name, "SaveCanvas", glm::vec2(2), {0, y}, text, kNoSprite,
               {Button(), Align(TextAlignment::CENTER), TextColour(kBrown), Lacks<CanvasSwitchButton>(),
                Lacks<SpaceSwitchButton>()}};
  };
  return {root,
          {"SelectASave", "SaveCanvas", glm::vec2(2), {0, 6}, "Select A Save", kNoSprite,
           {NotAButton(), Align(TextAlignment::CENTER), TextColour(kWhite)}},
          entry("sSaveSelectOne", 3, "Level 1"),
          entry("sSaveSelectTwo", 0, "Level 2"),
          entry("sSaveSelectThree", -3, "Level 3"),
          {"mButtonOne", "SaveCanvas", glm::vec2(0.8f), {-15, -8}, "Main Menu", kNoSprite,
           {Button(), Align(TextAlignment::LEFT), TextColour(kWhite), SwitchTo(MAINMENU)}}};
}

Rows PauseRows() {
  // The question goes both into the button's check and into its confirm text. Null gives a button
  // that acts at once, as for resuming, options, how to play and credits; the other three ask
  // first.
  auto button = [](const char* name, const char* text, float y, const char* question, Check action) {
    return Row{name, "MainPauseCanvas", glm::vec2(0.8f), {0, y}, text, kNoSprite,
               {Button(question), Align(TextAlignment::CENTER), action}};
  };
  // After the title come seven buttons, 2 units apart, from y = 4.5 down to y = -7.5.
  return {Root("MainPauseCanvas", {0, 0}, "UI_CanvasBorder2.png", PAUSE),
          {"mainText", "MainPauseCanvas", glm::vec2(2.5f), {0, 7.5f}, "Paused", kNoSprite,
           {NotAButton(), Align(TextAlignment::CENTER)}},
          button("mButtonOne", "Resume Game", 4.5f, nullptr, Has<UnpauseButton>()),
          button("mButtonTwo", "Options", 2.5f, nullptr, SwitchTo(OPTIONS)),
          button("mButtonThree", "How To Play", 0.5f, nullptr, SwitchTo(HOWTOPLAY)),
          button("credButton", "Credits", -1.5f, nullptr, SwitchTo(CREDITS)),
          button("restartButton", "New Game", -3.5f, "start a new game?", SpaceSwitch(Switch_SpaceType::RESTART)),
          button("mButton4", "Quit to Main Menu", -5.5f, "return to main menu?", SpaceSwitch(Switch_SpaceType::MAINMENU)),
          button("mButton5", "Quit Game", -7.5f, "quit the game?", Has<QuitGameButton>())};
}

Rows MainMenuRows() {
  Row root = Root("MainMenuCanvas", {0, 0}, "marlowsplash.png", MAINMENU, glm::vec2(42));
  // One layer behind the gradient at -4, so that the gradient is drawn over the splash picture.
  root.checks.push_back(Z(-5));
  Rows rows{root,
            {"MenuGradient", "MainMenuCanvas", glm::vec2(35, 22), {-2.5f, 0}, kNoText, "UI_Gradient.png", {Z(-4)}},
            {"MenuText", "MainMenuCanvas", glm::vec2(14, 8), {-12.75f, 6.9f}, kNoText,
             "Marlow_Logo_Charcoal_White.png"},
            {"PlayerAnimation", "MainMenuCanvas", glm::vec2(1), {7.5f, -5}, kNoText, kNoSprite,
             {Has<Skeleton>(), Has<MainMenuSkeletonController>()}}};
  // Each entry is a size followed by a position; there are nine.
  const glm::vec2 beams[][2] = {{{2, 13}, {3.5f, 7}},  {{2, 15}, {4, 7}},     {{2, 13}, {5.25f, 8}},
                                {{2, 25}, {5.5f, 7}},  {{2, 18}, {5.85f, 6}}, {{2, 13}, {6.35f, 6}},
                                {{2, 25}, {5.75f, 4}}, {{2, 20}, {6.25f, 4}}, {{2, 20}, {6.95f, 4}}};
  // The beams have the same name as the "Play" button further down, so the name alone does not
  // tell them apart. NotAButton does, together with the picture and the position in the list.
  for (const auto& b : beams)
    rows.push_back({"mButtonOne", "MainMenuCanvas", b[0], b[1], kNoText, "Moonbeam.png",
                    {Rotation(-0.5375614f), Colour(kWhite), Alpha(0.25f), Additive(), Has<GodRay>(), NotAButton()}});
  // All menu buttons share the left edge at x = -17 and differ in height, 2 units apart from 0 to
  // -8.
  auto button = [](const char* name, const char* text, float y, const char* question, Check action) {
    return Row{name, "MainMenuCanvas", glm::vec2(0.8f), {-17, y}, text, kNoSprite,
               {Button(question), Align(TextAlignment::LEFT), action}};
  };
  rows.push_back(button("mButtonOne", "Play", 0, nullptr, SpaceSwitch(Switch_SpaceType::GAME)));
  // "mButtonThree" occurs twice, here and for "Credits". That does no harm to the comparison,
  // since objects are matched by their order and not looked up by name.
  rows.push_back(button("mButtonThree", "How To Play", -2, nullptr, SwitchTo(HOWTOPLAY)));
  rows.push_back(button("mButtonTwo", "Options", -4, nullptr, SwitchTo(OPTIONS)));
  rows.push_back(button("mButtonThree", "Credits", -6, nullptr, SwitchTo(CREDITS)));
  rows.push_back(button("mButton4", "Quit Game", -8, "quit the game?", Has<QuitGameButton>()));
  return rows;
}

// The options screen; `o` is its settings copy (the fields the widgets point into).
Rows OptionsRows(SaveOptions* o, CanvasID back) {
  // The rows keep the addresses of these fields and, for the check marks, also read their values
  // while the table is being made. `o` must therefore belong to the space under test, stay alive
  // until the comparison is over, and not change between building and comparing.
  GeneralSettings& g = o->m_General;
  GamePadControlSettings& p = o->m_Gamepad;
  KeyControlSettings& k = o->m_Keyboard;
  SoundSettings& s = o->m_Sound;
  Row root = Root("OptionsCanvas", kParked, "UI_CanvasBorder2.png", OPTIONS);
  root.checks.push_back(Colour(kWhite));
  // "pSaveChangesButton" comes right after the canvas and carries the SaveOptions whose fields the
  // later widgets point into. "Return" leads to `back`, which is the main menu or the pause canvas
  // depending on the space.
  Rows rows{root,
            {"pSaveChangesButton", "OptionsCanvas", glm::vec2(0.8f), {-14, -7}, "Save Changes", kNoSprite,
             {Button("overwrite settings?"), Has<SaveOptions>()}},
            {"pButtonOne", "OptionsCanvas", glm::vec2(0.8f), {-14, -8.5f}, "Return", kNoSprite,
             {Button(), Align(TextAlignment::LEFT), SwitchTo(back)}},
            {"Control_LB", "OptionsCanvas", glm::vec2(2), {-14.5f, 8.25f}, kNoText, "Control_LB.png",
             {PadPicture("Control_LB.png", "Control_Q.png")}},
            {"Pic_Button_RB", "OptionsCanvas", glm::vec2(2), {14.5f, 8.25f}, kNoText, "Control_RB.png",
             {PadPicture("Control_RB.png", "Control_E.png")}},
            {"pTabManager", "OptionsCanvas", glm::vec2(30, 2), {0, 7}, kNoText, kNoSprite,
             {Button(), Has<TabManager>()}}};
  // Plain white text that cannot be selected. The position counts from the canvas root even if the
  // parent is a tab, because ExpectRow measures every child from its root.
  auto label = [](const char* name, const char* parent, const char* text, glm::vec2 at) {
    return Row{name, parent, glm::vec2(0.6f), at, text, kNoSprite,
               {NotAButton(), Align(TextAlignment::LEFT), TextColour(kWhite)}};
  };
  // The caption of a tab, itself the parent of what the tab shows. `hides` and `ignored` are what
  // its TabCanvas must have been given.
  auto header = [](const char* name, const char* parent, const char* text, glm::vec2 at, bool hides,
                   std::vector<std::string> ignored, glm::vec4 colour) {
    return Row{name, parent, glm::vec2(0.6f), at, text, kNoSprite,
               {NotAButton(), Align(TextAlignment::LEFT), TextColour(colour), Tab(hides, std::move(ignored))}};
  };
  auto picture = [](const char* name, const char* parent, glm::vec2 scale, glm::vec2 at, const char* texture) {
    return Row{name, parent, scale, at, kNoText, texture, {NotAButton()}};
  };
  // Left arrow, box, right arrow, then the value button under the left arrow.
  auto arrows = [&](const char* tab, const char* names[4], float y, glm::vec3 xs, const char* box, glm::vec2 boxScale,
                    glm::vec2 valueAt, glm::vec2 valueScale, Check arrow) {
    // names holds the left arrow, the box, the right arrow and the value, in this order; xs holds
    // the x of the three pictures.
    rows.push_back(picture(names[0], tab, {1.78f, 1}, {xs.x, y}, "LeftArrowSymbol.png"));
    rows.push_back(picture(names[1], tab, boxScale, {xs.y, y}, box));
    rows.push_back(picture(names[2], tab, {1.78f, 1}, {xs.z, y}, "RightArrowSymbol.png"));
    // The value's parent is the left arrow and not the tab, yet valueAt is still measured from the
    // canvas root like all other positions.
    rows.push_back({names[3], names[0], valueScale, valueAt, kAnyText, kNoSprite,
                    {Button(), Align(TextAlignment::LEFT), std::move(arrow)}});
  };

  // General.
  rows.push_back(header("pTabCanvasOne", "pTabManager", "General", {-13, 7}, true,
                        {"Difficulty_Left_Arrow", "DifficultyOutline", "Difficulty_Right_Arrow", "Resolution_Left_Arrow",
                         "ResolutionOutline", "Resolution_Right_Arrow"},
                        kWhite));
  struct CheckRow {
    const char *check, *mark, *label, *text;
    float y;
    bool* setting;
  };
  // The last two entries share their three object names, so they are told apart by height, text
  // and the setting they edit: one the lights, the other the particles.
  for (const CheckRow& r :
       {CheckRow{"FullScreenCheck", "pTabCanvasOneCheckMark1Display", "fullscreenText", "Full Screen", 4.5f, &g.FullScreen},
        CheckRow{"Lights", "pTabCanvasOneCheckMark2Display", "VSyncText", "HD Lights", 2.5f, &g.Lights_HQ},
        CheckRow{"Lights", "pTabCanvasOneCheckMark2Display", "VSyncText", "HD Particles", 0.5f, &g.Particles_HQ}}) {
    rows.push_back({r.check, "pTabCanvasOne", glm::vec2(1.5f), {-13, r.y}, kNoText, "CheckButtonOutline.png",
                    {Button(), CheckBox(r.setting), Colour(kWhite)}});
    // The mark is a child of its check box but has the same coordinates in the table, since both
    // are measured from the canvas root. *r.setting is read now, so it must still hold the value
    // it had when the space was built.
    rows.push_back({r.mark, r.check, glm::vec2(1.5f), {-13, r.y}, kNoText, "CheckButtonCheck.png",
                    {NotAButton(), Mark(*r.setting), Colour({0, 1, 0, 1})}});
    rows.push_back(label(r.label, "pTabCanvasOne", r.text, {-11.5f, r.y}));
  }
  const char* difficulty[4] = {"Difficulty_Left_Arrow", "DifficultyOutline", "Difficulty_Right_Arrow",
                               "Difficulty_Settings_Button"};
  rows.push_back(label("pSoundMastertext", "pTabCanvasOne", "Difficulty:", {-13.5f, -2}));
  // The arrows stand 4 units to either side of the box. The value begins at x = -2, inside a box
  // that reaches from -2.875 to 2.875.
  arrows("pTabCanvasOne", difficulty, -2, {-4, 0, 4}, "LongBoxOutline.png", {5.75f, 1.5f}, {-2, -2}, glm::vec2(0.6f),
         Arrow(DIFFICULTY, &g.DifficultySetting, o));
  const char* resolution[4] = {"Resolution_Left_Arrow", "ResolutionOutline", "Resolution_Right_Arrow",
                               "Resolution_Settings_Button"};
  rows.push_back(label("ResolutionTest", "pTabCanvasOne", "Resolution:", {-13.5f, -4.5f}));
  arrows("pTabCanvasOne", resolution, -4.5f, {-4, 0, 4}, "LongBoxOutline.png", {5.75f, 1.5f}, {-2.4f, -4.5f},
         glm::vec2(0.6f), Arrow(RESOLUTION, &g.ResolutionType, o));

  // Controller: labels and the fixed or displayed pad controls; no pad rebinding.
  rows.push_back(header("pTabCanvasTwo", "pTabManager", "Controller", {-6.25f, 7}, true,
                        {"Controller_Left_Arrow", "ControllerOutline", "Controller_Right_Arrow"}, kWhite));
  // Exactly one of `fixed` and `field` is set in each entry. A fixed text names a control that
  // cannot change; a field means that the text is filled in from the settings copy.
  struct PadRow {
    const char *label, *text;
    glm::vec2 labelAt;
    const char* value;
    glm::vec2 valueAt;
    const char* fixed;
    int* field;
  };
  for (const PadRow& r : {PadRow{"pPadInteracttext", "Grapple:", {-13, 4}, "GrappleButtonBinding", {-6, 4}, "RT", nullptr},
                          PadRow{"pPadInteracttext", "Grapple 2:", {-13, 2}, "GrappleButtonBinding", {-6, 2}, "LT", nullptr},
                          PadRow{"pPadJumptext", "Aim/Move:", {-13, 0}, "JumpButtonBinding", {-6, 0}, "LS", nullptr},
                          PadRow{"pPadAttacktext", "Attack:", {-13, -2}, "AttackButtonBinding", {-6, -2}, nullptr,
                                 &p.AttackButton},
                          PadRow{"DashRightText", "Dodge:", {0, 4}, "pDashRightBind", {10, 4}, nullptr, &p.DashButton},
                          PadRow{"pMovementHorizontalBindingtext", "Jump:", {0, 2}, "MovementHorizontalBinding", {10, 2},
                                 nullptr, &p.JumpButton},
                          PadRow{"pMovementVerticalBindingtext", "Pause:", {0, 0}, "MovementVerticalBinding", {10, 0},
                                 "Start", nullptr}}) {
    rows.push_back(label(r.label, "pTabCanvasTwo", r.text, r.labelAt));
    Row value = label(r.value, "pTabCanvasTwo", r.fixed != nullptr ? r.fixed : kAnyText, r.valueAt);
    // With a field, the display has to point at that very field. Without one, it must have no
    // display component, which could otherwise overwrite the fixed text.
    value.checks.push_back(r.field != nullptr ? PadField(r.field) : Lacks<ControllerBindDisplay>());
    rows.push_back(value);
  }
  const char* controller[4] = {"Controller_Left_Arrow", "ControllerOutline", "Controller_Right_Arrow",
                               "Controller_Settings_Button"};
  // This selector has the settings copy as its handle, as difficulty and resolution do; the volume
  // selectors have none.
  arrows("pTabCanvasTwo", controller, -4, {-4.25f, -0.25f, 3.75f}, "LongBoxOutline.png", {5.75f, 1.5f}, {-2.65f, -4},
         glm::vec2(0.6f), Arrow(CONTROLLER, &p.ControllerType, o));

  // KeyBoard: the sub-tab bar and its two sub-tabs of key rows.
  rows.push_back(header("pTabCanvasThree", "pTabManager", "KeyBoard", {2.75f, 7}, true, {}, kWhite));
  // A tab bar inside a tab: it is a button itself, so the selection stops on it, and the two key
  // tabs below are its children.
  rows.push_back({"TabManagerKeys", "pTabCanvasThree", glm::vec2(27, 2), {0, 4.5f}, kNoText, kNoSprite,
                  {Button(), Has<TabManager>()}});
  struct KeyRow {
    const char *label, *text;
    glm::vec2 labelAt;
    const char* binding;
    glm::vec2 bindingAt;
    int* field;
  };
  // Each entry gives two rows, the label and then the binding that can be selected. The binding's
  // text depends on the key's name and is left open; what counts is the field it edits.
  auto keyRows = [&](const char* tab, std::initializer_list<KeyRow> list) {
    for (const KeyRow& r : list) {
      rows.push_back(label(r.label, tab, r.text, r.labelAt));
      rows.push_back({r.binding, tab, glm::vec2(0.6f), r.bindingAt, kAnyText, kNoSprite,
                      {Button(), Align(TextAlignment::LEFT), TextColour(kWhite), KeyField(r.field)}});
    }
  };
  // The two sub-tabs do not hide when left, unlike the four main tabs, and have nothing to ignore.
  // Their captions are pink, which sets them apart from the main tabs' white.
  rows.push_back(header("pTab3KeysCanvas1", "TabManagerKeys", "Movement", {-12, 4.5f}, false, {}, kPink));
  // Five rows, 2 units apart from y = 3 to y = -5, with the labels at x = -15 and the keys at x =
  // -8.
  keyRows("pTab3KeysCanvas1", {{"pUpKeytext", "Up:", {-15, 3}, "UpKeyBinding", {-8, 3}, &k.UpKey},
                               {"pDownKeytext", "Down:", {-15, 1}, "DownKeyBinding", {-8, 1}, &k.DownKey},
                               {"pLeftKeytext", "Left:", {-15, -1}, "LeftKeyBinding", {-8, -1}, &k.LeftKey},
                               {"pRightKeytext", "Right:", {-15, -3}, "RightKeyBinding", {-8, -3}, &k.RightKey},
                               {"pJumpKeyBindingtext", "Jump:", {-15, -5}, "jumpBinding", {-8, -5}, &k.JumpKey}});
  rows.push_back(header("pTab3KeysCanvas2", "TabManagerKeys", "Other", {4, 4.5f}, false, {}, kPink));
  // Object names do not follow the captions here: "PauseKeyBinding" edits the attack key,
  // "L_GrappleKeyBinding" the pause key, and "attackBinding" stands for both grapples. Go by the
  // caption and the field when changing a row.
  keyRows("pTab3KeysCanvas2", {{"dodgeText", "Dodge:", {-2, 3}, "interactDodgeButt", {8, 3}, &k.DashKey},
                               {"pPauseKeytext", "Attack:", {-2, 1}, "PauseKeyBinding", {8, 1}, &k.AttackKey},
                               {"pAttackBindingtext", "Grapple:", {-2, -1}, "attackBinding", {8, -1}, &k.R_GrappleKey},
                               {"pAttackBindingtext", "Grapple 2:", {-2, -3}, "attackBinding", {8, -3}, &k.L_GrappleKey},
                               {"pL_GrappleKeytext", "Pause:", {-2, -5}, "L_GrappleKeyBinding", {8, -5}, &k.PauseKey}});

  // Sound: three volume rows, their value buttons with no settings copy.
  rows.push_back(header("pTabCanvasFour", "pTabManager", "Sound", {10.5f, 7}, true,
                        {"Volume1_Left", "Volume1_Out", "Volume1_Right", "Volume2_Left", "Volume2_Out", "Volume2_Right",
                         "Volume3_Left", "Volume3_Out", "Volume3_Right"},
                        kWhite));
  struct VolumeRow {
    const char *label, *text, *left, *box, *right;
    float y;
    float* setting;
  };
  for (const VolumeRow& r :
       {VolumeRow{"pSoundMastertext", "Master:", "Volume1_Left", "Volume1_Out", "Volume1_Right", 3, &s.MasterVolume},
        VolumeRow{"pSoundMusictext", "Music:", "Volume2_Left", "Volume2_Out", "Volume2_Right", 0, &s.MusicVolume},
        VolumeRow{"pSoundSFXtext", "SFX:", "Volume3_Left", "Volume3_Out", "Volume3_Right", -3, &s.SFXVolume}}) {
    rows.push_back(label(r.label, "pTabCanvasFour", r.text, {-13, r.y}));
    // The value buttons all take the name that the controller selector has as well, so a lookup by
    // name needs the height or the field to find the right one.
    const char* names[4] = {r.left, r.box, r.right, "Controller_Settings_Button"};
    // The box is 2 wide around x = -3, so it reaches from -4 to -2, and the value starts inside it
    // at -3.4. The null handle makes Arrow require that no settings copy is attached.
    arrows("pTabCanvasFour", names, r.y, {-5, -3, -1}, "BoxOutline.png", {2, 1.5f}, {-3.4f, r.y}, glm::vec2(0.8f),
           Arrow(VOLUME, r.setting, nullptr));
  }

  // The two tab highlights wait out of view, outside the canvas.
  rows.push_back({"pTabHighlight", "", glm::vec2(1), {0, 100000}, kNoText, "UI_Underline.png",
                  {Colour(kWhite), HighlightOf("pTabManager")}});
  // Pink like the captions of the key tabs, and tied to their bar instead of the main one. Having
  // no parent, it is checked at its world position.
  rows.push_back({"pTabHighlight3", "", glm::vec2(1), {0, 100000}, kNoText, "UI_Underline.png",
                  {Colour(kPink), HighlightOf("TabManagerKeys")}});
  return rows;
}

// `o` comes from the options canvas of the same space, which therefore has to be built before this
// canvas. `back` is the target of the "Return" button, as in OptionsRows.
Rows HowToPlayRows(SaveOptions* o, CanvasID back) {
  KeyControlSettings& k = o->m_Keyboard;
  GamePadControlSettings& p = o->m_Gamepad;
  const char* const c = "HowToPlayCanvas";
  Rows rows{Root(c, kParked, "UI_CanvasBorder2.png", HOWTOPLAY)};
  // Pictures lie in layer 0 and the grey controls in layer -1, so a picture is drawn over a
  // control where they meet.
  auto picture = [&](const char* name, glm::vec2 scale, glm::vec2 at, const char* texture) {
    rows.push_back({name, c, scale, at, kNoText, texture, {NotAButton(), Z(0)}});
  };
  auto control = [&](const char* name, glm::vec2 scale, glm::vec2 at, const char* texture) {
    rows.push_back({name, c, scale, at, kNoText, texture, {NotAButton(), Z(-1), Colour(kGrey), Alpha(1.0f)}});
  };
  // Key caps six letters wide, their names on them from the left edge (a margin of 0.2).
  auto key = [&](const char* name, glm::vec2 at) { control(name, {4, 2}, at, "Control_Key.png"); };
  // The centre of the first letter: the cap is 4 wide, so its left edge is at x - 2; then come the
  // margin of 0.2 and half a letter of 0.6. For a cap at x = -7.25 that is -8.75.
  auto onCap = [](glm::vec2 cap) { return glm::vec2(cap.x - 2 + 0.2f + 0.3f, cap.y); };
  auto heading = [&](const char* name, glm::vec2 at, const char* text) {
    rows.push_back({name, c, glm::vec2(0.7f), at, text, kNoSprite, {NotAButton(), Align(TextAlignment::LEFT)}});
  };
  auto small = [&](const char* name, glm::vec2 at, const char* text) {
    rows.push_back({name, c, glm::vec2(0.6f), at, text, kNoSprite,
                    {NotAButton(), Align(TextAlignment::LEFT), TextColour(kWhite)}});
  };
  // Carries the same BindingInput as the rows of the options screen but is no button, so it shows
  // the key and cannot be selected to change it.
  auto keyShown = [&](const char* name, glm::vec2 at, int* field) {
    rows.push_back({name, c, glm::vec2(0.6f), at, kAnyText, kNoSprite,
                    {NotAButton(), TextColour(kWhite), KeyField(field), Lacks<ControllerBindDisplay>()}});
  };
  // The other way round from keyShown: the text follows a pad field and must have no key binding
  // component.
  auto padShown = [&](const char* name, glm::vec2 at, int* field) {
    rows.push_back({name, c, glm::vec2(0.6f), at, kAnyText, kNoSprite,
                    {NotAButton(), TextColour(kWhite), PadField(field), Lacks<BindingInput>()}});
  };
  // Four groups of rows follow, each opened by its picture: movement at the upper left, jumping at
  // the upper right, grappling at the lower left, dodging and attack at the lower right. Within a
  // group the order is the builder's, with a key's text before its cap.
  picture("movePicture", {5, 7}, {-12, 4.5f}, "Howto_Movement.png");
  heading("Movement", {-10, 8.5f}, "Movement");
  keyShown("moveBindingsLeft", onCap({-7.25f, 5.2f}), &k.LeftKey);
  key("moveBindingsLeftImage", {-7.25f, 5.2f});
  keyShown("moveBindingsRight", onCap({-2.75f, 5.2f}), &k.RightKey);
  key("moveBindingsRightImage", {-2.75f, 5.2f});
  control("moveGamePadImage", {2.67f, 3}, {-5, 2.5f}, "Control_Stick.png");
  small("moveStickText", {-4.95f, 1.65f}, "L");
  picture("movePicture2", {4.72f, 7}, {4, 4.5f}, "Howto_Jump.png");
  heading("jumpText", {7, 8.5f}, "Jumping");
  // Named for moving up, but it shows the jump key.
  keyShown("moveBindingsUp", onCap({12, 5.2f}), &k.JumpKey);
  key("moveBindingsUpImage", {12, 5.2f});
  padShown("jumpButtonText", {12, 2.5f}, &p.JumpButton);
  control("jumpButtonImage", {2.91f, 3}, {12, 2.5f}, "Control_Button.png");
  picture("movePicture3", {3.51f, 7}, {-12, -4.5f}, "Howto_Grapple.png");
  heading("grappleText", {-10, 0}, "Grappling");
  keyShown("moveBindingLGrapple", onCap({-7.25f, -3.8f}), &k.L_GrappleKey);
  key("moveBindingLGrappleImage", {-7.25f, -3.8f});
  keyShown("moveBindingRGrapple", onCap({-2.75f, -3.8f}), &k.R_GrappleKey);
  key("moveBindingRGrappleImage", {-2.75f, -3.8f});
  small("LgrappleText", {-7.1f, -6.5f}, "L");
  // "attackButtonImage" is the name of this trigger and also of the dodge button's picture further
  // down. The order and the picture's file keep the two rows apart.
  control("attackButtonImage", {2.63f, 3}, {-7, -6.5f}, "Control_Trigger.png");
  small("RgrappleText", {-3.1f, -6.5f}, "R");
  control("RgrappleImage", {2.63f, 3}, {-3, -6.5f}, "Control_Trigger.png");
  picture("movePicture4", {5.18f, 7}, {4, -4.5f}, "Howto_Dash.png");
  heading("dashText", {7, 0}, "Dodging");
  // This text and "attackButtonText" below belong to dodging in spite of their names; the attack
  // rows are the last of the group.
  keyShown("moveBindingAttackKey", onCap({14, -2.3f}), &k.DashKey);
  key("attackKeyImage", {14, -2.3f});
  padShown("attackButtonText", {9, -2.3f}, &p.DashButton);
  control("attackButtonImage", {2.91f, 3}, {9, -2.3f}, "Control_Button.png");
  heading("attackText", {7, -4}, "Attack");
  keyShown("attacktextbind", onCap({14, -6.3f}), &k.AttackKey);
  key("attacktextPicture", {14, -6.3f});
  padShown("attackButtPicture", {9, -6.3f}, &p.AttackButton);
  control("attackButtPicture21", {2.91f, 3}, {9, -6.3f}, "Control_Button.png");
  rows.push_back({"pButtonOne", c, glm::vec2(0.6f), {-15, -8.5f}, "Return", kNoSprite,
                  {Button(), Align(TextAlignment::LEFT), SwitchTo(back)}});
  return rows;
}

Rows CreditsRows(CanvasID back) {
  // The canvas has no picture of its own. The black footer in layer 5 is the next object, in front
  // of the team photo's layer 2.
  Rows rows{Root("Canvas", kParked, kNoSprite, CREDITS),
            {"CreditsFooter", "Canvas", glm::vec2(80, 5), {0, -11}, kNoText, kPlain, {NotAButton(), Z(5), Colour({0, 0, 0, 1})}},
            {"pButtonOne", "Canvas", glm::vec2(0.8f), {15, -9.5f}, "Return", kNoSprite,
             {Button(), Align(TextAlignment::LEFT), SwitchTo(back), [](Object* o) {
                CreditsManager* m = o->GetComponent<CreditsManager>();
                ASSERT_NE(m, nullptr);
                EXPECT_FLOAT_EQ(m->GetScrollSpeed(), 3.0f);
                // 49 is the 48 lines counted below and the team photo together.
                EXPECT_EQ(m->GetListSize(), 49u);
              }}}};
  // (text or any, scale, gap); the first line starts at -20 whatever its gap.
  struct Line {
    const char* text;
    float scale, gap;
  };
  std::vector<Line> lines{{"Ashgrove Institute Of Technology", 1, 2}, {"Presents", 1, 3}, {"A FENNEL Production", 1, 5},
                          {"Marlow", 3, 5}, {kAnyText, 0.8f, 6}, {kAnyText, 0.6f, 3}};
  // The heading stands 4 below what comes before it, the first name 3 below the heading, and each
  // further name 2 below the last. A section of eleven names thus takes 4 + 3 + 10 * 2 = 27 units.
  auto section = [&](const char* heading, int names) {
    lines.push_back({heading, 1.5f, 4});
    for (int i = 0; i < names; ++i) lines.push_back({kAnyText, 0.8f, i == 0 ? 3.0f : 2.0f});
  };
  section("President:", 1);
  section("Developers:", 11);
  section("Executives:", 7);
  section("Intstructors:", 6);
  section("Public Relations:", 1);
  lines.push_back({"Third Party Tools", 1.5f, 4});
  lines.push_back({kAnyText, 0.6f, 3});
  lines.push_back({kAnyText, 0.6f, 2});
  lines.push_back({kAnyText, 0.8f, 2});
  section("Special Thanks:", 4);
  lines.push_back({"Friends and Family", 0.8f, 2});
  lines.push_back({"And You!", 0.8f, 2});
  // Checks the table itself, so that a line lost while editing the sections shows up here and not
  // as a long run of shifted rows.
  EXPECT_EQ(lines.size(), 48u);
  float y = -20.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The gap is the distance to the line above, so it is taken off before the row is placed. The
    // first heights are -20, -23, -28, -33, -39 and -42.
    if (i > 0) y -= lines[i].gap;
    // The lines have no parent, so these are world positions and not offsets from the parked
    // canvas. kAnyText keeps its address on the way through Line, so it is still recognised.
    rows.push_back({"Text1", "", glm::vec2(lines[i].scale), {0, y}, lines[i].text, kNoSprite,
                    {NotAButton(), Align(TextAlignment::CENTER), TextColour(kWhite)}});
  }
  // `y` still holds the height of the last line, so the photo's centre is 10 units below it.
  rows.push_back({"Team_Photo", "", glm::vec2(22.5f, 15), {0, y - 10}, kNoText, "Team_Photo2.png", {Z(2)}});
  return rows;
}

// --- the walk ---
class MenuTables : public UiWorld {
 protected:
  void SetUp() override {
    StartSession("Empty");
    // The shipped pictures, so each sprite names the one it was given.
    session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    // Comes after ASSET_DIR is set, so that the pictures are looked up in the shipped folder.
    session->GetResourceManager().setup();
    BindingNames::SetLayoutNameSource(&UsLayout);
  }
  void TearDown() override {
    BindingNames::SetLayoutNameSource(nullptr);
    UiWorld::TearDown();
  }
  // The objects of a space in the order they were made, without the letters
  // of texts and the parts of skeletons (made by those components).
  static std::vector<Object*> Made(Space* s) {
    std::vector<Object*> made;
    s->GetObjectManager().ForEachOccupant([&](Object* o) {
      // rfind with position 0 can match only at the start, so this asks whether the name begins
      // with the prefix. Counting such parts would shift all later rows of a table.
      if (o->name == "letter" || o->name.rfind("SPINE_SUBOBJ_", 0) == 0) return;
      made.push_back(o);
    });
    return made;
  }
  // A fresh space with a manager first, as the space builders make it.
  Space* Fresh(const std::string& name) {
    // The manager has to be there before a builder adds canvases. It also becomes the first object
    // in Made, which is why the tests of single canvases compare from index 1.
    Space* s = session->CreateSpace(name).Get();
    Object* o = s->CreateObject("UIManager").Get();
    o->CreateComponent<UI_Manager>(MAINMENU);
    o->InitializeObject();
    return s;
  }
  // Returns null if the space has no save button or the button has no SaveOptions; the caller
  // checks that before making a table from it.
  static SaveOptions* OptionsOf(Space* s) {
    Object* o = s->GetObjectByName("pSaveChangesButton").Get();
    return o != nullptr ? o->GetComponent<SaveOptions>() : nullptr;
  }

  // Uses EXPECT throughout, so one run reports everything that is wrong with an object. The trace
  // puts the row's number and name in front of each message, including those from the row's own
  // checks.
  static void ExpectRow(Object* o, const Row& row, std::size_t index) {
    SCOPED_TRACE("row " + std::to_string(index) + " \"" + row.name + "\"");
    EXPECT_EQ(o->name, row.name);
    Object* parent = o->GetParent().Get();
    EXPECT_EQ(parent != nullptr ? parent->name : "", row.parent);
    Transform* t = o->GetComponent<Transform>();
    // Checked both ways: a row without a scale demands an object without a Transform. Position and
    // scale are skipped for objects that a component moves after they are built.
    EXPECT_EQ(t != nullptr, row.scale.has_value());
    if (t != nullptr && row.scale && !row.movesLater) {
      const glm::vec2 scale = t->GetWorldScale();
      EXPECT_NEAR(scale.x, row.scale->x, 1e-4f);
      EXPECT_NEAR(scale.y, row.scale->y, 1e-4f);
      glm::vec2 at = t->GetWorldTranslation();
      // Measured from the topmost ancestor and not the direct parent. With a canvas parked at (0,
      // 10000), a child at (-13, 10004.5) gives (-13, 4.5).
      if (parent != nullptr) at -= UiCommon::WorldPosition(o->FindRootParent());
      // The tolerance is wider than for the scale because a float near 10000 has steps of about
      // 0.001, so a parked child's offset cannot come out more exactly.
      EXPECT_NEAR(at.x, row.at.x, 1e-3f);
      EXPECT_NEAR(at.y, row.at.y, 1e-3f);
    }
    SpriteText* text = o->GetComponent<SpriteText>();
    EXPECT_EQ(text != nullptr, row.text != kNoText);
    // These are pointer comparisons with the two marker constants; the text itself is compared on
    // the next line.
    if (text != nullptr && row.text != kNoText && row.text != kAnyText) {
      EXPECT_EQ(text->GetText(), row.text);
    }
    Sprite* sprite = o->GetComponent<Sprite>();
    EXPECT_EQ(sprite != nullptr, row.texture != kNoSprite);
    if (sprite != nullptr && row.texture != kNoSprite && row.texture != kPlain) {
      EXPECT_EQ(TextureName(sprite), row.texture);
    }
    for (const Check& check : row.checks) check(o);
  }
  // Keeps what follows the last slash, so "a/b/c.png" gives "c.png", and a name without a slash is
  // returned whole.
  static std::string TextureName(Sprite* sprite) {
    const std::string path = sprite->getTexName();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }
  // The rows from `from` on must be the whole rest of the space.
  static void ExpectRows(Space* s, std::size_t from, const Rows& rows) {
    const std::vector<Object*> made = Made(s);
    // Has to stop here if there are too few objects: the sizes are unsigned, and the subtraction
    // below would wrap round to a huge number.
    ASSERT_GE(made.size(), from);
    EXPECT_EQ(made.size() - from, rows.size());
    // Bounded by both lists, so with a wrong count the rows that do exist are still compared. The
    // first one that differs then shows where an object was left out or added.
    for (std::size_t i = 0; i < rows.size() && from + i < made.size(); ++i) ExpectRow(made[from + i], rows[i], i);
  }
  static Rows Join(std::initializer_list<Rows> parts) {
    Rows all;
    for (const Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

// An empty class gives each table its own suite name, so a single table can be picked with a test
// filter while the fixture stays shared.
class CODCanvasTable : public MenuTables {};
TEST_F(CODCanvasTable, EveryRow) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildCODCanvas(s->GetHandle());
  ExpectRows(s, 1, CodRows());
}

class SaveSelectCanvasTable : public MenuTables {};
TEST_F(SaveSelectCanvasTable, EveryRow) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildSaveSelectCanvas(s->GetHandle());
  ExpectRows(s, 1, SaveSelectRows());
}

class PauseSpaceTable : public MenuTables {};
TEST_F(PauseSpaceTable, ThePauseCanvasEveryRow) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildPauseCanvas(s->GetHandle());
  ExpectRows(s, 1, PauseRows());
}

class MainMenuSpaceTable : public MenuTables {};
TEST_F(MainMenuSpaceTable, TheMainMenuCanvasEveryRow) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildMainMenuCanvas(s->GetHandle());
  ExpectRows(s, 1, MainMenuRows());
}

class OptionsCanvasTable : public MenuTables {};
TEST_F(OptionsCanvasTable, EveryRowAndTheFieldEachWidgetEdits) {
  session->GetConfig()["FullScreen"] = "false";
  session->GetConfig()["Lights_HQ"] = "true";
  session->GetConfig()["Particles_HQ"] = "false";
  // Applies the values just written, before any space is built. They are mixed on purpose of the
  // check marks: one setting is true and two are false, so both states are covered.
  session->SetGeneralSettings();
  for (const char* name : {"Menus", "PauseSpace"}) {
    SCOPED_TRACE(name);
    Space* s = Fresh(name);
    MenuBuilder().BuildOptionsCanvas(s->GetHandle());
    SaveOptions* o = OptionsOf(s);
    ASSERT_NE(o, nullptr);
    // The builder chooses the target of "Return" by the space's name: "PauseSpace" leads back to
    // the pause canvas, the other name to the main menu.
    ExpectRows(s, 1, OptionsRows(o, std::string(name) == "PauseSpace" ? PAUSE : MAINMENU));
  }
}

class MenuCharacterTable : public MenuTables {};
TEST_F(MenuCharacterTable, TheMenuCharacterSitsLoopingSitIdle2) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildMainMenuCanvas(s->GetHandle());
  Object* character = s->GetObjectByName("PlayerAnimation").Get();
  ASSERT_NE(character, nullptr);
  const Skeleton* skeleton = character->GetComponent<Skeleton>();
  ASSERT_NE(skeleton, nullptr);
  const spAnimationState* state = skeleton->GetAnimationState();
  ASSERT_NE(state, nullptr);
  // The count is checked before tracks[0] is read, and the entry is then checked for null before
  // use.
  ASSERT_GE(state->tracksCount, 1);
  const spTrackEntry* track = state->tracks[0];
  ASSERT_NE(track, nullptr);
  EXPECT_STREQ(track->animation->name, "Sit Idle2");
  EXPECT_EQ(track->loop, 1);
}

class HowToPlayCanvasTable : public MenuTables {};
TEST_F(HowToPlayCanvasTable, EveryRowPointsIntoTheOptionsCopy) {
  Space* s = Fresh("PauseSpace");
  // The options canvas comes first because the how-to-play widgets point into its settings copy.
  // `before` is taken between the two builders, so only the second one's objects are compared.
  MenuBuilder().BuildOptionsCanvas(s->GetHandle());
  const std::size_t before = Made(s).size();
  MenuBuilder().BuildHowToPlayCanvas(s->GetHandle());
  ExpectRows(s, before, HowToPlayRows(OptionsOf(s), PAUSE));
}

class CreditsCanvasTable : public MenuTables {};
TEST_F(CreditsCanvasTable, EveryLineItsScaleAndGap) {
  Space* s = Fresh("Menus");
  MenuBuilder().BuildCreditsCanvas(s->GetHandle());
  ExpectRows(s, 1, CreditsRows(MAINMENU));
}

// The whole spaces: their own objects, then the canvases in their order.
Rows SpaceHead(bool pause) {
  // The one row without a scale: the manager's object must have no Transform.
  Rows head{{"UIManager", "", std::nullopt, {}, kNoText, kNoSprite,
             {Has<UI_Manager>(), Has<AudioEmitter>(), Has<UI_SoundManager>()}}};
  // The cameras differ in name, in scale and in the listener, which only the main menu's camera
  // carries.
  if (pause)
    head.push_back({"PauseCamera", "", glm::vec2(1.5f), {0, 0}, kNoText, kNoSprite, {Has<Camera>(), Lacks<AudioListener>()}});
  else
    head.push_back({"Camera", "", glm::vec2(1.33f), {0, 0}, kNoText, kNoSprite, {Has<Camera>(), Has<AudioListener>()}});
  // In layer -10, behind the canvases. It is opaque in the main menu and has alpha 0.85 in the
  // pause space, where it does not fully cover what lies behind.
  head.push_back({"MenuBacking", "", glm::vec2(50), {0, 0}, kNoText, kPlain,
                  {Z(-10), Colour({0, 0, 0, 1}), Alpha(pause ? 0.85f : 1.0f)}});
  // In layer 50, in front of the other layers named in these tables, and fully transparent until
  // the switch animation uses it.
  head.push_back({"FadeSprite", "", glm::vec2(150), {0, 0}, kNoText, pause ? "Blank.png" : kPlain,
                  {Z(50), Colour({0, 0, 0, 0}), Alpha(0.0f), Has<CanvasSwitchAnimation>()}});
  // Built at (0, 0) in size (1, 1), then moved to the first selected button.
  const Row highlight{"ButtonHighlight", "", glm::vec2(1), {0, 0}, kNoText, "UI_Triangle2.png", {Has<ButtonHighlight>()},
                      true};
  // The highlight is made before the prompts in the main menu and after them in the pause space,
  // so it is added at one of two places. A change in a builder's order has to be repeated here.
  if (!pause) head.push_back(highlight);
  for (const Rows& prompt :
       {Rows{{"Pic_Button_A", "", glm::vec2(1), {-1, -9.15f}, kNoText, "Button_A.png",
              {PadPicture("Button_A.png", "Control_Space.png"), Z(6)}},
             {"Text_Button_A", "", glm::vec2(0.6f), {0.6f, -9.15f}, "Select/Bind", kNoSprite, {Align(TextAlignment::LEFT)}}},
        Rows{{"Pic_Button_B", "", glm::vec2(1), {8.5f, -9.15f}, kNoText, "Button_B.png",
              {PadPicture("Button_B.png", "Control_BackSpace.png"), Z(6)}},
             {"Text_Button_B", "", glm::vec2(0.6f), {10.1f, -9.15f}, "Return", kNoSprite, {Align(TextAlignment::LEFT)}}}})
    head.insert(head.end(), prompt.begin(), prompt.end());
  if (pause) head.push_back(highlight);
  return head;
}

TEST_F(MainMenuSpaceTable, TheWholeSpaceInOrder) {
  Space* s = session->CreateSpace("MainMenu").Get();
  MenuBuilder().BuildMainMenuSpace(s->GetHandle());
  SaveOptions* o = OptionsOf(s);
  ASSERT_NE(o, nullptr);
  // Starts from index 0, since this builder makes its own manager as the first object. The order
  // of the parts is the builder's order, and it differs from the pause space: here the dialog
  // comes first and the credits last.
  ExpectRows(s, 0,
             Join({SpaceHead(false), CodRows(), MainMenuRows(), OptionsRows(o, MAINMENU), SaveSelectRows(),
                   HowToPlayRows(o, MAINMENU), CreditsRows(MAINMENU)}));
  // Building the main menu space also makes a second space, "HUD", whose manager object carries
  // the text manager.
  Space* hud = UiCommon::LiveSpace(*session, "HUD");
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(hud->GetObjectByName("Manager")->GetComponent<HudTextManager>(), nullptr);
}

TEST_F(PauseSpaceTable, TheWholeSpaceInOrder) {
  Space* s = session->CreateSpace("PauseSpace").Get();
  MenuBuilder().BuildPauseSpace(s->GetHandle());
  SaveOptions* o = OptionsOf(s);
  ASSERT_NE(o, nullptr);
  ExpectRows(s, 0,
             Join({SpaceHead(true), PauseRows(), OptionsRows(o, PAUSE), CreditsRows(PAUSE), CodRows(),
                   HowToPlayRows(o, PAUSE)}));
  // The manager that the space hands out must be the one on its own "UIManager" object.
  EXPECT_EQ(s->GetUIManager().Get(), s->GetObjectByName("UIManager")->GetComponent<UI_Manager>());
}

}  // namespace
}  // namespace QX::Testing
