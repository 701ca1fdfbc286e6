#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 122.
class AudioScatter : public Component, public HandleFuncs<AudioScatter> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioScatter;

    void Initialize() override;
    void RefreshDuration();
    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }
    /// Plays the emitter again each time more than the drawn interval has passed.
    void Update(float dt);

    ComponentType component_id = StaticType;
    float elapsed = 0.0f;
    float nextInterval = 0.0f;
    float constDuration = 1.0f;
    float randDuration = 0.0f;
    bool IsCueNotFilename = true;
    std::string CueName;
    bool enabled = true;
};

}  // namespace QX
