#pragma once
// A space's point lights: a page pool of Light records, and once a frame the
// lights that reach the camera's rectangle, uploaded as per-instance data of
// the light volume and as five storage buffers, drawn in one instanced call.
#include <GL/glew.h>

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/MemoryManager.h"
#include "graphics/Light.h"
#include "physics/Phys/AABB.h"

namespace QX {

class DeferredRenderer;
class GLProgram;
class VAOWrapper;

class LightingManager : public Memory::Manager<Light> {
 public:
  /// Makes no GL object: the renderer's Initialize calls MakeBuffers.
  explicit LightingManager(DeferredRenderer& renderer);
  ~LightingManager() override;
  LightingManager(const LightingManager&) = delete;
  LightingManager& operator=(const LightingManager&) = delete;

  /// The five storage buffers, and the light volume to draw.
  void MakeBuffers(VAOWrapper& volume);

  /// A light with its defaults, from the pool.
  Light* allocate_pointlight();
  /// Gives the light back to the pool; null does nothing.
  void deallocate_pointlight(Light* light);

  /// Gathers the lights touching `cam_bounding` (all of them while an editor
  /// hosts the engine) and uploads their data.
  void PrepareLights(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);
  /// Draws the prepared lights with the bound program.
  void RenderLights(const glm::mat4& world, glm::vec4 camPos, const glm::mat4& view);

  int GetLightCount() const { return lightCount; }
  GLuint GetColorBlock() const { return blocks[0]; }
  GLuint GetTransVecsBlock() const { return blocks[1]; }
  GLuint GetLinearBlock() const { return blocks[2]; }
  GLuint GetQuadraticBlock() const { return blocks[3]; }
  GLuint GetDepthsBlock() const { return blocks[4]; }
  /// Binds the five storage buffers to binding points 0 to 4.
  void BindBlocks() const;

  /// The camera's view rectangle, copied in by the space every update.
  Phys::AABB cam_bounding;

 private:
  void Upload(int block, const void* data, GLsizeiptr bytes);

  VAOWrapper* lightVolume = nullptr;
  int lightCount = 0;
  GLuint blocks[5] = {0, 0, 0, 0, 0};
  GLsizeiptr blockSizes[5] = {0, 0, 0, 0, 0};
  // Kept between frames so a steady scene allocates nothing.
  std::vector<glm::mat4> transforms;
  std::vector<int> depths;
  std::vector<glm::vec4> colours;
  std::vector<glm::vec4> positions;
  std::vector<float> linear;
  std::vector<float> quadratic;
};

}  // namespace QX
