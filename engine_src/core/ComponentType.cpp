/*
 * Translates component class names to type numbers and back. Both directions come from
 * QX_FOR_EACH_COMPONENT: an array indexed by number holds the names, and a map filled from that
 * array finds the number.
 */
#include "core/ComponentType.h"

#include <unordered_map>

namespace QX {
namespace {

// Expanded from the same list as the enumerators, so index and type number agree.
constexpr const char* componentNames[COMPONENT_NUM] = {
#define QX_COMPONENT_NAME(name, updated) #name,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_NAME)
#undef QX_COMPONENT_NAME
};

// Built on first use, so lookups from other static initialisers are safe.
const std::unordered_map<std::string, ComponentType>& ComponentNameTable() {
    // The lambda runs once, on the first call; later calls only read the finished map.
    static const std::unordered_map<std::string, ComponentType> table = [] {
        std::unordered_map<std::string, ComponentType> t;
        for (int i = 0; i < COMPONENT_NUM; ++i)
            t.emplace(componentNames[i], static_cast<ComponentType>(i));
        return t;
    }();
    return table;
}

// Built during static initialisation, before any session exists.
[[maybe_unused]] const auto& builtAtLoad = ComponentNameTable();

}  // namespace

namespace ComponentHelper {

ComponentType GetComponentID(const std::string& name) {
    const auto& table = ComponentNameTable();
    const auto found = table.find(name);
    return found == table.end() ? ComponentType::INVALID : found->second;
}

ComponentType GetComponentID(const char* name) {
    // Tested first because building a std::string from a null pointer is undefined.
    if (name == nullptr)
        return ComponentType::INVALID;
    return GetComponentID(std::string(name));
}

bool IsValidComponentId(ComponentType type) {
    const int value = static_cast<int>(type);
    // Also rejects COMPONENT_NUM and INVALID, which lie past the last class.
    return value >= 0 && value < COMPONENT_NUM;
}

const char* GetComponentName(ComponentType type) {
    return IsValidComponentId(type) ? componentNames[static_cast<int>(type)] : nullptr;
}

}  // namespace ComponentHelper
}  // namespace QX
