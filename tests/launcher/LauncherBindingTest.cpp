/*
 * Checks the engine library from the launcher's side: that the listed exports bind, that its
 * dynamic symbol table holds its interface and nothing more, and that a library lacking one export
 * is refused. The export list macros generate both the count of bound pointers and the set of
 * expected names, so a new entry is picked up by itself.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "EngineBinding.h"

namespace QX::Launcher {
namespace {

TEST(LauncherBinding, EveryExportOfTheEngineBinds) {
  OS::Library library;
  EngineExports exports;
  const char* missing = nullptr;
  ASSERT_EQ(LoadEngineExports(library, exports, "Engine", &missing), 0)
      << (missing ? missing : library.LastError().c_str());
  // Each list entry adds 1 when its pointer is set. The expected total is written by hand and must
  // change along with the list.
  int bound = 0;
#define QX_COUNT_BOUND(result, name, params) bound += exports.name != nullptr;
  QX_ENGINE_EXPORTS(QX_COUNT_BOUND)
#undef QX_COUNT_BOUND
  EXPECT_EQ(bound, 154);

  // For a variable, the lookup gives its address, so the value is read through a pointer to int.
  const auto* optimus = static_cast<const int*>(library.Symbol("NvOptimusEnablement"));
  ASSERT_NE(optimus, nullptr);
  EXPECT_EQ(*optimus, 1);
  for (const char* unbound : {"close_game_callback", "GLFWEnd", "Add", "SysInit", "SysInitTest"})
    EXPECT_NE(library.Symbol(unbound), nullptr) << unbound;
  EXPECT_EQ(library.Symbol("_ZN2QX9CrossSpaceE"), nullptr);
  // This function has C++ linkage, so it is looked up by its mangled name and cast to the matching
  // signature by hand.
  auto count = reinterpret_cast<int (*)()>(library.Symbol("_ZN2QX19get_component_countEv"));
  ASSERT_NE(count, nullptr);
  EXPECT_GT(count(), 0);
  EXPECT_NE(library.Symbol("_ZN2QX8ViewportEiiii"), nullptr);

  auto add = reinterpret_cast<float (*)(float, float)>(library.Symbol("Add"));
  EXPECT_EQ(add(5.0f, 3.0f), 2.0f);
}

// The library's dynamic symbols are its interface and nothing else: no
// physics, pad layer or standard library symbol that a host's own copy could
// clash with.
TEST(LauncherBinding, TheLibraryExportsExactlyItsInterface) {
  // The C names, and the two exported under their C++ names.
  std::set<std::string> expected{"NvOptimusEnablement", "_ZN2QX8ViewportEiiii", "_ZN2QX19get_component_countEv"};
#define QX_EXPECT_NAME(result, name, params) expected.insert(#name);
  QX_ENGINE_EXPORTS(QX_EXPECT_NAME)
  QX_ENGINE_UNBOUND_EXPORTS(QX_EXPECT_NAME)
#undef QX_EXPECT_NAME
  const std::string command = "nm -D --defined-only '" QX_ENGINE_LIBRARY "'";
  // The deleter closes the pipe even when an assertion leaves the test early, and it is not run
  // for a null pipe.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
  ASSERT_NE(pipe, nullptr);
  std::string listing;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) listing.append(buffer, n);
  std::set<std::string> exported;
  std::istringstream lines(listing);
  // Relies on three fields per line. Undefined symbols have no address and would shift the fields,
  // which is why the command asks for defined ones only.
  for (std::string address, kind, name; lines >> address >> kind >> name;) exported.insert(name);
  EXPECT_EQ(exported, expected);
}

TEST(LauncherBinding, ALibraryMissingOneExportIsRefused) {
  OS::Library library;
  EngineExports exports;
  const char* missing = nullptr;
  EXPECT_EQ(LoadEngineExports(library, exports, "EngineMissingExport", &missing), 1);
  EXPECT_STREQ(missing, "PrintClearColor");
  // The lookup does not stop at a failure: the result is 1, yet the other pointers are filled in.
  // A caller must go by the result and not by a single pointer.
  EXPECT_NE(exports.CreateGameSession, nullptr) << "every name is still looked up";
  EXPECT_EQ(LoadEngineExports(library, exports, "NoSuchEngine"), 1);
}

}  // namespace
}  // namespace QX::Launcher
