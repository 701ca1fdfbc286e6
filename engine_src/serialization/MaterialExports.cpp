// Materials for the editor.
#include <exception>
#include <iostream>

#include "EngineExports.h"
#include "core/GameSession.h"
#include "serialization/Material.h"
#include "serialization/ResourceManager.h"

QX::Material* CreateMaterial(const char* name) {
  try {
    if (!QX::gGameSession) return nullptr;
    return QX::gGameSession->GetResourceManager().getOrCreateMaterial(name, false, false);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  } catch (...) {
    std::cerr << "Unknown exception thrown in CreateMaterial\n";
  }
  return nullptr;
}

void WriteMaterial(QX::Material* material) {
  try {
    if (!material || !QX::gGameSession) return;
    material->write(QX::gGameSession->GetResourceManager().GetFolder(QX::ResourceManager::MATERIAL));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  } catch (...) {
    std::cerr << "Unknown exception thrown in WriteMaterial\n";
  }
}
