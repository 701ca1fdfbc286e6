/*
 * Loads and saves a material's factors and texture names, and keeps the four texture pointers in
 * step with those names. Every texture change goes through SetSlot, which gives back the old
 * reference before it takes a new one from the resource manager; load and SetTexturesFromName use
 * the same setters. The bind methods read the pointers and touch only OpenGL state, while the
 * static ones borrow a default texture from the current session.
 */
#include "serialization/Material.h"

#include <GL/glew.h>
#include <json/json.h>

#include <iostream>
#include <utility>

#include "core/SessionServices.h"
#include "graphics/Texture.h"
#include "qx_os/FileSystem.h"
#include "serialization/Assets.h"
#include "serialization/FieldCodecs.h"
#include "serialization/ResourceManager.h"

namespace QX {

Material::Material(std::string name, bool unload, bool absolute)
    : AssetBase(std::move(name), unload, absolute) {}

Material::Material(const char* name, bool unload, bool absolute) : AssetBase(name, unload, absolute) {}

bool Material::load(const std::string& folder) {
  Json::Value document;
  if (!LocateFile(folder)) return false;
  if (!LoadJsonFile(foundPath, document)) {
    problem = "cannot be opened";
    return false;
  }
  const Json::Value& record = document["mat"];
  DeserializeMembers(record, &shininess, "shininess", &emissiveness, "emissiveness", &normalness, "normalness",
                     &specular_intensity, "specular_intensity", &spec_path, "spec_path", &diff_path,
                     "diff_path", &norm_path, "norm_path", &emis_path, "emis_path");
  // The setters take the name by value, so each gets a copy and may safely overwrite the member it
  // came from. They also release what an earlier load fetched.
  spec_tex_set(spec_path);
  norm_tex_set(norm_path);
  diff_tex_set(diff_path);
  emm_tex_set(emis_path);
  return true;
}

// The names stay, only the references go. Each pointer is null afterwards, so a second call
// releases nothing.
void Material::unload() {
  ReleaseSlot(diffuseTexture);
  ReleaseSlot(normalTexture);
  ReleaseSlot(specularTexture);
  ReleaseSlot(emissiveTexture);
}

bool Material::write(const std::string& folder) const {
  const std::string path = WritePath(folder, "material");
  if (path.empty()) return false;
  Json::Value record(Json::objectValue);
  SerializeMembers(record, &shininess, "shininess", &emissiveness, "emissiveness", &normalness, "normalness",
                   &specular_intensity, "specular_intensity", &spec_path, "spec_path", &diff_path, "diff_path",
                   &norm_path, "norm_path", &emis_path, "emis_path");
  Json::Value document(Json::objectValue);
  document["mat"] = record;
  std::string error;
  if (!OS::WriteFileAtomically(path, WriteIndentedJson(document), &error)) {
    std::cerr << "Cannot write material " << path << ": " << error << "\n";
    return false;
  }
  // Reached only once the file is in place; a failed write returns before it.
  AssetWritten(path);
  return true;
}

void Material::write_end() const {
  if (ResourceManager* manager = Manager()) write(manager->GetFolder(ResourceManager::MATERIAL));
}

// Gives a reference to the pointer itself, so SetSlot can replace it. Emissive leaves the switch
// and takes the last return.
TextureAsset*& Material::SlotTexture(Slot slot) {
  switch (slot) {
    case Slot::Specular:
      return specularTexture;
    case Slot::Diffuse:
      return diffuseTexture;
    case Slot::Normal:
      return normalTexture;
    case Slot::Emissive:
      break;
  }
  return emissiveTexture;
}

// Takes the pointer by reference to null it, which keeps one reference from being given back
// twice. Without a manager the pointer is just dropped.
void Material::ReleaseSlot(TextureAsset*& texture) {
  if (!texture) return;
  if (ResourceManager* manager = Manager()) manager->ReleaseTexture(texture);
  texture = nullptr;
}

void Material::SetSlot(Slot slot, std::string path) {
  TextureAsset*& texture = SlotTexture(slot);
  ReleaseSlot(texture);
  std::string& member = slot == Slot::Specular ? spec_path
                        : slot == Slot::Diffuse ? diff_path
                        : slot == Slot::Normal  ? norm_path
                                                : emis_path;
  // Stored before the manager is asked for, so the name is kept and saved even when no texture can
  // be fetched.
  member = std::move(path);
  ResourceManager* manager = Manager();
  if (!manager) return;
  texture = manager->getTexture(member.c_str(), true, false);
  // On the default path the member keeps the name asked for, so write saves that name and not the
  // default's. The default fills the slot like any other texture and is released the same way.
  if (texture) return;
  switch (slot) {
    case Slot::Specular:
      texture = manager->getDefaultSpecular();
      break;
    case Slot::Diffuse:
      texture = manager->getDefaultTexture();
      break;
    case Slot::Normal:
      texture = manager->getDefaultNormal();
      break;
    case Slot::Emissive:
      texture = manager->getDefaultEmissive();
      break;
  }
}

void Material::diff_tex_set(std::string path) { SetSlot(Slot::Diffuse, std::move(path)); }
void Material::spec_tex_set(std::string path) { SetSlot(Slot::Specular, std::move(path)); }
void Material::norm_tex_set(std::string path) { SetSlot(Slot::Normal, std::move(path)); }
void Material::emm_tex_set(std::string path) { SetSlot(Slot::Emissive, std::move(path)); }

void Material::SetTexturesFromName() {
  std::string base = filename_or_path;
  // For "crate.mat" the suffix is found at 5 and four characters go, leaving "crate" and so
  // "crate_Spec.png". A name without ".mat" is used whole.
  if (const auto at = base.find(".mat"); at != std::string::npos) base.erase(at, 4);
  spec_tex_set(base + "_Spec.png");
  norm_tex_set(base + "_Norm.png");
  emm_tex_set(base + "_Emis.png");
  diff_tex_set(base + ".png");
  emissiveness = 1.0f;
}

namespace {

// Gives 0 for a missing asset or one without a texture; binding 0 leaves the unit with no texture.
unsigned int GLName(const TextureAsset* asset) {
  return asset && asset->getTex() ? static_cast<unsigned int>(*asset->getTex()) : 0u;
}

void BindOnUnit(int unit, unsigned int name) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, name);
  // Unit 0 is made active again, so later texture calls that choose no unit do not land on this
  // one.
  glActiveTexture(GL_TEXTURE0);
}

