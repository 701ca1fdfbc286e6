#include "gameplay/level/flow/TestSkeletonController.h"

#include "physics/RigidBody.h"

namespace QX {

void TestSkeletonController::Initialize() {
    Skeleton* skeleton = GetOwner()->GetComponent<Skeleton>();
    if (skeleton == nullptr) return;
    spSkeletonData* data = skeleton->GetSkeletonData();
    auto looping = [data](const char* name) {
        AnimationSequence sequence(data);
        sequence.Add(name, 0, true, 0.5f);
        return sequence;
    };
    sequences.emplace(TestAnimationModes::IDLE, looping("Idle"));
    sequences.emplace(TestAnimationModes::IDLEWITHLEGS, looping("IdleWithLeg"));
    sequences.emplace(TestAnimationModes::JUSTLEGS, looping("JustLegs"));
    AnimationSequence jump(data);
    jump.Add("jump1", 0, false, 0.3f).Add("jump2", 0, false, 0.3f).Add("jump3", 0, false, 0.3f);
    sequences.emplace(TestAnimationModes::JUMP, jump);
    SetState(TestAnimationModes::IDLE, GetOwner(), kTransition, true);
}

void TestSkeletonController::Update(float) {
    Object* object = GetOwner().Get();
    auto* skeleton = object->GetComponent<Skeleton>();
    auto* body = object->GetComponent<RigidBody>();
    if (skeleton == nullptr || body == nullptr) return;
    const float vx = body->GetVelocity().x;
    TestAnimationModes mode = TestAnimationModes::IDLE;
    if (vx >= run_speed_threshold) {
        skeleton->SetFlip(false);
        mode = TestAnimationModes::JUSTLEGS;
    } else if (vx <= -run_speed_threshold) {
        skeleton->SetFlip(true);
        mode = TestAnimationModes::JUSTLEGS;
    }
    // The mode already entered plays on: the runtime's events never mark the
    // controller busy, so its own skip would restart the sequence every frame.
    if (hooked && mode == currentMode) return;
    SetState(mode, GetOwner(), kTransition, true);
}

}  // namespace QX
