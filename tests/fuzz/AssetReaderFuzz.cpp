// Feeds arbitrary bytes to one of the resource manager's asset readers as the
// asset's file (the reader is chosen when the target is built): a bad file
// gives a message and no asset, never a crash or a sanitizer report.
#include <cstdint>
#include <string>

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "core/session/GameSession.h"
#include "serialization/ResourceManager.h"

namespace {

QX::GameSession& Session() {
  static QX::GameSession* session = [] {
    const auto& home = QX::Fuzz::Home();
    QX::GameSession* s = CreateGameSession((home / "config.json").c_str());
    s->GetConfig()["ASSET_DIR"] = (home / "assets").string();
    s->GetResourceManager().setup();
    return s;
  }();
  return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QX::ResourceManager& resources = Session().GetResourceManager();
  const std::string path = (QX::Fuzz::Home() / "input" / QX_FUZZ_ASSET_FILE).string();
  QX::Fuzz::WriteInput(path, data, size);
#if QX_FUZZ_ASSET == 1
  resources.getArchetype(path.c_str(), true, true);
#elif QX_FUZZ_ASSET == 2
  if (auto* material = resources.getMaterial(path.c_str(), true, true)) resources.ReleaseMaterial(material);
#elif QX_FUZZ_ASSET == 3
  if (auto* collider = resources.getCollider(path.c_str(), true, true)) resources.ReleaseCollider(collider);
#elif QX_FUZZ_ASSET == 4
  if (auto* material = resources.getPhysicsMaterial(path.c_str(), true, true))
    resources.ReleasePhysicsMaterial(material);
#else
#error "QX_FUZZ_ASSET names the reader: 1 archetype, 2 material, 3 collider, 4 physics material"
#endif
  // Nothing stays cached from one input to the next (no space is alive).
  resources.clear();
  resources.setup();
  return 0;
}
