/*
 * Draws many sprites in one call by joining their meshes into shared vertex lists and keeping
 * their model matrices in a storage buffer. A sprite's position in the sprite list ties it all
 * together: it picks the matrix, the per-vertex sprite number and the place of its vertices.
 * Adding, removing and writing to meshes raise flags; Rebuild then settles removals, makes the
 * buffers once and sends the flagged lists. Render draws what the last Rebuild sent, so a Rebuild
 * must come before the first Render.
 */
#include "graphics/Batch.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstring>
#include <cmath>

#include <glm/common.hpp>

#include "graphics/GLProgram.h"
#include "graphics/Mesh.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"

namespace QX {

namespace {

constexpr int kMatrixBinding = 12;

// The first index past the mesh's largest, or one for a mesh without indices.
unsigned IndexSpan(const Mesh& mesh) {
  if (mesh.indices.empty()) return 1;
  // Indices 0, 1, 2, 2, 3, 0 give 4, so the next mesh's index 0 becomes 4 in the joined list.
  return *std::max_element(mesh.indices.begin(), mesh.indices.end()) + 1;
}

// One vertex list of every sprite's mesh, in the sprites' order.
template <class T>
void Gather(std::vector<T>& into, const std::vector<Sprite*>& sprites, std::vector<T> Mesh::*list) {
  into.clear();
  for (const Sprite* sprite : sprites)
    if (const Mesh* mesh = sprite->mesh) into.insert(into.end(), (mesh->*list).begin(), (mesh->*list).end());
}

// Texture 0 is bound when the asset or its GL texture is missing, so the unit never keeps an
// earlier sprite's texture. Unit 0 is active again afterwards.
void BindTextureOnUnit(int unit, const TextureAsset* asset) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, asset && asset->getTex() ? asset->getTex()->id : 0u);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

bool TransformBox(const glm::mat4& m, glm::vec3& lo, glm::vec3& hi) {
  // The centre and reach below hold only when w stays 1, so the matrix's bottom row must be
  // exactly 0, 0, 0, 1. On this return lo and hi are untouched.
  if (m[0][3] != 0.0f || m[1][3] != 0.0f || m[2][3] != 0.0f || m[3][3] != 1.0f) return false;
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return true;  // empty stays empty
  // Moving the centre and adding up absolute reaches replaces transforming eight corners. For x
  // from 0 to 2, scaled by -3 and moved by 5, the centre 1 goes to 2 and the reach is 3, giving -1
  // to 5.
  const glm::vec3 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  glm::vec3 to(m[3]), reach(0.0f);
  for (int c = 0; c < 3; ++c) {
    to += glm::vec3(m[c]) * centre[c];
    reach += glm::abs(glm::vec3(m[c])) * half[c];
  }
  lo = to - reach;
  hi = to + reach;
  // One infinite or NaN component spoils the whole sum, so a single test covers all six. lo and hi
  // are already overwritten when this gives false.
  return std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z);
}

void UniteBox(glm::vec3& lo, glm::vec3& hi, const glm::vec3& addLo, const glm::vec3& addHi) {
  if (addLo.x > addHi.x) return;
  // Read before lo changes, because the choice for hi below depends on the old state too.
  const bool empty = lo.x > hi.x;
  lo = empty ? addLo : glm::min(lo, addLo);
  hi = empty ? addHi : glm::max(hi, addHi);
}

Batch::Batch(RenderType mode, RenderObject* ownerObject, BlendType blend)
    : owner(ownerObject), renderMode(mode), blendType(blend) {}

Batch::~Batch() { ReleaseSprites(); }

// Writes through the sprite pointers, so the sprites must still exist when a batch is released or
// destroyed. One that has since joined another batch keeps its newer batch pointer.
void Batch::ReleaseSprites() {
  for (Sprite* sprite : sprites)
    if (sprite->batch == this) sprite->batch = nullptr;
  sprites.clear();
}

