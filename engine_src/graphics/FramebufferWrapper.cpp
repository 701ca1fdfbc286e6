#include "graphics/FramebufferWrapper.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>

namespace QX {

int FramebufferWrapper::oldFBO = 0;
int FramebufferWrapper::oldDrawBuffer = 0;

namespace {
std::vector<FramebufferWrapper*>& Registry() {
  static std::vector<FramebufferWrapper*> all;
  return all;
}
}  // namespace

FramebufferWrapper::FramebufferWrapper() { Registry().push_back(this); }

FramebufferWrapper::~FramebufferWrapper() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void FramebufferWrapper::UpdateOldFBO() {
  if (!glfwGetCurrentContext()) return;  // nothing to remember without a context
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
  glGetIntegerv(GL_DRAW_BUFFER, &oldDrawBuffer);
}

const std::vector<FramebufferWrapper*>& FramebufferWrapper::AllFramebuffers() { return Registry(); }

}  // namespace QX
