#pragma once
// The recipes of the object presets and the small steps they share. A recipe
// gets an object holding its Transform (and, for every kind but the player,
// a "Blank.png" sprite), adds the rest and initialises the object once.
#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Object.h"
#include "graphics/ParticleSystemData.h"

namespace QX {
class AudioEmitter;
class Collider;
class ParticleEmitter;
class Sprite;
}  // namespace QX

namespace QX::ObjectPresets::detail {

using Recipe = void (*)(Object& object);

// Steps of the recipes.
void Init(Object& object);
/// Locks the body in place and makes the collider a ghost.
void Ghosted(Object& object);
/// Layer numbers of 64 and above change nothing.
void AddLayer(Collider& collider, int layer);
void AddIgnoreLayer(Collider& collider, int layer);
/// A positional cue of one track playing the file named.
void SetCue(AudioEmitter& emitter, const char* cue, float volume);
/// Every emitter a recipe sets up explodes its particles and plays.
void SetUpEmitter(ParticleEmitter& emitter, EmitterShape shape, float width = 0.0f, float height = 0.0f);

/// The settings a recipe gives a particle system; those left empty keep the
/// component's values. Applied through the system's setters, so a live system
/// takes them.
struct SystemLook {
    std::optional<glm::vec2> acceleration{};
    std::optional<glm::vec2> velocity{};
    std::optional<bool> looping{};
    std::optional<int> zlayer{};
    std::optional<int> depth{};
    std::optional<float> minDuration{};
    std::optional<float> duration{};
    std::optional<float> minSize{};
    std::optional<float> maxSize{};
    std::optional<float> minSpinIntensity{};
    std::optional<float> maxSpinIntensity{};
    std::optional<int> numParticles{};
    std::optional<int> emissionRate{};
    std::optional<float> effectIntensity{};
    std::optional<bool> useTexture{};
    std::optional<bool> transparencySorted{};
    const char* texture = nullptr;
    /// Start, the three intermediate colours and end; setting them turns the
    /// intermediate colours on.
    std::optional<std::array<glm::vec4, 5>> colours{};
};
void SetSystem(ParticleSystemData& system, const SystemLook& look);
void SetColours(ParticleSystemData& system, glm::vec4 start, glm::vec4 first, glm::vec4 second, glm::vec4 third,
                glm::vec4 end);
/// The sorted, textured "Particle_Lamp.png" system several glows share.
SystemLook LampSystem(bool looping);
Sprite& SpriteOf(Object& object);
/// The spikes' shared parts, added before Init: collider, body, particles and a silent cue.
void AddSpikeParts(Object& object);
/// The spikes' shared look after Init: an invisible ghost on layer 7, scale 2, tag "Spike", sparks.
void SetUpSpike(Object& object);

// Player.
void BuildPlayer(Object& object);

// The breakable prop.
void BuildBreakableObject(Object& object);

// Props, pick-ups, level art, utility objects, the player's weapon, the weak
// spot and particle effects.
void BuildLatch(Object& object);
void BuildWall(Object& object);
void BuildBoulder(Object& object);
void BuildBoulderHexagon(Object& object);
void BuildBoulderEllipse(Object& object);
void BuildJackBody(Object& object);
void BuildJackShirt(Object& object);
void BuildForeground(Object& object);
void BuildMidground(Object& object);
void BuildBackground(Object& object);
void BuildMovingPlatform(Object& object);
void BuildCameraTrigger(Object& object);
void BuildCameraAnchor(Object& object);
void BuildCoverUp(Object& object);
void BuildGenericTrigger(Object& object);
void BuildBook(Object& object);
void BuildSpearAmmo(Object& object);
void BuildSerializer(Object& object);
void BuildPlayerWeapon(Object& object);
void BuildWeakSpot(Object& object);
void BuildWeakSpotOtherParticles(Object& object);
void BuildBeam(Object& object);
void BuildStaminaBar(Object& object);
void BuildSpikeImage(Object& object);
void BuildSpikeImageWithParticles(Object& object);
void BuildBubbleParticles(Object& object);
void BuildGenericParticles(Object& object);
void BuildGenericParticlesTemporary(Object& object);
void BuildDashParticles(Object& object);

// Projectiles and health objects.
void BuildHealthBuddy(Object& object);
void BuildSpearPlayer(Object& object);
void BuildHealthPoint(Object& object);
void BuildAirplanePilot(Object& object);
void BuildBomb(Object& object);
void BuildExplosion(Object& object);
void BuildSpike(Object& object);
void BuildJackBullet(Object& object);
void BuildSpear(Object& object);
void BuildMissile(Object& object);
void BuildSpikeBullet(Object& object);
void BuildSpider(Object& object);
void BuildRing(Object& object);

// Enemies and bosses.
void BuildJackHead(Object& object);
void BuildJackBox(Object& object);
void BuildJackHand(Object& object);
void BuildFlyingProjectileNoHeart(Object& object);
// The crow boss and the bird trails (PresetsCrow.cpp).
void BuildBirdHead(Object& object);
void BuildBirdNode(Object& object);
void BuildPlayerWeaponNode(Object& object);
void BuildNodeGeneric(Object& object);
void BuildFlyingProjectile(Object& object);


}  // namespace QX::ObjectPresets::detail
