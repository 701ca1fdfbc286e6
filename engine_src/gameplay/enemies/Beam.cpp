/*
 * Casts a ray each frame and stretches particle objects and node sprites along it. Construct makes
 * these objects far away and picks looks and stopper tags by type; Cast then finds the stop point,
 * deals damage, places everything and ends in SetRates. The charge timer is shared state: Cast
 * counts it down, and both damage and emission rates depend on it. Objects are held by handle and
 * looked up at each use, so those a beam type never made, or that have died, are skipped.
 */
#include "gameplay/enemies/Beam.h"

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// Both coordinates of a new object, keeping it out of the way until the first Cast moves it.
constexpr float kParked = 9999.0f;
constexpr float kPi = 3.1415927f;

struct Look {
  const char* texture;
  // When false, Apply leaves the system's acceleration as it is; it does not set it to zero.
  bool accelerates;
  glm::vec2 acceleration;
  float minDuration, duration, intensity, minSize, maxSize;
  glm::vec4 colours[5];  // start, intermediate 1-3, end
};

const Look kHazardBeam{"Particle_Star.png", false, {0.0f, 0.0f}, 0.1f, 0.15f, 4.0f, 1.0f, 1.5f,
                       {{1.0f, 0.4f, 0.1f, 0.0f}, {1.0f, 0.5f, 0.1f, 0.05f}, {1.0f, 0.4f, 0.1f, 0.075f},
                        {1.0f, 0.3f, 0.2f, 0.005f}, {1.0f, 0.2f, 0.3f, 0.0f}}};
const Look kHazardEnd{"Particle_Star.png", true, {0.0f, -70.0f}, 0.3f, 0.5f, 7.0f, 1.8f, 2.5f,
                      {{1.0f, 0.4f, 0.2f, 0.0f}, {1.0f, 0.5f, 0.35f, 0.04f}, {1.0f, 0.4f, 0.3f, 0.0075f},
                       {1.0f, 0.3f, 0.2f, 0.005f}, {1.0f, 0.3f, 0.2f, 0.0f}}};
const Look kHazardGlow{"Particle.png", true, {0.0f, -50.0f}, 0.4f, 1.0f, 5.0f, 0.1f, 0.2f,
                       {{1.0f, 0.4f, 0.4f, 0.0f}, {1.0f, 0.5f, 0.5f, 0.1f}, {1.0f, 0.4f, 0.4f, 0.075f},
                        {1.0f, 0.3f, 0.3f, 0.05f}, {1.0f, 0.2f, 0.2f, 0.0f}}};
const Look kAimingEnd{"Particle_Twinkle.png", false, {0.0f, 0.0f}, 0.3f, 0.5f, 6.0f, 0.4f, 0.8f,
                      {{0.0f, 0.8f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f, 0.04f}, {0.0f, 0.7f, 1.0f, 0.0075f},
                       {0.0f, 0.4f, 1.0f, 0.005f}, {0.0f, 0.2f, 1.0f, 0.0f}}};

ParticleSystemData* SystemOf(const GameObjHandle& h) {
  const Object* o = h.Get();
  return o != nullptr ? o->GetComponent<ParticleSystemData>() : nullptr;
}

ParticleEmitter* EmitterOf(const GameObjHandle& h) {
  const Object* o = h.Get();
  return o != nullptr ? o->GetComponent<ParticleEmitter>() : nullptr;
}

void MoveTo(const GameObjHandle& h, glm::vec2 at) {
  const Object* o = h.Get();
  if (Transform* t = o != nullptr ? o->GetComponent<Transform>() : nullptr) t->SetWorldTranslation(at);
}

// The cast drops the fraction: a length of 12.34 at 20 per unit gives 246.8, so the rate becomes
// 246.
void SetRate(const GameObjHandle& h, float rate) {
  if (ParticleSystemData* system = SystemOf(h)) system->SetEmissionRate(static_cast<int>(rate));
}

