// The player character: drawn only through its skeleton, so it carries no sprite.
#include "audio/AudioEmitter.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "graphics/LightComponent.h"
#include "graphics/Skeleton.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::ObjectPresets::detail {

void BuildPlayer(Object& object) {
    object.CreateComponent<PlayerController>();
    auto* collider = object.CreateComponent<Collider>();
    object.AddTag("Player");
    object.CreateComponent<Skeleton>("Skeleton_Player.atlas", "Skeleton_Player.json", "", 0.0015f);
    object.CreateComponent<PlayerSkeletonController>();
    // SetCue plays the file named, so the name carries its extension.
    SetCue(*object.CreateComponent<AudioEmitter>(), "FootStepConcrete0.ogg", 0.7f);
    object.CreateComponent<CheatsController>();
    object.CreateComponent<Feedback>();
    auto* light = object.CreateComponent<LightComponent>();
    // Before Init: the colour setter needs the light that Init attaches, the others are stored.
    light->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    light->SetDepth(1);
    light->SetIntensity(0.5f);
    light->SetRadius(25.0f);
    auto* body = object.CreateComponent<RigidBody>();
    Init(object);
    collider->vpropSetScaleOff({1.2f, 2.5f});
    collider->vpropSetTlateOff({0.0f, 1.1f});
    collider->setEllipse(true);
    body->set_physics_material("player.json");
}

}  // namespace QX::ObjectPresets::detail
