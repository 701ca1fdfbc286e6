/*
 * Gathers animations by name into numbered tracks, then queues them on a Spine animation state.
 * Add needs the skeleton data to look names up; Load starts the tracks and leaves them stored, so
 * a sequence can be loaded again until Clear.
 */
#include "graphics/AnimationSequence.h"

#include <algorithm>
#include <iostream>

#include "core/Object.h"
#include "graphics/Skeleton.h"
#include "runtime/SkeletonRuntime.h"

namespace QX {

AnimationSequence& AnimationSequence::Add(const char* animationName, unsigned track, bool loop, float mixDuration,
                                          float delay, float timeScale) {
    if (skeletonData == nullptr) return *this;
    spAnimation* animation = animationName != nullptr ? spSkeletonData_findAnimation(skeletonData, animationName) : nullptr;
    if (animation == nullptr && errorReporting)
        std::cerr << "Animation sequence: no animation \"" << (animationName != nullptr ? animationName : "(null)")
                  << "\" in the skeleton; it is skipped" << std::endl;
    // Doubling saves repeated resizing: track 3 gives 6 tracks, track 0 gives 1.
    if (track >= tracks.size()) tracks.resize(std::max<std::size_t>(2 * static_cast<std::size_t>(track), track + 1));
    tracks[track].push_back({animation, loop, delay, mixDuration, timeScale});
    return *this;
}

void AnimationSequence::Clear() {
    for (auto& track : tracks) track.clear();
}

int AnimationSequence::Load(spAnimationState* state, float mix) {
    if (skeletonData == nullptr || state == nullptr) return 0;
    // Track 0 gets an empty animation, so stored track k plays on state track k + 1.
    spAnimationState_setEmptyAnimation(state, 0, mix);
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const int stateTrack = static_cast<int>(k) + 1;
        const spAnimation* previous = nullptr;
        for (const AnimationElement& element : tracks[k]) {
            if (element.animation == nullptr) continue;
            // The first playable element replaces what the track held, and its delay is unused.
            // After an animation of length 2, a delay of 0.5 becomes 2.5.
            if (previous == nullptr) {
                spAnimationState_setAnimationWithMix(state, stateTrack, element.animation, element.loop ? 1 : 0,
                                                     element.mixDuration, element.timeScale);
            } else {
                // A positive delay counts from the previous animation's start.
                const float delay = element.delay > 0.0f ? element.delay + previous->duration : element.delay;
                spAnimationState_addAnimationWithMix(state, stateTrack, element.animation, element.loop ? 1 : 0, delay,
                                                     element.mixDuration, element.timeScale);
            }
            previous = element.animation;
        }
    }
    // Counts track 0 and empty tracks too; 0 means nothing was loaded.
    return static_cast<int>(tracks.size()) + 1;
}

int AnimationSequence::Load(Skeleton* skeleton, float mix) {
    // Stored animations belong to the data they were found in, so a skeleton with other data is
    // refused.
    if (skeleton == nullptr || skeleton->GetSkeletonData() == nullptr || skeleton->GetSkeletonData() != skeletonData)
        return 0;
    return Load(skeleton->GetAnimationState(), mix);
}

int AnimationSequence::Load(GameObjHandle object, float mix) {
    Object* found = object.Get();
    return found != nullptr ? Load(found->GetComponent<Skeleton>(), mix) : 0;
}

}  // namespace QX
