/*
 * Answers a dereference of ColorData with an error line and null.
 */
#include "graphics/ColorData.h"

#include <iostream>

namespace QX {

GLfloat* ColorData::operator*() {
  std::cerr << "ColorData::operator* is not implemented." << std::endl;
  return nullptr;
}

}  // namespace QX
