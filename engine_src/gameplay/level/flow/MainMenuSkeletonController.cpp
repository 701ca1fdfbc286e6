#include "gameplay/level/flow/MainMenuSkeletonController.h"

#include "core/Object.h"
#include "graphics/Skeleton.h"
#include "runtime/AnimationState.h"

namespace QX {

void MainMenuSkeletonController::Initialize() {
    Object* owner = GetOwner().Get();
    const Skeleton* skeleton = owner != nullptr ? owner->GetComponent<Skeleton>() : nullptr;
    if (skeleton == nullptr || skeleton->GetAnimationState() == nullptr) return;
    spAnimationState_setAnimationByName(skeleton->GetAnimationState(), 0, "Sit Idle2", 1);
}

}  // namespace QX
