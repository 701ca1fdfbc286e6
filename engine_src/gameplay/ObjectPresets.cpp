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

void AddLayer(Collider& collider, int layer) {
    Phys::PhysCollider* sim = collider.GetSimCollider();
    if (sim == nullptr || layer < 0 || layer >= 64) return;
    sim->selfLayers |= Phys::LayerBit(layer);
    sim->ignoreLayers |= Phys::LayerBit(layer);
}

void AddIgnoreLayer(Collider& collider, int layer) {
    Phys::PhysCollider* sim = collider.GetSimCollider();
    if (sim == nullptr || layer < 0 || layer >= 64) return;
    sim->ignoreLayers |= Phys::LayerBit(layer);
}

void SetCue(AudioEmitter& emitter, const char* cue, float volume) { emitter.SetCue(cue, volume, true); }

void SetUpEmitter(ParticleEmitter& emitter, EmitterShape shape, float width, float height) {
    emitter.shape = shape;
    emitter.emission = EmissionBehavior::EXPLOSION;
    if (width != 0.0f) emitter.width = width;
    if (height != 0.0f) emitter.height = height;
}

void SetLampSystem(ParticleSystemData& system, bool looping) {
    system.TransparencySorted = true;
    system.depth = 1;
    system.useTexture = true;
    system.looping = looping;
    system.texture_name = "Particle_Lamp.png";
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

Sprite& SpriteOf(Object& object) { return *object.GetComponent<Sprite>(); }

}  // namespace detail

namespace {

using detail::Recipe;

struct RecipeRow {
    ObjectType type;
    Recipe recipe;
};

// Kinds without a row are the Transform and blank sprite only: _BoulderChild
// and _Default by design, the others until the parts they centre on exist.
constexpr RecipeRow kRecipes[] = {
    {_Player, &detail::BuildPlayer},
    {_Latch, &detail::BuildLatch},
    {_Wall, &detail::BuildWall},
    {_Boulder, &detail::BuildBoulder},
    {_BoulderHexagon, &detail::BuildBoulderHexagon},
    {_BoulderEllipse, &detail::BuildBoulderEllipse},
    {_JackBody, &detail::BuildJackBody},
    {_JackShirt, &detail::BuildJackShirt},
    {_PrototypeLevel_Foreground, &detail::BuildForeground},
    {_CameraControl_Trigger, &detail::BuildCameraTrigger},
    {_CameraControl_Anchor, &detail::BuildCameraAnchor},
    {_HealthBuddy, &detail::BuildHealthBuddy},
    {_CoverUp, &detail::BuildCoverUp},
    {_GenericTrigger, &detail::BuildGenericTrigger},
    {_Serializer, &detail::BuildSerializer},
    {_SpearPlayer, &detail::BuildSpearPlayer},
    {_Bomb, &detail::BuildBomb},
    {_Explosion, &detail::BuildExplosion},
    {_PlayerWeapon, &detail::BuildPlayerWeapon},
    {_WeakSpot_OtherParticles, &detail::BuildWeakSpotOtherParticles},
    {_HealthPoint, &detail::BuildHealthPoint},
    {_Beam, &detail::BuildBeam},
    {_Airplane_Pilot, &detail::BuildAirplanePilot},
    {_StaminaBar, &detail::BuildStaminaBar},
    {_SpikeImage, &detail::BuildSpikeImage},
    {_SpikeImageWithParticles, &detail::BuildSpikeImageWithParticles},
    {_BubbleParticles, &detail::BuildBubbleParticles},
    {_GenericParticles, &detail::BuildGenericParticles},
    {_GenericParticlesTemporary, &detail::BuildGenericParticlesTemporary},
    {_Spike, &detail::BuildSpike},
    {_DashParticles, &detail::BuildDashParticles},
};

Recipe RecipeOf(ObjectType type) {
    for (const RecipeRow& row : kRecipes)
        if (row.type == type) return row.recipe;
    return nullptr;
}

}  // namespace

GameObjHandle CreateBasicObject(const char* name, SpaceHandle space, bool initialize, float x, float y, float sx,
                                float sy) {
    Space* target = space.Get();
    if (target == nullptr) {
        std::cerr << "Object \"" << (name != nullptr ? name : "") << "\" not made: its space is gone" << std::endl;
        return GameObjHandle();
    }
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
    Object* object = handle.Get();
    if (object == nullptr) return handle;
    object->CreateComponent<Camera>();
    object->CreateComponent<CameraController>();
    object->CreateComponent<AudioListener>();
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
    if (type != _Player) object->CreateComponent<Sprite>()->SetTexture("Blank.png");
    if (Recipe recipe = RecipeOf(type))
        recipe(*object);
    else
        object->InitializeObject();
    return handle;
}

}  // namespace QX::ObjectPresets