// Appends the mesh to the CPU lists only; the flags make the next Rebuild gather and send
// everything. The limit kMaxSprites is not tested here, so keeping to it is the caller's part.
void Batch::AddSpriteToBatch(Sprite* sprite) {
  sprite->indexInBatch = unsigned(sprites.size());
  sprite->batch = this;
  sprites.push_back(sprite);
  if (const Mesh* mesh = sprite->mesh) {
    texCoords.insert(texCoords.end(), mesh->texCoords.begin(), mesh->texCoords.end());
    colours.insert(colours.end(), mesh->colours.begin(), mesh->colours.end());
    positions.insert(positions.end(), mesh->positions.begin(), mesh->positions.end());
    const unsigned offset = indices.empty() ? 0u : *std::max_element(indices.begin(), indices.end()) + 1;
    for (unsigned index : mesh->indices) indices.push_back(index + offset);
  }
  dirty = dynamicBuffersMustUpdate = elementBuffersMustUpdate = spriteIndicesMustUpdate = true;
}

// The sprite must be in this batch: its indexInBatch alone picks the entry, so a stranger would
// push out whichever sprite holds that position here. The removed sprite's batch field is left as
// it is.
void Batch::RemoveSpriteFromBatch(Sprite* sprite) {
  removals.push(sprite->indexInBatch);
  dirty = elementBuffersMustUpdate = true;
  ProcessDeleted();
}

void Batch::ProcessDeleted() {
  const bool hadSprites = !sprites.empty();
  // The queue gives the largest position first, so the sprite moved into a gap is never one still
  // waiting to go. With A B C D and positions 1 and 3, D goes first, then C fills B's place.
  // Starting with 1 would move D there and keep it.
  while (!removals.empty()) {
    const unsigned p = removals.top();
    removals.pop();
    if (p >= sprites.size()) continue;  // a position queued twice is gone already
    sprites.back()->indexInBatch = p;
    std::swap(sprites[p], sprites.back());
    sprites.pop_back();
  }
  dirty = false;
  // Judged by the count before the removals, so a batch that has just lost its last sprite still
  // sends its emptied lists. It also means that MakeDirty alone leads to a full upload at the next
  // Rebuild.
  if (hadSprites) dynamicBuffersMustUpdate = elementBuffersMustUpdate = spriteIndicesMustUpdate = true;
}

// Repeats each sprite's position once per vertex: element counts 4 and 3 give 0, 0, 0, 0, 1, 1, 1.
// The counts must match the gathered vertices, or later vertices take a wrong matrix. A negative
// count is held at 0, as the cast would make it huge.
void Batch::RebuildSpriteIndices() {
  spriteIndices.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i)
    spriteIndices.insert(spriteIndices.end(), std::size_t(std::max(sprites[i]->elementCount, 0)), int(i));
  spriteIndicesMustUpdate = false;
}

void Batch::NoteDrawnBounds() const {
  drawnLo = glm::vec3(0.0f);
  drawnHi = glm::vec3(-1.0f);
  drawnBounded = true;
  drawnKnown = true;
  glm::vec3 positionsLo(0.0f), positionsHi(-1.0f);  // empty
  // Starts from a real vertex; growing the empty box with min and max would pull the origin in.
  if (!positions.empty()) positionsLo = positionsHi = positions.front();
  for (const glm::vec3& p : positions) {
    positionsLo = glm::min(positionsLo, p);
    positionsHi = glm::max(positionsHi, p);
  }
  // Every vertex uses one of these matrices, so the union of the position
  // box under each holds them all.
  for (const glm::mat4& transform : transforms) {
    glm::vec3 lo = positionsLo, hi = positionsHi;
    if (!TransformBox(transform, lo, hi)) drawnBounded = false;
    UniteBox(drawnLo, drawnHi, lo, hi);
  }
}

bool Batch::DrawnBounds(glm::vec3& lo, glm::vec3& hi) const {
  if (!drawnKnown) NoteDrawnBounds();
  lo = drawnLo;
  hi = drawnHi;
  return drawnBounded;
}

