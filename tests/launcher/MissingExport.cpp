// A stand-in library with every export name; the link hides the last one the
// launcher binds (see missing_export.map).
#include "EngineExportList.h"

#define QX_STUB_EXPORT(result, name, params) \
  extern "C" __attribute__((visibility("default"))) void name() {}
QX_ENGINE_EXPORTS(QX_STUB_EXPORT)
#undef QX_STUB_EXPORT
