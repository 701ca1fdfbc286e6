/*
 * Opens and closes the game's GLFW window, sets up its GL context and works out where the picture
 * sits in it. InitializeGLFW comes first, since its hints shape the next window; CreateQuillWindow
 * then makes the context current, which InitializeGLEW needs before it can load entry points. The
 * chosen size goes back to the session, while the monitor size and viewport are kept in globals.
 * Two standalone window tests and an allocator test follow at the end.
 */
#include "graphics/Window.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "EngineExports.h"
#include "core/SessionServices.h"
#include "graphics/GLNameFreeList.h"
#include "graphics/WindowIcon.h"
#include "core/Random.h"
#include "qx_os/LibraryLoader.h"

extern "C" {
// Asks a dual-graphics driver for the discrete card.
__attribute__((visibility("default"))) int NvOptimusEnablement = 1;
}

namespace QX {

// CreateQuillWindow fills these three: the monitor's video mode, the picture's offset inside a
// full-screen window, and the viewport rectangle.
DisplaySize MonitorVideoSize;
ViewportOrigin ViewportOffset;
ViewportRect WindowViewport;

namespace {

constexpr const char* kWindowTitle = "MARLOW";

void GLFWErrorCallback(int code, const char* description) {
  std::cerr << "Error code " << code << ": " << (description ? description : "") << std::endl;
}

// Text that is empty or not a number yields 0, which for the windowed size CreateQuillWindow
// rejects as not usable.
int SettingInt(GameSession* session, const char* key) {
  return std::atoi(SessionServices::Config(*session)[key].c_str());
}

// A missing or unreadable icon file leaves the desktop's default icon.
void SetWindowIcon(GLFWwindow* window) {
  IconImage icon;
  if (!LoadIconFile("Icon2.ico", icon)) return;
  GLFWimage image{icon.width, icon.height, icon.rgba.data()};
  // GLFW copies the pixels during the call, so the local icon may be freed on return.
  glfwSetWindowIcon(window, 1, &image);
}

void FinishWindow(GameSession* session, GLFWwindow* window) {
  // Must come before any GL call, including the glViewport that CreateQuillWindow issues right
  // afterwards.
  glfwMakeContextCurrent(window);
  glfwSetWindowFocusCallback(window, &GLFWFocusCallback);
  if (OS::HiddenCursorRequested()) glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
  (void)session;
}

}  // namespace

// Clamps the request to the monitor, then widens or heightens the window to the monitor's shape
// and centres the picture in it. For 800 x 600 on 1920 x 1080 the window becomes 1066 x 600 and
// the viewport starts at x = (1066 - 800) / 2 = 133, leaving bars at the sides.
FullScreenLayout ComputeFullScreenLayout(int rw, int rh, int mw, int mh, bool editorAttached) {
  FullScreenLayout l;
  int w = std::min(rw, mw), h = std::min(rh, mh);
  l.windowWidth = w;
  l.windowHeight = h;
  // A zero height gives ratio 0 instead of a division by zero.
  const double requested = rh != 0 ? static_cast<double>(rw) / rh : 0.0;
  const double monitor = mh != 0 ? static_cast<double>(mw) / mh : 0.0;
  // Exact comparison works for equal shapes: 1280 / 720 and 1920 / 1080 round to the same double,
  // so no bars are added.
  if (requested != monitor) {
    if (requested > 1.0) {
      l.windowWidth = static_cast<int>(static_cast<float>(mw) / static_cast<float>(mh) * h);
      l.viewportX = (l.windowWidth - w) / 2;
    } else if (mw != 0) {
      l.windowHeight = static_cast<int>(static_cast<float>(mh) / static_cast<float>(mw) * w);
      l.viewportY = (l.windowHeight - h) / 2;
    }
  }
  // An attached editor overrides the request; the size matches the fixed WindowViewport that
  // CreateQuillWindow stores for it.
  if (editorAttached) {
    l.windowWidth = w = 1280;
    l.windowHeight = h = 720;
    l.viewportX = l.viewportY = 0;
  }
  l.viewportWidth = w;
  l.viewportHeight = h;
  return l;
}

// Reads the viewport back from GL, so it needs a current context and a glViewport already made.
void SaveCurrentViewport() {
  GLint v[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, v);
  WindowViewport = {v[0], v[1], v[2], v[3]};
}

void Viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }

}  // namespace QX

using QX::GameSession;

void InitializeGLFW(GameSession* session) {
  // GLFW allows this before glfwInit, so a failing initialization is reported too.
  glfwSetErrorCallback(&QX::GLFWErrorCallback);
  glfwInit();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
  glfwWindowHint(GLFW_SAMPLES, session ? QX::SettingInt(session, "Samples") : 0);
}

