#include "reflection/content/Content.h"

namespace rtti::content {

// Built-ins and handle factories, then the other free functions, then the
// classes, then the enums: a reference to a type registered later stays null,
// so the order is part of what the database answers.
void RegisterAll(rtti_container& db) {
  RegisterBuiltinsAndHandles(db);
  RegisterFreeFunctions(db);
  RegisterComponentThroughLighting(db);
  RegisterLightComponentThroughEvents(db);
  RegisterGraphicsThroughDebugDrawing(db);
  RegisterColliderThroughMaterial(db);
  RegisterAssetsThroughAudio(db);
  RegisterSessionThroughMesh(db);
  RegisterParticles(db);
  RegisterFeedbackThroughPlayer(db);
  RegisterBulletThroughFracturingTrigger(db);
  RegisterFractureThroughTag(db);
  RegisterWeaponThroughEnemyHealth(db);
  RegisterHudThroughMenuPicture(db);
  RegisterEnums(db);
}

}  // namespace rtti::content
