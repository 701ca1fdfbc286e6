#pragma once
// A small state machine over an enumeration of animation modes: each mode maps
// to a sequence, and setting a mode loads its sequence onto a skeleton.

#include <deque>
#include <string>
#include <unordered_map>

#include "core/Handle.h"
#include "core/Object.h"
#include "graphics/AnimationSequence.h"
#include "graphics/Skeleton.h"
#include "runtime/AnimationState.h"

namespace QX {

/// The modes of the test skeleton controller.
enum class TestAnimationModes { IDLE = 0, IDLEWITHLEGS = 1, JUSTLEGS = 2, JUMP = 3 };

/// The name each mode enumeration reports in StateEnumToString, written out
/// rather than taken from the compiler.
template <class T>
struct AnimationModesName;
template <>
struct AnimationModesName<TestAnimationModes> {
    static constexpr const char* value = "enum QX::TestAnimationModes";
};

class SkeletonControllerBase {
public:
    virtual ~SkeletonControllerBase() = default;
};

namespace detail {
// The controller keeps the state's listener slot filled without reacting
// through it; derived controllers call the reactions themselves.
inline void IgnoreAnimationEvent(spAnimationState*, spEventType, spTrackEntry*, spEvent*) {}

inline bool AnyTrackPlays(const spAnimationState* state) {
    for (int k = 0; k < state->tracksCount; ++k)
        if (!spTrackEntry_isQueueNullOrEmpty(state->tracks[k])) return true;
    return false;
}
}  // namespace detail

template <class T>
class SkeletonController : public SkeletonControllerBase {
public:
    struct Request {
        T mode;
        float mix;
    };

    /// A reaction to something starting to play: busy while any track has a
    /// real animation queued.
    virtual void OnAnimationStart(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        if (state == nullptr || !detail::AnyTrackPlays(state)) return;
        busy = true;
        if (!spTrackEntry_isQueueNullOrEmpty(entry)) OnStart(state, track, entry, event);
    }
    virtual void OnAnimationInterrupt(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        OnInterrupt(state, track, entry, event);
    }
    /// Once every track is idle, the next queued request is loaded, or the
    /// controller stops being busy.
    virtual void OnAnimationEnd(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        if (state == nullptr || spTrackEntry_isNullOrEmpty(entry) || detail::AnyTrackPlays(state)) return;
        if (!requests.empty()) {
            const Request next = requests.front();
            requests.pop_front();
            Hook(state);
            LoadMode(next.mode, state, next.mix);
        } else {
            busy = false;
        }
        OnEnd(state, track, entry, event);
    }
    virtual void OnAnimationComplete(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        OnComplete(state, track, entry, event);
    }
    virtual void OnAnimationDispose(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        OnDispose(state, track, entry, event);
    }
    virtual void OnAnimationEvent(spAnimationState* state, int track, spTrackEntry* entry, spEvent* event) {
        OnEvent(state, track, entry, event);
    }
    virtual std::string StateEnumToString(T) {
        return std::string("StateEnumToString not implemented for ") + AnimationModesName<T>::value;
    }
    // For derived controllers.
    virtual void OnStart(spAnimationState*, int, spTrackEntry*, spEvent*) {}
    virtual void OnInterrupt(spAnimationState*, int, spTrackEntry*, spEvent*) {}
    virtual void OnEnd(spAnimationState*, int, spTrackEntry*, spEvent*) {}
    virtual void OnComplete(spAnimationState*, int, spTrackEntry*, spEvent*) {}
    virtual void OnDispose(spAnimationState*, int, spTrackEntry*, spEvent*) {}
    virtual void OnEvent(spAnimationState*, int, spTrackEntry*, spEvent*) {}

    /// Loads the mode's sequence; with skipIfSame nothing happens while the
    /// mode already plays.
    void SetState(T mode, spAnimationState* state, float mix, bool skipIfSame) {
        if (state == nullptr) return;
        Hook(state);
        if (skipIfSame && busy && mode == currentMode) return;
        LoadMode(mode, state, mix);
    }
    void SetState(T mode, GameObjHandle object, float mix, bool skipIfSame) {
        Object* found = object.Get();
        Skeleton* skeleton = found != nullptr ? found->GetComponent<Skeleton>() : nullptr;
        if (skeleton != nullptr) SetState(mode, skeleton->GetAnimationState(), mix, skipIfSame);
    }

    bool busy = false;
    T currentMode{};
    bool hooked = false;
    std::unordered_map<T, AnimationSequence> sequences;
    std::deque<Request> requests;

private:
    void Hook(spAnimationState* state) {
        if (hooked) return;
        state->rendererObject = static_cast<SkeletonControllerBase*>(this);
        state->listener = &detail::IgnoreAnimationEvent;
        hooked = true;
    }
    void LoadMode(T mode, spAnimationState* state, float mix) {
        auto found = sequences.find(mode);
        if (found == sequences.end()) return;
        currentMode = mode;
        found->second.Load(state, mix);
    }
};

}  // namespace QX
