#pragma once
// The engine's drawable: a quad (or any mesh) placed by its object's transform,
// tinted, filed by z-layer and depth into render batches.
#include <list>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Batch;
class Material;
class Mesh;
class TextureAsset;
class Transform;

/// How a sprite's colour is combined with what is behind it.
enum class BlendType : unsigned { NORMAL = 0, ADDITIVE = 1, SUBTRACTIVE = 2, MULTIPLY = 3, SILVER = 4 };

enum class RenderType : unsigned {
  TEXTURE = 0,
  COLOR = 1,
  WIREFRAME = 2,
  DEBUGBOX = 3,
  DEBUGLINE = 4,
  DEBUGPOINT = 5,
  DEBUGELLIPSE = 6,
  NOELEMENTS = 7
};

/// Component type 1.
class Sprite : public Component, public HandleFuncs<Sprite>, public DebugHandleFuncs<Sprite> {
 public:
  static constexpr ComponentType StaticType = ComponentType::Sprite;

  Sprite();
  explicit Sprite(int layer);
  explicit Sprite(RenderType mode);
  ~Sprite() override;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  void Initialize() override;
  void Destroy() override;
  void flubdate();
  void flubdate(float) { flubdate(); }
  void EditorUpdate();

  // Appearance.
  /// A sprite whose material is the one named after its texture ("Sheet.png"
  /// has "Sheet.mat", as Initialize derives it) takes the new texture's own
  /// material too: the lit frame draws the material's picture, so keeping the
  /// old one would keep the old picture. A material chosen under another name,
  /// or none, stays.
  void SetTexture(const char* name);
  void SetTextureAbsolutePath(const char* path);
  void vpropSetTex(std::string name);
  std::string getTexName() const;
  TextureAsset* GetTexture() const { return texture; }
  void SetMaterial(const char* name);
  void vpropSetMat(std::string name);
  std::string vpropGetMat() const { return material_name; }
  Material* GetMaterial() const { return material; }

  void SetStartColor(glm::vec4 colour) { SetTint(colour); }
  void SetTint_property(glm::vec4 colour) { SetTint(colour); }
  void SetTint(const glm::vec4& colour) {
    tintColor = colour;
    tintDirty = true;
  }
  glm::vec4 GetColor() const { return tintColor; }
  glm::vec4 GetStartColor() const { return tintColor; }
  glm::vec4 GetTint_property() const { return tintColor; }
  glm::vec4& GetTint() { return tintColor; }
  void SendTint();
  void SetColor(unsigned vertex, glm::vec4 colour);

  void SetBlendMode(BlendType blend);
  BlendType GetBlendMode() const { return blendType; }
  void MakeAdditive();
  void MakeNonAdditive();
  void SetRenderMode(RenderType mode) { renderMode = mode; }
  RenderType GetRenderMode() const { return renderMode; }

  void SetZlayer(int layer);
  int GetZlayer() const { return zlayer; }
  void vprop_SetDepth(int value);
  int vpropGetDepth() const { return depth; }
  void vprop_SetTransparencySorted(bool sorted);
  bool vprop_GetTransparencySorted() const { return transparent_layer; }

  void SetVisible(bool show);
  bool GetVisible() const { return visible; }
  void setEditorVisible(bool show);

  // Geometry.
  void SetMesh(Mesh* newMesh);
  Mesh* GetMesh() const { return mesh; }
  glm::vec3 GetVertex(unsigned vertex) const;
  void SetVertex(unsigned vertex, glm::vec3 position);
  /// For a caller that wrote the mesh's positions itself: the batch sends them again.
  void MeshPositionsWritten();
  void SetUV(unsigned vertex, glm::vec2 uv);
  void ResetToDefaultUVs();

  /// Leaves the batch and joins one again through the space; after any change
  /// of a batch key.
  void Rebatch();

  /// The "fix_sprites" editor command: layers, depths and transparency by
  /// texture-name conventions.
  static void AttemptToFixZLayers();
  /// Every live sprite, in the order they were made.
  static const std::list<Sprite*>& Registry();

  /// The culling box of the last placement: min x, min y, max x, max y.
  glm::vec4 GetCullingBox() const { return cullBox; }

  ComponentType component_id = StaticType;
  bool editorVisibleFlag = true;
  glm::mat4 model{1.0f};
  Mesh* mesh = nullptr;
  TextureAsset* texture = nullptr;
  Material* material = nullptr;
  Batch* batch = nullptr;
  Transform* transform = nullptr;
  unsigned indexInBatch = 0;
  int elementCount = 0;
  RenderType renderMode = RenderType::COLOR;
  bool tintDirty = false;
  bool firstSettle = true;
  float prevScaleX = 0.0f, prevScaleY = 0.0f, prevX = 0.0f, prevY = 0.0f, prevRotation = 0.0f;
  glm::vec4 tintColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec2 scale_offset{1.0f, 1.0f};
  glm::vec2 translation_offset{0.0f, 0.0f};
  float rotation_offset = 0.0f;
  int zlayer = 0;
  int depth = 0;
  BlendType blendType = BlendType::NORMAL;
  std::string texture_name;
  std::string material_name;
  bool visible = true;
  bool transparent_layer = false;
  std::vector<glm::vec2> uvOverwrite;

 private:
  struct Placement {
    float x, y, angle, sx, sy;
  };
  Placement ComputePlacement();
  void BuildModel(const Placement& p);
  bool InEditor() const;
  void LeaveBatch();
  void ReleaseTexture();
  void ReleaseMaterial();
  /// `shownName` is the texture's file name, from which its material's is derived.
  void AssignTexture(const char* name, bool absolute, const std::string& shownName);
  /// Takes the material named after the texture, remembering one that is
  /// missing; the name taken.
  std::string TakeDerivedMaterial(const std::string& textureName);
  bool MaterialFollowsTexture() const;
  void AddToSpace();

  glm::vec4 cullBox{0.0f};
  /// The names the current texture and material were asked for by (the
  /// persisted names change only in the editor).
  std::string shownTexture;
  std::string shownMaterial;
  /// The space of the owner, which an object never leaves.
  SpaceHandle ownSpace;
  /// This sprite's place in the registry: a sprite leaves it in constant
  /// time, so a level of 270,000 sprites ends in moments, not minutes.
  std::list<Sprite*>::iterator registryEntry;
};

}  // namespace QX
