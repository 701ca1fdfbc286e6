/*
 * Simulates and draws one particle effect whose particles live in GPU buffers used as a ring. Each
 * frame UpdateSystem runs the update pass over the ring, then spawns the particles that are due at
 * its front. Most buffers come in pairs, one read while the other is written, so a step that is
 * skipped must still carry its data across. The CPU never reads particles back; it keeps its own
 * front and a queue of spawn batches with their ages, from which Render works out which slots to
 * draw. Settings arrive as a copy through CopySettings, and the shared programs come from the
 * cache.
 */
#include "graphics/ParticleSystem.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "core/SessionServices.h"
#include "core/Settings.h"
#include "core/Random.h"
#include "core/Space.h"
#include "graphics/ParticleCache.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"
#include "serialization/ResourceManager.h"

namespace QX {

namespace {

// Both dispatches divide by these and round up, so they have to agree with the local sizes
// declared in the compute shaders.
constexpr int kSpawnGroup = 64;
constexpr int kUpdateGroup = 512;
// The third float of an offset record is the particle's age. This one lies below kUnagedAge, so
// the update pass leaves an empty slot alone.
constexpr float kDeadAge = -9.0f;
// The update pass ages a particle by the dt its program was last given, at
// most a frame behind ours: a batch is drawn this much past its lifetime.
constexpr float kAgeMargin = 0.25f;
// The spawn pass starts a particle at this age past the warm-up; the update
// pass leaves a particle at or below the unaged age alone.
constexpr float kSpawnAge = 0.1f;
constexpr float kUnagedAge = -0.01f;

// Binding points, as the programs expect them.
constexpr int kCountBinding = 22;
constexpr int kColorBinding = 21;

// What the emission can keep alive: a rate for twice the lifetime, at least one slot.
int CapacityFor(const ParticleSystemData& data) {
  int capacity = data.numParticles;
  // With a rate of 100 and a duration of 2 the limit is 400: 1000 requested particles become 400,
  // while 300 stay 300. A rate of 0 still gives one slot, which keeps the ring's modulo from
  // dividing by zero.
  const float limit = static_cast<float>(data.emissionRate) * (2.0f * data.duration);
  if (static_cast<float>(capacity) > limit) capacity = static_cast<int>(limit + 0.5f);
  return std::max(capacity, 1);
}

std::vector<float> Repeated(std::vector<float> record, int count) {
  std::vector<float> values;
  values.reserve(record.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.insert(values.end(), record.begin(), record.end());
  return values;
}

std::size_t Slots(int capacity) { return static_cast<std::size_t>(capacity); }

ResourceManager* Resources(const Space* space) {
  GameSession* session = space != nullptr ? space->GetSession() : nullptr;
  return session != nullptr ? &SessionServices::Resources(*session) : nullptr;
}

// Uniforms the compiler removed are skipped.
template <class T>
void SetIfPresent(GLProgram& program, const char* name, const T& value) {
  if (!program.HasUniform(name)) return;
  const Uniform& uniform = program.GetUniform(name);
  if constexpr (std::is_same_v<T, bool>)
    uniform.SetBool(value);
  else if constexpr (std::is_same_v<T, int>)
    uniform.SetInt(value);
  else if constexpr (std::is_same_v<T, float>)
    uniform.SetFloat(value);
  else if constexpr (std::is_same_v<T, glm::vec2>)
    uniform.SetVec2(value);
  else if constexpr (std::is_same_v<T, glm::vec4>)
    uniform.SetVec4(value);
  else
    uniform.SetMat4(value);
}

// Unit 0 is made active again, so that later texture binds do not land on this unit. A missing
// texture unbinds the unit.
void BindTexture(int unit, const TextureAsset* asset) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, asset != nullptr && asset->getTex() != nullptr ? asset->getTex()->id : 0u);
  glActiveTexture(GL_TEXTURE0);
}

int AsInt(auto value) { return static_cast<int>(value); }

}  // namespace

