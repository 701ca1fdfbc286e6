#include "core/Space.h"

#include "graphics/ParticleCache.h"

namespace QX {

Space::Space(std::string spaceName, GameSession* owner)
    : name(std::move(spaceName)), session(owner), particleCache(std::make_unique<ParticleCache>(this)) {}

Space::~Space() = default;

void Space::Update(float) {}

void Space::EditorUpdateFrozen() {}

void Space::RenderSpace() {}

void Space::Load() {}

void Space::LoadLevelFile(const std::string&) {}

}  // namespace QX
