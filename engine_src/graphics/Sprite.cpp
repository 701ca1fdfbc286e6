/*
 * Places textured quads in the world, drops those off camera and files the rest into render
 * batches. Initialize builds the mesh and resolves texture and material; flubdate then runs per
 * frame: it computes the placement, culls, joins a batch through the space and sends a pending
 * tint. Vertex colours, positions and coordinates are written into the mesh, with a flag raised on
 * the batch. A change of blend, layer, depth or sorting leaves the batch and joins again. A
 * material named after its texture follows that texture when it changes.
 */
#include "graphics/Sprite.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Batch.h"
#include "graphics/Mesh.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"
#include "serialization/ResourceManager.h"

namespace QX {

namespace {

// Built on first use, so a sprite constructed during static initialization still finds a list. No
// lock guards it.
std::list<Sprite*>& SpriteRegistry() {
  static std::list<Sprite*> all;
  return all;
}

// Derived material names whose file is missing: most textures have none, so
// each such name is searched for (and reported) once per process.
std::unordered_set<std::string>& MissingDerivedMaterials() {
  static std::unordered_set<std::string> names;
  return names;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// "Sheet.png" -> "Sheet.mat"; a name of four characters or fewer keeps them all.
std::string DerivedMaterialName(const std::string& textureName) {
  std::string derived = textureName;
  if (derived.size() > 4) derived.resize(derived.size() - 4);
  return derived + ".mat";
}

// The sprite's own session comes before the global one. Null means neither exists, and the callers
// then skip the load or release.
ResourceManager* Resources(const Sprite& sprite) {
  GameSession* session = sprite.GetGameSession();
  if (session == nullptr) session = gGameSession;
  return session != nullptr ? &SessionServices::Resources(*session) : nullptr;
}

}  // namespace

// The list iterator stays valid while other sprites come and go, so the destructor can erase by it
// directly. The other constructors delegate here, which registers each sprite once.
Sprite::Sprite() : registryEntry(SpriteRegistry().insert(SpriteRegistry().end(), this)) {}
Sprite::Sprite(int layer) : Sprite() { zlayer = layer; }
Sprite::Sprite(RenderType mode) : Sprite() { renderMode = mode; }

// The batch is left before the mesh is freed, since it may still refer to this sprite. Texture and
// material are given back in Destroy, not here.
Sprite::~Sprite() {
  SpriteRegistry().erase(registryEntry);
  LeaveBatch();
  delete mesh;
}

const std::list<Sprite*>& Sprite::Registry() { return SpriteRegistry(); }

bool Sprite::InEditor() const {
  GameSession* session = GetGameSession();
  return session != nullptr && SessionServices::EditorIfEditing(*session) != nullptr;
}

// Offsets add to position and angle but multiply the scale. The translation offset is neither
// turned nor scaled: world x 10, offset 2 and scale 3 give x 12, not 16. The transform found is
// kept for later calls.
Sprite::Placement Sprite::ComputePlacement() {
  Placement p{translation_offset.x, translation_offset.y, rotation_offset, scale_offset.x, scale_offset.y};
  if (transform == nullptr && owner) transform = owner->GetComponent<Transform>();
  if (transform != nullptr) {
    const glm::vec2 t = transform->GetWorldTranslation();
    const glm::vec2 s = transform->GetWorldScale();
    p.x += t.x;
    p.y += t.y;
    p.angle += transform->GetWorldRotation();
    p.sx *= s.x;
    p.sy *= s.y;
  }
  return p;
}

// The glm matrix is filled column by column. With a quarter turn, sx 2 and sy 1, the columns are
// (0, 2) and (-1, 0), so the local point (0.5, 0.5) lands at (-0.5, 1) from the centre.
void Sprite::BuildModel(const Placement& p) {
  // Translation * rotation about z * scale (z scaled to 0), written out: the
  // same values as the three matrix products, without them.
  const float c = std::cos(p.angle), s = std::sin(p.angle);
  model[0] = glm::vec4(c * p.sx, s * p.sx, 0.0f, 0.0f);
  model[1] = glm::vec4(-s * p.sy, c * p.sy, 0.0f, 0.0f);
  model[2] = glm::vec4(0.0f);
  model[3] = glm::vec4(p.x, p.y, 0.0f, 1.0f);
}

void Sprite::Initialize() {
  transform = nullptr;
  // A wider range than SetZlayer allows: a stored layer of 500 survives loading, while the setter
  // stops at 99.
  zlayer = std::max(std::min(zlayer, 999), -999);
  if (mesh == nullptr) mesh = new Mesh(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, tintColor, float(zlayer));
  // Stored coordinates win over the mesh's own, up to the shorter of the two lists. An empty list
  // is filled from the mesh, so that SetUV has entries to update.
  if (uvOverwrite.empty())
    uvOverwrite = mesh->texCoords;
  else
    for (std::size_t i = 0; i < uvOverwrite.size() && i < mesh->texCoords.size(); ++i)
      mesh->texCoords[i] = uvOverwrite[i];
  if (InEditor()) {
    tintDirty = true;
  } else if (!visible) {
    // The vertices go transparent, not the stored tint, so that a level saved
    // again keeps the colour its author gave.
    for (glm::vec4& colour : mesh->colours) colour.a = 0.0f;
    tintDirty = false;
  }
  const Placement p = ComputePlacement();
  transform = nullptr;  // looked up again on the first update
  BuildModel(p);
  // The texture goes first. On a first load shownMaterial is still empty, so AssignTexture derives
  // no material and leaves that choice to the branches below.
  if (!texture_name.empty()) SetTexture(texture_name.c_str());
  if (!material_name.empty()) {
    SetMaterial(material_name.c_str());
  } else if (!texture_name.empty()) {
    // A sprite given its texture in code has no name to derive a material from.
    material_name = TakeDerivedMaterial(texture_name);
    if (Contains(material_name, "Prop") || Contains(material_name, "Bricks") || Contains(material_name, "Blank"))
      transparent_layer = false;
  }
  // A batch joined earlier holds indices for the old element count, so it is told to rebuild them
  // before the new count is stored.
  if (batch != nullptr && elementCount != mesh->elements) batch->spriteIndicesMustUpdate = true;
  elementCount = mesh->elements;
}

void Sprite::flubdate() {
  const Placement p = ComputePlacement();
  // Half extents of a unit square, scaled and turned. A 4 by 2 sprite has hx 2 and hy 1 unturned,
  // and hx 1 and hy 2 after a quarter turn. The absolute values keep mirrored (negative) scales
  // from inverting the box. The mesh's real vertices are not consulted.
  const float c = std::abs(std::cos(p.angle)), s = std::abs(std::sin(p.angle));
  const float hx = std::abs(p.sx) * 0.5f * c + std::abs(p.sy) * 0.5f * s;
  const float hy = std::abs(p.sx) * 0.5f * s + std::abs(p.sy) * 0.5f * c;
  cullBox = glm::vec4(p.x - hx, p.y - hy, p.x + hx, p.y + hy);
  // The owner's space, kept: going through the object each frame costs a cache miss per sprite.
  Space* space = ownSpace.Get();
  if (space == nullptr) {
    ownSpace = GetSpace();
    space = ownSpace.Get();
  }
  if (space != nullptr) {
    const Phys::AABB& cam = space->getCameraAABB();
    // The comparisons are strict, so a box that only touches the camera's edge still counts as
    // overlapping.
    const bool overlaps = !(cullBox.x > cam.maxX || cullBox.z < cam.minX || cullBox.y > cam.maxY || cullBox.w < cam.minY);
    // Off camera the sprite gives up its batch and skips the rest. A pending tint stays pending,
    // and the sprite joins again on the first update that finds it in view.
    if (!overlaps) {
      LeaveBatch();
      return;
    }
  }
  BuildModel(p);
  // Joining comes before the tint, because SetColor drops writes for a sprite without a batch.
  if (batch == nullptr && visible) AddToSpace();
  if (tintDirty) {
    tintDirty = false;
    SendTint();
  }
  const bool unchanged = std::abs(prevX - p.x) < 0.05f && std::abs(prevY - p.y) < 0.05f &&
                         std::abs(prevRotation - p.angle) < 0.05f && std::abs(prevScaleX - p.sx) < 0.05f &&
                         std::abs(prevScaleY - p.sy) < 0.05f;
  prevX = p.x;
  prevY = p.y;
  prevRotation = p.angle;
  prevScaleX = p.sx;
  prevScaleY = p.sy;
  // A movement of 0.05 or more clears the flag until Rebatch raises it again. A sprite still at
  // rest on the update after a Rebatch thus marks its batch dirty once.
  firstSettle = firstSettle && unchanged;
  if (batch != nullptr && firstSettle) {
    batch->dirty = true;
    firstSettle = false;
  }
}

// setEditorVisible(false) zeroes the vertex colours but leaves the tint pending. Dropping it here
// keeps those zeros; when the sprite is shown again the flag survives and the stored tint returns.
void Sprite::EditorUpdate() {
  if (!editorVisibleFlag) tintDirty = false;
  flubdate();
}

// Without a space nothing happens. This class never sets batch to anything but null, so a new
// value has to come from outside it.
void Sprite::AddToSpace() {
  if (Space* space = GetSpace().Get()) space->addSpriteToRender(this);
}

void Sprite::LeaveBatch() {
  if (batch == nullptr) return;
  batch->RemoveSpriteFromBatch(this);
  batch = nullptr;
}

// Only the copy sent to the vertices is clamped: a red of 1.5 goes out as 1, while GetColor still
// returns 1.5.
void Sprite::SendTint() {
  if (mesh == nullptr) return;
  const glm::vec4 clamped = glm::clamp(tintColor, glm::vec4(0.0f), glm::vec4(1.0f));
  for (int i = 0; i < mesh->elements; ++i) SetColor(unsigned(i), clamped);
}

void Sprite::SetColor(unsigned vertex, glm::vec4 colour) {
  // In the editor a hidden sprite is drawn at a quarter alpha at most. Lower values pass
  // unchanged, so a zero stays zero.
  if (!visible && colour.a > 0.25f && InEditor()) colour.a = 0.25f;
  // A negative count would become a huge unsigned number, hence the max. Without a batch the
  // colour is not stored in the mesh either.
  if (vertex >= unsigned(std::max(elementCount, 0)) || batch == nullptr || mesh == nullptr) return;
  batch->coloursMustUpdate = true;
  if (vertex < mesh->colours.size()) mesh->colours[vertex] = colour;
}

void Sprite::SetVertex(unsigned vertex, glm::vec3 position) {
  if (vertex >= unsigned(std::max(elementCount, 0)) || batch == nullptr || mesh == nullptr) return;
  batch->positionsMustUpdate = true;
  if (vertex < mesh->positions.size()) mesh->positions[vertex] = position;
}

void Sprite::MeshPositionsWritten() {
  if (batch != nullptr) batch->positionsMustUpdate = true;
}

glm::vec3 Sprite::GetVertex(unsigned vertex) const {
  // Past the mesh's vertices there is nothing to read.
  if (mesh == nullptr || vertex >= mesh->positions.size()) return glm::vec3(0.0f);
  return mesh->positions[vertex];
}

void Sprite::SetUV(unsigned vertex, glm::vec2 uv) {
  // Unlike colours and positions, coordinates are stored without a batch too, but only in TEXTURE
  // mode. The copy in uvOverwrite lets a later Initialize apply them again.
  if (vertex >= unsigned(std::max(elementCount, 0)) || renderMode != RenderType::TEXTURE) return;
  if (batch != nullptr) batch->texCoordsMustUpdate = true;
  if (mesh != nullptr && vertex < mesh->texCoords.size()) mesh->texCoords[vertex] = uv;
  if (vertex < uvOverwrite.size()) uvOverwrite[vertex] = uv;
}

void Sprite::ResetToDefaultUVs() {
  // The same corner order as SpriteAnimation writes for a cell at (0, 1) of size 1. The mesh ends
  // up with four coordinates, however many it had.
  uvOverwrite = {{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
  if (mesh != nullptr) mesh->texCoords = uvOverwrite;
  Rebatch();
}

// A sprite outside any batch only gets its flag raised; it joins under the new keys at its next
// visible update.
void Sprite::Rebatch() {
  if (batch != nullptr) {
    LeaveBatch();
    indexInBatch = 0;
    AddToSpace();
  }
  firstSettle = true;
}

void Sprite::SetBlendMode(BlendType blend) {
  blendType = blend;
  Rebatch();
}

void Sprite::MakeAdditive() {
  if (blendType == BlendType::ADDITIVE) return;
  blendType = BlendType::ADDITIVE;
  Rebatch();
}

void Sprite::MakeNonAdditive() {
  if (blendType == BlendType::NORMAL) return;
  blendType = BlendType::NORMAL;
  Rebatch();
}

// Compared after clamping, so asking for 150 on a sprite already at 99 costs no rebatch.
void Sprite::SetZlayer(int layer) {
  layer = std::max(std::min(layer, 99), -99);
  if (layer == zlayer) return;
  zlayer = layer;
  Rebatch();
}

void Sprite::vprop_SetDepth(int value) {
  if (value == depth) return;
  depth = value;
  Rebatch();
}

void Sprite::vprop_SetTransparencySorted(bool sorted) {
  if (sorted == transparent_layer) return;
  transparent_layer = sorted;
  Rebatch();
}

// The sprite owns the mesh from here on and deletes it later. Passing the current mesh must do
// nothing, or it would be freed and then used. Null is accepted and sets the count to zero.
void Sprite::SetMesh(Mesh* newMesh) {
  if (newMesh == mesh) return;
  delete mesh;
  mesh = newMesh;
  elementCount = mesh != nullptr ? mesh->elements : 0;
  Rebatch();
}

// Hiding leaves the batch at once; showing only sets the flag, and flubdate does the joining.
void Sprite::SetVisible(bool show) {
  if (show) {
    visible = true;
  } else if (visible) {
    LeaveBatch();
    visible = false;
  }
}

void Sprite::setEditorVisible(bool show) {
  editorVisibleFlag = show;
  if (!show)
    for (int i = 0; i < elementCount; ++i) SetColor(unsigned(i), glm::vec4(0.0f));
  tintDirty = true;
}

void Sprite::ReleaseTexture() {
  if (texture == nullptr) return;
  if (ResourceManager* resources = Resources(*this)) resources->ReleaseTexture(texture);
  texture = nullptr;
}

void Sprite::ReleaseMaterial() {
  if (material == nullptr) return;
  if (ResourceManager* resources = Resources(*this)) resources->ReleaseMaterial(material);
  material = nullptr;
}

// From "Sheet.png" with "Sheet.mat", a change to "Tiles.png" also takes "Tiles.mat". Had the
// material been "Glow.mat", only the texture would change.
void Sprite::AssignTexture(const char* name, bool absolute, const std::string& shownName) {
  // The material first: the texture's change re-files the sprite under both.
  if (MaterialFollowsTexture() && DerivedMaterialName(shownName) != shownMaterial) {
    const std::string derived = TakeDerivedMaterial(shownName);
    if (InEditor()) material_name = derived;
  }
  // Stored after the test above, which needs the old texture's name to tell whether the material
  // followed it.
  shownTexture = shownName;
  ReleaseTexture();
  // The cache's rule, as materials keep it: a fetch takes no reference, the
  // default fallback takes one.
  if (ResourceManager* resources = Resources(*this)) texture = resources->getTextureOrDefault(name, false, absolute);
  renderMode = RenderType::TEXTURE;
  if (batch != nullptr) {
    LeaveBatch();
    indexInBatch = 0;
    AddToSpace();
  }
}

// Names are compared, not loaded assets. A derived material that is missing still counts as
// following, so the next texture gets its own lookup.
bool Sprite::MaterialFollowsTexture() const {
  return !shownMaterial.empty() && shownMaterial == DerivedMaterialName(shownTexture);
}

void Sprite::SetTexture(const char* name) {
  // Copied first, because Initialize passes the buffer of texture_name itself, which is written
  // again below.
  const std::string kept(name != nullptr ? name : "");
  AssignTexture(kept.c_str(), false, kept);
  if (InEditor()) texture_name = kept;
}

std::string Sprite::TakeDerivedMaterial(const std::string& textureName) {
  const std::string derived = DerivedMaterialName(textureName);
  if (MissingDerivedMaterials().count(derived) == 0) {
    SetMaterial(derived.c_str());
    if (material == nullptr) MissingDerivedMaterials().insert(derived);
  } else {
    // The old material must go even when the lookup is skipped, or it would stay on the new
    // texture. SetMaterial would also rejoin the batch; here AssignTexture does that afterwards.
    ReleaseMaterial();
    renderMode = RenderType::TEXTURE;  // what the lookup would have left
  }
  shownMaterial = derived;
  return derived;
}

void Sprite::SetTextureAbsolutePath(const char* path) {
  const std::string kept(path != nullptr ? path : "");
  // Materials live in their own folder, named after the picture's file alone.
  const std::size_t slash = kept.find_last_of("/\\");
  // The file loads by its full path, but "art/Sheet.png" is remembered as "Sheet.png" and so
  // derives "Sheet.mat".
  AssignTexture(kept.c_str(), true, slash == std::string::npos ? kept : kept.substr(slash + 1));
  if (InEditor()) texture_name = kept;
}

void Sprite::vpropSetTex(std::string name) {
  SetTexture(name.c_str());
  texture_name = std::move(name);
  // Stored with its texture, or the sprite would load again under the old picture.
  if (MaterialFollowsTexture()) material_name = shownMaterial;
}

std::string Sprite::getTexName() const { return texture != nullptr ? texture->filename_or_path : std::string(); }

void Sprite::SetMaterial(const char* name) {
  const std::string kept(name != nullptr ? name : "");
  ReleaseMaterial();
  // The extension is added so that "Sheet" and "Sheet.mat" compare equal to a derived name. The
  // resource manager still gets the name as given.
  shownMaterial = kept.empty() || kept.find(".mat") != std::string::npos ? kept : kept + ".mat";
  if (ResourceManager* resources = Resources(*this)) material = resources->getMaterial(kept.c_str(), false, false);
  // Fetching leaves the count to the caller; ReleaseMaterial gives this reference back.
  if (material != nullptr) ++material->refCount;
  renderMode = RenderType::TEXTURE;
  if (batch != nullptr) {
    LeaveBatch();
    indexInBatch = 0;
    AddToSpace();
  }
}

void Sprite::vpropSetMat(std::string name) {
  material_name = name;
  SetMaterial(name.c_str());
}

// Pointers are nulled as they are freed, so the destructor can run afterwards without freeing the
// mesh twice.
void Sprite::Destroy() {
  LeaveBatch();
  delete mesh;
  mesh = nullptr;
  ReleaseTexture();
  // The material SetMaterial took is given back too, or it could never unload.
  ReleaseMaterial();
}

void Sprite::AttemptToFixZLayers() {
  // Kept between calls. Matching sprites on layer 0 get -1, then 0, then -1, but a match on
  // another layer also flips the value.
  static int alternating = -1;
  for (Sprite* sprite : SpriteRegistry()) {
    const std::string& name = sprite->texture_name;
    if (name.empty()) continue;
    const bool wasBatched = sprite->batch != nullptr;
    if (Contains(name, "Prop_Web")) sprite->transparent_layer = true;
    if (Contains(name, "BlankBox")) sprite->zlayer = -20;
    if (Contains(name, "Floor") || Contains(name, "Backdrop") || Contains(name, "Faded")) {
      if (sprite->zlayer == 0) sprite->zlayer = alternating;
      alternating = alternating == -1 ? 0 : -1;
      sprite->transparent_layer = true;
    }
    // A depth already set is left alone. For a backdrop, layer -4 replaces the alternating one
    // chosen above.
    if (sprite->depth == 0) {
      if (Contains(name, "Floor")) {
        sprite->depth = -2;
      } else if (Contains(name, "Backdrop")) {
        sprite->depth = -10;
        sprite->zlayer = -4;
      }
    }
    // The fields were written directly, so one rebatch covers them all. Unbatched sprites pick the
    // values up when they join.
    if (wasBatched) sprite->Rebatch();
  }
}

}  // namespace QX
