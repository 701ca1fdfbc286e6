/*
 * Owns a space's particle systems and the programs they share. A new system enters both the table
 * and pendingAdd; a deleted one leaves the table at once but moves to pendingRemoval, so whoever
 * draws it can let go before it is freed. Per-id calls look the system up in the table and forward
 * to it, and Update steps each one still there. Systems keep raw pointers to the shared programs,
 * so the programs have to outlive them.
 */
#include "graphics/ParticleCache.h"

#include <GL/glew.h>

#include <algorithm>
#include <iostream>
#include <unordered_set>

#include "graphics/GLProgram.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Texture.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {

namespace {

constexpr const char* kUpdatePrelude =
    "#define ARGS inout vec2 vel, inout vec2 pos, inout vec2 scale, inout float timeAlive , inout float angle\n";

void PrintProgramFailure(const char* text, const char* caption) {
  std::cerr << caption << ": " << text << std::endl;
}

ParticleCache::ProgramFailureHook gFailureHook = PrintProgramFailure;

// Any shape other than CIRCLE uses the rectangle programs.
int ShapeIndex(ParticleShapeType shape) { return shape == ParticleShapeType::CIRCLE ? 1 : 0; }

bool Contains(const std::vector<ParticleSystem*>& list, const ParticleSystem* system) {
  return std::find(list.begin(), list.end(), system) != list.end();
}

}  // namespace

// Null puts the default printer back. The previous hook is returned so that a caller can restore
// it.
ParticleCache::ProgramFailureHook ParticleCache::SetProgramFailureHook(ProgramFailureHook hook) {
  ProgramFailureHook previous = gFailureHook;
  gFailureHook = hook != nullptr ? hook : PrintProgramFailure;
  return previous;
}

ParticleCache::ParticleCache(Space* owner) : space(owner) { CompileShaders(); }

// The body runs before the members are destroyed, so the systems go while the programs they point
// to still exist.
ParticleCache::~ParticleCache() { Reset(); }

std::string ParticleCache::UpdateSource() {
  std::string source = Shaders::particle_update_comp.source;
  // GLSL wants the #version line first, so the prelude goes in right after the first line break,
  // or at the end of a source that has none. It defines ARGS, the parameter list of a behaviour
  // function.
  const std::size_t lineEnd = source.find('\n');
  source.insert(lineEnd == std::string::npos ? source.size() : lineEnd + 1, kUpdatePrelude);
  return source;
}

void ParticleCache::CompileShaders() {
  // Spaces made without a window (tools, core tests) simulate no particles.
  hasGL = HasCurrentGLContext();
  if (!hasGL) return;
  // The second index is 0 for textured and 1 for plain colour, the same order GetRenderProgram
  // uses.
  const EmbeddedShader* fragments[2][2] = {{&Shaders::particle_rect_tex_frag, &Shaders::particle_rect_frag},
                                          {&Shaders::particle_circle_tex_frag, &Shaders::particle_circle_frag}};
  std::vector<GLProgram*> order;
  for (int shape = 0; shape < 2; ++shape)
    for (int kind = 0; kind < 2; ++kind) {
      renderPrograms[shape][kind] = std::make_unique<GLProgram>();
      renderPrograms[shape][kind]->AddShader(*fragments[shape][kind], GL_FRAGMENT_SHADER);
      renderPrograms[shape][kind]->AddShader(Shaders::particle_vert, GL_VERTEX_SHADER);
      order.push_back(renderPrograms[shape][kind].get());
    }
  spawnProgram = std::make_unique<GLProgram>();
  spawnProgram->AddShader(Shaders::particle_spawn_comp, GL_COMPUTE_SHADER);
  updateProgram = std::make_unique<GLProgram>(Shaders::particle_update_comp.file);
  updateProgram->AddShader(UpdateSource().c_str(), GL_COMPUTE_SHADER);
  order.push_back(spawnProgram.get());
  order.push_back(updateProgram.get());
  // A failure returns before the remaining programs are initialised. Their objects exist all the
  // same, so a non-null pointer does not prove that a program is usable; ParticleSystem also tests
  // its GL id.
  for (GLProgram* program : order) {
    if (!program->Initialize()) {
      gFailureHook("Error with particle program init", "Error with particle programInit");
      return;
    }
  }
}

GLProgram* ParticleCache::GetRenderProgram(ParticleShapeType shape, bool useTexture) const {
  return renderPrograms[ShapeIndex(shape)][useTexture ? 0 : 1].get();
}

ParticleSystem* ParticleCache::GetSystem(unsigned id) const { return id < systems.size() ? systems[id] : nullptr; }

unsigned ParticleCache::AddSystem(ParticleSystemData& settings) {
  const auto id = static_cast<unsigned>(systems.size());
  if (!hasGL) {
    systems.push_back(nullptr);
    return id;
  }
  auto* system = new ParticleSystem(settings, space);
  // The system has to be in the table before ChangeParticleTypeOnSystem below, which finds it by
  // id.
  systems.push_back(system);
  pendingAdd.push_back(system);
  system->id = id;
  ChangeParticleTypeOnSystem(id, settings.pst, settings.useTexture);
  return id;
}

