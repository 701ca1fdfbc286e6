/*
 * Dispatches one FractureObjectEvent to the owner; done is set first, so later updates return.
 */
#include "gameplay/level/breaking/FractureOnStart.h"

#include "core/Events.h"
#include "core/Object.h"

namespace QX {

void FractureOnStart::Update(float) {
    if (done) return;
    done = true;
    const FractureObjectEvent fracture;
    GetOwner()->Dispatch(&fracture);
}

}  // namespace QX
