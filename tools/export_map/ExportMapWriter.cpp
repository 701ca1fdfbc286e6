// Writes the linker version script of the Engine library from its export
// lists, so that the library exports exactly its interface and nothing of
// what it is built from (the physics library, the pad layer, standard
// library instantiations).
#include <fstream>
#include <iostream>

#include "EngineExportList.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: export_map_writer <output.map>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "{\n  global:\n";
#define QX_MAP_NAME(result, name, params) out << "    " #name ";\n";
  QX_ENGINE_EXPORTS(QX_MAP_NAME)
  QX_ENGINE_UNBOUND_EXPORTS(QX_MAP_NAME)
#undef QX_MAP_NAME
  out << "    NvOptimusEnablement;\n";
  // The two exports a host binds under their C++ names.
  out << "    extern \"C++\" {\n      \"QX::Viewport(int, int, int, int)\";\n"
         "      \"QX::get_component_count()\";\n    };\n";
  out << "  local:\n    *;\n};\n";
  out.close();
  return out ? 0 : 1;
}
