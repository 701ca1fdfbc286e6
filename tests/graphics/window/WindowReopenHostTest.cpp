// An editor-like host keeps the engine library loaded while it closes the
// window and opens another, three times: each new window draws the same lit
// level (lamp, bloom, ambient light) into the host's own framebuffer, with GL
// objects of its own context.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "EngineHost.h"
#include "OffscreenFrame.h"

namespace QX {
namespace {

// An editor's frame is 1280 x 720 whatever the window's size.
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;
const testing::Rgba kHostClear{0, 0, 255, 255};

testing::Frame DrawLevel(Testing::EngineHost& host) {
  testing::OffscreenFrame target(kFrameWidth, kFrameHeight);
  EXPECT_TRUE(target.IsComplete());
  // The engine draws into whatever framebuffer the host has bound when a frame begins.
  for (int frame = 0; frame < 3; ++frame) {
    target.Clear(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    host.Frames(1);
  }
  return target.Read();
}

int PixelsApart(const testing::Frame& a, const testing::Frame& b, int tolerance) {
  return a.Count([&](int x, int y, testing::Rgba c) { return !c.Near(b.At(x, y), tolerance); });
}

TEST(WindowReopenHost, EachNewWindowDrawsTheLitLevelAlike) {
  Testing::EngineHost host(std::filesystem::temp_directory_path() / "quill-window-reopen-host",
                           {{"ASSET_DIR", QX_ASSETS_DIR}, {"WindowX", "320"}, {"WindowY", "180"},
                            {"FullScreen", "false"}});
  ASSERT_TRUE(host.bound) << host.library.LastError();
  const std::string config = (host.dir / "config.json").string();
  std::optional<testing::Frame> first;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("window " + std::to_string(round + 1));
    if (host.session == nullptr) host.session = host.engine.CreateGameSession(config.c_str());
    host.engine.InitializeGLFW(host.session);
    GLFWwindow* window = host.engine.CreateQuillWindow(host.session);
    if (window == nullptr) GTEST_SKIP() << "no display for a window";
    ASSERT_EQ(host.engine.InitializeGLEW(host.session), 0);
    host.engine.SetSessionWindow(host.session, window);
    host.Start();
    Space* space = host.engine.createSpace(host.session, "GAMEPLAY");
    host.engine.LoadLevelIntoSpace(space, "Test_Room");
    const testing::Frame drawn = DrawLevel(host);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    if (!first) {
      EXPECT_EQ(drawn.CountNear(kHostClear, 8), 0) << "the level covers the whole frame; " << drawn.SaveForFailure();
      const int lit = drawn.Count([](int, int, testing::Rgba c) { return std::max({c.r, c.g, c.b}) > 40; });
      EXPECT_GT(lit, kFrameWidth * kFrameHeight / 10) << "the lamp and the ambient light show; "
                                                      << drawn.SaveForFailure();
      first = drawn;
    } else {
      EXPECT_LT(PixelsApart(drawn, *first, 16), kFrameWidth * kFrameHeight / 100)
          << "the new window draws what the first drew; " << drawn.SaveForFailure();
    }
    host.engine.DestroyGameSession(host.session);
    host.session = nullptr;
    host.engine.DestroyQuillWindow(nullptr, window);
  }
  std::error_code ignored;
  std::filesystem::remove_all(host.dir, ignored);
}

}  // namespace
}  // namespace QX