bool Batch::RebuildTransforms() {
  bool changed = transforms.size() != sprites.size();
  transforms.resize(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const glm::mat4& model = sprites[i]->model;
    // Once one matrix differs, the rest are copied without comparing, since the whole buffer is
    // sent anyway. Comparing bytes also lets an unchanged NaN count as unchanged.
    if (changed || std::memcmp(&transforms[i], &model, sizeof(glm::mat4)) != 0) {
      transforms[i] = model;
      changed = true;
    }
  }
  if (changed) drawnKnown = false;
  return changed;
}

// The order of the AddVBO calls fixes the slots that later updates ask for: 0 positions, 1
// colours, 2 texture coordinates, 3 sprite numbers. These are not the numbers 1 to 4 passed here.
void Batch::Initialize() {
  initialized = true;
  vao.Bind();
  vao.AddVBO(VBOWrapper(positions, VBOType::NonStaticVec3), 1);
  drawnKnown = false;
  vao.AddVBO(VBOWrapper(colours, VBOType::NonStaticVec4), 2);
  vao.AddVBO(VBOWrapper(texCoords, VBOType::NonStaticVec2), 3);
  RebuildSpriteIndices();
  // Gathered before the storage buffer is made from it, so the UpdateTransformBuffer that follows
  // in Rebuild finds no difference and sends nothing twice.
  RebuildTransforms();
  vao.AddVBO(VBOWrapper(spriteIndices, VBOType::NonStaticInt), 4);
  transformBuffer = std::make_unique<SSBOWrapper>(transforms, VBOType::NonStatic4x4MatArray);
  VAOWrapper::Unbind();
  vao.AttachEBO(EBOWrapper(indices, EBOUsageType::Dynamic));
}

void Batch::UpdateDynamicBuffer() {
  VAOWrapper::Unbind();  // an index upload must not detach the array's index buffer
  if (dynamicBuffersMustUpdate) positionsMustUpdate = coloursMustUpdate = texCoordsMustUpdate = true;
  // Only the lists written since the last upload go again (a skeleton moves
  // its vertices every frame, its colours and coordinates seldom).
  if (positionsMustUpdate || coloursMustUpdate || texCoordsMustUpdate) {
    if (positionsMustUpdate) {
      Gather(positions, sprites, &Mesh::positions);
      vao.GetVBO(0)->UpdateVBO(positions);
      drawnKnown = false;
    }
    if (coloursMustUpdate) {
      Gather(colours, sprites, &Mesh::colours);
      vao.GetVBO(1)->UpdateVBO(colours);
    }
    if (texCoordsMustUpdate) {
      Gather(texCoords, sprites, &Mesh::texCoords);
      vao.GetVBO(2)->UpdateVBO(texCoords);
    }
    ++vertexUploads;
    dynamicBuffersMustUpdate = positionsMustUpdate = coloursMustUpdate = texCoordsMustUpdate = false;
  }
  if (elementBuffersMustUpdate) {
    indices.clear();
    // Rebuilt in the sprites' present order, as a removal moves the last sprite forward. Meshes
    // spanning 4 and 3 indices put the second at offset 4 and the third at 7.
    unsigned offset = 0;
    for (const Sprite* sprite : sprites) {
      if (const Mesh* mesh = sprite->mesh) {
        for (unsigned index : mesh->indices) indices.push_back(index + offset);
        offset += IndexSpan(*mesh);
      } else {
        offset += 1;
      }
    }
    vao.GetEBO().UpdateBuffer(indices);
    elementBuffersMustUpdate = false;
  }
}

void Batch::UpdateTransformBuffer() {
  // Sprites standing still leave the buffer as it is.
  if (RebuildTransforms()) {
    transformBuffer->UpdateSSBO(transforms.data(), transforms.size());
    ++transformUploads;
  }
  SSBOWrapper::Unbind();
  // The per-vertex sprite numbers change only with the batch's sprites.
  if (spriteIndicesMustUpdate) {
    RebuildSpriteIndices();
    vao.GetVBO(3)->UpdateVBO(spriteIndices);
  }
}

