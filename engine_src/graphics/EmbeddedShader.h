#pragma once
// A GLSL text built into the engine from a file under graphics/shaders/; the
// file name names the program when it fails to build.

namespace QX {

struct EmbeddedShader {
  const char* file;
  const char* source;
};

}  // namespace QX
