/*
 * Plays the node's pass sound if it has one and an emitter, then dispatches an event with the
 * owner's name to the space.
 */
#include "gameplay/level/machinery/ShadowNode.h"

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void ShadowNode::OnPassed() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    if (AudioEmitter* emitter = self->GetComponent<AudioEmitter>(); emitter != nullptr && !PassSFX.empty()) {
        emitter->PlaySoundFile(PassSFX, 1.0f);
    }
    ShadowNodePassEvent passed;
    passed.nodeName = self->name;
    GetSpace()->Dispatch(&passed);
}

}  // namespace QX
