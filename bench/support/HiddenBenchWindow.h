#pragma once
// A hidden window whose GL 4.3 core context stays current for a whole
// benchmark run; null when no context can be made.
#include <GL/glew.h>
#include <GLFW/glfw3.h>

inline GLFWwindow* HiddenBenchWindow(int width, int height) {
  static GLFWwindow* window = [width, height] {
    if (!glfwInit()) return static_cast<GLFWwindow*>(nullptr);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* made = glfwCreateWindow(width, height, "bench", nullptr, nullptr);
    if (made == nullptr) return made;
    glfwMakeContextCurrent(made);
    glewExperimental = GL_TRUE;
    glewInit();
    while (glGetError() != GL_NO_ERROR) {
    }
    return made;
  }();
  return window;
}
