#pragma once
// Drawing tests render into an OffscreenFrame (an RGBA8 colour target and a
// depth target of any size, whatever the window's) and read its pixels back
// into a Frame, whose checks allow a tolerance per channel. A failed check
// saves the frame as an image in the test's scratch folder and names it.
#include <GL/glew.h>
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace QX::testing {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool Near(const Rgba& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
           std::abs(a - o.a) <= tolerance;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

/// The folder a test may write into: the scratch home each test binary gets.
inline std::filesystem::path ScratchFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::filesystem::path(home)
                                          : std::filesystem::path(::testing::TempDir());
}

/// Pixels read back from a target; (0, 0) is the bottom-left pixel, as in GL.
class Frame {
 public:
  Frame(int w, int h, std::vector<std::uint8_t> pixels) : width(w), height(h), rgba(std::move(pixels)) {}

  int Width() const { return width; }
  int Height() const { return height; }
  Rgba At(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  ::testing::AssertionResult PixelNear(int x, int y, Rgba expected, int tolerance) const {
    return RegionNear(x, y, 1, 1, expected, tolerance);
  }
  /// Every pixel of the w x h region at (x, y) within tolerance of expected.
  ::testing::AssertionResult RegionNear(int x, int y, int w, int h, Rgba expected, int tolerance) const {
    int wrong = 0;
    std::ostringstream first;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const bool inside = i >= 0 && j >= 0 && i < width && j < height;
        if (inside && At(i, j).Near(expected, tolerance)) continue;
        if (wrong++ == 0) {
          first << "pixel (" << i << ", " << j << ") is ";
          if (inside)
            first << At(i, j);
          else
            first << "outside the " << width << "x" << height << " frame";
        }
      }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " of " << w * h << " pixels differ from " << expected
                                         << " by more than " << tolerance << "; first: " << first.str()
                                         << "; frame saved as " << SaveForFailure();
  }

  /// Pixels for which pred(x, y, colour) holds.
  template <class Pred>
  int Count(Pred pred) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (pred(x, y, At(x, y))) ++n;
    return n;
  }
  /// Pixels within tolerance of the colour.
  int CountNear(Rgba colour, int tolerance) const {
    return Count([&](int, int, Rgba c) { return c.Near(colour, tolerance); });
  }

  /// Writes the frame as a BMP image, top row first; false on failure.
  bool Save(const std::filesystem::path& path) const {
    std::vector<unsigned char> flipped(rgba.size());
    const std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
      std::copy_n(rgba.begin() + std::ptrdiff_t(std::size_t(y) * row), row,
                  flipped.begin() + std::ptrdiff_t(std::size_t(height - 1 - y) * row));
    return SOIL_save_image(path.c_str(), SOIL_SAVE_TYPE_BMP, width, height, 4, flipped.data()) != 0;
  }
  /// Saves under the running test's name in the scratch folder; the path.
  std::string SaveForFailure() const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "frame";
    for (char& c : file)
      if (c == '/') c = '_';
    std::error_code ignored;
    std::filesystem::create_directories(ScratchFolder(), ignored);
    const std::filesystem::path path = ScratchFolder() / (file + ".bmp");
    return Save(path) ? path.string() : "(could not save " + path.string() + ")";
  }

 private:
  int width;
  int height;
  std::vector<std::uint8_t> rgba;
};

/// An offscreen framebuffer with RGBA8 colour and 24-bit depth.
class OffscreenFrame {
 public:
  OffscreenFrame(int w, int h) : width(w), height(h) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  ~OffscreenFrame() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, renderbuffers);
  }
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;

  /// Draws go here from now on, over the whole target.
  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum target = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &target);
    glViewport(0, 0, width, height);
  }
  void Clear(glm::vec4 colour, float depth = 1.0f) const {
    Bind();
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClearDepth(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  Frame Read() const {
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return Frame(width, height, std::move(pixels));
  }

  bool IsComplete() const { return complete; }
  GLuint GetFramebuffer() const { return framebuffer; }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  int width;
  int height;
  GLuint framebuffer = 0;
  GLuint renderbuffers[2] = {0, 0};  // colour, depth
  bool complete = false;
};

/// The storage size of a buffer object in bytes.
inline GLint64 BufferSize(GLuint buffer) {
  GLint64 size = 0;
  glBindBuffer(GL_COPY_READ_BUFFER, buffer);
  glGetBufferParameteri64v(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &size);
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  return size;
}

/// The first count elements of T of a buffer object (storage, vertex, index).
template <class T>
std::vector<T> ReadBuffer(GLuint buffer, std::size_t count) {
  std::vector<T> out(count);
  glBindBuffer(GL_COPY_READ_BUFFER, buffer);
  glGetBufferSubData(GL_COPY_READ_BUFFER, 0, GLsizeiptr(count * sizeof(T)), out.data());
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  return out;
}

}  // namespace QX::testing
