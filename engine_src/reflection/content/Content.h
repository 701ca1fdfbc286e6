#pragma once
// The content of the registration, one stretch per file, each a table. The
// database's constructor runs them in the order RegisterAll lists.

namespace rtti {
class rtti_container;
}

namespace rtti::content {

void RegisterAll(rtti_container& db);

void RegisterBuiltinsAndHandles(rtti_container& db);
void RegisterFreeFunctions(rtti_container& db);
void RegisterComponentThroughLighting(rtti_container& db);
void RegisterLightComponentThroughEvents(rtti_container& db);
void RegisterGraphicsThroughDebugDrawing(rtti_container& db);
void RegisterColliderThroughMaterial(rtti_container& db);
void RegisterAssetsThroughAudio(rtti_container& db);
void RegisterSessionThroughMesh(rtti_container& db);
void RegisterParticles(rtti_container& db);
void RegisterFeedbackThroughPlayer(rtti_container& db);
void RegisterBulletThroughFracturingTrigger(rtti_container& db);
void RegisterFractureThroughTag(rtti_container& db);
void RegisterWeaponThroughEnemyHealth(rtti_container& db);
void RegisterHudThroughMenuPicture(rtti_container& db);
void RegisterEnums(rtti_container& db);

}  // namespace rtti::content
