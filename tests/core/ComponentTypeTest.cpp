/*
 * Pins the lookups between component names, numbers and object slots, and the lifetime of
 * component handles. Numbers 0 to 147 map to a name and back; 148 is the count and 149 the answer
 * for anything unknown. Plain serves where any component will do, while the Lua test uses a real
 * AudioScatter and follows the reference count from push to lua_close.
 */
#include "core/ComponentType.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <set>
#include <string>

#include "audio/AudioScatter.h"
#include "core/Component.h"
#include "core/Object.h"

namespace QX {
namespace {

TEST(ComponentType, EveryNameMapsToItsNumberAndBack) {
    std::set<std::string> names;
    for (int i = 0; i < COMPONENT_NUM; ++i) {
        const auto type = static_cast<ComponentType>(i);
        const char* name = ComponentHelper::GetComponentName(type);
        ASSERT_NE(name, nullptr) << i;
        names.insert(name);
        EXPECT_EQ(ComponentHelper::GetComponentID(name), type) << name;
        EXPECT_EQ(ComponentHelper::GetComponentID(std::string(name)), type) << name;
    }
    // The set drops duplicates, so a full count means no two numbers share a name.
    EXPECT_EQ(names.size(), 148u);
    EXPECT_EQ(COMPONENT_NUM, 148);
    EXPECT_EQ(static_cast<int>(ComponentType::INVALID), 149);
}

TEST(ComponentType, KnownNamesAndUnknownOnes) {
    // Matching is exact: another case, a trailing space or the enum's own COMPONENT_NUM and
    // INVALID give 149, as does null.
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"ScriptComponent", 0},  {"Transform", 2},     {"AudioScatter", 122},
        {"Turrent", 134},        {"LockDebrie", 75},   {"FractureDebrie", 110},
        {"SwitchMenuPicWithGamepad", 147},
        {"transform", 149},      {"TRANSFORM", 149},   {"", 149},
        {"COMPONENT_NUM", 149},  {"INVALID", 149},     {"Transform ", 149},
        {nullptr, 149},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(ComponentHelper::GetComponentID(c.name)), c.expected) << (c.name ? c.name : "null");
}

TEST(ComponentType, ValidIdsAreZeroTo147) {
    const struct {
        int value;
        bool valid;
    } cases[] = {{0, true}, {147, true}, {148, false}, {149, false}, {-1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ComponentHelper::IsValidComponentId(static_cast<ComponentType>(c.value)), c.valid) << c.value;
        EXPECT_EQ(ComponentHelper::GetComponentName(static_cast<ComponentType>(c.value)) != nullptr, c.valid) << c.value;
    }
}

class Plain : public Component, public HandleFuncs<Plain> {};

TEST(ComponentType, NewComponentHasANullOwnerUntilSetOwner) {
    Plain p;
    EXPECT_FALSE(p.GetOwner());
    EXPECT_TRUE(p.GetOwner() == GameObjHandle());
    Object o;
    const GameObjHandle h = o.GetHandle();
    // Taken first because h and the object itself may already hold references; only the one added
    // by SetOwner is measured.
    const int before = h.RefCount();
    p.SetOwner(h);
    EXPECT_TRUE(p.GetOwner() == h);
    EXPECT_EQ(h.RefCount(), before + 1);
}

TEST(ComponentType, ObjectSlotLookupIsCheckedAndTyped) {
    Object o;
    Plain p;
    // The slot number alone decides: Plain sits in the Transform slot and is returned for it.
    o.components[2] = &p;
    EXPECT_EQ(o.GetComponent(ComponentType::Transform), &p);
    EXPECT_EQ(o.GetComponent(2), &p);
    EXPECT_EQ(o.GetComponent(3), nullptr);
    EXPECT_EQ(o.GetComponent(-1), nullptr);
    EXPECT_EQ(o.GetComponent(148), nullptr);
    EXPECT_EQ(o.name, "UNSET");
    o.components[2] = nullptr;  // not from a pool: the object must not destroy it
}

}  // namespace
}  // namespace QX

namespace QX {
namespace {

TEST(ComponentType, PushToLuaStackPushesAHandleThatOutlivesNothingButItsCell) {
    lua_State* L = luaL_newstate();
    auto scatter = std::make_unique<AudioScatter>();
    const auto handle = scatter->GetHandle();
    const int before = handle.RefCount();

    ComponentHelper::PushToLuaStack(scatter.get(), ComponentType::AudioScatter, L);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_TRUE(lua_isuserdata(L, -1));
    EXPECT_EQ(handle.RefCount(), before + 1);

    // A bad id pushes nothing at all, so the stack top stays at 1.
    for (int bad : {-1, 148, 149})
        ComponentHelper::PushToLuaStack(scatter.get(), static_cast<ComponentType>(bad), L);
    EXPECT_EQ(lua_gettop(L), 1);

    // Destroying the component empties every handle to it, but the shared count lives on while a
    // copy remains.
    scatter.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.RefCount(), 2);  // this copy and the Lua value's
    // Closing the state collects the Lua value and drops its reference.
    lua_close(L);
    EXPECT_EQ(handle.RefCount(), 1);
}

}  // namespace
}  // namespace QX