// All per-particle buffers are sized here, by the full capacity, and are not resized later. The
// vectors behind the data() calls are temporaries that end with their initialiser, so the wrappers
// have to take the contents at once. fullCapacity reads capacity, which therefore has to be
// declared before it in the class.
ParticleSystem::ParticleSystem(const ParticleSystemData& data, Space* owner)
    : space(owner),
      settings(data),
      capacity(CapacityFor(data)),
      fullCapacity(capacity),
      offsets(Repeated({0.0f, 0.0f, kDeadAge}, CapacityFor(data)).data(), Slots(CapacityFor(data)) * 3,
              VBOType::NonStaticVec3),
      startPositions(static_cast<const float*>(nullptr), Slots(CapacityFor(data)) * 2, VBOType::NonStaticVec2),
      sizes(Repeated({1.0f, 1.0f}, CapacityFor(data)).data(), Slots(CapacityFor(data)) * 2, VBOType::NonStaticVec2),
      durations(static_cast<const float*>(nullptr), Slots(CapacityFor(data)), VBOType::NonStaticFloat),
      spins(static_cast<const float*>(nullptr), Slots(CapacityFor(data)), VBOType::NonStaticFloat),
      spinIntensities(static_cast<const float*>(nullptr), Slots(CapacityFor(data)), VBOType::NonStaticFloat),
      particleCount(static_cast<const float*>(nullptr), 4, VBOType::NonStaticInt),
      interpolationColors(static_cast<const glm::vec4*>(nullptr), 5, VBOType::NonStaticVec4) {
  const int record[4] = {0, capacity, 0, 0};
  particleCount.UpdateSSBO(record, 4);
  UploadColors();

  // Two triangles drawn without indices, so two corners appear twice. The v coordinate runs
  // against y: the top edge has v = 0.
  const std::vector<glm::vec2> corners{{0.5f, 0.5f},   {-0.5f, 0.5f}, {-0.5f, -0.5f},
                                       {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
  const std::vector<glm::vec2> uvs{{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f},
                                   {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  quad.Bind();
  quad.AddVBO(VBOWrapper(corners, VBOType::NonStaticVec2), 0);
  quad.AddVBO(VBOWrapper(uvs, VBOType::NonStaticVec2), 1);
  VAOWrapper::Unbind();

  SetTexture(settings.texture_name.c_str());
  // A saved or carried-over material is taken as the texture is.
  if (!settings.material_name.empty()) SetMaterial(settings.material_name.c_str());
}

ParticleSystem::~ParticleSystem() { active = false; }

// The order is start, the three intermediate colours, end; CopySettings compares them in the same
// order.
void ParticleSystem::UploadColors() {
  const glm::vec4 colors[5] = {settings.startColor, settings.intColor1, settings.intColor2, settings.intColor3,
                               settings.endColor};
  interpolationColors.UpdateSSBO(colors, 5);
}

void ParticleSystem::CopySettings(const ParticleSystemData& data) {
  // Colours set after this frame's copy had their upload flag taken by the
  // cache's pass, which uploaded the old copy: the table follows the copy.
  const auto colours = [](const ParticleSystemData& d) {
    return std::array<glm::vec4, 5>{d.startColor, d.intColor1, d.intColor2, d.intColor3, d.endColor};
  };
  // This has to come before the assignment below, after which the two copies would be equal and a
  // change would go unnoticed.
  if (colours(data) != colours(settings)) updateIntColors = true;
  // The renderer filed the system by this value when it took it in.
  const bool sorted = settings.TransparencySorted;
  settings = data;
  settings.TransparencySorted = sorted;
  // The emitter still says custom; spawning as custom would give every particle no velocity.
  if (customFailed && settings.eso.emission == EmissionBehavior::CUSTOM)
    settings.eso.emission = EmissionBehavior::EXPLOSION;
}

// One frame of the effect, in a fixed order: cull, follow the quality setting, run the update
// pass, age the batches, then spawn. Once the update pass is reached, each path out has to leave
// the ring record valid in both buffers, through the spawn pass or through CarryHead.
void ParticleSystem::UpdateSystem(float dt) {
  if (!active) return;
  // finished was set by an earlier update. The cache empties the slot without freeing this object,
  // so writing active afterwards is valid. While playing in the editor the system stays, and
  // Restart can run it again.
  if (!settings.isPlayingInEditor && finished) {
    if (ParticleCache* cache = space->GetParticleCache()) cache->DeleteSystem(id);
    active = false;
    return;
  }

  // Estimated reach: the emitter size plus v * t + a * t * t / 2 over one lifetime, times about 1
  // / sqrt(2). With a 1 by 1 emitter, speed 3, acceleration 2 and duration 2 that is (2 + 10) *
  // 0.707106, about 8.49.
  const float r = (settings.eso.width + settings.eso.height +
                   (glm::length(settings.acceleration) * 0.5f * settings.duration + glm::length(settings.velocity)) *
                       settings.duration) *
                  0.707106f;
  const Phys::AABB box(settings.startPosition - glm::vec2(r, r), settings.startPosition + glm::vec2(r, r));
  culled = !box.Overlaps(space->getCameraAABB());
  // A custom shader can move particles in ways the estimate does not know, so such a system is
  // still simulated off screen, though Render skips it.
  if (culled && customShaderPath.empty()) return;
  // Tested after the culling, so that a paused effect still appears and disappears as the camera
  // moves.
  if (space->IsPaused()) return;
  FollowParticleQuality();

  UpdateParticles();
  // The same condition under which UpdateParticles dispatches: the CPU ages may advance only when
  // the GPU ages do.
  if (updateProgram != nullptr && updateProgram->GetID() != 0) AgeBatches(dt);
  elapsedSinceSpawn += dt;
  lastDt = dt;

  bool spawned = false;
  // emittedCount counts spawned particles, not live ones. Once it reaches the ring size, a looping
  // effect starts counting again and any other is finished.
  if (emittedCount >= static_cast<unsigned>(capacity)) {
    if (!settings.looping) {
      finished = true;
      CarryHead();
      return;
    }
    emittedCount = 0;
  }
  if (updateIntColors) {
    updateIntColors = false;
    UploadColors();
  }
  if (updateProgram != nullptr) {
    updateProgram->Bind();
    // A uniform stays in its program object after the unbind, so this dt serves the next update
    // pass run with that program, not the one dispatched above.
    SetIfPresent(*updateProgram, "dt", dt);
    updateProgram->Unbind();
  }
  // The rate is halved only if the ring really shrank; a full ring of one slot stays at one and
  // keeps its rate.
  const float rate = static_cast<float>(settings.emissionRate) * (capacity < fullCapacity ? 0.5f : 1.0f);
  // Time adds up until a whole particle is due. At a rate of 20 and steps of 0.02 s the product is
  // 0.4, 0.8, then 1.2, so one particle appears on the third step and the clock starts again from
  // zero.
  newParticles = static_cast<int>(rate * elapsedSinceSpawn);
  if (newParticles > 0) {
    emittedCount += static_cast<unsigned>(newParticles);
    // The spawn pass overwrites slots the update pass has just written.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
    ComputeNewParticles();
    elapsedSinceSpawn = 0.0f;
    spawned = true;
  }
  if (!spawned) CarryHead();
}

void ParticleSystem::FollowParticleQuality() {
  // "HD Particles" off: half the ring and half the rate, so half as many
  // particles live. A change starts the ring afresh, every slot dead.
  GameSession* session = space->GetSession();
  const bool halved = session != nullptr && !SessionServices::General(*session).Particles_HQ;
  // A full ring of 101 becomes 50, and a ring of 1 stays at 1.
  const int ring = halved ? std::max(fullCapacity / 2, 1) : fullCapacity;
  if (ring == capacity) return;
  capacity = ring;
  front = 0;
  emittedCount = 0;
  // The batches describe particles that the upload below declares dead, so keeping them would draw
  // empty slots.
  batches.clear();
  // The buffers keep their full size whatever the ring, so all slots are cleared, including those
  // outside a halved ring.
  const std::vector<float> dead = Repeated({0.0f, 0.0f, kDeadAge}, fullCapacity);
  offsets.UpdateSSBO(dead.data(), dead.size());
  const int record[4] = {0, capacity, 0, 0};
  particleCount.UpdateSSBO(record, 4);
}

// Copies the ring record from this frame's read buffer to its partner. The update pass only reads
// the record, so without a spawn pass the partner would still hold older contents, and the next
// frame would read them. On frame 6 buffer 0 is copied into buffer 1, which frame 7 reads.
void ParticleSystem::CarryHead() {
  const int read = DoubleBufferSSBOWrapper::CurrentFrame() & 1;
  // Makes the record written by an earlier spawn pass visible to the buffer copy.
  glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
  glBindBuffer(GL_COPY_READ_BUFFER, particleCount.GetID(read));
  glBindBuffer(GL_COPY_WRITE_BUFFER, particleCount.GetID(read ^ 1));
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, 4 * sizeof(int));
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

void ParticleSystem::BindUpdateProgram() {
  updateProgram->Bind();
  // The subroutine choice is forgotten at every glUseProgram.
  const GLuint program = updateProgram->GetID();
  GLint locations = 0;
  glGetProgramStageiv(program, GL_COMPUTE_SHADER, GL_ACTIVE_SUBROUTINE_UNIFORM_LOCATIONS, &locations);
  // glUniformSubroutinesuiv needs exactly as many indices as there are active locations, and one
  // is supplied below.
  if (locations != 1) return;
  GLuint index = GL_INVALID_INDEX;
  // An empty or unknown behaviour name falls back to myBehavior.
  if (!customBehaviorName.empty()) index = glGetSubroutineIndex(program, GL_COMPUTE_SHADER, customBehaviorName.c_str());
  if (index == GL_INVALID_INDEX) index = glGetSubroutineIndex(program, GL_COMPUTE_SHADER, "myBehavior");
  if (index != GL_INVALID_INDEX) glUniformSubroutinesuiv(GL_COMPUTE_SHADER, 1, &index);
}

// Reads one buffer of each pair and writes the other. The ring record is bound for reading only,
// which is why UpdateSystem has to carry it over when nothing spawns.
void ParticleSystem::UpdateParticles() {
  if (updateProgram == nullptr || updateProgram->GetID() == 0) return;
  BindUpdateProgram();
  GLProgram& program = *updateProgram;
  program.BindDoubleBufferSSBO(offsets, "Offsets", 32, 33);
  program.BindDoubleBufferSSBO(startPositions, "StartPositions", 34, 35);
  program.BindDoubleBufferSSBO(sizes, "Size", 24, 25);
  program.BindDoubleBufferSSBO(durations, "Duration", 26, 27);
  program.BindDoubleBufferSSBO(spins, "SpinBuffer", 28, 29);
  program.BindDoubleBufferSSBO(spinIntensities, "SpinIntensity", 30, 31);
  program.BindDoubleBufferRead(particleCount, "ParticleCount", kCountBinding, false);
  SetIfPresent(program, "acceleration", settings.acceleration);
  SetIfPresent(program, "growRate", settings.growRate);
  SetIfPresent(program, "minSize", settings.minSize);
  SetIfPresent(program, "maxSize", settings.maxSize);
  // A ring of 1000 slots gives (1000 + 511) / 512 = 2 groups.
  glDispatchCompute(static_cast<GLuint>((capacity + kUpdateGroup - 1) / kUpdateGroup), 1, 1);
}

// Shared by the spawn and the render program. Names that one of them lacks are skipped by
// SetIfPresent.
void ParticleSystem::SetEmissionUniforms(GLProgram& program) const {
  const EmitterShapeOptions& eso = settings.eso;
  SetIfPresent(program, "useIC", settings.activeIntermediateColors);
  SetIfPresent(program, "spawnOnEdge", eso.spawnOnEdge);
  SetIfPresent(program, "newParticles", newParticles);
  SetIfPresent(program, "shapeType", AsInt(eso.shape));
  SetIfPresent(program, "lineOption", AsInt(eso.lineOption));
  SetIfPresent(program, "emissionType", AsInt(eso.emission));
  SetIfPresent(program, "emitterSize", glm::vec2(eso.width, eso.height));
  SetIfPresent(program, "translateSystem", settings.translateSystem);
  SetIfPresent(program, "maxRandVel", settings.maxRandVel);
  SetIfPresent(program, "minRandVel", settings.minRandVel);
  SetIfPresent(program, "effectIntensity", settings.effectIntensity);
  SetIfPresent(program, "maxRandSpeed", settings.maxRandSpeed);
  SetIfPresent(program, "minRandSpeed", settings.minRandSpeed);
  SetIfPresent(program, "timeWarmth", settings.timeWarmth);
  SetIfPresent(program, "maxDuration", settings.duration);
  SetIfPresent(program, "minDuration", settings.minDuration);
  SetIfPresent(program, "startRotation", eso.startRotation);
}

// Runs the spawn pass for newParticles, which UpdateSystem has set, and puts the earlier program
// back. Without a usable spawn program it returns before NoteSpawn, so the CPU's ring position
// does not move either.
void ParticleSystem::ComputeNewParticles() {
  ParticleCache* cache = space->GetParticleCache();
  if (cache == nullptr) return;
  GLProgram* previous = GLProgram::GetCurrentlyBoundProgram_ptr();
  GLProgram* spawn = cache->BindAndGetComputeShader();
  if (spawn == nullptr || spawn->GetID() == 0) {
    // The cache has already bound the spawn program if there is one, so the earlier program is
    // restored on this way out too.
    if (previous != nullptr) previous->Bind();
    return;
  }
  GLProgram& program = *spawn;
  program.BindDoubleBufferSSBO(offsets, "Offsets", 32, 33);
  program.BindDoubleBufferSSBO(startPositions, "StartPositions", 34, 35);
  program.BindSSBO(interpolationColors, "InterpolationColors", kColorBinding);
  program.BindDoubleBufferSSBO(particleCount, "ParticleCount", kCountBinding, 23);
  program.BindDoubleBufferSSBO(sizes, "Size", 24, 25);
  program.BindDoubleBufferSSBO(durations, "Duration", 26, 27);
  program.BindDoubleBufferSSBO(spins, "SpinBuffer", 28, 29);
  program.BindDoubleBufferSSBO(spinIntensities, "SpinIntensity", 30, 31);

  SetIfPresent(program, "startPosition", settings.startPosition);
  SetIfPresent(program, "minSize", settings.minSize);
  SetIfPresent(program, "maxSize", settings.maxSize);
  SetIfPresent(program, "startVel", settings.velocity * settings.speed);
  // Drawn in two statements because the order in which arguments are evaluated is unspecified;
  // this way x always gets the first number.
  const float seedX = static_cast<float>(Rand());
  const float seedY = static_cast<float>(Rand());
  SetIfPresent(program, "randomSeed", glm::vec2(seedX, seedY));
  SetIfPresent(program, "maxSpinInt", settings.maxSpinIntensity);
  SetIfPresent(program, "minSpinInt", settings.minSpinIntensity);
  SetEmissionUniforms(program);
  // 100 new particles give (100 + 63) / 64 = 2 groups.
  glDispatchCompute(static_cast<GLuint>((newParticles + kSpawnGroup - 1) / kSpawnGroup), 1, 1);
  NoteSpawn();
  if (previous != nullptr) previous->Bind();
}

void ParticleSystem::NoteSpawn() {
  // Follows on the CPU where the next particle goes: with 100 slots, front 90 and 25 new particles
  // it becomes 15. The sum is taken in 64 bits so that it cannot overflow.
  front = static_cast<int>((static_cast<long long>(front) + newParticles) % capacity);
  const float age = settings.timeWarmth + kSpawnAge;
  // A timeWarmth of -0.2 gives a starting age of -0.1, which the update pass does not advance. The
  // batch ages then say nothing about the particles, so DrawnRuns falls back to the whole ring.
  if (age <= kUnagedAge) unagedSpawned = true;
  // A burst larger than the ring overwrites its own particles, so no more than capacity can be
  // left of it.
  batches.push_back({age, settings.duration, std::min(newParticles, capacity)});
}

// Batches leave only from the front of the queue. One that expires behind a longer-lived batch
// waits for it, so the remaining batches always cover one unbroken run of slots ending at front. A
// lifetime of 2 is dropped once its age passes 2.25.
void ParticleSystem::AgeBatches(float dt) {
  for (SpawnBatch& batch : batches) batch.age += dt;
  while (!batches.empty() && batches.front().age > batches.front().lifetime + kAgeMargin) batches.pop_front();
}

// Returns the slots that may hold live particles, as one run or as two when they wrap. With 100
// slots and 25 live, front 60 gives 35 to 59, while front 15 gives 0 to 14 and 90 to 99. A custom
// behaviour may change a particle's age itself, so its whole ring is drawn.
std::array<ParticleSystem::SlotRun, 2> ParticleSystem::DrawnRuns() const {
  if (settings.eso.emission == EmissionBehavior::CUSTOM || unagedSpawned) return {{{0, capacity}, {}}};
  long long live = 0;
  for (const SpawnBatch& batch : batches) live += batch.count;
  // The batches can add up to more than the ring holds, since newer particles overwrite older
  // ones.
  const int count = static_cast<int>(std::min<long long>(live, capacity));
  const int first = front - count;
  if (first >= 0) return {{{first, count}, {}}};
  // Past the ring's end: its start first, in the order a draw of every slot takes.
  return {{{0, front}, {first + capacity, -first}}};
}

// Draws the effect as instanced quads and restores the program that was bound before. It changes
// no particle data, so it can run while the space is paused.
void ParticleSystem::Render(const glm::mat4& world, const glm::mat4& view) {
  if (!active || culled) return;
  if (updateProgram == nullptr || updateProgram->GetID() == 0) ChangeParticleType(settings.pst, settings.useTexture);
  if (renderProgram == nullptr || renderProgram->GetID() == 0) return;

  GLProgram* previous = GLProgram::GetCurrentlyBoundProgram_ptr();
  GLProgram& program = *renderProgram;
  program.Bind();
  program.BindSSBO(interpolationColors, "InterpolationColors", kColorBinding);
  // A paused effect keeps drawing the buffer it read last, not the other of the pair.
  const bool current = space->IsPaused();
  program.BindDoubleBufferRead(offsets, "Offsets", 32, current);
  program.BindDoubleBufferRead(startPositions, "StartPositions", 33, current);
  program.BindDoubleBufferRead(particleCount, "ParticleCount", kCountBinding, current);
  program.BindDoubleBufferRead(sizes, "Size", 23, current);
  program.BindDoubleBufferRead(durations, "DurationBuffer", 24, current);
  program.BindDoubleBufferRead(spins, "SpinBuffer", 25, current);
  program.BindDoubleBufferRead(spinIntensities, "SpinIntensity", 19, current);

  // With translateSystem the emitter's present position is supplied at draw time; otherwise the
  // uniform is zero.
  SetIfPresent(program, "startPosition", settings.translateSystem ? settings.startPosition : glm::vec2(0.0f));
  SetIfPresent(program, "startColor", settings.startColor);
  SetIfPresent(program, "endColor", settings.endColor);
  SetIfPresent(program, "world", world);
  SetIfPresent(program, "transform", settings.transform);
  SetIfPresent(program, "zLayer", settings.zlayer);
  SetIfPresent(program, "view", view);
  SetEmissionUniforms(program);
  SetIfPresent(program, "maxSpinIntensity", settings.maxSpinIntensity);
  SetIfPresent(program, "minSpinIntensity", settings.minSpinIntensity);
  SetIfPresent(program, "emissive_", settings.emissive_);

  quad.Bind();
  if (settings.useTexture) {
    // These units match the binds below. Unit 0, the diffuse image, needs no uniform because
    // samplers start at 0.
    SetIfPresent(program, "Specular", 1);
    SetIfPresent(program, "Normals", 2);
    SetIfPresent(program, "Emissive", 3);
    if (material != nullptr) {
      material->BindDiffTex(0);
      material->BindEmisTex(3);
      material->BindNormTex(2);
      material->BindSpecTex(1);
      SetIfPresent(program, "emis_strength", material->emissiveness);
      SetIfPresent(program, "shiny", material->shininess);
      // The lower bound keeps the value above zero: a normalness of 0 is passed as 0.01.
      SetIfPresent(program, "normal_stuff", std::max(0.01f, material->normalness));
      SetIfPresent(program, "speccy", material->specular_intensity);
    } else {
      if (texture != nullptr)
        BindTexture(0, texture);
      else
        Material::BindDefaultDiffTexture(0);
      Material::BindDefaultEmisTexture(3);
      Material::BindDefaultNormTexture(2);
      Material::BindDefaultSpecTexture(1);
      if (texture != nullptr) {
        SetIfPresent(program, "emis_strength", 0.0f);
        SetIfPresent(program, "shiny", 512.0f);
        SetIfPresent(program, "normal_stuff", 1.0f);
      }
      SetIfPresent(program, "speccy", 0.0f);
    }
  }
  // Only the slots that may hold a live particle; the rest would all fall outside the view.
  const bool ranged = program.HasUniform("firstSlot");
  // A program without firstSlot cannot be told where a run begins, so it gets the whole ring in
  // one draw.
  for (const SlotRun& run : ranged ? DrawnRuns() : std::array<SlotRun, 2>{{{0, capacity}, {}}}) {
    if (run.count <= 0) continue;
    // Instance numbers start at 0 in each draw, so the shader needs this to find the slots of the
    // run.
    if (ranged) program.GetUniform("firstSlot").SetInt(run.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, run.count);
  }
  VAOWrapper::Unbind();
  if (previous != nullptr) previous->Bind();
}

// Stores the shape and texture choice and settles which update program runs. For a custom
// behaviour each call compiles a new program; for any other the private program is dropped. The
// render program is not touched here: the cache sets it before calling.
void ParticleSystem::ChangeParticleType(ParticleShapeType shape, bool useTexture) {
  settings.pst = shape;
  settings.useTexture = useTexture;
  ParticleCache* cache = space->GetParticleCache();
  if (settings.eso.emission != EmissionBehavior::CUSTOM) {
    // Back from a custom behaviour: the shared program takes over again.
    if (ownUpdateProgram != nullptr) {
      // Redirected before the reset below, which would otherwise leave updateProgram pointing at a
      // deleted program.
      if (updateProgram == ownUpdateProgram.get()) updateProgram = cache != nullptr ? cache->GetUpdateProgram() : nullptr;
      ownUpdateProgram.reset();
    }
    return;
  }
  std::string source = ParticleCache::UpdateSource();
  if (!customShaderPath.empty()) GLProgram::InsertCustomBehavior(source, customShaderPath.c_str());
  auto program = std::make_unique<GLProgram>(customShaderPath.empty() ? std::string("particle custom behaviour")
                                                                      : customShaderPath);
  program->AddShader(source.c_str(), GL_COMPUTE_SHADER);
  if (program->Initialize()) {
    // The old private program is destroyed by this move, so updateProgram has to be set again
    // right after it. Until the new one has linked, the old one stays in place.
    ownUpdateProgram = std::move(program);
    updateProgram = ownUpdateProgram.get();
    customFailed = false;
    return;
  }
  // For good: the per-frame settings copy must not bring the custom behaviour back.
  customFailed = true;
  settings.eso.emission = EmissionBehavior::EXPLOSION;
  ownUpdateProgram.reset();
  updateProgram = cache != nullptr ? cache->GetUpdateProgram() : nullptr;
}

// The path, name and emission have to be stored first, because ChangeParticleType reads them when
// it builds the program. Clearing customFailed gives a new behaviour its own chance after an
// earlier failure.
void ParticleSystem::SetCustomBehavior(std::string shaderPath, std::string behaviorName) {
  customShaderPath = std::move(shaderPath);
  customBehaviorName = std::move(behaviorName);
  customFailed = false;
  settings.eso.emission = EmissionBehavior::CUSTOM;
  ChangeParticleType(settings.pst, settings.useTexture);
}

// The names go into the settings copy too: a rebuild (a new z-layer) builds
// the new system from that copy and must keep the image and the material.
// `name` may be the setting itself (the constructor passes it), whose buffer
// the assignment frees for a long name: the look-up uses the copy.
void ParticleSystem::SetTexture(const char* name) {
  settings.texture_name = std::string(name != nullptr ? name : "");
  ResourceManager* resources = Resources(space);
  if (resources == nullptr) return;
  // The reference to the old texture is given back before the member is overwritten, since no
  // other pointer to it is kept here.
  if (texture != nullptr) resources->ReleaseTexture(texture);
  texture = resources->getTexture(name != nullptr ? settings.texture_name.c_str() : nullptr, false, false);
}

void ParticleSystem::SetMaterial(const char* name) {
  // As in SetTexture, name may point into the setting being assigned, so the look-up below reads
  // the stored copy.
  settings.material_name = std::string(name != nullptr ? name : "");
  ResourceManager* resources = Resources(space);
  if (resources == nullptr) return;
  if (material != nullptr) resources->ReleaseMaterial(material);
  material = resources->getMaterial(name != nullptr ? settings.material_name.c_str() : nullptr, false, false);
}

// Resets the emission only. The ring position, the batches and the GPU buffers stay, so particles
// still alive go on living beside the new ones.
void ParticleSystem::Restart() {
  elapsedSinceSpawn = 0.0f;
  emittedCount = 0;
  finished = false;
}

}  // namespace QX
