#pragma once
// Render targets sized to the game window: a colour texture and a
// depth-stencil renderbuffer. Framebuffers own them and resize them in place
// (same GL names) when the resolution changes.

namespace QX {

// The session's window size, or the last forced size when there is no session.
void CurrentWindowSize(int& width, int& height);

/// One colour target (RGBA16F), plain or multisampled.
class RenderTexture {
 public:
  // Multisampled with 4 samples at the window size.
  RenderTexture();
  // A width and height of 0 both mean the window size; 0 samples, a plain texture.
  RenderTexture(int samples, int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  RenderTexture(RenderTexture&& other) noexcept;
  RenderTexture& operator=(RenderTexture&& other) noexcept;
  ~RenderTexture();

  // Re-specifies the storage at the current window size, or (ResizeTo) at the one given.
  void UpdateToResolution();
  void ResizeTo(int newWidth, int newHeight);

  unsigned int GetID() const { return id; }
  bool GetIsMultisampled() const { return sampleCount != 0; }
  int GetSampleCount() const { return sampleCount; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }

 private:
  void Specify();

  unsigned int id = 0;
  int sampleCount = 0;
  int width = 0;
  int height = 0;
};

/// A depth-stencil (or other) renderbuffer target.
class RenderbufferWrapper {
 public:
  // A width and height of 0 both mean the window size.
  RenderbufferWrapper(unsigned int internalFormat, int samples, int width, int height);
  RenderbufferWrapper(const RenderbufferWrapper&) = delete;
  RenderbufferWrapper& operator=(const RenderbufferWrapper&) = delete;
  ~RenderbufferWrapper();

  void UpdateToResolution();
  void ResizeTo(int newWidth, int newHeight);

  unsigned int GetID() const { return id; }
  bool GetIsMultisampled() const { return sampleCount != 0; }
  int GetSampleCount() const { return sampleCount; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }

  // Remembers the current renderbuffer binding.
  static void UpdateOldRBO();
  static int GetOldRBO() { return oldRBO; }

 private:
  void Specify();

  static int oldRBO;

  int sampleCount = 0;
  unsigned int id = 0;
  unsigned int internalFormat = 0;
  int width = 0;
  int height = 0;
};

}  // namespace QX
