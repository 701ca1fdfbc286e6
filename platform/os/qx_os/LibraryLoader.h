#pragma once
// Loading a shared library by its plain name and looking up its exports.
#include <string>

namespace QX::OS {

/// One loaded shared library; unloads it when destroyed.
class Library {
 public:
  Library() = default;
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Loads "lib<name>.so" through the system's default search (the caller's
  // run path included). False when it cannot be loaded.
  bool Load(const std::string& name);
  void* Symbol(const char* name) const;
  void Unload();
  bool IsLoaded() const { return handle_ != nullptr; }
  // The loader's last message, for diagnostics.
  const std::string& LastError() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

// Asks for the mouse cursor to be hidden over windows this process opens.
// The request is kept in the process environment so that a library loaded
// later in the same process (the engine) sees it.
void RequestHiddenCursor();
bool HiddenCursorRequested();

}  // namespace QX::OS
