#pragma once
// What to play on a skeleton: per track an ordered list of animations, loaded
// onto an animation state as one unit (replacing what plays there).

#include <vector>

#include "core/Handle.h"

struct spAnimation;
struct spAnimationState;
struct spSkeletonData;

namespace QX {

class Skeleton;

/// One animation of a sequence track.
struct AnimationElement {
    spAnimation* animation = nullptr;
    bool loop = false;
    float delay = 0.0f;
    float mixDuration = 0.0f;
    float timeScale = 1.0f;
};

class AnimationSequence {
public:
    AnimationSequence() = default;
    explicit AnimationSequence(spSkeletonData* data) : skeletonData(data) {}

    /// Appends the named animation to the track; a name the skeleton data
    /// lacks is kept as an entry that Load skips (and said when error reporting is on).
    AnimationSequence& Add(const char* animationName, unsigned track, bool loop, float mixDuration,
                           float delay = 0.0f, float timeScale = 1.0f);
    /// Empties every track; the number of tracks stays.
    void Clear();
    /// Fades track 0 out over `mix` and puts sequence track k on state track
    /// k + 1; the number of tracks + 1, or 0 when nothing could be loaded.
    int Load(spAnimationState* state, float mix);
    /// Only onto a skeleton made from the same skeleton data.
    int Load(Skeleton* skeleton, float mix);
    int Load(GameObjHandle object, float mix);
    void SetErrorReporting(bool on) { errorReporting = on; }

    spSkeletonData* GetSkeletonData() const { return skeletonData; }
    const std::vector<std::vector<AnimationElement>>& GetTracks() const { return tracks; }

    bool errorReporting = false;
    spSkeletonData* skeletonData = nullptr;
    std::vector<std::vector<AnimationElement>> tracks;
};

}  // namespace QX
