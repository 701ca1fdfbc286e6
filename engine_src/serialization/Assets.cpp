/*
 * Loads, replaces and frees the single object each asset kind owns. Each load first locates the
 * file and then reads or checks it, leaving a reason in problem when it returns false. A
 * successful load frees the previous object, so pointers obtained earlier must not be used after
 * it.
 */
#include "serialization/Assets.h"

#include <json/json.h>

#include <iostream>
#include <vector>

#include <glm/vec2.hpp>

#include "graphics/ImageHeader.h"
#include "graphics/Texture.h"
#include "physics/Phys/PhysicsMaterial.h"
#include "physics/Phys/Shapes.h"
#include "qx_os/FileSystem.h"
#include "serialization/FieldCodecs.h"
#include "serialization/ResourceManager.h"

namespace QX {

std::string WriteIndentedJson(const Json::Value& document) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "\t";
  return Json::writeString(builder, document);
}

// Archetypes.

ArchetypeAsset::~ArchetypeAsset() { delete archetypeData; }

// The old document is dropped before the search, so a missing file leaves archetypeData pointing
// at a JSON null, not at the previous record or at a null pointer.
bool ArchetypeAsset::load(const std::string& folder) {
  delete archetypeData;
  archetypeData = new Json::Value();
  if (!LocateFile(folder)) return false;
  if (!LoadJsonFile(foundPath, *archetypeData)) {
    problem = "cannot be opened";
    return false;
  }
  return true;
}

void ArchetypeAsset::unload() {
  delete archetypeData;
  archetypeData = nullptr;
}

// Assigns into the existing document when there is one, so pointers to archetypeData stay valid.
void ArchetypeAsset::SetDocument(const Json::Value& record) {
  if (archetypeData)
    *archetypeData = record;
  else
    archetypeData = new Json::Value(record);
}

bool ArchetypeAsset::save(const std::string& folder) const {
  const std::string path = WritePath(folder, "archetype");
  if (path.empty()) return false;
  std::string error;
  // An asset without a document is written as JSON null.
  if (!OS::WriteFileAtomically(path, WriteIndentedJson(archetypeData ? *archetypeData : Json::Value()), &error)) {
    std::cerr << "Cannot write archetype " << path << ": " << error << "\n";
    return false;
  }
  // Reached only after the write succeeded, so a failed save announces nothing.
  AssetWritten(path);
  return true;
}

// Collider shapes.

ColliderAsset::~ColliderAsset() { delete poly; }

bool ColliderAsset::load(const std::string& folder) {
  Json::Value document;
  if (!LocateFile(folder)) return false;
  if (!LoadJsonFile(foundPath, document)) {
    problem = "cannot be opened";
    return false;
  }
  // The library's own conversions: a vertex of the wrong kind throws.
  const RecordSource source(foundPath);
  // Names the key "v" for the conversions below, and has to stay in scope until they are done.
  const RecordPlace place(RecordPlace::Level::Key, "v");
  // A document without "v" gives a null value of size 0, hence a polygon built from no vertices.
  const Json::Value& list = document["v"];
  std::vector<glm::vec2> vertices;
  vertices.reserve(list.size());
  for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    vertices.emplace_back(FieldCodecDetail::FiniteFloat(list[i][0]), FieldCodecDetail::FiniteFloat(list[i][1]));
  // All vertices are converted by now, so a conversion that throws leaves the previous polygon in
  // place.
  delete poly;
  poly = new Phys::BasePolygon(vertices);
  return true;
}

void ColliderAsset::unload() {
  delete poly;
  poly = nullptr;
}

// Physics materials.

PhysicsMaterialAsset::~PhysicsMaterialAsset() { delete material; }

bool PhysicsMaterialAsset::load(const std::string& folder) {
  Json::Value document;
  if (!LocateFile(folder)) return false;
  if (!LoadJsonFile(foundPath, document)) {
    problem = "cannot be opened";
    return false;
  }
  // A missing "hp" reads as false, because a JSON null converts to false.
  const bool hp = document["hp"].asBool();
  const RecordSource source(foundPath);
  auto number = [&document](const char* key) {
    const RecordPlace place(RecordPlace::Level::Key, key);
    return FieldCodecDetail::FiniteFloat(document[key]);
  };
  const float friction = number("friction");
  const float restitution = number("restitution");
  const float density = number("density");
  delete material;
  // The order here differs from the order of reading. The first three values are all floats, so a
  // swapped pair would still compile.
  material = new Phys::PhysicsMaterial{density, restitution, friction, hp};
  return true;
}

void PhysicsMaterialAsset::unload() {
  delete material;
  material = nullptr;
}

// Textures.

TextureAsset::~TextureAsset() { delete texture; }

bool TextureAsset::load(const std::string& folder) {
  if (!LocateFile(folder)) return false;
  // The file is checked against the size limit before any decoding; an empty string means that it
  // passed.
  if (const std::string why = CheckImageFile(foundPath, MaxTextureSide()); !why.empty()) {
    problem = foundPath + " " + why;
    return false;
  }
  // Decoded into a separate object, so a failure leaves the current texture untouched.
  auto* image = new Texture();
  if (!image->LoadTexture(foundPath.c_str())) {
    image->UnloadTexture();
    delete image;
    problem = "not a readable image";
    return false;
  }
  delete texture;
  texture = image;
  return true;
}

void TextureAsset::unload() {
  // The GL texture goes with the asset, or every reload would leak one.
  if (texture) texture->UnloadTexture();
  delete texture;
  texture = nullptr;
}

}  // namespace QX
