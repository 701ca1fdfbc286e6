/*
 * Owns a framebuffer with its colour textures and optional depth-stencil buffer, sized from the
 * window divided by a per-wrapper divisor. The framebuffer and draw buffer recorded by
 * UpdateOldFBO serve as the shared back buffer: blits return to it, and a wrapper without a name
 * binds it. Clears act on whatever is bound, so Bind comes first. Live wrappers are also kept in a
 * process-wide list of non-owning pointers.
 */
#include "graphics/FramebufferWrapper.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "graphics/CorrectionTexture.h"
#include "graphics/TgaImage.h"

namespace QX {

int FramebufferWrapper::oldFBO = 0;
int FramebufferWrapper::oldDrawBuffer = GL_BACK;

namespace {

std::vector<FramebufferWrapper*>& Registry() {
  // Built on first use, so a wrapper constructed during static initialization still finds the list
  // ready.
  static std::vector<FramebufferWrapper*> all;
  return all;
}

void Unregister(FramebufferWrapper* fb) {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), fb), all.end());
}

std::vector<GLenum> ColorAttachments(int count) {
  std::vector<GLenum> buffers;
  for (int i = 0; i < count; ++i) buffers.push_back(GLenum(GL_COLOR_ATTACHMENT0 + i));
  return buffers;
}

}  // namespace

// The two unnamed sizes are ignored; the window size is used instead. The new framebuffer is left
// bound.
FramebufferWrapper::FramebufferWrapper(int samples, int colorTargetCount, bool withDepth, int, int) {
  CurrentWindowSize(width, height);
  // Reserving up front keeps the textures from being moved while the list grows; a negative count
  // reserves nothing and makes none.
  colorTargets.reserve(std::size_t(std::max(colorTargetCount, 0)));
  for (int i = 0; i < colorTargetCount; ++i) colorTargets.emplace_back(samples, width, height);
  if (withDepth) depth = new RenderbufferWrapper(GL_DEPTH24_STENCIL8, samples, width, height);
  glGenFramebuffers(1, &id);
  AttachTargets();
  Registry().push_back(this);
}

FramebufferWrapper::FramebufferWrapper(FramebufferWrapper&& other) noexcept
    : id(std::exchange(other.id, 0)),
      width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      depth(std::exchange(other.depth, nullptr)),
      colorTargets(std::move(other.colorTargets)) {
  other.colorTargets.clear();
  // The list holds addresses, so the new object needs its own entry. The moved-from one stays
  // listed until it is destroyed, but its zero name makes a resize skip it.
  Registry().push_back(this);
}

FramebufferWrapper::~FramebufferWrapper() {
  colorTargets.clear();
  delete depth;
  Unregister(this);
  if (id != 0) glDeleteFramebuffers(1, &id);
}

void FramebufferWrapper::AttachTargets() {
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  // The first texture decides the kind for all, which works because the constructor gives them the
  // same sample count.
  const GLenum kind =
      !colorTargets.empty() && colorTargets[0].GetIsMultisampled() ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
  for (std::size_t i = 0; i < colorTargets.size(); ++i)
    glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + i), kind, colorTargets[i].GetID(), 0);
  if (depth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth->GetID());
  const std::vector<GLenum> buffers = ColorAttachments(int(colorTargets.size()));
  glDrawBuffers(GLsizei(buffers.size()), buffers.data());
  // An incomplete framebuffer is a programming error; report it and go on.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    std::cerr << "Framebuffer " << id << " is incomplete (status 0x" << std::hex << status << std::dec << ")\n";
  glBindFramebuffer(GL_FRAMEBUFFER, id);
}

// Sets the depth test to match the target and enables all its colour attachments for drawing. The
// viewport is left alone, so a caller that changes target size must set it.
void FramebufferWrapper::Bind() {
  if (id == 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(oldFBO));
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawBuffer(GLenum(oldDrawBuffer));
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  if (depth)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  const std::vector<GLenum> buffers = ColorAttachments(int(colorTargets.size()));
  glDrawBuffers(GLsizei(buffers.size()), buffers.data());
}

void FramebufferWrapper::BindColorChannels() {
  for (std::size_t i = 0; i < colorTargets.size(); ++i) {
    glActiveTexture(GLenum(GL_TEXTURE0 + i));
    glBindTexture(GL_TEXTURE_2D, colorTargets[i].GetID());
  }
  // Back to unit 0, so that later texture binds do not land on the last unit used here.
  glActiveTexture(GL_TEXTURE0);
}

void FramebufferWrapper::BindTexture() {
  if (colorTargets.empty()) return;
  const RenderTexture& first = colorTargets[0];
  glBindTexture(first.GetIsMultisampled() ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, first.GetID());
}

