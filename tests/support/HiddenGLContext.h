#pragma once
// One hidden window with a GL 4.3 core context for the whole test binary.
// Tests that need GL put QX_REQUIRE_GL() first. They are skipped only where
// there is no display at all; under a display a missing context fails them,
// so a run that drew nothing cannot pass as green.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace QX::testing {

enum class GLAvailability { Ready, NoDisplay, Failed };

inline bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Keeps every library loaded so far (the GL driver and what it pulled in) in
// memory for good, so that what the driver still holds at exit is reported
// against a named library the leak suppressions know, not an unloaded one.
inline void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// Ends the context after the last test, before the process exits: the driver's
// worker threads are joined then, not still running while the leak checker
// stops every thread at exit.
class HiddenGLContextTeardown : public ::testing::Environment {
 public:
  explicit HiddenGLContextTeardown(GLFWwindow* window) : window_(window) {}
  void TearDown() override {
    glfwMakeContextCurrent(nullptr);
    glfwDestroyWindow(window_);
    glfwTerminate();
  }

 private:
  GLFWwindow* window_;
};

// What GLFW last said went wrong, for the failure message.
inline std::string& LastGLFWError() {
  static std::string text;
  return text;
}

inline GLFWwindow* TryHiddenWindow() {
  if (!glfwInit()) return nullptr;
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  return glfwCreateWindow(64, 64, "test", nullptr, nullptr);
}

inline GLAvailability MakeHiddenGLContext() {
  static const GLAvailability state = [] {
    if (!HasDisplay()) return GLAvailability::NoDisplay;
    glfwSetErrorCallback([](int, const char* text) { LastGLFWError() = text ? text : ""; });
    // A display server busy with many test programs at once can turn one
    // connection away; a few tries tell that from a display that has no GL.
    GLFWwindow* window = nullptr;
    for (int attempt = 0; attempt < 4 && window == nullptr; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(250 * attempt));
      window = TryHiddenWindow();
    }
    if (!window) return GLAvailability::Failed;
    ::testing::AddGlobalTestEnvironment(new HiddenGLContextTeardown(window));
    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    const bool loaded = glewInit() == GLEW_OK;
    while (glGetError() != GL_NO_ERROR) {
    }  // glewInit leaves an error behind on core profiles
    PinLoadedLibraries();
    return loaded ? GLAvailability::Ready : GLAvailability::Failed;
  }();
  return state;
}

}  // namespace QX::testing

#define QX_REQUIRE_GL()                                                                      \
  do {                                                                                       \
    switch (::QX::testing::MakeHiddenGLContext()) {                                          \
      case ::QX::testing::GLAvailability::NoDisplay:                                         \
        GTEST_SKIP() << "no display";                                                        \
      case ::QX::testing::GLAvailability::Failed:                                            \
        FAIL() << "a display is there but no GL 4.3 core context could be made: "            \
               << ::QX::testing::LastGLFWError();                                            \
      case ::QX::testing::GLAvailability::Ready:                                             \
        break;                                                                               \
    }                                                                                        \
  } while (0)

namespace QX::testing {

/// Base of test fixtures that need the shared context.
class GLTest : public ::testing::Test {
 protected:
  void SetUp() override { QX_REQUIRE_GL(); }
};

}  // namespace QX::testing
