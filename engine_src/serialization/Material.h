#pragma once
// A material: four lighting factors and four textures (diffuse, specular,
// normal, emissive) named by file names searched below the art folder. The
// resource manager owns materials; a material holds one reference on each of
// its textures until it is unloaded.
#include <string>

#include "serialization/AssetBase.h"

namespace QX {

class TextureAsset;

class Material : public AssetBase {
 public:
  Material(std::string name, bool unloadWhenUnreferenced, bool absolutePath);
  Material(const char* name, bool unloadWhenUnreferenced, bool absolutePath);

  // Reads {"mat": {...}} and fetches the four textures.
  bool load(const std::string& folder) override;
  // Releases the four textures.
  void unload() override;
  // Writes the material file through a temporary file; false (with a
  // message) when the name is not a plain file name or the write fails.
  bool write(const std::string& folder) const;
  // `write` into the resource manager's materials folder.
  void write_end() const;

  // Each releases the slot's texture, stores the name and fetches the new
  // texture, or takes the slot's default when there is none of that name.
  void diff_tex_set(std::string path);
  void spec_tex_set(std::string path);
  void norm_tex_set(std::string path);
  void emm_tex_set(std::string path);
  std::string dif_tex_get() const { return diff_path; }
  std::string spec_tex_get() const { return spec_path; }
  std::string norm_tex_get() const { return norm_path; }
  std::string em_tex_get() const { return emis_path; }

  // "<base>.png", "<base>_Spec.png", "<base>_Norm.png", "<base>_Emis.png"
  // for a material named "<base>.mat"; emissiveness 1.
  void SetTexturesFromName();

  void BindDiffTex(int unit = 0) const;
  void BindSpecTex(int unit = 1) const;
  void BindNormTex(int unit = 2) const;
  void BindEmisTex(int unit = 3) const;
  static void BindDefaultDiffTexture(int unit = 0);
  static void BindDefaultSpecTexture(int unit = 1);
  static void BindDefaultNormTexture(int unit = 2);
  static void BindDefaultEmisTexture(int unit = 3);

  TextureAsset* GetSpecularTexture() const { return specularTexture; }
  TextureAsset* GetDiffuseTexture() const { return diffuseTexture; }
  TextureAsset* GetNormalTexture() const { return normalTexture; }
  TextureAsset* GetEmissiveTexture() const { return emissiveTexture; }

  float shininess = 1.0f;
  float emissiveness = 0.0f;
  float normalness = 1.0f;
  float specular_intensity = 1.0f;
  std::string spec_path;
  std::string diff_path;
  std::string norm_path;
  std::string emis_path;

 private:
  enum class Slot { Specular, Diffuse, Normal, Emissive };
  void SetSlot(Slot slot, std::string path);
  TextureAsset*& SlotTexture(Slot slot);
  void ReleaseSlot(TextureAsset*& texture);

  TextureAsset* specularTexture = nullptr;
  TextureAsset* diffuseTexture = nullptr;
  TextureAsset* normalTexture = nullptr;
  TextureAsset* emissiveTexture = nullptr;
};

}  // namespace QX
