#include "graphics/GLContext.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

namespace QX {

// The entry points first: before GLEW has run GLFW may not be initialised
// either, and asking it then reports an error.
bool GLContextReady() { return glCreateProgram != nullptr && glfwGetCurrentContext() != nullptr; }

}  // namespace QX
