#pragma once
// The asset kinds that hold one loaded thing each: an archetype's object
// record, a collider shape, a physics material and a texture. Each owns what
// its load produced until unload or destruction.
#include <json/value.h>

#include <string>

#include "serialization/AssetBase.h"

namespace Phys {
struct BasePolygon;
struct PhysicsMaterial;
}  // namespace Phys

namespace QX {

class Texture;

/// An object record kept as the parsed JSON document of its file.
class ArchetypeAsset : public AssetBase {
 public:
  using AssetBase::AssetBase;
  ~ArchetypeAsset() override;

  bool load(const std::string& folder) override;
  void unload() override;
  // Writes the document to the top of the folder through a temporary file.
  bool save(const std::string& folder) const;

  // Null until loaded or created; the asset owns it.
  Json::Value* archetypeData = nullptr;
  void SetDocument(const Json::Value& record);
};

/// A polygon shape read from {"v": [[x, y], ...]}.
class ColliderAsset : public AssetBase {
 public:
  using AssetBase::AssetBase;
  ~ColliderAsset() override;

  bool load(const std::string& folder) override;
  void unload() override;
  Phys::BasePolygon* getPoly() const { return poly; }

 private:
  Phys::BasePolygon* poly = nullptr;
};

/// Density, restitution, friction and the "hp" flag.
class PhysicsMaterialAsset : public AssetBase {
 public:
  using AssetBase::AssetBase;
  ~PhysicsMaterialAsset() override;

  bool load(const std::string& folder) override;
  void unload() override;
  Phys::PhysicsMaterial* getMaterial() const { return material; }

 private:
  Phys::PhysicsMaterial* material = nullptr;
};

/// An image decoded as 8-bit RGBA into a GL texture.
class TextureAsset : public AssetBase {
 public:
  using AssetBase::AssetBase;
  ~TextureAsset() override;

  bool load(const std::string& folder) override;
  void unload() override;
  Texture* getTex() const { return texture; }
  Texture* getTexture() const { return texture; }

 private:
  Texture* texture = nullptr;
};

// The indented writer all asset files use: tab indentation, sorted keys.
std::string WriteIndentedJson(const Json::Value& document);

}  // namespace QX
