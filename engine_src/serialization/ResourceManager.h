#pragma once
// The session's asset cache: archetypes, collider shapes, physics materials,
// materials and textures, each found by name below its folder and loaded once.
// The manager owns every cached asset and the six defaults that stand in for
// assets that fail to load.
#include <json/value.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace QX {

class GameSession;
class AssetBase;
class ArchetypeAsset;
class ColliderAsset;
class PhysicsMaterialAsset;
class TextureAsset;
class Material;

class ResourceManager {
 public:
  enum AssetIds { ARCHETYPE = 0, COLLIDER, PHYSICSMATERIAL, MATERIAL, TEXTURE, NUM_ASSETTYPES };
  using Cache = std::unordered_map<std::string, AssetBase*>;

  explicit ResourceManager(GameSession* session);
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Computes the folders from the session's asset directory and loads the
  // defaults that are still missing.
  void setup();
  // Unloads and frees every cached asset; the defaults stay. Refused (with a
  // message) while a space of the session is alive, since its objects may
  // still hold the assets.
  void clear();

  // Get-or-load: the cached asset of that name, else the asset read from its
  // file and cached; null (with a message) when it cannot be read. A cache
  // hit keeps the asset's count and flags.
  ArchetypeAsset* getArchetype(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  ColliderAsset* getCollider(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  PhysicsMaterialAsset* getPhysicsMaterial(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  Material* getMaterial(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  TextureAsset* getTexture(const char* name, bool unloadWhenUnreferenced, bool absolutePath);

  // Get-or-create: never null, never reads a file.
  ArchetypeAsset* getOrCreateArchetype(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  Material* getOrCreateMaterial(const char* name, bool unloadWhenUnreferenced, bool absolutePath);

  // One reference less; an unload-flagged cached asset whose count reaches 0
  // is unloaded, freed and dropped from its cache.
  void ReleaseTexture(TextureAsset* asset);
  void ReleaseMaterial(Material* asset);
  void ReleaseCollider(ColliderAsset* asset);
  void ReleasePhysicsMaterial(PhysicsMaterialAsset* asset);

  // Each takes one reference on the default it returns.
  TextureAsset* getDefaultTexture();
  ColliderAsset* getDefaultCollider();
  PhysicsMaterialAsset* getDefaultPhysicsMaterial();
  TextureAsset* getDefaultNormal();
  TextureAsset* getDefaultSpecular();
  TextureAsset* getDefaultEmissive();

  // The fetch-or-default rule of the asset users: the asset, else the
  // default with one reference taken on it.
  TextureAsset* getTextureOrDefault(const char* name, bool unloadWhenUnreferenced, bool absolutePath);
  ColliderAsset* getColliderOrDefault(const char* name);
  PhysicsMaterialAsset* getPhysicsMaterialOrDefault(const char* name);

  const std::string& GetRootDirectory() const { return rootDirectory; }
  const std::string& GetFolder(AssetIds kind) const { return folders[kind]; }
  const Cache& GetCache(AssetIds kind) const { return caches[kind]; }

 private:
  template <class T>
  T* GetOrLoad(AssetIds kind, const char* name, bool unload, bool absolute);
  template <class T>
  T* GetOrCreate(AssetIds kind, const char* name, bool unload, bool absolute);
  void Release(AssetIds kind, AssetBase* asset);
  void ClearCaches();
  void DeleteDefaults();

  std::string rootDirectory;
  TextureAsset* defaultTexture = nullptr;
  ColliderAsset* defaultCollider = nullptr;
  PhysicsMaterialAsset* defaultPhysicsMaterial = nullptr;
  TextureAsset* defaultNormal = nullptr;
  TextureAsset* defaultSpecular = nullptr;
  TextureAsset* defaultEmissive = nullptr;
  GameSession* session;
  std::string folders[NUM_ASSETTYPES];
  Cache caches[NUM_ASSETTYPES];
  // The names already said to be missing, so each is said once.
  std::unordered_set<std::string> saidMissing[NUM_ASSETTYPES];
};

// Searches the folder and its sub-folders for an entry of exactly that name
// (the first met in listing order wins); `out` must be empty on entry and
// holds the path on success. Answered from an index of the tree, walked again
// when a name is missed for the first time, when a miss finds the tree changed
// and when a file the index named is gone.
bool FindFileRecursive(std::string& out, const std::string& folder, const std::string& name);

// Tells the search that the engine wrote the file, so the indexes of the
// folders holding it are walked again.
void AssetWritten(const std::string& path);

// The whole file into `text`. False when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

// Parses the file into `destination`. False when the file cannot be opened;
// throws std::runtime_error with the parser's message on broken JSON.
bool LoadJsonFile(const std::string& path, Json::Value& destination);

}  // namespace QX
