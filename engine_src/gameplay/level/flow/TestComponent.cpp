#include "gameplay/level/flow/TestComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/SessionServices.h"
#include "graphics/LightComponent.h"
#include "qx_os/Debugger.h"

namespace QX {
namespace {

// One draw in 0..1 of the C-style generator.
float Unit() { return static_cast<float>(Rand()) / static_cast<float>(kRandMax); }

glm::vec4 RandomColour() {
    const float r = Unit(), g = Unit(), b = Unit();
    return {r, g, b, 1.0f};
}

// The lower of a and b, swinging by their distance.
float Swing(float a, float b, float wave) { return std::min(a, b) + std::abs(a - b) * wave; }

}  // namespace

void TestComponent::Initialize() {
    // The one saved parameter: a level's non-zero speed is kept, else drawn.
    // The draw is made either way so the others come out the same.
    const float drawnSpeed = 10.0f * Unit() - 5.0f;
    if (speed == 0.0f) speed = drawnSpeed;
    radius_ci1 = 2.0f * Unit() + 3.0f;
    radius_ci2 = 2.0f * Unit() + 3.0f;
    radius_cspd = 10.0f * Unit() + 10.0f;
    bright1 = Unit() + 6.0f;
    bright2 = Unit() + 6.0f;
    bright_spd = 6.0f * Unit() - 3.0f;
    rad1 = 5.0f * Unit() + 25.0f;
    rad2 = 5.0f * Unit() + 25.0f;
    rad_spd = 6.0f * Unit() - 3.0f;
    col1 = RandomColour();
    col2 = RandomColour();
    col_spd = 6.0f * Unit() - 3.0f;
    // The light's depth is saved with the light: a level's depth other than 0 is kept too.
    const int drawnDepth = static_cast<int>(4.0f * Unit() + 2.0f);
    auto* light = GetOwner()->GetComponent<LightComponent>();
    if (light != nullptr && light->GetDepth() == 0) light->SetDepth(drawnDepth);
}

void TestComponent::Update(float dt) {
    t += dt;
    Object* object = GetOwner().Get();
    const float radius = Swing(radius_ci1, radius_ci2, std::cos(radius_cspd * t));
    if (auto* transform = object->GetComponent<Transform>())
        transform->SetLocalTranslation({radius * std::cos(speed * t), radius * std::sin(speed * t)});
    auto* light = object->GetComponent<LightComponent>();
    if (light == nullptr) return;
    light->SetIntensity(Swing(bright1, bright2, std::sin(bright_spd * t)));
    light->SetColor(col1 + (col2 - col1) * std::sin(col_spd * t));
    light->SetRadius(Swing(rad1, rad2, std::cos(rad_spd * t)));
}

void TestComponent::ConnectTestEventHandler() {
    SessionServices::Events(*GetGameSession()).Connect(this, &TestComponent::TestEventHandler);
    GetSpace()->Connect(this, &TestComponent::TestEventHandlerSpace);
    GetOwner()->Connect(this, &TestComponent::TestEventHandlerObject);
}

void TestComponent::EditorUpdate() {
    if (var == VBOType::NonStaticVec3) OS::BreakIntoDebugger();
}

void TestComponent::Crash() { std::abort(); }

}  // namespace QX
