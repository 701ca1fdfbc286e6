/*
 * Creates, resizes and frees the GL storage of colour textures and renderbuffers. Constructors
 * settle the size, generate a name and call Specify, and both resize paths store the new size and
 * call Specify again, so the GL name survives. Specify picks multisampled or plain storage by the
 * sample count and leaves its target unbound.
 */
#include "graphics/RenderTexture.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <utility>

#include "core/SessionServices.h"

namespace QX {

void CurrentWindowSize(int& width, int& height) {
  if (gGameSession) {
    SessionServices::WindowSize(*gGameSession, &width, &height);
    return;
  }
  width = gWindowWidth;
  height = gWindowHeight;
}

namespace {
void WindowSizeIfUnset(int& width, int& height) {
  // Only a pair of zeros is replaced; a size such as 0 by 720 is kept as given.
  if (width == 0 && height == 0) CurrentWindowSize(width, height);
}
template <class Target>
void ResizeToWindow(Target& target) {
  int width = 0, height = 0;
  CurrentWindowSize(width, height);
  target.ResizeTo(width, height);
}
}  // namespace

RenderTexture::RenderTexture() : RenderTexture(4, 0, 0) {}

RenderTexture::RenderTexture(int samples, int w, int h) : sampleCount(samples), width(w), height(h) {
  WindowSizeIfUnset(width, height);
  glGenTextures(1, &id);
  Specify();
}

RenderTexture::RenderTexture(RenderTexture&& other) noexcept
    : id(std::exchange(other.id, 0)),
      sampleCount(other.sampleCount),
      width(other.width),
      height(other.height) {}

RenderTexture& RenderTexture::operator=(RenderTexture&& other) noexcept {
  if (this != &other) {
    if (id != 0) glDeleteTextures(1, &id);
    // Taking the name and leaving 0 behind means one object deletes it, since the destructor skips
    // 0.
    id = std::exchange(other.id, 0);
    sampleCount = other.sampleCount;
    width = other.width;
    height = other.height;
  }
  return *this;
}

RenderTexture::~RenderTexture() {
  if (id != 0) glDeleteTextures(1, &id);
}

void RenderTexture::UpdateToResolution() { ResizeToWindow(*this); }

// The old contents are lost, because Specify allocates fresh storage for the same name.
void RenderTexture::ResizeTo(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  Specify();
}

void RenderTexture::Specify() {
  if (sampleCount != 0) {
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, id);
    // Fixed sample locations are required when a framebuffer mixes multisampled textures with
    // renderbuffers. Multisample textures have no filter or wrap state, so this branch sets none.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, sampleCount, GL_RGBA16F, width, height, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
  // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  glBindTexture(GL_TEXTURE_2D, 0);
}

int RenderbufferWrapper::oldRBO = 0;

void RenderbufferWrapper::UpdateOldRBO() {
  if (!glfwGetCurrentContext()) return;  // nothing to remember without a context
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRBO);
}

RenderbufferWrapper::RenderbufferWrapper(unsigned int format, int samples, int w, int h)
    : sampleCount(samples), internalFormat(format), width(w), height(h) {
  WindowSizeIfUnset(width, height);
  glGenRenderbuffers(1, &id);
  Specify();
}

RenderbufferWrapper::~RenderbufferWrapper() {
  if (id != 0) glDeleteRenderbuffers(1, &id);
}

void RenderbufferWrapper::UpdateToResolution() { ResizeToWindow(*this); }

void RenderbufferWrapper::ResizeTo(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  Specify();
}

void RenderbufferWrapper::Specify() {
  // Storage calls act on the bound renderbuffer, so the name is bound first. The binding ends at
  // 0, not at what was bound before.
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (sampleCount != 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, internalFormat, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

}  // namespace QX