// Takes one reference on the default for the bind and gives it back after.
void BindDefault(int unit, TextureAsset* (ResourceManager::*getDefault)()) {
  if (!gGameSession) return;
  ResourceManager& manager = SessionServices::Resources(*gGameSession);
  TextureAsset* texture = (manager.*getDefault)();
  // Bound before the release, since the GL name is read from the asset while the reference is
  // still held.
  BindOnUnit(unit, GLName(texture));
  manager.ReleaseTexture(texture);
}

}  // namespace

void Material::BindDiffTex(int unit) const { BindOnUnit(unit, GLName(diffuseTexture)); }
void Material::BindSpecTex(int unit) const { BindOnUnit(unit, GLName(specularTexture)); }
void Material::BindNormTex(int unit) const { BindOnUnit(unit, GLName(normalTexture)); }
void Material::BindEmisTex(int unit) const { BindOnUnit(unit, GLName(emissiveTexture)); }

void Material::BindDefaultDiffTexture(int unit) { BindDefault(unit, &ResourceManager::getDefaultTexture); }
void Material::BindDefaultSpecTexture(int unit) { BindDefault(unit, &ResourceManager::getDefaultSpecular); }
void Material::BindDefaultNormTexture(int unit) { BindDefault(unit, &ResourceManager::getDefaultNormal); }
void Material::BindDefaultEmisTexture(int unit) { BindDefault(unit, &ResourceManager::getDefaultEmissive); }

}  // namespace QX