// The object must not be freed here: a finished system calls this from its own UpdateSystem and
// writes to its members afterwards. Emptying the slot makes a second call with the same id do
// nothing.
void ParticleCache::DeleteSystem(unsigned id) {
  ParticleSystem* system = GetSystem(id);
  if (system == nullptr) return;
  if (Contains(pendingAdd, system) || !Contains(pendingRemoval, system)) pendingRemoval.push_back(system);
  systems[id] = nullptr;
}

// Replaces a system by a new one under the same id, because the buffers are sized when a system is
// constructed. The new one starts with no live particles.
void ParticleCache::ReuploadParticleSystem(unsigned id, int zlayer, int numParticles) {
  ParticleSystem* old = GetSystem(id);
  if (old == nullptr) return;
  old->settings.numParticles = numParticles;
  auto* fresh = new ParticleSystem(old->settings, space);
  fresh->zlayer = zlayer;
  fresh->id = id;
  // Copied now, because old may be deleted before they are used.
  const std::string shaderPath = old->customShaderPath;
  const std::string behaviorName = old->customBehaviorName;
  const bool customFailed = old->CustomFailed();

  auto added = std::find(pendingAdd.begin(), pendingAdd.end(), old);
  // The entry is nulled, not erased, so readers of pendingAdd have to skip null pointers.
  if (added != pendingAdd.end()) {
    // Never handed to the renderer: it can go at once.
    *added = nullptr;
    pendingRemoval.erase(std::remove(pendingRemoval.begin(), pendingRemoval.end(), old), pendingRemoval.end());
    delete old;
  } else if (!Contains(pendingRemoval, old)) {
    // The renderer holds it: it leaves the renderer at the next hand-over.
    pendingRemoval.push_back(old);
  }
  systems[id] = fresh;

  // SetCustomBehavior compiles the update program itself. Going through ChangeParticleTypeOnSystem
  // as well would compile one more, before the path is known.
  if (fresh->settings.eso.emission == EmissionBehavior::CUSTOM) {
    fresh->renderProgram = GetRenderProgram(fresh->settings.pst, fresh->settings.useTexture);
    fresh->SetCustomBehavior(shaderPath, behaviorName);
  } else {
    // A failed custom behaviour has had its emission changed to EXPLOSION, so it arrives in this
    // branch, and the failure has to be passed on apart from the settings.
    if (customFailed) fresh->KeepCustomFallback(shaderPath, behaviorName);
    ChangeParticleTypeOnSystem(id, fresh->settings.pst, fresh->settings.useTexture);
  }
  pendingAdd.push_back(fresh);
}

void ParticleCache::UpdateSystemSettings(const ParticleSystemData& settings) {
  if (ParticleSystem* system = GetSystem(settings.id)) system->CopySettings(settings);
}

void ParticleCache::ChangeParticleTypeOnSystem(unsigned id, ParticleShapeType shape, bool useTexture) {
  ParticleSystem* system = GetSystem(id);
  if (system == nullptr) return;
  if (system->settings.eso.emission != EmissionBehavior::CUSTOM) system->updateProgram = updateProgram.get();
  // A custom system changing its shape needs the other render program too.
  system->renderProgram = GetRenderProgram(shape, useTexture);
  system->ChangeParticleType(shape, useTexture);
}

void ParticleCache::SetCustomBehaviorOnSystem(unsigned id, std::string shaderPath, std::string behaviorName) {
  if (ParticleSystem* system = GetSystem(id)) system->SetCustomBehavior(std::move(shaderPath), std::move(behaviorName));
}

void ParticleCache::PauseSystem(unsigned id) {
  if (ParticleSystem* system = GetSystem(id)) system->Pause();
}

void ParticleCache::UnpauseSystem(unsigned id) {
  if (ParticleSystem* system = GetSystem(id)) system->Unpause();
}

void ParticleCache::RestartSystem(unsigned id) {
  if (ParticleSystem* system = GetSystem(id)) system->Restart();
}

void ParticleCache::SetTextureOnSystem(unsigned id, std::string name) {
  if (ParticleSystem* system = GetSystem(id)) system->SetTexture(name.c_str());
}

void ParticleCache::SetMaterialOnSystem(unsigned id, std::string name) {
  if (ParticleSystem* system = GetSystem(id)) system->SetMaterial(name.c_str());
}

// A system can be in the table and in pendingAdd at the same time, so the set keeps it from being
// deleted twice. Anyone still holding one of these pointers has to drop it first. Ids start again
// from 0.
void ParticleCache::Reset() {
  std::unordered_set<ParticleSystem*> owned;
  for (const auto* list : {&systems, &pendingAdd, &pendingRemoval})
    for (ParticleSystem* system : *list)
      if (system != nullptr) owned.insert(system);
  systems.clear();
  pendingAdd.clear();
  pendingRemoval.clear();
  for (ParticleSystem* system : owned) delete system;
}

void ParticleCache::Update(float dt) {
  // By index: a finished system deletes itself from the table meanwhile.
  for (std::size_t i = 0; i < systems.size(); ++i)
    if (systems[i] != nullptr) systems[i]->UpdateSystem(dt);
}

// Null without a GL context. The program stays bound, so the caller has to restore the earlier
// one.
GLProgram* ParticleCache::BindAndGetComputeShader() {
  if (spawnProgram) spawnProgram->Bind();
  return spawnProgram.get();
}

GLProgram* ParticleCache::BindAndGetComputeUpdateShader() {
  if (updateProgram) updateProgram->Bind();
  return updateProgram.get();
}

}  // namespace QX
