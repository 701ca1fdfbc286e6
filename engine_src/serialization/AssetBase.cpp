/*
 * Finds the file behind an asset and decides where a write may go. Absolute assets use their name
 * as the path; others are searched for below a folder and written directly into it.
 */
#include "serialization/AssetBase.h"

#include <sys/stat.h>

#include <iostream>
#include <utility>

#include "core/SessionServices.h"
#include "serialization/ResourceManager.h"

namespace QX {

AssetBase::AssetBase(std::string name, bool unload, bool absolute)
    : unloadWhenUnreferenced(unload), absolutePath(absolute), filename_or_path(std::move(name)) {}

// A null name becomes the empty string, since building a std::string from null is undefined.
AssetBase::AssetBase(const char* name, bool unload, bool absolute)
    : AssetBase(std::string(name ? name : ""), unload, absolute) {}

bool AssetBase::LocateFile(const std::string& folder) {
  foundPath.clear();
  if (absolutePath) {
    struct stat info {};
    if (::stat(filename_or_path.c_str(), &info) != 0) {
      problem = "no such file";
      return false;
    }
    foundPath = filename_or_path;
    return true;
  }
  if (!FindFileRecursive(foundPath, folder, filename_or_path)) {
    problem = "not found below " + folder;
    return false;
  }
  return true;
}

std::string AssetBase::WritePath(const std::string& folder, const char* kind) const {
  if (absolutePath) return filename_or_path;
  if (!IsPlainAssetName(filename_or_path)) {
    std::cerr << "Refusing to write " << kind << " \"" << filename_or_path
              << "\": the name must be a plain file name\n";
    return {};
  }
  // Joined without a separator, so folder must already end in one.
  return folder + filename_or_path;
}

ResourceManager* AssetBase::Manager() const {
  if (owner) return owner;
  return gGameSession ? &SessionServices::Resources(*gGameSession) : nullptr;
}

bool IsPlainAssetName(const std::string& name) {
  // The explicit length 3 keeps the NUL in the search set. The ".." test matches anywhere, so
  // "a..b" is refused too.
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace QX
