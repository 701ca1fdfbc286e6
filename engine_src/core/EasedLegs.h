#pragma once
// A value eased there, held, and eased on: a move from `start` to `target`
// over half the move time, a hold, then from `target` to `then` over the
// other half. The screen's vignette in-and-out, the camera's focus and zoom
// there and back, and the player's stamina light all move this way.
#include "core/Tnt.h"

namespace QX::tnt {

template <class V>
struct EasedLegs {
    enum class Step { Moving, Arrived, Holding, Finished };

    V start{}, target{}, then{};
    float timer = 0.0f, moveTime = 0.0f, hold = 0.0f;
    int phase = 0;  // 0 there, 1 held, 2 on
    bool active = false;

    void Begin(V from, V to, V after, float move, float holdFor) {
        start = from;
        target = to;
        then = after;
        moveTime = move;
        hold = holdFor;
        timer = 0.0f;
        phase = 0;
        active = true;
    }

    /// Advances by `dt`; while a leg moves, hands its eased value to `apply`
    /// (the frame that crosses a leg's end uses the fraction it has). On
    /// `Arrived` and `Finished`, `target` is where the leg ended.
    template <class Apply>
    Step Advance(float dt, Apply&& apply) {
        timer += dt;
        if (phase == 1) {
            if (timer > hold) {
                start = target;
                target = then;
                timer = 0.0f;
                phase = 2;
            }
            return Step::Holding;
        }
        const float leg = moveTime * 0.5f;
        // A leg of no length is at its end at once.
        apply(leg > 0.0f ? start + (target - start) * Ease(timer / leg) : target);
        if (leg > 0.0f && timer <= leg) return Step::Moving;
        timer = 0.0f;
        if (phase == 0) {
            phase = 1;
            return Step::Arrived;
        }
        active = false;
        return Step::Finished;
    }
};

}  // namespace QX::tnt
