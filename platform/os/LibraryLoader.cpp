#include "qx_os/LibraryLoader.h"

#include <dlfcn.h>

#include <cstdlib>

namespace QX::OS {

namespace {
constexpr const char* kHiddenCursorVariable = "QX_HIDE_CURSOR";
}

Library::~Library() { Unload(); }

bool Library::Load(const std::string& name) {
  Unload();
  const std::string file = "lib" + name + ".so";
  handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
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
