/*
 * Covers the window code from plain arithmetic up to real windows. The layout and icon tests call
 * functions that need no display, while the last two tests open a window through RealWindow and
 * skip when it has none. RealWindow writes the settings into a session's config, creates the
 * window from them and takes both down again in a fixed order.
 */
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "graphics/Window.h"
#include "graphics/WindowIcon.h"

namespace QX {
namespace {

TEST(Window, FullScreenBoxing) {
  struct Case {
    int rw, rh, mw, mh;
    bool editor;
    FullScreenLayout expected;
  };
  // The window takes the monitor's aspect ratio and the viewport is centred on it, so offsets can
  // be negative. For 1920x1080 on 1920x1200 the width is 1080 * 1920 / 1200 = 1728 and the offset
  // (1728 - 1920) / 2 = -96. For 1080x1920 on 1920x1080 the height is 1080 * 1080 / 1920 = 607.5,
  // cut to 607, and (607 - 1080) / 2 = -236.5 is cut to -236. A resolution larger than the monitor
  // shrinks to it, and the editor gets 1280x720 whatever was asked.
  const Case cases[] = {
      {1920, 1080, 1920, 1080, false, {1920, 1080, 0, 0, 1920, 1080}},
      {1920, 1080, 1920, 1200, false, {1728, 1080, -96, 0, 1920, 1080}},
      {2560, 1440, 1920, 1080, false, {1920, 1080, 0, 0, 1920, 1080}},
      {1080, 1920, 1920, 1080, false, {1080, 607, 0, -236, 1080, 1080}},
      {1920, 1080, 1920, 1200, true, {1280, 720, 0, 0, 1280, 720}},
  };
  for (const Case& c : cases) {
    const FullScreenLayout l = ComputeFullScreenLayout(c.rw, c.rh, c.mw, c.mh, c.editor);
    const std::string what = std::to_string(c.rw) + "x" + std::to_string(c.rh) + " on " +
                             std::to_string(c.mw) + "x" + std::to_string(c.mh);
    EXPECT_EQ(l.windowWidth, c.expected.windowWidth) << what;
    EXPECT_EQ(l.windowHeight, c.expected.windowHeight) << what;
    EXPECT_EQ(l.viewportX, c.expected.viewportX) << what;
    EXPECT_EQ(l.viewportY, c.expected.viewportY) << what;
    EXPECT_EQ(l.viewportWidth, c.expected.viewportWidth) << what;
    EXPECT_EQ(l.viewportHeight, c.expected.viewportHeight) << what;
  }
}

TEST(Window, AddSubtracts) { EXPECT_EQ(Add(5.0f, 3.0f), 2.0f); }

TEST(WindowIcon, ReadsTheGamesIconAndRefusesBrokenFiles) {
  IconImage icon;
  ASSERT_TRUE(LoadIconFile(std::string(QX_ASSETS_DIR) + "/Icon2.ico", icon));
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  EXPECT_EQ(icon.rgba.size(), 64u * 64u * 4u);
  EXPECT_EQ(icon.rgba[3], 0) << "the corner lies outside the disc";
  // Four bytes per pixel, row after row: row 32, column 5 is pixel 2053, and its alpha is byte
  // 2053 * 4 + 3 = 8215.
  EXPECT_EQ(icon.rgba[(32 * 64 + 5) * 4 + 3], 255);

  const auto dir = std::filesystem::temp_directory_path() / ("quill-icon-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ifstream in(std::string(QX_ASSETS_DIR) + "/Icon2.ico", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A cut at 5 ends inside the six-byte ICO header, while 30 lies past the header and one 16-byte
  // directory entry (22 bytes), so different stages of the reader meet the end of the data.
  for (size_t cut : {size_t{0}, size_t{5}, size_t{30}, size_t{100}}) {
    const auto path = dir / "cut.ico";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the file is loaded.
    std::ofstream(path, std::ios::binary) << whole.substr(0, cut);
    IconImage broken;
    // A marker value: a failed load must leave the caller's image as it was.
    broken.width = 7;
    EXPECT_FALSE(LoadIconFile(path.string(), broken)) << "cut at " << cut;
    EXPECT_EQ(broken.width, 7);
  }
  EXPECT_FALSE(LoadIconFile((dir / "missing.ico").string(), icon));
}

// A session with a 640 x 360 window on the test run's display; null when there is none.
struct RealWindow {
  GameSession* session = nullptr;
  GLFWwindow* window = nullptr;
  // The full screen value is passed as text because tests try spellings of it. All settings must
  // be stored before the window is created from the session.
  RealWindow(const std::string& folder, const char* fullScreen) {
    const auto dir = std::filesystem::temp_directory_path() / (folder + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    session = CreateGameSession((dir / "config.json").c_str());
    if (session == nullptr) return;
    session->GetConfig()["FullScreen"] = fullScreen;
    session->GetConfig()["WindowX"] = "640";
    session->GetConfig()["WindowY"] = "360";
    InitializeGLFW(session);
    window = CreateQuillWindow(session);
    // Cleans up here and leaves both pointers null, so the destructor has nothing to do and the
    // test can skip on a null window.
    if (!window) {
      DestroyGameSession(session);
      session = nullptr;
      DestroyAll();
    }
  }
  ~RealWindow() {
    if (window == nullptr) return;
    // The session lets go of the window first, then is destroyed, and the window goes last, so the
    // session never holds a destroyed window.
    SetSessionWindow(session, nullptr);
    DestroyGameSession(session);
    DestroyQuillWindow(nullptr, window);
    // GLFW stays initialised: terminating it unloads the GL driver, whose
    // remaining allocations a leak check could then not attribute.
  }
};

TEST(Window, WindowedWhenFullScreenIsNotExactlyTrue) {
  RealWindow real("quill-window-test-", "True");
  if (!real.window) GTEST_SKIP() << "no display for a window";
  // GLFW reports a monitor only for full screen windows, so null means windowed.
  EXPECT_EQ(glfwGetWindowMonitor(real.window), nullptr);
  int w = 0, h = 0;
  glfwGetWindowSize(real.window, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
  EXPECT_EQ(gWindowWidth, 640);
  EXPECT_EQ(WindowViewport.width, 640);
  EXPECT_EQ(InitializeGLEW(real.session), 0);
}

// An eighth of its size in from the screen's corner, but never past the
// screen's edge (the display the tests run on is 1920 x 1080).
TEST(Window, AppliedWindowedSettingsPlaceTheWindowAnEighthInAndOnTheScreen) {
  RealWindow real("quill-window-place-", "false");
  if (!real.window) GTEST_SKIP() << "no display for a window";
  SetSessionWindow(real.session, real.window);
  struct Case {
    ResolutionTypes size;
    int x, y, w, h;
  };
  // 1600 / 8 = 200 and 900 / 8 = 112.5, cut to 112. At 1920x1080 an eighth would be 240 and 135,
  // but the window fills the screen and leaves no room, so both become 0.
  for (const Case c : {Case{_1600x900, 200, 112, 1600, 900}, Case{_1920x1080, 0, 0, 1920, 1080}}) {
    GeneralSettings g = real.session->GetGeneralSettings();
    g.FullScreen = false;
    g.ResolutionType = c.size;
    EXPECT_TRUE(real.session->ApplyGeneralSettings(g));
    // Lets GLFW process the move and resize before position and size are read back.
    glfwPollEvents();
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetWindowPos(real.window, &x, &y);
    glfwGetWindowSize(real.window, &w, &h);
    EXPECT_EQ(x, c.x) << c.w;
    EXPECT_EQ(y, c.y) << c.w;
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(glfwGetWindowMonitor(real.window), nullptr);
  }
}

}  // namespace
}  // namespace QX
