// Materials for the editor.
#include "EngineExports.h"
#include "core/ExportGuard.h"
#include "core/session/GameSession.h"
#include "serialization/Material.h"
#include "serialization/ResourceManager.h"

// Null when there is no game session. The resource manager owns the material returned, whether it
// was found or newly made.
QX::Material* CreateMaterial(const char* name) {
  return QX::GuardExport("CreateMaterial", static_cast<QX::Material*>(nullptr), [&]() -> QX::Material* {
    if (!QX::gGameSession) return nullptr;
    return QX::gGameSession->GetResourceManager().getOrCreateMaterial(name, false, false);
  });
}

// Does nothing without a material or a session; a failed file write shows only as the message from
// Material::write.
void WriteMaterial(QX::Material* material) {
  QX::GuardExport("WriteMaterial", [&] {
    if (!material || !QX::gGameSession) return;
    material->write(QX::gGameSession->GetResourceManager().GetFolder(QX::ResourceManager::MATERIAL));
  });
}
