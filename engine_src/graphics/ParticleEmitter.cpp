/*
 * Passes an emitter's shape, behaviour and placement on to its particle system. Most setters store
 * a value and raise sendData; the next Update copies all shape options into the settings component
 * in one go. Pausing, restarting and custom behaviours go straight to the space's cache, addressed
 * by the id in the settings. Settings and cache are looked up on each use and not stored, so an
 * emitter without an owner or a settings component does nothing.
 */
#include "graphics/ParticleEmitter.h"

#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/ParticleCache.h"
#include "serialization/AssetBase.h"

namespace QX {

namespace {
constexpr float kEditorStep = 1.0f / 60.0f;
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

ParticleSystemData* ParticleEmitter::Settings() const {
  return owner ? owner->GetComponent<ParticleSystemData>() : nullptr;
}

ParticleCache* ParticleEmitter::Cache() const {
  if (!owner) return nullptr;
  Space* space = GetSpace().Get();
  return space != nullptr ? space->GetParticleCache() : nullptr;
}

// A refused name gives an empty path, which the particle system takes as no file to insert. The
// asset folder comes from the owner's session, or from the global one while there is no owner.
std::string ParticleEmitter::CustomShaderPath() const {
  // Only files of the custom-shader folder: a name that could leave it is refused.
  if (!custom_behavior_shader_name.empty() && !IsPlainAssetName(custom_behavior_shader_name)) {
    std::cerr << "Custom particle behaviour file \"" << custom_behavior_shader_name
              << "\" refused: not a plain file name in custom_shaders" << std::endl;
    return {};
  }
  const GameSession* session = owner ? GetGameSession() : gGameSession;
  const std::string assets = session != nullptr ? SessionServices::AssetDirectory(*session) : std::string();
  return assets + "/custom_shaders/" + custom_behavior_shader_name;
}

EmitterShapeOptions ParticleEmitter::ShapeOptions() const {
  EmitterShapeOptions options;
  options.spawnOnEdge = spawnOnEdge;
  options.width = width;
  options.height = height;
  options.startRotation = startRotation;
  options.emission = emission;
  options.shape = shape;
  options.lineOption = lineOption;
  return options;
}

void ParticleEmitter::Initialize() {
  ParticleSystemData* settings = Settings();
  if (settings == nullptr) return;
  CopyId(*settings);
  playing = !settings->isPlayingInEditor;
  // The custom program is not requested here but at the first Update, which clears the flag so
  // that it is built once.
  if (emission == EmissionBehavior::CUSTOM) setCustom = true;
  settings->SetEmitterShapeOptions(ShapeOptions());
}

void ParticleEmitter::Destroy() {}

unsigned ParticleEmitter::SystemId() const {
  const ParticleSystemData* settings = Settings();
  return settings != nullptr ? settings->id : ParticleSystemData::kNoSystem;
}

void ParticleEmitter::CopyId(const ParticleSystemData& settings) { id = static_cast<int>(settings.id); }

void ParticleEmitter::SetUpCustom(const std::string& name) {
  if (ParticleCache* cache = Cache()) cache->SetCustomBehaviorOnSystem(SystemId(), CustomShaderPath(), name);
}

// The owner needs no check of its own: Settings returns null without one. The transform is read
// every frame, while shape options are copied only after a change.
void ParticleEmitter::Update(float) {
  ParticleSystemData* settings = Settings();
  if (settings == nullptr) return;
  if (Transform* transform = owner->GetComponent<Transform>()) {
    if (GetOriginFromTransform) settings->SetStartPosition(transform->GetWorldTranslation());
    // The axis is negative z, so a positive world rotation turns the effect clockwise as seen from
    // positive z.
    settings->transform =
        glm::rotate(glm::mat4(1.0f), transform->GetWorldRotation(), glm::vec3(0.0f, 0.0f, -1.0f));
  }
  if (setCustom) {
    setCustom = false;
    SetUpCustom(custom_behavior_name);
  }
  CopyId(*settings);
  if (sendData) {
    settings->SetEmitterShapeOptions(ShapeOptions());
    sendData = false;
  }
}

// The pause is requested again on every editor tick while the emitter is not playing. Update then
// follows the object only if the settings ask for playback in the editor.
void ParticleEmitter::EditorUpdate() {
  if (!playing) PauseEmitter();
  ParticleSystemData* settings = Settings();
  if (settings != nullptr && settings->isPlayingInEditor) Update(kEditorStep);
}

// An emitter without settings names no system.
void ParticleEmitter::PauseEmitter() {
  if (ParticleCache* cache = Cache()) cache->PauseSystem(SystemId());
}

void ParticleEmitter::ResumeEmitter() {
  if (ParticleCache* cache = Cache()) cache->UnpauseSystem(SystemId());
}

void ParticleEmitter::RestartEmitter() {
  if (ParticleCache* cache = Cache()) cache->RestartSystem(SystemId());
}

void ParticleEmitter::SetPlaying(bool value) {
  playing = value;
  if (value)
    ResumeEmitter();
  else
    PauseEmitter();
}

void ParticleEmitter::SetBehavior(EmissionBehavior behavior) {
  emission = behavior;
  if (behavior == EmissionBehavior::CUSTOM) {
    SetUpCustom(custom_behavior_name);
  } else if (ParticleSystemData* settings = Settings()) {
    // The system must hear of the new behaviour before the type is set, or
    // it would still read custom and keep its own program.
    settings->SetEmitterShapeOptions(ShapeOptions());
    settings->SetParticleType(settings->pst);
  }
  // In the custom branch this is how the settings component learns of the new emission: the next
  // Update copies it over.
  sendData = true;
}

void ParticleEmitter::SetCustomBehaviorName(std::string name) {
  custom_behavior_name = std::move(name);
  // Each call compiles a program through the cache, unlike the setters that only raise sendData.
  SetUpCustom(custom_behavior_name);
}

void ParticleEmitter::SetCustomShaderBehaviorName(std::string name) {
  custom_behavior_shader_name = std::move(name);
  sendData = true;
}

void ParticleEmitter::SetEmitterWidth(float value) {
  width = value;
  sendData = true;
}

void ParticleEmitter::SetEmitterHeight(float value) {
  height = value;
  sendData = true;
}

void ParticleEmitter::SetEmitterShape(EmitterShape value) {
  shape = value;
  sendData = true;
}

void ParticleEmitter::SetEmitterSpawningOnEdge(bool value) {
  spawnOnEdge = value;
  sendData = true;
}

void ParticleEmitter::SetLineEmitterOption(LineEmitterOption value) {
  lineOption = value;
  sendData = true;
}

void ParticleEmitter::SetEmitterStartRotation(float degrees) {
  // Callers give degrees and the field holds radians: 90 becomes about 1.5708.
  startRotation = degrees * kDegreesToRadians;
  sendData = true;
}

}  // namespace QX