void FramebufferWrapper::UnbindTexture() { glBindTexture(GL_TEXTURE_2D, 0); }

void FramebufferWrapper::BlitDepthTo(FramebufferWrapper& other) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.id);
  // GL accepts only nearest filtering for depth blits. Afterwards the back buffer is bound, not
  // either of the two framebuffers.
  glBlitFramebuffer(0, 0, width, height, 0, 0, other.width, other.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  Bind_Backbuffer();
}

void FramebufferWrapper::Blit_bbuff() {
  int windowWidth = 0, windowHeight = 0;
  CurrentWindowSize(windowWidth, windowHeight);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(oldFBO));
  glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  Bind_Backbuffer();
}

void FramebufferWrapper::Blit_from_bbuf() {
  int windowWidth = 0, windowHeight = 0;
  CurrentWindowSize(windowWidth, windowHeight);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(oldFBO));
  // The read buffer is state of the framebuffer bound for reading, so it is set after that bind.
  glReadBuffer(GLenum(oldDrawBuffer));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id);
  glBlitFramebuffer(0, 0, windowWidth, windowHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  Bind_Backbuffer();
}

// The index counts draw buffers of the framebuffer bound now: after Bind, 1 means the second
// colour target.
void FramebufferWrapper::Clear(glm::vec4 colour, int drawBuffer) {
  const GLfloat value[4] = {colour.x, colour.y, colour.z, colour.w};
  glClearBufferfv(GL_COLOR, drawBuffer, value);
}

void FramebufferWrapper::ClearDepth() {
  if (!depth) return;
  // 1.0 is the far end of the depth range, so with the usual less-than test anything nearer
  // passes.
  const GLfloat one = 1.0f;
  glClearBufferfv(GL_DEPTH, 0, &one);
}

void FramebufferWrapper::UpdateToNewResolution() {
  if (id == 0) return;
  CurrentWindowSize(width, height);
  // Rounds up: a window 1367 wide with divisor 2 gives 684, so an odd last column is still covered
  // and a window of one pixel does not shrink to zero.
  width = (width + sizeDivisor - 1) / sizeDivisor;
  height = (height + sizeDivisor - 1) / sizeDivisor;
  for (RenderTexture& target : colorTargets) target.ResizeTo(width, height);
  if (depth) depth->ResizeTo(width, height);
  AttachTargets();
}

void FramebufferWrapper::SetDivisor(int divisor) {
  // Values below 1 become 1, which keeps the resize from dividing by zero. An unchanged divisor
  // returns early, so repeating the call does not reallocate anything.
  divisor = std::max(divisor, 1);
  if (divisor == sizeDivisor) return;
  sizeDivisor = divisor;
  // Resizing binds the framebuffer; the caller's binding comes back.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  UpdateToNewResolution();
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

int FramebufferWrapper::getSampleCount() const {
  if (!colorTargets.empty()) return colorTargets[0].GetSampleCount();
  return depth ? depth->GetSampleCount() : 0;
}

// Reads the first colour target as 8-bit RGBA and writes it plain or as a grading template. It
// leaves this framebuffer bound and the pack alignment at 1.
void FramebufferWrapper::SaveToImage(const std::string& path, bool withTable, CorrectionTexture* table) {
  Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  std::vector<unsigned char> frame(std::size_t(width) * std::size_t(height) * 4);
  // Rows are packed without padding to fit the width * height * 4 buffer; an alignment of 8 would
  // add four bytes to each row of odd width and overrun it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  if (!withTable) {
    // Rows go out as GL returns them, bottom row first.
    SaveTga(path, width, height, frame);
    return;
  }
  // Without a table the template is built for a table size of 32.
  const int size = table ? table->GetResolution() : 32;
  std::vector<unsigned char> image;
  int imageHeight = 0;
  std::string error;
  if (!CorrectionTexture::BuildTemplate(frame, width, height, size, image, imageHeight, &error)) {
    std::cerr << "Cannot save the colour template " << path << ": " << error << "\n";
    return;
  }
  SaveTga(path, width, imageHeight, image);
}

// Call this while the real back buffer is bound, since whatever is bound now becomes the target of
// later back-buffer binds and blits.
void FramebufferWrapper::UpdateOldFBO() {
  if (!glfwGetCurrentContext()) return;  // nothing to remember without a context
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
  glGetIntegerv(GL_DRAW_BUFFER, &oldDrawBuffer);
}

void FramebufferWrapper::Bind_Backbuffer() { glBindFramebuffer(GL_FRAMEBUFFER, GLuint(oldFBO)); }

const std::vector<FramebufferWrapper*>& FramebufferWrapper::AllFramebuffers() { return Registry(); }

}  // namespace QX
