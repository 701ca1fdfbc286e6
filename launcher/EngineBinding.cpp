/*
 * Fills the launcher's table of engine function pointers by expanding the shared export list,
 * which alone fixes the names looked up and the type each one is cast to.
 */
#include "EngineBinding.h"

namespace QX::Launcher {

int LoadEngineExports(OS::Library& library, EngineExports& exports, const char* libraryName,
                      const char** missing) {
  // A failed load leaves both the table and `missing` as they were.
  if (!library.Load(libraryName)) return 1;
  int failed = 0;
#define QX_BIND_EXPORT(result, name, params)                                   \
  exports.name = reinterpret_cast<result(*) params>(library.Symbol(#name));   \
  if (!exports.name) {                                                         \
    if (!failed && missing) *missing = #name;                                  \
    failed = 1;                                                                \
  }
  QX_ENGINE_EXPORTS(QX_BIND_EXPORT)
#undef QX_BIND_EXPORT
  return failed;
}

}  // namespace QX::Launcher
