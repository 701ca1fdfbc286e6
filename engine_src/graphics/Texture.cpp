#include "graphics/Texture.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <SOIL/SOIL.h>

#include "graphics/ImageHeader.h"

namespace QX {

bool HasCurrentGLContext() {
  // glGenerateMipmap is reached through the loader: null until GLEW has run.
  return glfwGetCurrentContext() != nullptr && glGenerateMipmap != nullptr;
}

Texture::Texture() {
  if (!HasCurrentGLContext()) return;  // an engine run headless still decodes images
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

bool Texture::LoadTexture(const char* path) {
  if (!path) return false;
  // A header claiming more than a texture can hold, or than the file holds,
  // never reaches the decoder.
  if (!CheckImageFile(path, MaxTextureSide()).empty()) {
    width = height = 0;
    return false;
  }
  int channels = 0;
  unsigned char* pixels = SOIL_load_image(path, &width, &height, &channels, SOIL_LOAD_RGBA);
  if (!pixels) {
    width = height = 0;
    return false;
  }
  if (id != 0 && HasCurrentGLContext()) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  SOIL_free_image_data(pixels);
  return true;
}

void Texture::UnloadTexture() {
  if (id != 0 && HasCurrentGLContext()) glDeleteTextures(1, &id);
  id = 0;
}

void Texture::Bind() const { glBindTexture(GL_TEXTURE_2D, id); }

void Texture::Unbind() const { glBindTexture(GL_TEXTURE_2D, 0); }

}  // namespace QX
