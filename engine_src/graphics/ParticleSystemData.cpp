/*
 * Connects a settings component to the GPU system it stands for, holding only the id that the
 * space's cache gave it. Each forwarding method asks Cache() for the cache again, so no cache
 * pointer is kept, and without one a setter still stores its value here. Changes travel two ways:
 * marked ones wait for Update, which hands the whole component to the cache, while the others call
 * the cache with the id straight away. Initialize has to run first, because until then the id
 * names no system.
 */
#include "graphics/ParticleSystemData.h"

#include <algorithm>

#include "core/Space.h"
#include "graphics/Mesh.h"
#include "graphics/ParticleCache.h"
#include "graphics/ParticleSystem.h"

namespace QX {

namespace {
// Update leaves its argument unnamed and unused, so this step does not affect what gets copied.
constexpr float kEditorStep = 1.0f / 60.0f;
}  // namespace

// The owner is tested before GetSpace and the space before its use, so a component that is
// detached or has no space yields null, which callers take as nothing to forward to.
ParticleCache* ParticleSystemData::Cache() const {
  if (!owner) return nullptr;
  Space* space = GetSpace().Get();
  return space != nullptr ? space->GetParticleCache() : nullptr;
}

void ParticleSystemData::Initialize() {
  // Frees the mesh of an earlier Initialize; on the first run the pointer is null and delete does
  // nothing.
  delete particleShape;
  particleShape = new Mesh();
  // Every effect starts transparency-sorted; the stored value is kept, so a
  // load and save of a level gives the same file.
  const bool stored = TransparencySorted;
  // Must be set before AddSystem, which receives this component, and put back after it. A later
  // settings copy hands over the stored value instead.
  TransparencySorted = true;
  if (ParticleCache* cache = Cache()) id = cache->AddSystem(*this);
  TransparencySorted = stored;
}

void ParticleSystemData::Destroy() {
  delete particleShape;
  particleShape = nullptr;
  if (ParticleCache* cache = Cache()) cache->DeleteSystem(id);
  // Reset only after DeleteSystem has used it, so later calls cannot name the deleted system.
  id = kNoSystem;
}

void ParticleSystemData::Update(float) {
  // Once marked the settings are copied every frame, until SetParticleType.
  if (!changed) return;
  if (ParticleCache* cache = Cache()) cache->UpdateSystemSettings(*this);
}

void ParticleSystemData::EditorUpdate() {
  // While playing is off, a marked change stays marked and is copied once playing resumes.
  if (isPlayingInEditor) Update(kEditorStep);
}

// StoreAndMark does not compare values, so storing an equal one marks the settings too.
void ParticleSystemData::SetAcceleration(glm::vec2 value) { StoreAndMark(acceleration, value); }
void ParticleSystemData::SetDepth(int value) { StoreAndMark(depth, value); }
void ParticleSystemData::SetDuration(float value) { StoreAndMark(duration, value); }
void ParticleSystemData::SetEffectIntensity(float value) { StoreAndMark(effectIntensity, value); }
void ParticleSystemData::SetEmissiveThingy(float value) { StoreAndMark(emissive_, value); }
void ParticleSystemData::SetGrowRate(float value) { StoreAndMark(growRate, value); }
void ParticleSystemData::SetMaxSpin(float value) { StoreAndMark(maxSpinIntensity, value); }
void ParticleSystemData::SetMinDuration(float value) { StoreAndMark(minDuration, value); }
void ParticleSystemData::SetMinRandSpeed(float value) { StoreAndMark(minRandSpeed, value); }
void ParticleSystemData::SetMinSpin(float value) { StoreAndMark(minSpinIntensity, value); }
void ParticleSystemData::SetSpeed(float value) { StoreAndMark(speed, value); }
void ParticleSystemData::SetStartPosition(glm::vec2 value) { StoreAndMark(startPosition, value); }
void ParticleSystemData::SetTimeWarmth(float value) { StoreAndMark(timeWarmth, value); }
void ParticleSystemData::SetTranslateSystem(bool value) { StoreAndMark(translateSystem, value); }
void ParticleSystemData::SetTransparencySorted(bool value) { StoreAndMark(TransparencySorted, value); }
void ParticleSystemData::SetUseIntColors(bool value) { StoreAndMark(activeIntermediateColors, value); }
void ParticleSystemData::SetVelocity(glm::vec2 value) { StoreAndMark(velocity, value); }
void ParticleSystemData::SetMinSize(float value) { StoreAndMark(minSize, glm::vec2(value, value)); }
void ParticleSystemData::SetMaxSize(float value) { StoreAndMark(maxSize, glm::vec2(value, value)); }
void ParticleSystemData::SetMinSize(glm::vec2 value) { StoreAndMark(minSize, value); }
void ParticleSystemData::SetMaxSize(glm::vec2 value) { StoreAndMark(maxSize, value); }

void ParticleSystemData::SetMaxRandSpeed(float value) {
  StoreAndMark(maxRandSpeed, value);
  // Nothing here turns this off again: a maximum of 0 leaves random values in use.
  useRandomValues = true;
}

void ParticleSystemData::SetMinRandVelocity(glm::vec2 value) {
  StoreAndMark(minRandVel, value);
  useRandomValues = true;
}

void ParticleSystemData::SetMaxRandVelocity(glm::vec2 value) {
  StoreAndMark(maxRandVel, value);
  useRandomValues = true;
}

void ParticleSystemData::SetEmissionRate(int rate) {
  // The test comes before the cast, since -5 cast to unsigned would become 4294967291; here -5 and
  // 0 both store 0.
  StoreAndMark(emissionRate, rate < 1 ? 0u : static_cast<unsigned>(rate));
}

// The mark gets the colour values copied by Update; the system's own flag separately asks for the
// table upload. GetSystem may find no system, and then only the mark remains.
void ParticleSystemData::ColorsChanged() {
  changed = true;
  if (ParticleCache* cache = Cache())
    if (ParticleSystem* system = cache->GetSystem(id)) system->updateIntColors = true;
}

void ParticleSystemData::SetStartColor(glm::vec4 value) {
  startColor = value;
  ColorsChanged();
}

void ParticleSystemData::SetEndColor(glm::vec4 value) {
  endColor = value;
  ColorsChanged();
}

void ParticleSystemData::SetIntermediateColor1(glm::vec4 value) {
  intColor1 = value;
  ColorsChanged();
}

void ParticleSystemData::SetIntermediateColor2(glm::vec4 value) {
  intColor2 = value;
  ColorsChanged();
}

void ParticleSystemData::SetIntermediateColor3(glm::vec4 value) {
  intColor3 = value;
  ColorsChanged();
}

void ParticleSystemData::SetLooping(bool value) {
  looping = value;
  // There is no check for an unchanged value, so setting the same one also restarts the system.
  if (ParticleCache* cache = Cache()) cache->RestartSystem(id);
}

void ParticleSystemData::SetTextureName(std::string name) {
  texture_name = std::move(name);
  // Passes the member, as the parameter has been moved from.
  if (ParticleCache* cache = Cache()) cache->SetTextureOnSystem(id, texture_name);
}

void ParticleSystemData::SetMaterialName(std::string name) {
  material_name = std::move(name);
  if (ParticleCache* cache = Cache()) cache->SetMaterialOnSystem(id, material_name);
}

void ParticleSystemData::SetParticleType(ParticleShapeType type) {
  pst = type;
  if (ParticleCache* cache = Cache()) cache->ChangeParticleTypeOnSystem(id, pst, useTexture);
  // Update stops copying from here until another setter marks the settings.
  changed = false;
}

void ParticleSystemData::SetUseTexture(bool value) {
  useTexture = value;
  // SetParticleType reads useTexture, so the new value has to be stored before this call.
  SetParticleType(pst);
}

void ParticleSystemData::SetZLayer(int z) {
  if (z == zlayer) return;
  // Also applies a waiting count: after SetNumParticles(500), moving from layer 0 to 2 rebuilds
  // with 500.
  if (ParticleCache* cache = Cache()) cache->ReuploadParticleSystem(id, z, numParticles);
  zlayer = z;
}

void ParticleSystemData::SetNumParticles(int n) {
  numParticles = std::max(n, 1);
  if (n < 1)
    if (ParticleCache* cache = Cache()) cache->ReuploadParticleSystem(id, zlayer, 1);
}

void ParticleSystemData::SetEmitterShapeOptions(const EmitterShapeOptions& options) {
  eso = options;
  if (ParticleCache* cache = Cache()) cache->UpdateSystemSettings(*this);
  changed = true;
}

}  // namespace QX
