#pragma once
// An editor manager without a session, made for a benchmark.
#include <iostream>
#include <memory>
#include <sstream>

#include "editor/EditorInterfaceManager.h"

inline std::unique_ptr<QX::EditorInterfaceManager> MakeQuietEditor() {
  // The manager says which component rows have no reflection; not measured.
  std::stringstream quiet;
  std::streambuf* old = std::cerr.rdbuf(quiet.rdbuf());
  auto editor = std::make_unique<QX::EditorInterfaceManager>(nullptr);
  std::cerr.rdbuf(old);
  return editor;
}
