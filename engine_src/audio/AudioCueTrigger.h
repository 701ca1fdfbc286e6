#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;


/// Component type 121.
class AudioCueTrigger : public Component, public HandleFuncs<AudioCueTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::AudioCueTrigger;

    /// Connects to the object's contacts and gives its emitter the cue (or file).
    void Initialize() override;
    /// A player's contact plays the emitter; a one-shot trigger then deletes its object.
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    bool PlaysOnce = false;
    bool IsCueNotFilename = true;
    std::string CueName;
    // Set once a one-shot trigger has played: contacts before the deletion stay quiet.
    bool played = false;
};

}  // namespace QX
