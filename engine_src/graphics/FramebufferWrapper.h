#pragma once
// Framebuffers that follow the window's resolution, and the host framebuffer
// binding that rendering returns to. The deferred renderer owns its
// framebuffers; every live one is listed in a registry so that a change of
// display mode can resize them all.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "graphics/RenderTexture.h"

namespace QX {

class CorrectionTexture;

class FramebufferWrapper {
 public:
  // The width and height are replaced by the window size (they are kept in
  // the signature for callers that pass a size).
  FramebufferWrapper(int samples, int colorTargets, bool depth, int width, int height);
  FramebufferWrapper(FramebufferWrapper&& other) noexcept;
  ~FramebufferWrapper();
  FramebufferWrapper(const FramebufferWrapper&) = delete;
  FramebufferWrapper& operator=(const FramebufferWrapper&) = delete;
  FramebufferWrapper& operator=(FramebufferWrapper&&) = delete;

  void Bind();
  void Unbind() {}
  void BindColorChannels();
  void UnbindColorChannels() {}
  void BindTexture();
  void UnbindTexture();
  void BlitDepthTo(FramebufferWrapper& other);
  // Colour to the host framebuffer at the window size.
  void Blit_bbuff();
  // The host framebuffer's colour into this one.
  void Blit_from_bbuf();
  void Clear(glm::vec4 colour, int drawBuffer);
  void ClearDepth();
  // Resizes the attachments to the current window size, divided as set below.
  void UpdateToNewResolution();
  /// The attachments at the window size divided by `divisor` (1 or more,
  /// rounded up), resized at once when it changes and kept on a new
  /// resolution.
  void SetDivisor(int divisor);
  int GetDivisor() const { return sizeDivisor; }
  // Writes colour target 0 as a TGA image. With the table, the frame is
  // followed by an identity colour table laid out as CorrectionTexture reads
  // it, so a graded copy of the file can be loaded back as a look-up table.
  void SaveToImage(const std::string& path, bool withTable, CorrectionTexture* table);

  int getSampleCount() const;
  bool isDefaultBuffer() const { return id == 0; }
  unsigned int GetID() const { return id; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  int GetColorTargetCount() const { return int(colorTargets.size()); }
  const RenderTexture& GetColorTarget(int i) const { return colorTargets[std::size_t(i)]; }
  const RenderbufferWrapper* GetDepthTarget() const { return depth; }

  // Remembers the current framebuffer binding and draw buffer.
  static void UpdateOldFBO();
  static void Bind_Backbuffer();
  static int GetOldFBO() { return oldFBO; }
  static int GetOldDrawBuffer() { return oldDrawBuffer; }
  static const std::vector<FramebufferWrapper*>& AllFramebuffers();

 private:
  void AttachTargets();

  unsigned int id = 0;
  int width = 0;
  int height = 0;
  int sizeDivisor = 1;
  RenderbufferWrapper* depth = nullptr;  // owned
  std::vector<RenderTexture> colorTargets;

  static int oldFBO;
  static int oldDrawBuffer;
};

}  // namespace QX