// The particle object of a beam: emitter shape and behaviour, playing; the
// system looping, filed in the transparent layers, textured, not emitting.
GameObjHandle MakeParticles(const SpaceHandle& space, const char* name, EmitterShape shape, int zlayer) {
  GameObjHandle made =
      MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Beam, space, name, kParked, kParked, 1.0f, 1.0f));
  if (ParticleEmitter* emitter = EmitterOf(made)) {
    emitter->SetEmitterShape(shape);
    if (shape == EmitterShape::LINE_EMITTER) emitter->SetLineEmitterOption(LineEmitterOption::HORIZONTAL_LINE);
    emitter->SetBehavior(EmissionBehavior::EXPLOSION);
    emitter->SetPlaying(true);
  }
  if (ParticleSystemData* system = SystemOf(made)) {
    system->SetLooping(true);
    system->SetZLayer(zlayer);
    system->SetDepth(1);
    system->SetTransparencySorted(true);
    system->SetUseTexture(true);
    // Keeps the parked object from emitting until SetRates gives it a rate.
    system->SetEmissionRate(0);
  }
  return made;
}

void Apply(const GameObjHandle& h, const Look& look) {
  ParticleSystemData* system = SystemOf(h);
  if (system == nullptr) return;
  system->SetTextureName(look.texture);
  if (look.accelerates) system->SetAcceleration(look.acceleration);
  system->SetMinDuration(look.minDuration);
  system->SetDuration(look.duration);
  system->SetEffectIntensity(look.intensity);
  system->SetMinSize(look.minSize);
  system->SetMaxSize(look.maxSize);
  system->SetUseIntColors(true);
  system->SetStartColor(look.colours[0]);
  system->SetIntermediateColor1(look.colours[1]);
  system->SetIntermediateColor2(look.colours[2]);
  system->SetIntermediateColor3(look.colours[3]);
  system->SetEndColor(look.colours[4]);
}

}  // namespace

// Cast multiplies the direction by a length, so it must be a unit vector: (3, 4) becomes (0.6,
// 0.8), and a range of 300 then ends 180 across and 240 up.
void Beam::SetCastDirection(glm::vec2 direction) { castDirection = tnt::normalize(direction); }

// Resets direction, position and stopper tags, so SetCastDirection, SetCastPosition and
// SetStopperTags only last if called afterwards. Nodes are appended without clearing, so a second
// call would add another row.
void Beam::Construct(SpaceHandle where, float range, BeamType type, TransformHandle castingObject) {
  constructed = true;
  casting = false;
  space = where;
  Range = range;
  Type = type;
  castingTransform = castingObject;
  castDirection = glm::vec2(1.0f, 0.0f);
  castPosition = glm::vec2(0.0f);
  beamObject = MakeParticles(space, "Beam", EmitterShape::LINE_EMITTER, 1020);
  switch (Type) {
    case BT_Hazardous:
      ChargeTime = 1.0f;
      endObject = MakeParticles(space, "BeamEnd", EmitterShape::POINT_EMITTER, 1021);
      glowObject = MakeParticles(space, "Beam", EmitterShape::LINE_EMITTER, 1021);
      Apply(beamObject, kHazardBeam);
      Apply(endObject, kHazardEnd);
      Apply(glowObject, kHazardGlow);
      stopperTags = {"Wall", "Player"};
      break;
    case BT_Aiming:
      endObject = MakeParticles(space, "BeamEnd", EmitterShape::POINT_EMITTER, 1021);
      Apply(endObject, kAimingEnd);
      stopperTags = {"Wall", "WeakSpot"};
      // The aiming beam's line is made of these nodes. Its beam object gets no look and no rate,
      // so it stays unseen.
      MakeNodes(12, {0.5f, 1.0f, 1.0f, 0.5f});
      break;
    case BT_AimGrapple:
      stopperTags = {"Wall"};
      MakeNodes(7, {0.5f, 1.0f, 0.5f, 0.3f});
      break;
  }
}

void Beam::MakeNodes(int count, glm::vec4 tint) {
  for (int i = 0; i < count; ++i) {
    GameObjHandle node = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Default, space, "BeamNode", kParked, kParked, 0.75f, 0.75f));
    Object* o = node.Get();
    // A node that could not be made is left out, so the row may be shorter than count; Cast spaces
    // by the real size.
    if (o == nullptr) continue;
    if (Transform* t = o->GetComponent<Transform>()) nodes.push_back(t->GetHandle());
    if (Sprite* sprite = o->GetComponent<Sprite>()) {
      sprite->SetTint(tint);
      sprite->vprop_SetTransparencySorted(true);
      sprite->SetTexture("Particle_Charcoal.png");
    }
  }
}

