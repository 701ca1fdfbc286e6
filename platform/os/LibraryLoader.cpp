#include "qx_os/LibraryLoader.h"

#include <dlfcn.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace QX::OS {

namespace {
constexpr const char* kHiddenCursorVariable = "QX_HIDE_CURSOR";
}

Library::~Library() { Unload(); }

namespace {
// The folder of the running program. dlopen's own run-path search depends on
// who calls it, which sanitizer builds change, so the program's folder is tried
// explicitly first.
std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

bool Library::Load(const std::string& name) {
  Unload();
  const std::string file = "lib" + name + ".so";
  const std::string beside = ProgramFolder() + "/" + file;
  if (::access(beside.c_str(), R_OK) == 0) handle_ = ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* msg = ::dlerror();
    error_ = msg ? msg : "cannot load " + file;
    return false;
  }
  error_.clear();
  return true;
}

void* Library::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  return ::dlsym(handle_, name);
}

void Library::Unload() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

void RequestHiddenCursor() { ::setenv(kHiddenCursorVariable, "1", 1); }

bool HiddenCursorRequested() {
  const char* v = std::getenv(kHiddenCursorVariable);
  return v && v[0] == '1';
}

}  // namespace QX::OS
