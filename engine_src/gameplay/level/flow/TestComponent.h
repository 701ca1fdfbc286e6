#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "graphics/VBOType.h"

namespace QX {

class TestEvent;

/// Why a test record was made.
enum class TestReason : int { Unknown = 0, Asked = 1 };

/// A record inside a record, for tools that walk nested fields.
struct TestInner {
    /// A virtual property over the number, for tools that try accessors.
    float vpr_get() const { return static_cast<float>(randomInt); }
    void vpr_set(float value) { randomInt = static_cast<int>(value); }

    int randomInt = 0;
};

struct TestRecord {
    float value = 0.0f;
    int count = 0;
    TestReason reason = TestReason::Unknown;
    TestInner inner;
};

/// Component type 33: circles its object around its parent and pulses the
/// object's light, from parameters drawn at Initialize; also carries the
/// debugging hooks. Only `speed` and `var` are saved; a saved speed, and the
/// light's saved depth, other than 0 survive Initialize.
class TestComponent : public Component, public HandleFuncs<TestComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::TestComponent;

    void Initialize() override;
    void Update(float dt);
    void ConnectTestEventHandler();
    /// Stops in an attached debugger while `var` is 3.
    void EditorUpdate();
    /// Ends the program at once.
    [[noreturn]] void Crash();
    void TestEventHandler(const TestEvent*) {}
    void TestEventHandlerObject(const TestEvent*) {}
    void TestEventHandlerSpace(const TestEvent*) {}

    ComponentType component_id = StaticType;
    float speed = 0.0f;
    float radius_ci1 = 0.0f;
    float radius_ci2 = 0.0f;
    float radius_cspd = 0.0f;
    float bright1 = 0.0f;
    float bright2 = 0.0f;
    float bright_spd = 0.0f;
    float rad1 = 0.0f;
    float rad2 = 0.0f;
    float rad_spd = 0.0f;
    glm::vec4 col1{0.0f};
    glm::vec4 col2{0.0f};
    float col_spd = 0.0f;
    float t = 0.0f;
    VBOType var = VBOType::StaticVec2;
    TestRecord nested;
};

}  // namespace QX
