// The start-up chain played by a host through the engine library, without
// "nosandbox": `SetupGameLoop` on a session with no editor manager runs the
// stand-alone set-up, start-up content included; the editor manager made after
// it only forwards the host's keys; the playing update steps every space
// 1/60 s, with the session's clock pinned to the frames. From the splash to the
// sewers, every step lands on the frame the game's own loop gives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineHost.h"

namespace QX {
namespace {

constexpr int kEnter = 257, kTab = 258, kN = 78, kCtrl = 0x2;

// What the host sees after each frame, through the exports.
struct Steps {
  int menuSpace = -1;   // the splash gave way to the space "MainMenu"
  int mainGone = -1;    // the space "main" is gone
  int loading = -1;     // the loading picture
  int menu = -1;        // the menu itself
  int intro = -1;       // the first level with its player
  int title = -1;       // the title card's level
  int sewers = -1;      // the sewers with their player
  bool operator==(const Steps&) const = default;
};

class StartUpChain {
 public:
  StartUpChain()
      : host(std::filesystem::temp_directory_path() / ("quill-startup-host-" + std::to_string(::getpid())),
             std::map<std::string, std::string>{{"ASSET_DIR", QX_ASSETS_DIR}, {"MinFps", "60"}}) {}
  ~StartUpChain() {
    const std::filesystem::path dir = host.dir;
    if (host.bound && host.session != nullptr) host.engine.DestroyGameSession(host.session);
    host.session = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  StartUpChain(const StartUpChain&) = delete;
  StartUpChain& operator=(const StartUpChain&) = delete;

  Steps Play() {
    Steps seen;
    EXPECT_TRUE(host.bound) << host.library.LastError();
    if (!host.bound) return seen;
    // No editor manager yet: the stand-alone set-up.
    host.engine.SetupGameLoop(host.session);
    Space* main = host.engine.getSpaceByName(host.session, "main");
    EXPECT_NE(main, nullptr) << "the start-up content's space";
    if (main == nullptr) return seen;
    EXPECT_NE(host.engine.GetObjectPointer(main, "hideMouse"), nullptr);
    EXPECT_NE(host.engine.GetObjectPointer(main, "SkipSplash"), nullptr) << "the splash level";
    host.editor = host.engine.initEditor(host.session);
    // Enter held from the start.
    host.engine.key_event(host.editor, kEnter, 0, 1, 0);
    Until(30, [&] { return SpaceNamed("MainMenu") != nullptr; }, seen.menuSpace);
    if (SpaceNamed("main") == nullptr) seen.mainGone = frame;
    if (Has("MainMenu", "LoadingSpriteHandle")) seen.loading = frame;
    Until(30, [&] { return Has("MainMenu", "MainMenuCanvas"); }, seen.menu);
    host.engine.key_event(host.editor, kEnter, 0, 0, 0);
    Frames(2);
    // "Play": the menu reads the key's state in its update, so the press lasts a frame.
    host.engine.key_event(host.editor, kEnter, 0, 1, 0);
    Frames(1);
    host.engine.key_event(host.editor, kEnter, 0, 0, 0);
    Until(300, [&] { return Has("GAMEPLAY", "ToTitle") && Has("GAMEPLAY", "Player"); }, seen.intro);
    // Through the intro by the cheats: its last checkpoint stands in the exit.
    Frames(60);
    host.Press(kTab, kCtrl);
    // N until the switch to the title starts (the cheats count from the checkpoint last jumped to).
    for (int k = 0; k < 6 && !Has("GAMEPLAY", "TitleManager"); ++k) {
      Frames(30);
      host.Press(kN);
      Frames(1);
    }
    Until(300, [&] { return Has("GAMEPLAY", "TitleManager"); }, seen.title);
    Until(900, [&] { return Has("GAMEPLAY", "DoorGear") && Has("GAMEPLAY", "Player"); }, seen.sewers);
    return seen;
  }

 private:
  QX::Space* SpaceNamed(const char* name) { return host.engine.getSpaceByName(host.session, name); }
  bool Has(const char* space, const char* object) {
    QX::Space* s = SpaceNamed(space);
    return s != nullptr && host.engine.GetObjectPointer(s, object) != nullptr;
  }
  void Frames(int n) {
    host.PinnedFrames(n);
    frame += n;
  }
  template <class Done>
  void Until(int limit, Done done, int& at) {
    for (int k = 0; k < limit && !done(); ++k) Frames(1);
    if (done()) at = frame;
  }

  Testing::EngineHost host;
  int frame = 0;
};

TEST(StartUpHost, WithoutNoSandboxTheChainFromTheSplashToTheSewersIsFrameExactTwiceAlike) {
  Steps first;
  {
    StartUpChain chain;
    first = chain.Play();
  }
  // Enter held: 0.125 - 8/60 is the first delay at or below 0 (every playing
  // update is 1/60 s, the first too), and the splash's space goes in that frame.
  EXPECT_EQ(first.menuSpace, 8);
  EXPECT_EQ(first.mainGone, 8);
  // The loading picture from the menu's first update; the menu on its sixth.
  EXPECT_EQ(first.loading, 8);
  EXPECT_EQ(first.menu, 8 + 5);
  // "Play" two frames after the menu (the menu takes keys from its second
  // frame): the 1.5 s switch, then the intro with its player in "GAMEPLAY".
  EXPECT_GT(first.intro, first.menu + 2 + 85);
  EXPECT_LT(first.intro, first.menu + 2 + 100);
  EXPECT_GT(first.title, first.intro);
  // The title's 7.2 s and a frame per stage, then the switch into the sewers.
  EXPECT_GT(first.sewers, first.title + 432);
  EXPECT_LT(first.sewers, first.title + 432 + 150);
  std::cout << "splash left " << first.menuSpace << ", menu " << first.menu << ", intro " << first.intro << ", title "
            << first.title << ", sewers " << first.sewers << "\n";
  Steps second;
  {
    StartUpChain chain;
    second = chain.Play();
  }
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace QX
