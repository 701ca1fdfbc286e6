/*
 * Drives the in-game menu and HUD components inside a live session and checks the state they leave
 * behind. Fixtures build on UiWorld: StartSession opens a named space, then a test attaches
 * components to objects, initialises them and sets them going. Input arrives in two ways, as key
 * taps and pad buttons followed by stepped frames, or as events dispatched straight to a session,
 * space or object. Results are read back as space counts, pause state, world positions, alpha
 * values and the name of the last level loaded. The order of building matters, since components
 * meet their parents and events only once they are attached and initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "audio/AudioSystem.h"
#include "audio/Music.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "ui/BindingNames.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CreditsManager.h"
#include "ui/HudPopUpType.h"
#include "ui/HudTextManager.h"
#include "ui/PauseManager.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/SwitchMenuPicWithGamepad.h"

namespace QX::Testing {
namespace {

// Dead spaces are left out because a destroyed space can still be listed until the session culls
// it. The comparison binds tighter than the addition, so a space adds 1 when both the name matches
// and it is alive, otherwise 0.
int SpacesNamed(GameSession* session, const std::string& name) {
  int n = 0;
  for (Space* s : session->GetAllSpaces()) n += s->GetName() == name && !s->IsDead();
  return n;
}

class PauseManagerTest : public UiWorld {
 protected:
  void SetUp() override {
    StartSession("GAMEPLAY");
    // The held state belongs to the class and not to one manager, so it outlives a test.
    // HoldingStartPausesOnceUntilReleased ends with Start down, and without this reset a later
    // test could begin with Start counted as held.
    PauseManager::ResetStartHeld();
    Object* o = space->CreateObject("PauseManager").Get();
    pause = o->CreateComponent<PauseManager>();
    o->InitializeObject();
    Frames(1);
  }
  PauseManager* pause = nullptr;
};

TEST_F(PauseManagerTest, EscapePausesIntoAPauseSpaceAndEscapeAgainResumes) {
  EXPECT_EQ(SpacesNamed(session, "HUD"), 1);
  Tap(kKeyEscape);
  EXPECT_TRUE(space->IsPaused());
  EXPECT_EQ(SpacesNamed(session, "PauseSpace"), 1);
  // P is tapped while the level is already paused and must not act as a second toggle; resuming
  // takes the Escape that follows.
  Tap(kKeyP);
  EXPECT_TRUE(space->IsPaused());
  Tap(kKeyEscape);
  EXPECT_FALSE(space->IsPaused());
  EXPECT_EQ(SpacesNamed(session, "PauseSpace"), 0);
  Frames(2);
  Tap(kKeyEscape);
  EXPECT_TRUE(space->IsPaused());
  EXPECT_EQ(SpacesNamed(session, "HUD"), 1);  // never a second one
}

TEST_F(PauseManagerTest, APauseMenuHidesTheLevelsHintCheatsNoticeAndCardUntilResumed) {
  Space* hud = session->GetSpaceByName("HUD").Get();
  ASSERT_NE(hud, nullptr);
  // These types fill three different display objects (hint, cheats notice, name card), so all
  // three are on show together when the pause begins.
  for (HudPopUpType type : {TEXT_MOVE, CHEATS, LEVEL_ASYLUM}) {
    HudPopUpEvent show;
    show.m_Type = type;
    hud->Dispatch(&show);
  }
  Frames(1);
  struct Shown {
    const char* name;
    glm::vec2 at;
  };
  // The same places serve as the expected values after resuming, where they are compared exactly,
  // so a restored position that drifted by a rounding error would fail.
  const Shown shown[] = {{"ControlsTextHandle", {0.0f, -6.0f}}, {"CheatsPicHandle", {-14.25f, 7.75f}},
                         {"BossLevelObject", {0.0f, 0.0f}}};
  // The hint and the notice never share a line (the longest hint is 24 letters wide, centred).
  const float hintTop = -6.0f + 1.4222223f / 2, noticeBottom = 7.75f - 0.5f * 1.4222223f / 2;
  // In numbers, the hint's top edge is -6 + 0.711 = -5.289 and the notice's bottom edge is 7.75 -
  // 0.356 = 7.394. Both are worked out from constants here; the comparison after resuming is what
  // ties those positions to the real objects.
  EXPECT_GT(noticeBottom, hintTop);
  // Letters have world positions of their own, so a moved handle does not prove that its text
  // moved too. This gives the first letter's position, or the object's own when it has no text or
  // no letters.
  auto letterAt = [&](const char* name) {
    Object* o = hud->GetObjectByName(name).Get();
    SpriteText* text = o->GetComponent<SpriteText>();
    return text != nullptr && !text->Letters().empty() ? UiCommon::WorldPosition(text->Letters().front())
                                                        : UiCommon::WorldPosition(o->GetHandle());
  };
  const glm::vec2 hintLetter = letterAt("ControlsTextHandle");
  Tap(kKeyEscape);
  ASSERT_TRUE(space->IsPaused());
  for (const Shown& s : shown) {
    // Hidden here means moved far up, not faded out: the resting places lie at y 7.75 or lower, so
    // 1000 is well beyond them.
    EXPECT_GT(UiCommon::WorldPosition(hud->GetObjectByName(s.name)).y, 1000.0f) << s.name << " shows under the pause";
    EXPECT_GT(letterAt(s.name).y, 1000.0f) << s.name;
  }
  Tap(kKeyEscape);
  ASSERT_FALSE(space->IsPaused());
  for (const Shown& s : shown) EXPECT_EQ(UiCommon::WorldPosition(hud->GetObjectByName(s.name)), s.at) << s.name;
  EXPECT_EQ(letterAt("ControlsTextHandle"), hintLetter);
}

TEST_F(PauseManagerTest, HoldingStartPausesOnceUntilReleased) {
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  std::vector<UnpauseEvent> unpauses;
  Listen(*session, &unpauses);
  pad.SetButton(0, 7, 1);
  // Six frames is an even number: a manager that toggled on every frame with Start down would end
  // up unpaused and fail the next check. The three frames after the resume are odd for the same
  // reason, as toggling would then end paused.
  Frames(6);
  EXPECT_TRUE(space->IsPaused());
  EXPECT_EQ(SpacesNamed(session, "PauseSpace"), 1);
  UnpauseEvent resume;
  session->Dispatch(&resume);  // as the pause menu's Start sends it
  Frames(3);                   // Start still held: no second pause
  EXPECT_FALSE(space->IsPaused());
  // The release gets a frame of its own, so the manager runs once with Start up before the new
  // press. That press must then pause again.
  pad.SetButton(0, 7, 0);
  Frames(1);
  pad.SetButton(0, 7, 1);
  Frames(1);
  EXPECT_TRUE(space->IsPaused());
}

TEST_F(PauseManagerTest, AForeignPauseSpaceOrAStrayUnpauseOnlyUnpausesTheOwnSpace) {
  // A space with the pause menu's name that the manager did not create. The level is paused by
  // hand as well, so Escape finds a paused level without the manager having opened a menu for it.
  Space* foreign = session->CreateSpace("PauseSpace").Get();
  space->Pause();
  Tap(kKeyEscape);
  EXPECT_FALSE(space->IsPaused());
  EXPECT_FALSE(foreign->IsDead());
  // Nothing is paused any more when this arrives. A manager that destroyed whichever space bore
  // the name PauseSpace would kill the foreign one here.
  UnpauseEvent stray;
  session->Dispatch(&stray);
  EXPECT_FALSE(foreign->IsDead());
}

TEST_F(PauseManagerTest, ARestartResumesAndLoadsTheIntro) {
  Tap(kKeyEscape);
  UnpauseEvent restart;
  // Resume and restart travel as the same event type, and this flag makes the difference. The
  // level must be unpaused as well as switched.
  restart.IsRestartEvent = true;
  session->Dispatch(&restart);
  EXPECT_FALSE(space->IsPaused());
  EXPECT_EQ(space->GetLevelSwitchManager()->GetLastLevelLoaded(), "Asylum_Intro.json");
}

TEST_F(PauseManagerTest, QuitToMainMenuAnsweredYesResumesTheLevelAndEndsInTheMainMenu) {
  // The asset folder goes into the config before setup() runs, so that the real pictures and the
  // main menu's level can be found.
  session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
  session->GetResourceManager().setup();
  Tap(kKeyEscape);
  Space* pauseSpace = session->GetSpaceByName("PauseSpace").Get();
  ASSERT_NE(pauseSpace, nullptr);
  Frames(2);  // the menu takes keys from its first update on
  auto selected = [&] {
    UI_CanvasLogic* current = pauseSpace->GetUIManager()->GetCurrentCanvas();
    UI_ButtonLogic* b = current != nullptr ? current->GetCurrButton() : nullptr;
    return b != nullptr ? b->GetOwner()->GetComponent<SpriteText>()->GetText() : std::string("<none>");
  };
  // Five steps down from the starting button must land on the quit entry, so a button added above
  // it changes this count. The assertion below stops the test before Enter can press the wrong
  // one.
  for (int i = 0; i < 5; ++i) Tap(kKeyS);
  ASSERT_EQ(selected(), "Quit to Main Menu");
  Tap(kKeyEnter);  // the question
  Frames(2);
  // The question opens on "No", so a repeated Enter does not quit. It takes one more step down to
  // reach "Yes".
  ASSERT_EQ(selected(), "No");
  Tap(kKeyS);
  ASSERT_EQ(selected(), "Yes");
  Tap(kKeyEnter);
  EXPECT_FALSE(space->IsPaused());
  // The pause space has ended by now, so selected(), which still refers to it, must not be called
  // from here on.
  EXPECT_EQ(SpacesNamed(session, "PauseSpace"), 0);
  EXPECT_EQ(space->GetLevelSwitchManager()->GetLastLevelLoaded(), "MainMenu.json");
  // The main menu's level makes the menu space and ends the level's own.
  auto menuUp = [&] {
    Space* menu = UiCommon::LiveSpace(*session, "MainMenu");
    // The space alone is not enough: it can exist before its manager does, and the menu counts as
    // up once both are there.
    return menu != nullptr && menu->GetUIManager().Get() != nullptr;
  };
  int frames = 0;
  // The change of level takes a number of frames that is not fixed, so this stops as soon as the
  // menu is up. The limit of 900 turns a menu that does not come into a failure with a message
  // instead of an endless loop.
  for (; frames < 900 && !menuUp(); ++frames) Frames(1);
  EXPECT_TRUE(menuUp()) << "no main menu after " << frames << " frames";
  EXPECT_EQ(SpacesNamed(session, "GAMEPLAY"), 0);
  EXPECT_EQ(SpacesNamed(session, "PauseSpace"), 0);
  EXPECT_EQ(SpacesNamed(session, "HUD"), 1);
  // The level's own space has ended, so the fixture's pointer is cleared to keep later code from
  // using it.
  space = nullptr;
}

class HudTextManagerTest : public UiWorld {
 protected:
  void SetUp() override {
    StartSession("GAMEPLAY");
    hud = EnsureHudSpace(*session).Get();
  }
  // Takes a plain int so that a test can send a value outside the enumeration, such as 99.
  void Pop(int type) {
    HudPopUpEvent e;
    e.m_Type = static_cast<HudPopUpType>(type);
    hud->Dispatch(&e);
  }
  // Needs an earlier Pop in the same test: the first event creates the display objects, and the
  // lookup here is not checked for null.
  std::string Hint() {
    return hud->GetObjectByName("ControlsTextHandle")->GetComponent<SpriteText>()->GetText();
  }
  float AlphaOf(const char* name) { return UiCommon::AlphaOf(hud->GetObjectByName(name).Get()); }
  Space* hud = nullptr;
};

TEST_F(HudTextManagerTest, TheFirstEventMakesTheFiveObjectsOnce) {
  const char* names[] = {"BossLevelObject", "ControlsTextHandle", "LoadingSpriteHandle", "CheatsPicHandle",
                         "BlackBacking"};
  Pop(99);  // outside the list: only the objects
  Pop(HIDETEXT);
  // Two events have been sent by now, so a count of 1 shows that the second reused the objects of
  // the first.
  for (const char* name : names) EXPECT_EQ(hud->FindObjectsByName(name).size(), 1u) << name;
  EXPECT_EQ(EnsureHudSpace(*session).Get(), hud);
}

TEST_F(HudTextManagerTest, HintsNameTheCurrentBindingsByDevice) {
  Pop(TEXT_MOVE);
  EXPECT_EQ(Hint(), "Use L.Arw,R.Arw to move.");
  // Stands in for the platform's key names: codes 86 and 67 get letters and other codes get null,
  // which makes the expected hint independent of the keyboard layout of the machine.
  BindingNames::SetLayoutNameSource([](int code) -> const char* { return code == 86 ? "v" : code == 67 ? "c" : nullptr; });
  Pop(TEXT_GRAPPLE);
  EXPECT_EQ(Hint(), "Use v or c to grapple.");
  // The source is set on the class and would stay in place for later tests. The check before it is
  // an EXPECT, which does not return early, so this line is reached even when the hint is wrong.
  BindingNames::SetLayoutNameSource(nullptr);
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  // The same event as at the start now gives different words, so the device is looked at when the
  // hint is shown.
  Pop(TEXT_MOVE);
  EXPECT_EQ(Hint(), "Use LS to move.");
  Pop(TEXT_DASH);
  EXPECT_EQ(Hint(), "HOLD B to Dodge");
  Pop(TEXT_WEAPON_QUICK);
  EXPECT_EQ(Hint(), "PRESS X to quick attack.");
}

TEST_F(HudTextManagerTest, ShowAndHidePairsLeaveNothingVisible) {
  Pop(LOADING);
  EXPECT_FLOAT_EQ(AlphaOf("LoadingSpriteHandle"), 1.0f);
  EXPECT_FLOAT_EQ(AlphaOf("BlackBacking"), 1.0f);
  Pop(HIDE_LOADING);
  EXPECT_FLOAT_EQ(AlphaOf("LoadingSpriteHandle"), 0.0f);
  EXPECT_FLOAT_EQ(AlphaOf("BlackBacking"), 0.0f);
  // This card stands at full alpha straight after the event, with no frame stepped in between.
  Pop(MARLOW);
  EXPECT_FLOAT_EQ(AlphaOf("BossLevelObject"), 1.0f);
  Pop(HIDE_EVERYTHING);
  EXPECT_FLOAT_EQ(AlphaOf("BossLevelObject"), 0.0f);
  EXPECT_FLOAT_EQ(AlphaOf("BlackBacking"), 0.0f);
}

TEST_F(HudTextManagerTest, NameCardsAndTheBossDefeatedCardTheirPicturesSizesAndFades) {
  struct Card {
    int type;
    const char* texture;
    glm::vec2 scale;
    float inDelay, inTime, outDelay, outTime;
  };
  const Card cards[] = {{LEVEL_ASYLUM, "Name_Sanitarium.png", {20, 10}, 0, 2, 2, 2},
                        {LEVEL_SEWERS, "Name_RatDen.png", {20, 10}, 0, 2, 2, 2},
                        {LEVEL_FOREST, "Name_HissingGrove.png", {20, 10}, 0, 2, 2, 2},
                        {BOSS_JACK, "Name_DocNABox.png", {20, 10}, 0, 2, 2, 2},
                        {BOSS_CROW, "Name_Nocturnum.png", {20, 10}, 0, 2, 2, 2},
                        {BOSS_PLANES, "Name_RatBoss.png", {20, 10}, 0, 2, 2, 2},
                        {BOSS_DEFEATED, "BeastDefeated.png", {17.86f, 13}, 0, 2, 3, 2}};
  session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;  // the shipped pictures, found by name
  session->GetResourceManager().setup();
  // The cards follow one another on the same object with no frames between them, so each event
  // must overwrite the picture, scale and fade values left by the one before.
  for (const Card& c : cards) {
    Pop(c.type);
    Object* title = hud->GetObjectByName("BossLevelObject").Get();
    const std::string texture = title->GetComponent<Sprite>()->getTexName();
    // Drops the folder part of the texture's name. With no slash, find_last_of gives npos, and
    // npos + 1 wraps round to 0, so the whole name is compared.
    EXPECT_EQ(texture.substr(texture.find_last_of('/') + 1), c.texture) << c.type;
    EXPECT_EQ(UiCommon::TransformOf(title)->GetWorldScale(), c.scale) << c.type;
    const FadeInEffect* in = title->GetComponent<FadeInEffect>();
    const FadeOutEffect* out = title->GetComponent<FadeOutEffect>();
    EXPECT_FLOAT_EQ(in->fadeDelay, c.inDelay) << c.type;
    EXPECT_FLOAT_EQ(in->fadeTime, c.inTime) << c.type;
    EXPECT_FLOAT_EQ(in->goalAlpha, 1.0f) << c.type;
    // Neither fade may destroy the object when it finishes, because the next card is shown on it.
    EXPECT_FALSE(in->killWhenFadedIn) << c.type;
    EXPECT_FLOAT_EQ(out->fadeDelay, c.outDelay) << c.type;
    EXPECT_FLOAT_EQ(out->fadeTime, c.outTime) << c.type;
    EXPECT_FLOAT_EQ(out->goalAlpha, 0.0f) << c.type;
    EXPECT_FALSE(out->killWhenFadedOut) << c.type;
  }
}

TEST_F(HudTextManagerTest, TheHudAndPauseSpacesRenderSettings) {
  struct Expected {
    Space* space;
    glm::vec4 clear;
    float exposure;
    glm::vec2 vignette;
  };
  Space* pauseSpace = nullptr;
  {
    // This fixture has no pause manager of its own, and the pause space comes into being when one
    // answers Escape.
    Object* o = space->CreateObject("PauseManager").Get();
    o->CreateComponent<PauseManager>();
    o->InitializeObject();
    Frames(1);
    Tap(kKeyEscape);
    pauseSpace = session->GetSpaceByName("PauseSpace").Get();
  }
  ASSERT_NE(pauseSpace, nullptr);
  // A level's HUD: clear, unlit, exposure 10, vignette (10, 0); the pause space draws unvignetted.
  const Expected expected[] = {{hud, glm::vec4(0.0f), 10.0f, {10.0f, 0.0f}},
                               {pauseSpace, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 1.0f, {0.0f, 0.0f}}};
  for (const Expected& e : expected) {
    const RendererSettings& r = e.space->rendererSettings;
    EXPECT_EQ(r.clearcolor, e.clear) << e.space->GetName();
    EXPECT_FLOAT_EQ(r.exposure, e.exposure) << e.space->GetName();
    EXPECT_EQ(r.vignette, e.vignette) << e.space->GetName();
    EXPECT_TRUE(r.oldRenderer) << e.space->GetName();
  }
  EXPECT_EQ(hud->rendererSettings.ambientLight, glm::vec4(0.0f));
}

TEST_F(HudTextManagerTest, ADestroyedDisplayObjectIsMadeAgain) {
  Pop(HIDETEXT);
  hud->QueueForDeletion(hud->GetObjectByName("BlackBacking"));
  // Queueing does not delete yet. Carrying it out here makes sure the next event really meets a
  // HUD without its backing.
  hud->DestroyQueuedObjects();
  Pop(BLACK_SCREEN);
  EXPECT_FLOAT_EQ(AlphaOf("BlackBacking"), 1.0f);
}

class CreditsManagerTest : public UiWorld {
 protected:
  void SetUp() override { StartSession("MainMenu", 10); }  // frames of 0.1 s
};

TEST_F(CreditsManagerTest, TheLastLineStopsInTheMiddleAndLeavingRestartsTheRollAndTheMusic) {
  Object* root = MakeObject("CreditsCanvas");
  root->InitializeObject();
  Object* o = MakeObject("CreditsManager");
  CreditsManager* credits = o->CreateComponent<CreditsManager>(2.0f);
  // The manager must hear the enter and exit events sent to the root, so it is made a child of the
  // root before it is initialised.
  root->AddChild(o->GetHandle());
  o->InitializeObject();
  Object* line = MakeObject("line", {3.0f, -20.0f});
  root->AddChild(line->GetHandle());
  credits->AddChildToCredits(line->GetHandle());
  AudioSystem* audio = space->GetSoundSpace();
  ASSERT_NE(audio, nullptr);
  // Gives the credits some music to replace, so that leaving them has a track to bring back.
  audio->PlayMusic("LevelTheme.ogg", 0.7f, 0.2f);
  CanvasEnterEvent enter;
  root->Dispatch(&enter);
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "Credits.ogg");
  Frames(99);  // 9.9 s: -20 + 19.8
  EXPECT_NEAR(UiCommon::WorldPosition(line->GetHandle()).y, -0.2f, 1e-3);
  Frames(1);  // 10 s: past -0.1
  // The line started at x 3, so reaching (0, 0) shows that it is put on the centre in both axes
  // and not merely halted. The five frames after it would carry a roll that still ran another 1
  // unit up.
  EXPECT_EQ(UiCommon::WorldPosition(line->GetHandle()), glm::vec2(0.0f, 0.0f));
  Frames(5);
  EXPECT_EQ(UiCommon::WorldPosition(line->GetHandle()), glm::vec2(0.0f, 0.0f));
  CanvasExitEvent left;
  root->Dispatch(&left);
  EXPECT_EQ(UiCommon::WorldPosition(line->GetHandle()), glm::vec2(3.0f, -20.0f));
  EXPECT_EQ(audio->GetMusic()->GetName(), "LevelTheme.ogg");
  // Set up hidden again (as a canvas's registration does): the music stays.
  root->Dispatch(&left);
  EXPECT_EQ(audio->GetMusic()->GetName(), "LevelTheme.ogg");
  credits->SetScrollSpeed(3.0f);
  EXPECT_FLOAT_EQ(credits->GetScrollSpeed(), 3.0f);
  // A speed of 0 given at construction is kept: setting 3 leaves it at 0, while the manager built
  // with 2 accepts the same call.
  CreditsManager still(0.0f);
  still.SetScrollSpeed(3.0f);
  EXPECT_FLOAT_EQ(still.GetScrollSpeed(), 0.0f);
  // No lines: a roll has nothing to move.
  CreditsManager* empty = MakeObject("empty")->CreateComponent<CreditsManager>(2.0f);
  empty->OnCanvasEnter(&enter);
  empty->Update(0.1f);
}

class CanvasSwitchAnimationTest : public UiWorld {
 protected:
  void SetUp() override { StartSession("MainMenu", 8); }  // frames of 0.125 s
};

TEST_F(CanvasSwitchAnimationTest, TheOldCanvasLeavesInTheSixthUpdateAndTheFadeStaysInRange) {
  UI_Manager* manager = MakeManager(MAINMENU);
  Object* fadeObject = MakeObject("FadeSprite", {0.0f, 0.0f}, {150.0f, 150.0f});
  Sprite* fade = fadeObject->CreateComponent<Sprite>();
  // The switch animation works on this sprite's alpha, so the fade starts from fully clear and the
  // range checks below watch that one value.
  fade->SetTint(glm::vec4(0.0f));
  auto* animation = fadeObject->CreateComponent<CanvasSwitchAnimation>();
  fadeObject->InitializeObject();
  UI_CanvasLogic* menu = MakeCanvas(MAINMENU);
  Object* b = MakeObject("Options");
  b->CreateComponent<SpriteText>("Options");
  b->CreateComponent<UI_ButtonLogic>(menu);
  b->CreateComponent<CanvasSwitchButton>(OPTIONS);
  menu->GetOwner()->AddChild(b->GetHandle());
  b->InitializeObject();
  UI_CanvasLogic* options = MakeCanvas(OPTIONS);
  // Parks the options canvas away from the centre, so that finding it at (0, 0) later proves the
  // switch moved it in.
  UiCommon::MoveTo(options->GetOwner(), {0.0f, 10000.0f});
  MakeButton(options, 0.0f);
  Frames(1);
  Tap(kKeyEnter);
  // Stays 0 until the options canvas becomes current, then holds the number of that update and
  // ends the loop. Six updates of 0.125 s put the change at 0.75 s; if it does not come within
  // eight, the 0 fails the check.
  int left = 0;
  for (int update = 1; update <= 8 && left == 0; ++update) {
    Frames(1);
    EXPECT_LE(fade->GetColor().a, 1.0f);
    if (manager->GetCurrentCanvas() == options) left = update;
  }
  EXPECT_EQ(left, 6);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(menu->GetOwner()).y, 100000.0f);
  EXPECT_EQ(UiCommon::WorldPosition(options->GetOwner()), glm::vec2(0.0f, 0.0f));
  Frames(8);
  EXPECT_FALSE(animation->IsAnimating());
  EXPECT_FLOAT_EQ(fade->GetColor().a, 0.0f);
  // An enter with no leave before it (the dialog) never fades below 0.
  manager->SetActiveCanvas(MAINMENU, true);
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_GE(fade->GetColor().a, 0.0f);
  }
}

class SpaceSwitchButtonTest : public UiWorld {};

TEST_F(SpaceSwitchButtonTest, AMissingLevelIsNamedAndTheButtonWorksAgain) {
  // The Levels folder exists but is empty, so the first press finds no level to load.
  std::filesystem::create_directories(dir / "assets" / "Levels");
  session->GetConfig()["ASSET_DIR"] = (dir / "assets").string();
  MakeManager(MAINMENU);
  UI_CanvasLogic* menu = MakeCanvas(MAINMENU);
  Object* b = MakeObject("Play");
  b->CreateComponent<SpriteText>("Play");
  b->CreateComponent<UI_ButtonLogic>(menu);
  auto* play = b->CreateComponent<SpaceSwitchButton>();
  play->SetSpaceType(Switch_SpaceType::GAME);
  menu->GetOwner()->AddChild(b->GetHandle());
  b->InitializeObject();
  UI_ButtonClickedEvent press;
  press.Keycode = kKeySpace;
  ::testing::internal::CaptureStderr();
  b->Dispatch(&press);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Asylum_Intro.json\""), std::string::npos) << said;
  // A failed load must not use the button up, or the player could not try again. Once the file is
  // copied in, the very same event succeeds.
  EXPECT_FALSE(play->IsUsed());
  std::filesystem::copy_file(QX_DEFAULT_ASSET_DIR "/Levels/Asylum_Intro.json", dir / "assets" / "Levels" / "Asylum_Intro.json");
  b->Dispatch(&press);
  EXPECT_TRUE(play->IsUsed());
  EXPECT_EQ(space->GetLevelSwitchManager()->GetLastLevelLoaded(), "Asylum_Intro.json");
  b->Dispatch(&press);  // used: a second press does nothing
}

class SwitchMenuPicWithGamepadTest : public UiWorld {};

TEST_F(SwitchMenuPicWithGamepadTest, ThePictureFollowsThePad) {
  Object* o = MakeObject("Pic_Button_A");
  o->CreateComponent<Sprite>();
  auto* pic = o->CreateComponent<SwitchMenuPicWithGamepad>();
  pic->SetPictureStrings("Button_A.png", "Control_Space.png");
  o->InitializeObject();
  Frames(1);
  EXPECT_FALSE(pic->m_ShowingPad);
  // The scale follows the device too: 2 by 1 without a pad, 1 by 1 with one. Each check comes
  // after a stepped frame, in which the component looks at the pad.
  EXPECT_EQ(UiCommon::TransformOf(o)->GetWorldScale(), glm::vec2(2.0f, 1.0f));
  GamePad::FakeGamePad pad;
  pad.Connect(0);
  Frames(1);
  EXPECT_TRUE(pic->m_ShowingPad);
  EXPECT_EQ(UiCommon::TransformOf(o)->GetWorldScale(), glm::vec2(1.0f, 1.0f));
}

class WindowCloseTest : public UiWorld {};

TEST_F(WindowCloseTest, TheMainMenuAnswersOnlyWhileItsManagerLives) {
  std::vector<WindowClosedEvent> closed;
  Listen(*space, &closed);
  UI_Manager* manager = MakeManager(NO_CANVAS);
  RouteWindowClose(*session);
  EXPECT_EQ(closed.size(), 1u);
  // With the menu's manager alive, the close becomes an event for the menu to answer and does not
  // end the game by itself.
  EXPECT_FALSE(gQuitGame);
  // "Play" loads the level into this space: the manager is gone.
  space->QueueForDeletion(manager->GetOwner());
  space->DestroyQueuedObjects();
  Object* o = space->CreateObject("PauseManager").Get();
  o->CreateComponent<PauseManager>();
  o->InitializeObject();
  RouteWindowClose(*session);
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_TRUE(space->IsPaused()) << "the close took the pause route";
}

TEST_F(WindowCloseTest, ALevelWithoutAPauseManagerCanStillBeClosed) {
  space->Destroy();
  // Culling takes the destroyed space out of the session before its replacement is made, which
  // leaves a level with neither a menu manager nor a pause manager to take the close.
  session->CullDeadSpaces();
  space = session->CreateSpace("GAMEPLAY").Get();
  RouteWindowClose(*session);
  EXPECT_TRUE(gQuitGame);
}

TEST_F(WindowCloseTest, LosingFocusInALevelStartedFromTheMenuPauses) {
  Object* o = space->CreateObject("PauseManager").Get();
  o->CreateComponent<PauseManager>();
  o->InitializeObject();
  session->SetFocus(false);
  // No frame is stepped first: losing focus must pause the level within the call itself.
  EXPECT_TRUE(space->IsPaused());
}

}  // namespace
}  // namespace QX::Testing
