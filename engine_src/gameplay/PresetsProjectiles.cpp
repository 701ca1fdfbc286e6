// Presets of the projectiles and health objects whose parts exist.
#include "audio/AudioEmitter.h"
#include "core/Transform.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/level/Explosion.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/player/HealthBuddies.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {
namespace {

// The asset directory joined to "sound/spookd.mp3" without a separator never
// names a file; the sound folder is where cues look, so the plain name plays.
constexpr const char* kSpookCue = "spookd.mp3";

}  // namespace

void BuildHealthBuddy(Object& object) {
    object.CreateComponent<Collider>();
    object.CreateComponent<HealthBuddies>();
    object.CreateComponent<Feedback>();
    SpriteOf(object).SetTexture("Prop_HealthBuddy.png");
    object.CreateComponent<RigidBody>();
    auto* light = object.CreateComponent<LightComponent>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    emitter->_positional = true;
    emitter->CueName = "HealthBuddyObtain";
    emitter->playOnStart = true;
    Init(object);
    light->SetIntensity(5.0f);
    light->SetRadius(10.0f);
    light->SetDepth(1);
    light->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Ghosted(object);
    SpriteOf(object).SetZlayer(50);
}

void BuildSpearPlayer(Object& object) {
    SpriteOf(object).SetTexture("Spear_Player.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    SetCue(*object.CreateComponent<AudioEmitter>(), kSpookCue, 0.7f);
    Init(object);
    Ghosted(object);
    object.GetComponent<Transform>()->SetWorldScale(glm::vec2(5.0f, 0.5f));
    SpriteOf(object).scale_offset = {1.0f, 2.0f};
}

void BuildHealthPoint(Object& object) {
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Feedback>();
    Init(object);
    object.AddTag("HealthPoint");
    SpriteOf(object).SetZlayer(99);
}

void BuildBomb(Object& object) {
    object.CreateComponent<Bomb>();
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    object.GetComponent<Collider>()->setGhost(true);
}

void BuildExplosion(Object& object) {
    object.CreateComponent<Explosion>();
    SpriteOf(object).SetTexture("Circle.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<RigidBody>();
    Init(object);
    Ghosted(object);
}

void BuildAirplanePilot(Object& object) {
    SpriteOf(object).SetTexture("Blank.png");
    object.CreateComponent<Collider>();
    object.CreateComponent<Feedback>();
    object.CreateComponent<RigidBody>();
    Init(object);
    Ghosted(object);
}

}  // namespace QX::ObjectPresets::detail
