// Materials for the editor.
// These answer as a host expects when nothing is loaded: null, 0 or false.
#include "EngineExports.h"

QX::Material* CreateMaterial(const char*) {
  return nullptr;
}

void WriteMaterial(QX::Material*) {}
