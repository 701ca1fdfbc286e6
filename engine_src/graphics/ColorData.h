#pragma once
// An RGBA colour of four GL floats, as an editor host reads it.
#include <GL/glew.h>

namespace QX {

struct ColorData {
  /// Not implemented: says so on the error stream and gives null.
  GLfloat* operator*();

  GLfloat r = 0.0f;
  GLfloat g = 0.0f;
  GLfloat b = 0.0f;
  GLfloat a = 0.0f;
};

}  // namespace QX