GLFWwindow* CreateQuillWindow(GameSession* session) {
  if (!session) return nullptr;
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (mode) QX::MonitorVideoSize = {mode->width, mode->height};
  // Runs before WindowX and WindowY are read, so the reads below see any change it makes to them.
  QX::SessionServices::FitWindowSizeToScreen(*session, mode ? mode->width : 0, mode ? mode->height : 0);

  const bool fullScreen = QX::SessionServices::Config(*session)["FullScreen"] == "true";
  const int rw = QX::SettingInt(session, "WindowX");
  const int rh = QX::SettingInt(session, "WindowY");
  GLFWwindow* window = nullptr;
  const bool editor = QX::SessionServices::Editor(*session) != nullptr;
  if (!fullScreen) {
    if (rw <= 0 || rh <= 0) {
      std::cerr << "The window size " << rw << " x " << rh << " is not usable" << std::endl;
      return nullptr;
    }
    window = glfwCreateWindow(rw, rh, QX::kWindowTitle, nullptr, nullptr);
    if (!window) return nullptr;
    QX::SessionServices::ForceWindowSize(*session, rw, rh);
    QX::FinishWindow(session, window);
    int fw = 0, fh = 0;
    // The framebuffer is measured in pixels and can differ from the window size on high-density
    // screens, and glViewport wants pixels.
    glfwGetFramebufferSize(window, &fw, &fh);
    glViewport(0, 0, fw, fh);
  } else {
    if (!monitor) {
      std::cerr << "There is no monitor to open a full-screen window on" << std::endl;
      return nullptr;
    }
    QX::ViewportOffset = {0, 0};
    const QX::FullScreenLayout l = QX::ComputeFullScreenLayout(
        rw, rh, QX::MonitorVideoSize.width, QX::MonitorVideoSize.height, editor);
    if (l.windowWidth <= 0 || l.windowHeight <= 0) {
      std::cerr << "The window size " << rw << " x " << rh << " is not usable" << std::endl;
      return nullptr;
    }
    window = glfwCreateWindow(l.windowWidth, l.windowHeight, QX::kWindowTitle, monitor, nullptr);
    if (!window) return nullptr;
    // The session gets the window's size with the bars included, 1066 x 600 in the example above,
    // not the requested 800 x 600.
    QX::SessionServices::ForceWindowSize(*session, l.windowWidth, l.windowHeight);
    QX::ViewportOffset = {l.viewportX, l.viewportY};
    QX::FinishWindow(session, window);
    glViewport(l.viewportX, l.viewportY, l.viewportWidth, l.viewportHeight);
  }
  if (editor)
    QX::WindowViewport = {0, 0, 1280, 720};
  else
    QX::SaveCurrentViewport();
  QX::SetWindowIcon(window);
  return window;
}

int InitializeGLEW(GameSession*) {
  // Makes GLEW load entry points that it might otherwise skip on a core profile.
  glewExperimental = GL_TRUE;
  glewInit();
  // This is the GL error pending after loading, 0 when there is none, and not GLEW's own status;
  // reading it also clears it.
  return static_cast<int>(glGetError());
}

void MakeWindowCurrentContext(GameSession*, GLFWwindow* window) { glfwMakeContextCurrent(window); }

void DestroyQuillWindow(GameSession*, GLFWwindow* window) {
  if (!window) return;
  glfwSetWindowShouldClose(window, GLFW_TRUE);
  // Has to precede the destruction: the recycled names belong to this context and mean nothing in
  // another.
  QX::GLNameFreeList::ContextEnded();
  glfwDestroyWindow(window);
}

void DestroyAll() { glfwTerminate(); }

// A second symbol for the same function. The alias names its target by linker symbol, so
// DestroyAll must keep C linkage and stay defined in this source file.
void GLFWEnd() __attribute__((alias("DestroyAll")));

float Add(float a, float b) { return a - b; }

namespace {
// Runs without a session: it starts GLFW itself, prints a generated buffer name, then blocks until
// the window is closed or Escape is pressed. The result is 0 even when no window opens.
int RunWindowTest(const char* title) {
  glfwInit();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(800, 600, title, nullptr, nullptr);
  if (!window) {
    glfwTerminate();
    return 0;
  }
  glfwMakeContextCurrent(window);
  glewExperimental = GL_TRUE;
  glewInit();
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  std::printf("%u\n", buffer);
  while (!glfwWindowShouldClose(window)) {
    glfwSwapBuffers(window);
    glfwPollEvents();
    if (glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS) glfwSetWindowShouldClose(window, GLFW_TRUE);
  }
  glfwTerminate();
  return 0;
}
}  // namespace

int SysInit() { return RunWindowTest("WINDOW"); }

int SysInitTest() { return RunWindowTest("WINDOWTEST"); }

// A developer's allocator stress test: churns a million 64-byte blocks.
void Test() {
  constexpr std::size_t kSlots = 1000000;
  constexpr std::uint64_t kSteps = 1000000000ULL;
  // A fixed seed makes each run visit the slots in the same order.
  QX::SeedRand(0);
  auto** slots = new std::uint32_t*[kSlots];
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < kSlots; ++i) {
    // Sixteen 32-bit words make the 64 bytes; the first two hold a 64-bit value, low word first,
    // here 30, and the rest are zero.
    slots[i] = new std::uint32_t[16]{30, 0};
    sum += (static_cast<std::uint64_t>(slots[i][1]) << 32) | slots[i][0];
  }
  for (std::uint64_t step = 0; step < kSteps; ++step) {
    const std::size_t slot = static_cast<std::size_t>(QX::Rand()) % kSlots;
    // Each step toggles one slot: a full one is freed, an empty one gets a block holding the step
    // number.
    if (slots[slot]) {
      delete[] slots[slot];
      slots[slot] = nullptr;
    } else {
      slots[slot] = new std::uint32_t[16]{static_cast<std::uint32_t>(step),
                                          static_cast<std::uint32_t>(step >> 32)};
    }
  }
  // Rescans all slots on each pass for the largest stored value, skipping those left empty.
  std::uint64_t best = 0;
  for (int pass = 0; pass < 100000; ++pass)
    for (std::size_t i = 0; i < kSlots; ++i)
      if (slots[i])
        best = std::max(best, (static_cast<std::uint64_t>(slots[i][1]) << 32) | slots[i][0]);
  for (std::size_t i = 0; i < kSlots; ++i) delete[] slots[i];
  std::uint64_t answer = 0;
  if (std::scanf("%lu", &answer) != 1) answer = sum + best;
  (void)answer;
}
