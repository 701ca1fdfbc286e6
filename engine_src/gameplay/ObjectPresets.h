#pragma once
// Objects built entirely in code: the player, the camera, projectiles, props,
// particle effects and level art. Callers find what they made again by the
// name they gave.
#include "core/Handle.h"

namespace QX::ObjectPresets {

enum ObjectType : int {
    _Player,
    _Latch,
    _Wall,
    _BirdHead,
    _BirdNode,
    _Boulder,
    _BoulderChild,
    _BoulderHexagon,
    _BoulderEllipse,
    _JackHead,
    _JackBox,
    _JackHand,
    _JackBody,
    _JackBullet,
    _JackShirt,
    _PrototypeLevel_Foreground,
    _PrototypeLevel_Midground,
    _PrototypeLevel_Background,
    _CameraControl_Trigger,
    _CameraControl_Anchor,
    _Effects_Ring,
    _HealthBuddy,
    _Spider,
    _CoverUp,
    _Book,
    _GenericTrigger,
    _Serializer,
    _MovingPlatform,
    _Spear,
    _SpearPlayer,
    _Bomb,
    _Explosion,
    _PlayerWeapon,
    _PlayerWeaponNode,
    _WeakSpot,
    _WeakSpot_OtherParticles,
    _HealthPoint,
    _Beam,
    _Spear_Ammo,
    _Airplane_Pilot,
    _Missile,
    _StaminaBar,
    _FlyingProjectile,
    _FlyingProjectile_NoHeart,
    _NodeGeneric,
    _SpikeImage,
    _SpikeImageWithParticles,
    _BubbleParticles,
    _GenericParticles,
    _GenericParticlesTemporary,
    _Spike,
    _SpikeBullet,
    _BreakableObject,
    _DashParticles,
    _Default,
};

inline constexpr int kObjectTypeCount = _Default + 1;

/// An object with only a Transform at (x, y) scaled (sx, sy); initialised when asked.
/// A null name is taken as empty; a dead space gives a null handle and a message.
GameObjHandle CreateBasicObject(const char* name, SpaceHandle space, bool initialize, float x = 0.0f,
                                float y = 0.0f, float sx = 1.0f, float sy = 1.0f);

/// The object "Camera" with its camera, controller and audio listener, tagged "Camera".
GameObjHandle CreateCamera(SpaceHandle space, float x, float y);

/// One of the fixed kinds, always initialised. Every kind but _Player carries a
/// Sprite; kinds without a recipe (and numbers outside the enum) are a Transform
/// and a "Blank.png" sprite.
GameObjHandle CreatePresetObject(ObjectType type, SpaceHandle space, const char* name, float x = 0.0f,
                                 float y = 0.0f, float sx = 1.0f, float sy = 1.0f);

}  // namespace QX::ObjectPresets
