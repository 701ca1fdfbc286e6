#include "serialization/ResourceManager.h"

#include <json/json.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SessionServices.h"
#include "qx_os/FileSystem.h"
#include "serialization/Assets.h"
#include "serialization/JsonText.h"
#include "serialization/Material.h"

namespace QX {

namespace {

const char* const kKindNames[ResourceManager::NUM_ASSETTYPES] = {"archetype", "collider shape", "physics material",
                                                                 "material", "texture"};

// Archetypes and materials get their extension unless the name holds it anywhere.
std::string CacheKey(ResourceManager::AssetIds kind, const char* name) {
  std::string key(name);
  const char* extension = kind == ResourceManager::ARCHETYPE ? ".json"
                          : kind == ResourceManager::MATERIAL ? ".mat"
                                                              : nullptr;
  if (extension && key.find(extension) == std::string::npos) key += extension;
  return key;
}

}  // namespace

namespace {

// What one folder tree holds, so a search is a lookup instead of a walk: the
// first path of every name in search order, each folder walked with the time
// it last changed, and the names sought and not found.
struct FolderIndex {
  std::unordered_map<std::string, std::string> paths;
  std::vector<std::pair<std::string, timespec>> folders;
  std::unordered_set<std::string> missed;
  std::time_t walkedAt = 0;
  // The real folders (device, inode) of the walk under way, and the links
  // to one already walked that were reported, each once.
  std::set<std::pair<dev_t, ino_t>> walked;
  std::unordered_set<std::string> loopsSaid;
};

std::mutex gIndexMutex;
std::unordered_map<std::string, FolderIndex> gIndexes;

timespec ChangeTime(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return timespec{-1, -1};
  return info.st_mtim;
}

// In the order the search always went: a sub-folder where it is listed,
// before the entries after it; the first path of a name wins. Links to
// folders are followed, yet each real folder is walked once: a link back up
// the tree would otherwise make the walk grow without end.
void Walk(FolderIndex& index, const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0 && !index.walked.emplace(info.st_dev, info.st_ino).second) {
    if (index.loopsSaid.insert(folder).second)
      std::cerr << "Asset search: \"" << folder
                << "\" is a folder already searched, reached again through a link; it is searched once\n";
    return;
  }
  index.folders.emplace_back(folder, ChangeTime(folder));
  for (const OS::DirectoryEntry& entry : OS::ListDirectory(folder)) {
    if (entry.isDirectory) Walk(index, folder + "/" + entry.name + "/");
    index.paths.emplace(entry.name, folder + entry.name);
  }
}

void Rebuild(FolderIndex& index, const std::string& folder) {
  index.paths.clear();
  index.folders.clear();
  index.walked.clear();
  index.walkedAt = std::time(nullptr);
  Walk(index, folder);
}

// A file added, removed or renamed anywhere in the tree changes its folder's
// time. The clock behind those times is coarse: a folder changed within a
// second of the walk may have changed again unseen, so it proves nothing.
bool Unchanged(const FolderIndex& index) {
  for (const auto& [folder, time] : index.folders) {
    const timespec now = ChangeTime(folder);
    if (now.tv_sec != time.tv_sec || now.tv_nsec != time.tv_nsec) return false;
    if (time.tv_sec + 1 >= index.walkedAt) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

bool FindFileRecursive(std::string& out, const std::string& folder, const std::string& name) {
  if (folder.empty()) return false;
  const std::lock_guard<std::mutex> lock(gIndexMutex);
  auto [entry, made] = gIndexes.try_emplace(folder);
  FolderIndex& index = entry->second;
  if (made) Rebuild(index, folder);
  auto hit = index.paths.find(name);
  // A name never missed before, a tree that changed or a file gone since is
  // looked for afresh; a name already missed in an unchanged tree is not.
  const bool stale = hit == index.paths.end() ? !index.missed.count(name) || !Unchanged(index)
                                                : !Exists(hit->second);
  if (stale) {
    Rebuild(index, folder);
    hit = index.paths.find(name);
  }
  if (hit == index.paths.end()) {
    index.missed.insert(name);
    return false;
  }
  out = hit->second;
  return true;
}

void AssetWritten(const std::string& path) {
  const std::lock_guard<std::mutex> lock(gIndexMutex);
  for (auto it = gIndexes.begin(); it != gIndexes.end();) {
    if (path.compare(0, it->first.size(), it->first) == 0)
      it = gIndexes.erase(it);
    else
      ++it;
  }
}

bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Read whole into one buffer, its size known first: no copy through a string stream.
  text.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (size < 0 || in.bad()) {
    // Not a file of known size: read to its end.
    in.clear();
    in.seekg(0, std::ios::beg);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return true;
}

bool LoadJsonFile(const std::string& path, Json::Value& destination) {
  std::string text;
  if (!ReadTextFile(path, text)) return false;
  std::string errors;
  if (!ParseJsonText(text.data(), text.data() + text.size(), destination, errors)) throw std::runtime_error(errors);
  return true;
}

ResourceManager::ResourceManager(GameSession* owner) : session(owner) {}

ResourceManager::~ResourceManager() {
  ClearCaches();
  DeleteDefaults();
}

void ResourceManager::setup() {
  if (!session) return;
  rootDirectory = SessionServices::AssetDirectory(*session);
  folders[TEXTURE] = rootDirectory + "/art/";
  folders[COLLIDER] = rootDirectory + "/physics/colliders/";
  folders[PHYSICSMATERIAL] = rootDirectory + "/physics/materials/";
  folders[ARCHETYPE] = rootDirectory + "/archetypes/";
  folders[MATERIAL] = rootDirectory + "/materials/";

  // A default whose file is missing stays in place without data.
  auto makeDefault = [this](auto*& slot, const char* name, AssetIds kind) {
    if (slot) return;
    using Asset = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
    slot = new Asset(name, false, false);
    slot->owner = this;
    try {
      if (!slot->load(folders[kind]))
        std::cerr << "Default " << kKindNames[kind] << " \"" << name << "\": " << slot->problem << "\n";
    } catch (const std::exception& e) {
      std::cerr << "Default " << kKindNames[kind] << " \"" << name << "\" (" << slot->foundPath
                << "): " << e.what() << "\n";
    }
  };
  makeDefault(defaultTexture, "dflt.png", TEXTURE);
  makeDefault(defaultCollider, "box.json", COLLIDER);
  makeDefault(defaultPhysicsMaterial, "dflt.json", PHYSICSMATERIAL);
  makeDefault(defaultSpecular, "dflt_spec.png", TEXTURE);
  makeDefault(defaultNormal, "dflt_norm.png", TEXTURE);
  makeDefault(defaultEmissive, "dflt_spec.png", TEXTURE);
}

void ResourceManager::clear() {
  if (session) {
    for (const Space* space : SessionServices::AllSpaces(*session)) {
      if (!space) continue;
      std::cerr << "Assets are not cleared while a space is alive: its objects may still use them\n";
      return;
    }
  }
  ClearCaches();
}

void ResourceManager::ClearCaches() {
  // Materials go before textures, so their releases still find the textures.
  for (Cache& cache : caches) {
    for (auto& [name, asset] : cache) {
      asset->unload();
      delete asset;
    }
    cache.clear();
  }
}

void ResourceManager::DeleteDefaults() {
  for (AssetBase* asset : {static_cast<AssetBase*>(defaultTexture), static_cast<AssetBase*>(defaultCollider),
                           static_cast<AssetBase*>(defaultPhysicsMaterial), static_cast<AssetBase*>(defaultNormal),
                           static_cast<AssetBase*>(defaultSpecular), static_cast<AssetBase*>(defaultEmissive)}) {
    if (!asset) continue;
    asset->unload();
    delete asset;
  }
  defaultTexture = defaultNormal = defaultSpecular = defaultEmissive = nullptr;
  defaultCollider = nullptr;
  defaultPhysicsMaterial = nullptr;
}

template <class T>
T* ResourceManager::GetOrLoad(AssetIds kind, const char* name, bool unload, bool absolute) {
  if (!name) return nullptr;
  const std::string key = CacheKey(kind, name);
  Cache& cache = caches[kind];
  if (auto hit = cache.find(key); hit != cache.end()) return static_cast<T*>(hit->second);

  auto asset = std::make_unique<T>(key, unload, absolute);
  asset->owner = this;
  try {
    if (!asset->load(folders[kind])) {
      // An empty name (a material slot left blank) is no mistake worth a line.
      // Said once per name: a level asking a thousand times gets one line.
      if (!key.empty() && saidMissing[kind].insert(key).second)
        std::cerr << "No " << kKindNames[kind] << " \"" << key << "\": " << asset->problem << "\n";
      asset->unload();
      return nullptr;
    }
  } catch (const std::exception& e) {
    // Broken data never ends the game: the caller puts its default in place.
    std::cerr << "Cannot read " << kKindNames[kind] << " \"" << key << "\" (" << asset->foundPath
              << "): " << e.what() << "\n";
    asset->unload();
    return nullptr;
  }
  T* loaded = asset.release();
  saidMissing[kind].erase(key);
  cache.emplace(loaded->filename_or_path, loaded);
  return loaded;
}

template <class T>
T* ResourceManager::GetOrCreate(AssetIds kind, const char* name, bool unload, bool absolute) {
  if (!name) name = "";
  const std::string key = CacheKey(kind, name);
  Cache& cache = caches[kind];
  if (auto hit = cache.find(key); hit != cache.end()) return static_cast<T*>(hit->second);
  T* created = new T(key, unload, absolute);
  created->owner = this;
  cache.emplace(key, created);
  return created;
}

ArchetypeAsset* ResourceManager::getArchetype(const char* name, bool unload, bool absolute) {
  return GetOrLoad<ArchetypeAsset>(ARCHETYPE, name, unload, absolute);
}
ColliderAsset* ResourceManager::getCollider(const char* name, bool unload, bool absolute) {
  return GetOrLoad<ColliderAsset>(COLLIDER, name, unload, absolute);
}
PhysicsMaterialAsset* ResourceManager::getPhysicsMaterial(const char* name, bool unload, bool absolute) {
  return GetOrLoad<PhysicsMaterialAsset>(PHYSICSMATERIAL, name, unload, absolute);
}
Material* ResourceManager::getMaterial(const char* name, bool unload, bool absolute) {
  return GetOrLoad<Material>(MATERIAL, name, unload, absolute);
}
TextureAsset* ResourceManager::getTexture(const char* name, bool unload, bool absolute) {
  return GetOrLoad<TextureAsset>(TEXTURE, name, unload, absolute);
}

ArchetypeAsset* ResourceManager::getOrCreateArchetype(const char* name, bool unload, bool absolute) {
  return GetOrCreate<ArchetypeAsset>(ARCHETYPE, name, unload, absolute);
}

Material* ResourceManager::getOrCreateMaterial(const char* name, bool unload, bool absolute) {
  const std::string key = CacheKey(MATERIAL, name ? name : "");
  const bool existed = caches[MATERIAL].count(key) != 0;
  Material* material = GetOrCreate<Material>(MATERIAL, name, unload, absolute);
  if (!existed) material->SetTexturesFromName();
  return material;
}

void ResourceManager::Release(AssetIds kind, AssetBase* asset) {
  if (!asset) return;
  // The asset's own count: a default is in no cache, and a same-named cached
  // copy (a "dflt.png" fetched by name) is another asset.
  --asset->refCount;
  Cache& cache = caches[kind];
  const auto entry = cache.find(asset->filename_or_path);
  if (entry == cache.end() || entry->second != asset) return;
  if (asset->refCount != 0 || !asset->unloadWhenUnreferenced) return;
  cache.erase(entry);
  asset->unload();
  delete asset;
}

void ResourceManager::ReleaseTexture(TextureAsset* asset) { Release(TEXTURE, asset); }
void ResourceManager::ReleaseMaterial(Material* asset) { Release(MATERIAL, asset); }
void ResourceManager::ReleaseCollider(ColliderAsset* asset) { Release(COLLIDER, asset); }
void ResourceManager::ReleasePhysicsMaterial(PhysicsMaterialAsset* asset) { Release(PHYSICSMATERIAL, asset); }

namespace {
template <class T>
T* TakeReference(T* asset) {
  if (asset) ++asset->refCount;
  return asset;
}
}  // namespace

TextureAsset* ResourceManager::getDefaultTexture() { return TakeReference(defaultTexture); }
ColliderAsset* ResourceManager::getDefaultCollider() { return TakeReference(defaultCollider); }
PhysicsMaterialAsset* ResourceManager::getDefaultPhysicsMaterial() { return TakeReference(defaultPhysicsMaterial); }
TextureAsset* ResourceManager::getDefaultNormal() { return TakeReference(defaultNormal); }
TextureAsset* ResourceManager::getDefaultSpecular() { return TakeReference(defaultSpecular); }
TextureAsset* ResourceManager::getDefaultEmissive() { return TakeReference(defaultEmissive); }

TextureAsset* ResourceManager::getTextureOrDefault(const char* name, bool unload, bool absolute) {
  TextureAsset* texture = getTexture(name, unload, absolute);
  return texture ? texture : getDefaultTexture();
}

ColliderAsset* ResourceManager::getColliderOrDefault(const char* name) {
  ColliderAsset* shape = getCollider(name, false, false);
  return shape ? shape : getDefaultCollider();
}

PhysicsMaterialAsset* ResourceManager::getPhysicsMaterialOrDefault(const char* name) {
  PhysicsMaterialAsset* material = getPhysicsMaterial(name, false, false);
  return material ? material : getDefaultPhysicsMaterial();
}

}  // namespace QX