void Beam::Cast(float dt) {
  // A level reload under the owner takes the beam's objects with it: the dead
  // ones are skipped.
  if (!constructed || !space.Get()) return;
  // A living casting object overrides any position given through SetCastPosition.
  if (const Transform* from = castingTransform.Get()) castPosition = from->GetWorldTranslation();
  if (!casting) {
    for (const TransformHandle& node : nodes) {
      Transform* t = node.Get();
      if (t == nullptr) continue;
      if (Sprite* sprite = t->GetOwner()->GetComponent<Sprite>()) sprite->SetVisible(true);
      t->SetWorldTranslation(castPosition);
    }
    // Runs only on the first Cast after a stop. With a charge time of 1 and steps of 0.25, the
    // timer reads 0.75, 0.5, 0.25 and 0, so the fourth Cast is charged.
    if (ChargeTime > 0.0f && dt > 0.0f) chargeTimer = ChargeTime;
  }
  casting = true;
  chargeTimer -= dt;

  float length = Range;
  glm::vec2 hitPoint(0.0f);
  GameObjHandle hit;
  // With no tags there is no ray, hit stays empty and the beam runs its full range.
  if (!stopperTags.empty()) tnt::CastRay(space, castDirection, castPosition, &stopperTags, &hitPoint, &hit, Range);
  if (hit.Get()) {
    length = glm::length(hitPoint - castPosition);
    stopPoint = hitPoint;
    hitObject = hit;
  } else {
    // Clears the last frame's hit, so that neither the damage below nor GetObjectHit uses an old
    // target.
    hitObject = GameObjHandle();
    stopPoint = castPosition + castDirection * Range;
  }
  // Once charged, each Cast sends 10 damage to whatever stops the beam, walls included; the amount
  // does not depend on dt.
  if (Type == BT_Hazardous && chargeTimer <= 0.0f) {
    if (Object* target = hitObject.Get()) {
      GotHitEvent event;
      event.ContactPoint = stopPoint;
      event.Damage = 10;
      target->Dispatch(&event);
    }
  }

  // The first node sits at the caster and the last at the stop point: seven nodes over a length of
  // 300 are 50 apart. A lone node uses 0, avoiding a division by zero. Dead nodes keep their
  // index, so the others don't shift.
  const std::size_t n = nodes.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Transform* t = nodes[i].Get())
      t->SetWorldTranslation(castPosition + castDirection * length * (n > 1 ? float(i) / float(n - 1) : 0.0f));

  // The reference axis flips with the sign of y, so opposite directions such as (0.6, 0.8) and
  // (-0.6, -0.8) give the same rotation, which suits a line that looks alike both ways.
  const float s = static_cast<float>(tnt::GetSign(castDirection.y));
  const float rotation = -tnt::AngleBetween(glm::vec2(s, 0.0f), castDirection) * 180.0f / kPi;
  // A line emitter is placed by its centre and given the whole length as width: at length 200 it
  // sits 100 from the caster.
  const glm::vec2 middle = castPosition + castDirection * length * 0.5f;
  for (const GameObjHandle* line : {&beamObject, &glowObject}) {
    if (ParticleEmitter* emitter = EmitterOf(*line)) {
      emitter->SetEmitterStartRotation(rotation);
      emitter->SetEmitterWidth(length);
    }
    MoveTo(*line, middle);
  }
  MoveTo(endObject, castPosition + castDirection * length);
  SetRates(length);
}

void Beam::SetRates(float length) {
  switch (Type) {
    case BT_Hazardous: {
      const bool charged = chargeTimer <= 0.0f;
      // Scales with length so that a longer beam is as dense as a short one: length 100 gives 2000
      // while charging and 40000 once charged.
      SetRate(beamObject, length * (charged ? 400.0f : 20.0f));
      SetRate(endObject, EndParticles ? (charged ? 300.0f : 50.0f) : 0.0f);
      SetRate(glowObject, charged ? 100.0f : 20.0f);
      break;
    }
    case BT_Aiming:
      SetRate(endObject, 200.0f);
      break;
    case BT_AimGrapple:
      break;
  }
}

// The timer is left alone here; clearing casting is what makes the next Cast restart it and show
// the nodes again.
void Beam::StopCasting() {
  if (!constructed) return;
  for (const TransformHandle& node : nodes)
    if (const Transform* t = node.Get())
      if (Sprite* sprite = t->GetOwner()->GetComponent<Sprite>()) sprite->SetVisible(false);
  casting = false;
  SetRate(beamObject, 0.0f);
  SetRate(endObject, 0.0f);
  SetRate(glowObject, 0.0f);
}

// Does nothing if the beam object was never made or is already gone.
void Beam::Destroy() {
  if (Object* o = beamObject.Get()) o->Delete();
}

}  // namespace QX
