/*
 * Builds ready-made objects inside a space: a bare Transform, a camera, or one of the fixed kinds,
 * whose recipe is found in a constant table. CreateBasicObject is the base of the other two
 * creators: they ask it for an uninitialised object, add components, and let initialisation run
 * once those are in place. A dead space gives a null handle, which the creators pass on unchanged.
 * The detail functions at the top are the small steps the recipes share; some need a component to
 * exist already, and the layer steps need the collider's simulation side as well. No state is kept
 * between calls.
 */
#include "gameplay/ObjectPresets.h"

#include <iostream>

#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/Phys/PhysCollider.h"

namespace QX::ObjectPresets {
namespace detail {

void Init(Object& object) { object.InitializeObject(); }

void Ghosted(Object& object) { tnt::SetGhostedWithLayers(object.GetHandle()); }

// Sets the layer's bit in both masks, so the collider is on the layer and also ignores it: two
// colliders given layer 4 this way carry bit 4 in selfLayers and in ignoreLayers alike.
void AddLayer(Collider& collider, int layer) {
    Phys::PhysCollider* sim = collider.GetSimCollider();
    // Layers run from 0 to 63. A number outside that range, or a collider that has no simulation
    // collider yet, leaves the masks as they are without a message, which is why the recipes call
    // this after Init.
    if (sim == nullptr || layer < 0 || layer >= 64) return;
    sim->selfLayers |= Phys::LayerBit(layer);
    sim->ignoreLayers |= Phys::LayerBit(layer);
}

// Sets only the ignore mask: the collider ignores the layer without joining it, unlike with
// AddLayer.
void AddIgnoreLayer(Collider& collider, int layer) {
    Phys::PhysCollider* sim = collider.GetSimCollider();
    if (sim == nullptr || layer < 0 || layer >= 64) return;
    sim->ignoreLayers |= Phys::LayerBit(layer);
}

void SetCue(AudioEmitter& emitter, const char* cue, float volume) { emitter.SetCue(cue, volume, true); }

// A width or height of 0, the default in the header, means "leave the emitter's own value", so a
// size of exactly zero can't be asked for here. Playing is switched on last, once shape and
// behaviour are set.
void SetUpEmitter(ParticleEmitter& emitter, EmitterShape shape, float width, float height) {
    emitter.SetEmitterShape(shape);
    emitter.SetBehavior(EmissionBehavior::EXPLOSION);
    if (width != 0.0f) emitter.SetEmitterWidth(width);
    if (height != 0.0f) emitter.SetEmitterHeight(height);
    emitter.SetPlaying(true);
}

// Each optional is tested for presence, not for its value: LampSystem(false) holds a looping of
// false, and SetLooping(false) is still called. The texture is the exception, a plain pointer
// whose null means "not given".
void SetSystem(ParticleSystemData& system, const SystemLook& look) {
    // First: choosing the particle type ends the marking that copies the
    // other settings to the live system.
    if (look.useTexture) system.SetUseTexture(*look.useTexture);
    if (look.acceleration) system.SetAcceleration(*look.acceleration);
    if (look.velocity) system.SetVelocity(*look.velocity);
    if (look.looping) system.SetLooping(*look.looping);
    if (look.depth) system.SetDepth(*look.depth);
    if (look.minDuration) system.SetMinDuration(*look.minDuration);
    if (look.duration) system.SetDuration(*look.duration);
    if (look.minSize) system.SetMinSize(*look.minSize);
    if (look.maxSize) system.SetMaxSize(*look.maxSize);
    if (look.minSpinIntensity) system.SetMinSpin(*look.minSpinIntensity);
    if (look.maxSpinIntensity) system.SetMaxSpin(*look.maxSpinIntensity);
    if (look.numParticles) system.SetNumParticles(*look.numParticles);
    // After the count: a new layer rebuilds the live system with it.
    if (look.zlayer) system.SetZLayer(*look.zlayer);
    if (look.emissionRate) system.SetEmissionRate(*look.emissionRate);
    if (look.effectIntensity) system.SetEffectIntensity(*look.effectIntensity);
    if (look.transparencySorted) system.SetTransparencySorted(*look.transparencySorted);
    if (look.texture != nullptr) system.SetTextureName(look.texture);
    if (look.colours) {
        const std::array<glm::vec4, 5>& c = *look.colours;
        // SetColours sets just the five colours, so the switch for the intermediate ones has to be
        // turned on here; a recipe calling SetColours directly must see to it itself.
        system.SetUseIntColors(true);
        SetColours(system, c[0], c[1], c[2], c[3], c[4]);
    }
}

void SetColours(ParticleSystemData& system, glm::vec4 start, glm::vec4 first, glm::vec4 second, glm::vec4 third,
                glm::vec4 end) {
    // The setters: a recipe may colour a system that already runs.
    system.SetStartColor(start);
    system.SetIntermediateColor1(first);
    system.SetIntermediateColor2(second);
    system.SetIntermediateColor3(third);
    system.SetEndColor(end);
}

// The fields not named here stay empty, so sizes, durations and colours remain the component's own
// unless the recipe fills them in on the returned copy.
SystemLook LampSystem(bool looping) {
    return {.looping = looping,
            .depth = 1,
            .useTexture = true,
            .transparencySorted = true,
            .texture = "Particle_Lamp.png"};
}

// The object must carry a Sprite, since the pointer is used unchecked. CreatePresetObject adds one
// before the recipe runs for every kind but _Player, so the player's recipe must not call this.
Sprite& SpriteOf(Object& object) { return *object.GetComponent<Sprite>(); }

}  // namespace detail

namespace {

using detail::Recipe;

// Ties a kind to its recipe by value rather than by position, so the rows needn't follow the order
// of the enum.
struct RecipeRow {
    ObjectType type;
    Recipe recipe;
};

// Kinds without a row are the Transform and blank sprite only: _BoulderChild
// and _Default, by design.
constexpr RecipeRow kRecipes[] = {
    {_Player, &detail::BuildPlayer},
    {_Latch, &detail::BuildLatch},
    {_Wall, &detail::BuildWall},
    {_Boulder, &detail::BuildBoulder},
    {_BoulderHexagon, &detail::BuildBoulderHexagon},
    {_BoulderEllipse, &detail::BuildBoulderEllipse},
    {_BirdHead, &detail::BuildBirdHead},
    {_BirdNode, &detail::BuildBirdNode},
    {_JackHead, &detail::BuildJackHead},
    {_JackBox, &detail::BuildJackBox},
    {_JackHand, &detail::BuildJackHand},
    {_JackBody, &detail::BuildJackBody},
    {_JackBullet, &detail::BuildJackBullet},
    {_JackShirt, &detail::BuildJackShirt},
    {_PrototypeLevel_Foreground, &detail::BuildForeground},
    {_PrototypeLevel_Midground, &detail::BuildMidground},
    {_PrototypeLevel_Background, &detail::BuildBackground},
    {_MovingPlatform, &detail::BuildMovingPlatform},
    {_CameraControl_Trigger, &detail::BuildCameraTrigger},
    {_CameraControl_Anchor, &detail::BuildCameraAnchor},
    {_Effects_Ring, &detail::BuildRing},
    {_HealthBuddy, &detail::BuildHealthBuddy},
    {_Spider, &detail::BuildSpider},
    {_CoverUp, &detail::BuildCoverUp},
    {_Book, &detail::BuildBook},
    {_GenericTrigger, &detail::BuildGenericTrigger},
    {_Serializer, &detail::BuildSerializer},
    {_Spear, &detail::BuildSpear},
    {_SpearPlayer, &detail::BuildSpearPlayer},
    {_Bomb, &detail::BuildBomb},
    {_Explosion, &detail::BuildExplosion},
    {_PlayerWeapon, &detail::BuildPlayerWeapon},
    {_WeakSpot, &detail::BuildWeakSpot},
    {_WeakSpot_OtherParticles, &detail::BuildWeakSpotOtherParticles},
    {_HealthPoint, &detail::BuildHealthPoint},
    {_Beam, &detail::BuildBeam},
    {_Spear_Ammo, &detail::BuildSpearAmmo},
    {_Airplane_Pilot, &detail::BuildAirplanePilot},
    {_Missile, &detail::BuildMissile},
    {_StaminaBar, &detail::BuildStaminaBar},
    {_PlayerWeaponNode, &detail::BuildPlayerWeaponNode},
    {_FlyingProjectile, &detail::BuildFlyingProjectile},
    {_FlyingProjectile_NoHeart, &detail::BuildFlyingProjectileNoHeart},
    {_NodeGeneric, &detail::BuildNodeGeneric},
    {_SpikeImage, &detail::BuildSpikeImage},
    {_SpikeImageWithParticles, &detail::BuildSpikeImageWithParticles},
    {_BubbleParticles, &detail::BuildBubbleParticles},
    {_GenericParticles, &detail::BuildGenericParticles},
    {_GenericParticlesTemporary, &detail::BuildGenericParticlesTemporary},
    {_Spike, &detail::BuildSpike},
    {_SpikeBullet, &detail::BuildSpikeBullet},
    {_BreakableObject, &detail::BuildBreakableObject},
    {_DashParticles, &detail::BuildDashParticles},
};

// Scans the table from the top and takes the first match, so a second row for the same kind would
// never be reached. Null means no recipe, which also covers numbers outside the enum.
Recipe RecipeOf(ObjectType type) {
    for (const RecipeRow& row : kRecipes)
        if (row.type == type) return row.recipe;
    return nullptr;
}

}  // namespace

// With initialize false the caller must add its components and initialise the object itself, as
// both creators below do.
GameObjHandle CreateBasicObject(const char* name, SpaceHandle space, bool initialize, float x, float y, float sx,
                                float sy) {
    Space* target = space.Get();
    if (target == nullptr) {
        std::cerr << "Object \"" << (name != nullptr ? name : "") << "\" not made: its space is gone" << std::endl;
        return GameObjHandle();
    }
    // A null name can't be turned into a string, so it is replaced by an empty one here as in the
    // message above.
    GameObjHandle handle = target->CreateObject(name != nullptr ? name : "");
    Object* object = handle.Get();
    Transform* transform = object->CreateComponent<Transform>();
    transform->SetLocalTranslation({x, y});
    transform->SetLocalScale(glm::vec2(sx, sy));
    if (initialize) object->InitializeObject();
    return handle;
}

GameObjHandle CreateCamera(SpaceHandle space, float x, float y) {
    GameObjHandle handle = CreateBasicObject("Camera", std::move(space), false);
    // The handle was made from a space that may be gone; a null object here means nothing was
    // created, and the null handle goes back to the caller.
    Object* object = handle.Get();
    if (object == nullptr) return handle;
    object->CreateComponent<Camera>();
    object->CreateComponent<CameraController>();
    object->CreateComponent<AudioListener>();
    // The object was created at the origin; it is moved before InitializeObject, so the components
    // start at the requested place.
    object->GetComponent<Transform>()->SetLocalTranslation({x, y});
    object->InitializeObject();
    object->AddTag("Camera");
    return handle;
}

GameObjHandle CreatePresetObject(ObjectType type, SpaceHandle space, const char* name, float x, float y, float sx,
                                 float sy) {
    GameObjHandle handle = CreateBasicObject(name, std::move(space), false, x, y, sx, sy);
    Object* object = handle.Get();
    if (object == nullptr) return handle;
    // The sprite comes before the recipe because recipes fetch it through SpriteOf to change its
    // texture. The player is drawn by its skeleton instead.
    if (type != _Player) object->CreateComponent<Sprite>()->SetTexture("Blank.png");
    // A recipe initialises the object itself, so only the branch without one does it here; moving
    // the call below the if would initialise most kinds twice.
    if (Recipe recipe = RecipeOf(type))
        recipe(*object);
    else
        object->InitializeObject();
    return handle;
}

}  // namespace QX::ObjectPresets
