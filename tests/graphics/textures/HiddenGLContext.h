#pragma once
// One hidden window with a GL context for the whole test binary. Tests that
// need GL call RequireGL() and are skipped where no display or driver is there.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace QX::testing {

inline bool MakeHiddenGLContext() {
  static const bool ready = [] {
    if (!glfwInit()) return false;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "test", nullptr, nullptr);
    if (!window) return false;
    glfwMakeContextCurrent(window);
    glewExperimental = GL_TRUE;
    const bool loaded = glewInit() == GLEW_OK;
    while (glGetError() != GL_NO_ERROR) {
    }  // glewInit leaves an error behind on core profiles
    return loaded;
  }();
  return ready;
}

}  // namespace QX::testing

#define QX_REQUIRE_GL()                                                    \
  do {                                                                     \
    if (!::QX::testing::MakeHiddenGLContext()) GTEST_SKIP() << "no GL context"; \
  } while (0)
