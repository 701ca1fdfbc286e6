#pragma once
// Switches the music when the player touches the object.
#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 123.
class MusicControl : public Component, public HandleFuncs<MusicControl> {
public:
    static constexpr ComponentType StaticType = ComponentType::MusicControl;

    void Initialize() override;
    void Update(float) {}
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    float Volume = 0.5f;
    float FadeTimer = 1.0f;
    std::string MusicName;
};

}  // namespace QX
