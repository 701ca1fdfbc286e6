#pragma once
// The flat interface of the Engine library: every function a host binds by
// name. The launcher builds its binding table from QX_ENGINE_EXPORTS; the
// engine's definitions are checked against these declarations by the compiler.
#include "EngineExportList.h"

#define QX_DECLARE_ENGINE_EXPORT(result, name, params) \
  extern "C" __attribute__((visibility("default"))) result name params;
QX_ENGINE_EXPORTS(QX_DECLARE_ENGINE_EXPORT)
QX_ENGINE_UNBOUND_EXPORTS(QX_DECLARE_ENGINE_EXPORT)

extern "C" {
__attribute__((visibility("default"))) extern int NvOptimusEnablement;
}

namespace QX {
__attribute__((visibility("default"))) void Viewport(int x, int y, int width, int height);
__attribute__((visibility("default"))) int get_component_count();
}  // namespace QX