void Batch::Rebuild() {
  // Removals come first because all lists are gathered from the remaining sprites. Initialize must
  // precede the two updates, which use the buffers it makes.
  if (dirty) ProcessDeleted();
  if (!initialized) Initialize();
  UpdateDynamicBuffer();
  UpdateTransformBuffer();
}

// Expects the caller to have bound the target and the program. The blend function, depth function
// and bound textures stay changed afterwards.
void Batch::Render(bool gbufferPass) {
  if (sprites.empty()) return;
  if (gbufferPass || blendType == BlendType::NORMAL) {
    // Alpha gets its own factors so that coverage builds up in the target: 0.5 drawn over 0.5
    // gives 0.25 + 0.5 = 0.75, where the colour factors would leave it at 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE);
  } else {
    switch (blendType) {
      case BlendType::ADDITIVE: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
      case BlendType::SUBTRACTIVE: glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA); break;
      case BlendType::MULTIPLY: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
      case BlendType::SILVER: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_DST_COLOR); break;
      case BlendType::NORMAL: break;
    }
  }
  vao.Bind();
  // The sprite's texture goes on unit 0 whatever unit was active last.
  if (gbufferPass) {
    // Here a material wins over the texture, while in the forward pass below the texture wins.
    // Units 0 to 3 hold diffuse, specular, normal and emissive, as the renderer's samplers expect.
    if (material != nullptr) {
      material->BindDiffTex(0);
      material->BindNormTex(2);
      material->BindSpecTex(1);
      material->BindEmisTex(3);
    } else {
      if (texture != nullptr)
        BindTextureOnUnit(0, texture);
      else
        Material::BindDefaultDiffTexture(0);
      Material::BindDefaultNormTexture(2);
      Material::BindDefaultSpecTexture(1);
      Material::BindDefaultEmisTexture(3);
    }
  } else if (texture != nullptr) {
    BindTextureOnUnit(0, texture);
  } else if (material != nullptr) {
    material->BindDiffTex(0);
  } else {
    Material::BindDefaultDiffTexture(0);
  }
  glDepthFunc(GL_LESS);
  GLProgram* program = GLProgram::GetCurrentlyBoundProgram_ptr();
  if (program != nullptr) {
    program->BindSSBO(*transformBuffer, "MatrixBuffer", kMatrixBinding);
    // Testing the type as well as the name keeps a program that declares the name differently from
    // being sent an int.
    auto intUniform = [&](const char* name) {
      return program->HasUniform(name) && program->GetUniform(name).GetUniformType() == UniformType::Int;
    };
    auto setFloat = [&](const char* name, float value) {
      if (program->HasUniform(name) && program->GetUniform(name).GetUniformType() != UniformType::Unknown)
        program->GetUniform(name).SetFloat(value);
    };
    if (intUniform("depth")) {
      program->GetUniform("depth").SetInt(depth);
      if (material != nullptr) {
        setFloat("emis_strength", material->emissiveness);
        setFloat("shiny", material->shininess);
        setFloat("normal_stuff", std::max(material->normalness, 0.01f));
        setFloat("speccy", material->specular_intensity);
      } else {
        setFloat("emis_strength", 0.0f);
        setFloat("shiny", 512.0f);
        setFloat("normal_stuff", 1.0f);
        setFloat("speccy", 1.0f);
      }
    }
    if (intUniform("zlayer")) program->GetUniform("zlayer").SetInt(zlayer);
  }
  // Counts what the index buffer holds, not the CPU list, which may have grown through
  // AddSpriteToBatch since the last upload.
  const GLsizei count = GLsizei(vao.GetEBO().GetElementCount());
  if (renderMode == RenderType::NOELEMENTS) {
    vao.Draw(count);
  } else if (renderMode == RenderType::WIREFRAME) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    vao.DrawElements(count);
    // The polygon mode is global GL state; left at lines, it would turn everything drawn later
    // into wireframe.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  } else {
    vao.DrawElements(count);
  }
  VAOWrapper::Unbind();
}

}  // namespace QX
