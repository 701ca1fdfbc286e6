#pragma once
// Moves the library's single 3-D listener with its object and keeps the audio
// system's copy of its position. A newer listener marks the older one disabled.
#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "api/AudioApi.h"

namespace QX {

/// Component type 12.
class AudioListener : public Component, public HandleFuncs<AudioListener> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioListener;

    AudioListener();
    /// Never leaves itself as the most recent listener, even when ended without Destroy.
    ~AudioListener() override;
    void Update(float dt);
    void Destroy() override;

    /// Whether a listener exists, and the most recently made one.
    static bool ListenerExists();
    static AudioListener* MostRecent();

    ComponentType component_id = StaticType;
    float elapsed = 0.0f;
    bool positional = true;
    FMOD_VECTOR velocity{0.0f, 0.0f, 0.0f};
    FMOD_VECTOR oldPosition{0.0f, 0.0f, 0.0f};
    FMOD_VECTOR position{0.0f, 0.0f, 0.0f};
    bool disable = false;

private:
    void SendToLibrary();
};

}  // namespace QX
