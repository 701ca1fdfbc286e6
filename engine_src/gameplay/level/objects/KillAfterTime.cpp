/*
 * Adds up the frame times and deletes the owner once the total exceeds m_KillLength.
 */
#include "gameplay/level/objects/KillAfterTime.h"

#include "core/Object.h"

namespace QX {

void KillAfterTime::Update(float dt) {
    m_Timer += dt;
    if (m_Timer > m_KillLength)
        if (Object* self = GetOwner().Get())
            self->Delete();
}

}  // namespace QX
