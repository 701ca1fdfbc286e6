// From start-up to the first level: the space "main" with the splash, leaving
// it, the loading frames and the stand-in for the main menu; the shipped
// elevator levels' endings.
#include "StartUpWorld.h"
#include "core/Events.h"

namespace QX::Testing {
namespace {

// --- the start-up content ---

class StartUpTest : public StartUpWorld {};

// No frame runs here: StartUp calls the set-up alone, so everything checked must already stand
// before the first update.
TEST_F(StartUpTest, MainHoldsTheHiddenMouseTheSplashAndTheSting) {
  StartUp();
  // Only gives null for two spaces of the name as well as for none, so the assert also rules out a
  // duplicate.
  Space* main = Only("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Sandbox::MainSpace().Get(), main);
  Object* hideMouse = main->GetObjectByName("hideMouse").Get();
  ASSERT_NE(hideMouse, nullptr);
  EXPECT_NE(hideMouse->GetComponent<HideMouse>(), nullptr);
  EXPECT_EQ(main->GetPhysicsSim()->subSteps, 2);
  bool splash = false;
  // The skipper is found by its component among all occupants, so the test does not depend on what
  // the level calls its object.
  main->GetObjectManager().ForEachOccupant([&](Object* o) { splash |= o->GetComponent<SkipSplash>() != nullptr; });
  EXPECT_TRUE(splash) << "the splash level is loaded";
  EXPECT_NE(main->GetObjectByName("StudioLogo").Get(), nullptr);
  // The sting: a channel of the master group, playing and not paused.
  AudioSystem* audio = session->GetSessionSoundSpace();
  // The cache entry proves only that the sound was loaded; whether it is heard is asked of the
  // channels below.
  ASSERT_EQ(audio->soundCache->sounds.count("FennelIntro.ogg"), 1u);
  int channels = 0;
  ASSERT_EQ(audio->GetMasterGroup()->getNumChannels(&channels), FMOD_OK);
  bool playing = false;
  for (int k = 0; k < channels; ++k) {
    FMOD::Channel* channel = nullptr;
    audio->GetMasterGroup()->getChannel(k, &channel);
    // The starting values mean silence, so a query that writes nothing cannot make the check pass.
    bool isPlaying = false, paused = true;
    channel->isPlaying(&isPlaying);
    channel->getPaused(&paused);
    playing |= isPlaying && !paused;
  }
  EXPECT_TRUE(playing);
  EXPECT_EQ(complaints, "");
}

TEST_F(StartUpTest, AnUnreadableSplashIsNamedAndTheMenuStepFollows) {
  // Must come before StartUp, which reads the level. Only the scratch copy goes; the shipped file
  // stays.
  fs::remove(assets / "Levels" / "Splash_Ashgrove.json");
  StartUp();
  EXPECT_NE(complaints.find("\"Splash_Ashgrove.json\" cannot be read"), std::string::npos) << complaints;
  // No key is pressed and this first frame lasts 0 s, so the menu step can depend on neither input
  // nor the splash delay.
  Frame();
  EXPECT_TRUE(Spaces("main").empty()) << "the black splash space is gone";
  Space* menu = Only("MainMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->GetObjectByName("LoadingSpriteHandle").Get(), nullptr) << "the menu's loading frames run";
}

TEST_F(StartUpTest, EnterHeldFromTheStartLeadsFrameByFrameToTheFirstLevel) {
  StartUp();
  // Pressed before the first frame and kept down: the key still being held when the delay ends is
  // what leaves the splash.
  Press(kEnter);
  // The loop's first frame lasts 0 s (the limiter has measured nothing yet);
  // after it, 0.125 - 8/60 is the first delay at or below 0.
  EXPECT_EQ(FramesUntil("MainMenu", 30), 1 + 8);
  EXPECT_TRUE(Spaces("main").empty()) << "the splash space went after the frame";
  Space* loading = Only("MainMenu");
  ASSERT_NE(loading, nullptr);
  Object* picture = loading->GetObjectByName("LoadingSpriteHandle").Get();
  ASSERT_NE(picture, nullptr) << "the loading picture from the menu's first update";
  EXPECT_EQ(picture->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(10.0f, -6.0f));
  EXPECT_EQ(picture->GetComponent<Transform>()->GetWorldScale(), glm::vec2(6.83f, 2.0f));
  // The frame that made the space also gave it its first update, so these four are updates two to
  // five, and the space must stay the same one.
  for (int k = 0; k < 4; ++k) {
    Frame();
    ASSERT_EQ(Only("MainMenu"), loading) << "frame " << frame;
  }
  Frame();  // the menu's sixth update builds the menu
  Space* menu = Only("MainMenu");
  ASSERT_NE(menu, nullptr);
  // Both spaces carry the same name, so only the pointer tells them apart; Only has already shown
  // that the loading one has left the session.
  EXPECT_NE(menu, loading);
  ASSERT_TRUE(menu->GetObjectByName("MainMenuCanvas")) << "the menu waits for the player";
  EXPECT_FALSE(menu->GetLevelSwitchManager()->GetIsSwitchintg());
  // Enter on "Play" (the first button; the menu takes keys from its second frame).
  Frame();
  // Enter has been down since the start, so it is let go first and the next call is a fresh press.
  // That press acts at once: the switch is under way with no frame in between.
  Release(kEnter);
  Input::ApplyKeyAction(session, kEnter, 1, 0);  // as the window's key callback tells the session
  EXPECT_TRUE(menu->GetLevelSwitchManager()->GetIsSwitchintg());
  // The full switch: a fade of 1.5 s, then the intro with its player.
  const int pressed = frame;
  // The fade takes 1.5 * 60 = 90 frames, so frames 86 to 99 after the press are accepted. A player
  // that never comes leaves -1 and fails the lower bound.
  int player = -1;
  for (int k = 0; k < 200 && player < 0; ++k) {
    Frame();
    // The intro loads into the menu's own space, which is why `menu` stays valid across the switch
    // and is searched for the player.
    if (menu->GetObjectByName("Player")) player = frame;
  }
  EXPECT_GT(player, pressed + 85);
  EXPECT_LT(player, pressed + 100);
  EXPECT_EQ(menu->GetLevelSwitchManager()->GetLastLevelLoaded(), "Asylum_Intro.json");
  EXPECT_EQ(complaints, "");
}

// --- SkipSplash ---

class SkipSplashTest : public StartUpWorld {
 protected:
  // Sets `main` anew on each call, since a test that leaves the splash and builds it again would
  // otherwise hold the old space.
  void Splash() {
    StartUp();
    main = Only("main");
  }
  Space* main = nullptr;
};

TEST_F(SkipSplashTest, EachOfTheFourInputsLeavesOnceTheDelayIsOver) {
  const KeyControlSettings keys = session->GetKeyControlSettings();
  struct Case {
    // The last two keys come from the session's settings, so these cases follow whatever the
    // actions are bound to.
    const char* what;
    int key;
  } cases[] = {{"Enter", kEnter}, {"Space", kSpace}, {"the jump action", keys.JumpKey}, {"the pause action", keys.PauseKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Splash();
    // Ten frames are 0 s and then 9/60 = 0.15 s, past the 0.125 s delay, so the press below needs
    // just one frame to work.
    Frames(10);
    EXPECT_TRUE(Spaces("MainMenu").empty()) << "nothing pressed";
    Press(c.key);
    Frame();
    EXPECT_EQ(Spaces("MainMenu").size(), 1u);
    EXPECT_TRUE(Spaces("main").empty());
    Release(c.key);
    // The next round needs a clean session: a menu left over would fail its "nothing pressed"
    // check, and the frame after this lets the session drop the destroyed space.
    for (Space* s : Spaces("MainMenu")) s->Destroy();
    Frame();
  }
}

TEST_F(SkipSplashTest, APressDuringTheDelayIsIgnored) {
  Splash();
  Press(kEnter);
  // The loop's first frame lasts 0 s, so the whole delay is still ahead while the key is down.
  Frame();
  Release(kEnter);
  // 20/60 s is well past the delay, so an early press that had been remembered would show by now.
  Frames(20);
  EXPECT_TRUE(Spaces("MainMenu").empty());
  EXPECT_EQ(Only("main"), main);
}

TEST_F(SkipSplashTest, TwoSkippersInOneSplashMakeOneMenu) {
  Splash();
  Object* second = main->CreateObject("SecondSkip").Get();
  // Added before any frame runs, so both skippers are updated from the first frame on and see the
  // same held key.
  second->CreateComponent<SkipSplash>();
  second->InitializeObject();
  Press(kSpace);
  Frames(1 + 8);
  EXPECT_EQ(Spaces("MainMenu").size(), 1u);
}

TEST_F(SkipSplashTest, AnUnreadableMainMenuIsNamedAndTheMenuIsBuiltAtOnce) {
  fs::remove(assets / "Levels" / "MainMenu.json");
  Splash();
  Press(kEnter);
  // The same nine frames as for a readable menu, but the canvas must already be there, without the
  // five further frames that loading takes.
  Frames(1 + 8);
  EXPECT_NE(complaints.find("\"MainMenu.json\" cannot be read"), std::string::npos) << complaints;
  Space* menu = Only("MainMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->GetObjectByName("MainMenuCanvas")) << "the menu built at once";
}

// --- MainMenuCreator ---

class MainMenuCreatorTest : public StartUpWorld {};

// The creator counts updates, not seconds. The space is updated directly and no session frame
// runs, so nothing removes the loading space once it is dead.
TEST_F(MainMenuCreatorTest, FiveLoadingUpdatesThenTheMenuWhateverTheFrameTimes) {
  Space* loading = session->CreateSpace("MainMenu").Get();
  Object* o = loading->CreateObject("Creator").Get();
  auto* creator = o->CreateComponent<MainMenuCreator>();
  o->InitializeObject();
  // The times add up to about 2.5 s and include a zero, so a creator that waited by time would
  // build the menu on a different update.
  const float times[] = {0.5f, 0.001f, 0.0f, 2.0f, 1.0f / 60.0f};
  loading->Update(times[0]);
  Object* picture = loading->GetObjectByName("LoadingSpriteHandle").Get();
  ASSERT_NE(picture, nullptr);
  const Sprite* sprite = picture->GetComponent<Sprite>();
  EXPECT_EQ(sprite->getTexName(), "UI_Loading.png");
  EXPECT_EQ(sprite->GetZlayer(), 10);
  EXPECT_TRUE(sprite->vprop_GetTransparencySorted());
  EXPECT_EQ(sprite->GetColor(), glm::vec4(1.0f));
  EXPECT_EQ(picture->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(10.0f, -6.0f));
  EXPECT_EQ(picture->GetComponent<Transform>()->GetWorldScale(), glm::vec2(6.83f, 2.0f));
  EXPECT_TRUE(loading->rendererSettings.oldRenderer);
  EXPECT_EQ(loading->rendererSettings.exposure, 0.5f);
  EXPECT_EQ(loading->rendererSettings.ambientLight, glm::vec4(0.0f));
  for (int k = 1; k < 5; ++k) loading->Update(times[k]);
  EXPECT_TRUE(creator->IsStarted);
  EXPECT_EQ(Spaces("MainMenu").size(), 1u);
  ::testing::internal::CaptureStdout();
  loading->Update(1.0f / 60.0f);
  printed = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(loading->IsDead());
  // Two, because the dead loading space is still listed beside the new menu.
  ASSERT_EQ(Spaces("MainMenu").size(), 2u);
  Space* menu = session->GetSpaceByName("MainMenu").Get();
  EXPECT_NE(menu, loading) << "the last of equal names is the new menu";
  EXPECT_TRUE(menu->rendererSettings.oldRenderer);
  EXPECT_EQ(menu->rendererSettings.exposure, 0.5f);
  EXPECT_TRUE(menu->GetObjectByName("MainMenuCanvas")) << "the menu is built";
  // Updates the dead space once more by hand; a creator still at work would add a third space.
  loading->Update(1.0f / 60.0f);
  EXPECT_EQ(Spaces("MainMenu").size(), 2u) << "a destroyed space builds nothing more";
}

// --- the shipped elevator levels, their boss's death dispatched ---

class ElevatorEndingLevelsTest : public StartUpWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first: it creates the session and the scratch Levels folder that these
    // copies go into.
    StartUpWorld::SetUp();
    for (const char* level : {"FinalElevator.json", "CreditsElevator.json", "MarlowSplashLevel.json"})
      fs::copy_file(fs::path(QX_ASSETS_DIR) / "Levels" / level, assets / "Levels" / level,
                    fs::copy_options::overwrite_existing);
  }
  // Loads the level into a fresh space and gives the player up to ten frames to appear. The space
  // is returned even if none came, so callers check for the player themselves.
  Space* Play(const char* level) {
    Space* played = session->CreateSpace("GAMEPLAY").Get();
    ::testing::internal::CaptureStderr();
    played->LoadLevelFile(level);
    // Collected before the loop because Frame opens its own capture, and googletest allows one
    // stderr capture at a time.
    complaints += ::testing::internal::GetCapturedStderr();
    for (int k = 0; k < 10 && !played->GetObjectByName("Player"); ++k) Frame();
    return played;
  }
  // Sends only the death event; no boss object is touched. The event lives on the stack, so
  // listeners may use it only during the dispatch.
  void KillTheBoss(Space* in) {
    BossDeadEvent dead;
    in->Dispatch(&dead);
  }
};

TEST_F(ElevatorEndingLevelsTest, TheFinalElevatorFallsIntoTheGameSplash) {
  Space* level = Play("FinalElevator.json");
  Object* player = level->GetObjectByName("Player").Get();
  ASSERT_NE(player, nullptr);
  // Into the cabin at the foot of the shaft, left of its middle.
  player->GetComponent<Transform>()->SetWorldTranslation({124.5f, -99.8f});
  Frames(30);
  KillTheBoss(level);
  int splash = -1;
  // Counts from the boss's death and gives up after 900 / 60 = 15 s, leaving -1 to fail the lower
  // bound.
  for (int k = 1; k <= 900 && splash < 0; ++k) {
    Frame();
    if (level->GetObjectByName("GameLogo")) splash = k;
  }
  // Walked in (about a second), held 3 s, 4.35 s of fall, then the quick switch.
  EXPECT_GT(splash, 60 * 7);
  EXPECT_LT(splash, 60 * 10);
  EXPECT_EQ(complaints, "");
}

TEST_F(ElevatorEndingLevelsTest, TheCreditsElevatorRidesToTheMainMenu) {
  Space* level = Play("CreditsElevator.json");
  ASSERT_NE(level->GetObjectByName("Player").Get(), nullptr);
  // Play stops as soon as the player exists, possibly before any frame, so one is run before the
  // credits are counted.
  Frame();
  EXPECT_EQ(level->FindObjectsByName("Credits").size(), 33u + 13u) << "33 placeholders, 13 of them role and name";
  // Where the single plane's death puts the player: beside the cabin's stop.
  Object* safe = level->GetObjectByName("PlayerSafeSpot").Get();
  ASSERT_NE(safe, nullptr);
  level->GetObjectByName("Player")->GetComponent<Transform>()->SetWorldTranslation(
      safe->GetComponent<Transform>()->GetWorldTranslation());
  Frames(30);
  KillTheBoss(level);
  int menu = -1;
  for (int k = 1; k <= 60 * 320 && menu < 0; ++k) {
    Frame();
    // Asked of the session because the ride ends in another space. GAMEPLAY is gone by then, so
    // `level` must not be used after the loop.
    if (session->GetSpaceByName("MainMenu")) menu = k;
  }
  EXPECT_GT(menu, 60 * 308);
  EXPECT_LT(menu, 60 * 316);
  EXPECT_TRUE(Spaces("GAMEPLAY").empty());
  EXPECT_EQ(complaints, "");
}

}  // namespace
}  // namespace QX::Testing
