/*
 * Turns the pooled lights into one instanced draw a frame. PrepareLights walks the pool, drops
 * lights outside the camera rectangle and fills six parallel arrays, which go both to the light
 * volume's instance buffers and to five storage buffers; RenderLights then draws lightCount
 * instances with the bound program. MakeBuffers has to come before the first light is prepared,
 * and PrepareLights before RenderLights, because they share the volume pointer and the count.
 */
#include "graphics/LightingManager.h"

#include <cstring>
#include <new>

#include <glm/gtc/matrix_transform.hpp>

#include "core/SessionServices.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/GLProgram.h"
#include "graphics/VAOWrapper.h"

namespace QX {

namespace {

bool EditorHostsEngine() { return gGameSession != nullptr && SessionServices::Editor(*gGameSession) != nullptr; }

}  // namespace

LightingManager::LightingManager(DeferredRenderer&) {}

// A second call swaps the volume but keeps the five buffers. The volume is held by pointer, so it
// has to outlive the draws.
void LightingManager::MakeBuffers(VAOWrapper& volume) {
  lightVolume = &volume;
  if (blocks[0] == 0) glGenBuffers(5, blocks);
}

LightingManager::~LightingManager() {
  if (blocks[0] != 0) glDeleteBuffers(5, blocks);
}

Light* LightingManager::allocate_pointlight() {
  void* slot = TakeSlot();
  std::memset(slot, 0, sizeof(Light));
  Light* light = new (slot) Light();
  light->handleWord = 0;
  return light;
}

void LightingManager::deallocate_pointlight(Light* light) {
  if (light == nullptr) return;
  // The pool deals in raw slots, so the destructor has to run before the slot is given back.
  light->~Light();
  GiveSlot(light);
}

void LightingManager::PrepareLights(const glm::mat4&, glm::vec4, const glm::mat4& view) {
  transforms.clear();
  depths.clear();
  colours.clear();
  positions.clear();
  linear.clear();
  quadratic.clear();
  const bool everyLight = EditorHostsEngine();
  ForEachOccupant([&](Light* light) {
    const glm::vec2 centre(light->translation.x, light->translation.y);
    const glm::vec2 half(light->radius, light->radius);
    // A light at (10, 5) with radius 3 is tested as the square from (7, 2) to (13, 8). Returning
    // here skips all six arrays together, which keeps index i the same light in each.
    if (!everyLight && !cam_bounding.Overlaps(Phys::AABB(centre - half, centre + half))) return;
    // The unit 15-gon as a disc of twice the radius around the light.
    glm::mat4 transform = glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f));
    transform = glm::scale(transform, glm::vec3(2.0f * light->radius));
    transforms.push_back(transform);
    depths.push_back(light->depth);
    // A colour of (0.6, 0.8, 0) at intensity 2 becomes (1.2, 1.6, 0, 2): already scaled, with the
    // intensity itself in the fourth component.
    colours.emplace_back(light->color * light->color_intensity, light->color_intensity);
    positions.push_back(view * light->translation);
    linear.push_back(light->intensity);
    quadratic.push_back(light->intensity_squared);
  });
  glDisable(GL_DEPTH_TEST);
  // Without lights the instance buffers keep old data, which is not drawn because lightCount
  // becomes 0.
  if (!transforms.empty()) {
    lightVolume->GetVBO(1)->UpdateVBO(colours);
    lightVolume->GetVBO(2)->UpdateVBO(depths);
    lightVolume->GetVBO(3)->UpdateVBO(positions);
    lightVolume->GetVBO(4)->UpdateVBO(linear);
    lightVolume->GetVBO(5)->UpdateVBO(quadratic);
    lightVolume->GetVBO(6)->UpdateVBO(transforms);
  }
  lightCount = int(transforms.size());
  Upload(0, colours.data(), GLsizeiptr(colours.size() * sizeof(glm::vec4)));
  Upload(1, positions.data(), GLsizeiptr(positions.size() * sizeof(glm::vec4)));
  Upload(2, linear.data(), GLsizeiptr(linear.size() * sizeof(float)));
  Upload(3, quadratic.data(), GLsizeiptr(quadratic.size() * sizeof(float)));
  Upload(4, depths.data(), GLsizeiptr(depths.size() * sizeof(int)));
}

void LightingManager::Upload(int block, const void* data, GLsizeiptr bytes) {
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, blocks[block]);
  // The buffers only grow; a frame with fewer lights writes over the front.
  if (blockSizes[block] < bytes) {
    glBufferData(GL_SHADER_STORAGE_BUFFER, bytes, data, GL_STREAM_DRAW);
    blockSizes[block] = bytes;
  } else if (bytes > 0) {
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, bytes, data);
  }
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
}

void LightingManager::BindBlocks() const {
  for (GLuint i = 0; i < 5; ++i) glBindBufferBase(GL_SHADER_STORAGE_BUFFER, i, blocks[i]);
}

// The uniforms go to whichever program is bound, even when there is no light to draw. The type
// checks skip a view or cam_pos declared as something else.
void LightingManager::RenderLights(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view) {
  GLProgram* program = GLProgram::GetCurrentlyBoundProgram_ptr();
  if (program != nullptr) {
    program->GetUniform("world").SetMat4(world);
    if (program->HasUniform("view") && program->GetUniform("view").GetUniformType() == UniformType::Mat4x4)
      program->GetUniform("view").SetMat4(view);
    if (program->HasUniform("cam_pos") && program->GetUniform("cam_pos").GetUniformType() == UniformType::Vec4)
      program->GetUniform("cam_pos").SetVec4(camPos);
  }
  if (lightCount == 0) return;
  lightVolume->Bind();
  lightVolume->DrawElementsInstanced(48, lightCount);
  VAOWrapper::Unbind();
}

}  // namespace QX
