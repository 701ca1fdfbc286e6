#pragma once
// The common part of every cached asset: its name (with extension, or a full
// path), its reference count and its two flags. The resource manager owns the
// assets it caches and its six defaults.
#include <cstdint>
#include <string>

namespace QX {

class ResourceManager;

class AssetBase {
 public:
  AssetBase(std::string name, bool unloadWhenUnreferenced, bool absolutePath);
  AssetBase(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  virtual ~AssetBase() = default;
  AssetBase(const AssetBase&) = delete;
  AssetBase& operator=(const AssetBase&) = delete;

  // Reads the asset's data from its file below the kind's folder (or from
  // its full path). False when the file is missing or unreadable; a file
  // with broken JSON throws.
  virtual bool load(const std::string& folder) = 0;
  // Releases what load produced; the asset itself stays.
  virtual void unload() = 0;

  std::int32_t refCount = 0;
  bool unloadWhenUnreferenced = false;
  bool absolutePath = false;
  std::string filename_or_path;

  // Where the last load found the file, and why it failed when it did.
  std::string foundPath;
  std::string problem;
  // The manager that made this asset (null for one made by hand).
  ResourceManager* owner = nullptr;

 protected:
  // Fills foundPath from the folder search or the full path; false (with
  // `problem` set) when there is no such file.
  bool LocateFile(const std::string& folder);
  // The file that a write of this asset goes to; empty (with a message
  // printed) when the name is not a plain file name.
  std::string WritePath(const std::string& folder, const char* kind) const;
  // The owner, else the current session's manager; null when there is none.
  ResourceManager* Manager() const;
};

// A name that can become a file name inside an asset folder: not empty, no
// '/', '\\', ".." or NUL.
bool IsPlainAssetName(const std::string& name);

}  // namespace QX
