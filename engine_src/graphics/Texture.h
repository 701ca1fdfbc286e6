#pragma once
// A 2-D OpenGL texture filled from an image file. Texture assets own one each;
// sprites and materials bind it by its GL name.
namespace QX {

class Texture {
 public:
  // Generates the GL texture with repeat wrapping, mipmapped minification and
  // nearest magnification. Without a current GL context the name stays 0.
  Texture();
  // Leaves the GL texture alone: `UnloadTexture` deletes it.
  ~Texture() = default;

  // Decodes the file as 8-bit RGBA and uploads it with its mipmaps. False
  // when the file is not a readable image (the texture keeps no image).
  bool LoadTexture(const char* path);
  void UnloadTexture();
  void Bind() const;
  void Unbind() const;

  operator unsigned int() const { return id; }

  unsigned int id = 0;
  int width = 0;
  int height = 0;
};

// True when GL calls can be made on this thread: a context is current and its
// entry points are loaded.
bool HasCurrentGLContext();

}  // namespace QX
