#pragma once
// The launcher's table of Engine's exports, bound by name.
#include "EngineExportList.h"
#include "qx_os/LibraryLoader.h"

namespace QX::Launcher {

struct EngineExports {
#define QX_EXPORT_POINTER(result, name, params) result(*name) params = nullptr;
  QX_ENGINE_EXPORTS(QX_EXPORT_POINTER)
#undef QX_EXPORT_POINTER
};

// Loads the library and looks every export up, in binding order. Returns 1
// when the library or any export is missing (every name is still looked up),
// else 0. `missing` receives the first missing name, for diagnostics.
int LoadEngineExports(OS::Library& library, EngineExports& exports, const char* libraryName,
                      const char** missing = nullptr);

}  // namespace QX::Launcher
