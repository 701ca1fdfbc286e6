#include "serialization/ResourceManager.h"

namespace QX {

ResourceManager::ResourceManager(GameSession* owner) : session(owner) {}

ResourceManager::~ResourceManager() = default;

void ResourceManager::setup() {}

void ResourceManager::clear() {}

}  // namespace QX
