#pragma once
// Framebuffers that follow the window's resolution, and the host framebuffer
// binding that rendering returns to.
#include <vector>

namespace QX {

class FramebufferWrapper {
 public:
  FramebufferWrapper();
  virtual ~FramebufferWrapper();
  FramebufferWrapper(const FramebufferWrapper&) = delete;
  FramebufferWrapper& operator=(const FramebufferWrapper&) = delete;

  // Resizes the attachments to the current window size.
  virtual void UpdateToNewResolution() {}

  // Remembers the current framebuffer binding and draw buffer.
  static void UpdateOldFBO();
  static int GetOldFBO() { return oldFBO; }
  static int GetOldDrawBuffer() { return oldDrawBuffer; }
  static const std::vector<FramebufferWrapper*>& AllFramebuffers();

 private:
  static int oldFBO;
  static int oldDrawBuffer;
};

}  // namespace QX
