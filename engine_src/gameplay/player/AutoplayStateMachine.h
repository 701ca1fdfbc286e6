#pragma once
// The random state machine the player controller plays by while autoplay is
// on: each state lasts its duration, then another is drawn.
#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

#include "core/Handle.h"

namespace QX {

class AutoplayStateMachine {
public:
    enum class State_ID : int {
        Idle,
        Jumping,
        RunningRight,
        RunningLeft,
        Grappling,
        DashingRight,
        DashingLeft,
        SpazzingOut,
        BeingAwesome,
        STATE_NUM,
        INVALID,
    };

    struct State {
        State() = default;
        State(State_ID stateId, float length) : id(stateId), duration(length) {}

        /// One of the nine states, drawn from the shared C-style generator.
        static State_ID GetRandomState();

        State_ID id = State_ID::INVALID;
        float duration = 0.0f;  // seconds
        float timer = 0.0f;     // seconds in the state
    };

    static constexpr std::size_t kStateCount = static_cast<std::size_t>(State_ID::STATE_NUM);

    AutoplayStateMachine();

    /// Advances the current state's clock and changes state when it is over.
    void Update(float dt);

    std::array<State, kStateCount> states;
    State_ID current_state = State_ID::Idle;
    State_ID prev_state = State_ID::Idle;
    // Kept for the player controller's autoplay logic.
    bool persist_current_state = false;
    glm::vec2 scl{0.0f, 0.0f};
    bool reset_time_jump = false;
    float cam_speed = 0.0f;
    /// BeingAwesome's launch ran in this stay in the state; cleared at every change.
    bool launched = false;
    /// cam_speed holds the camera's speed from the launch, not yet given back.
    bool camSpeedSaved = false;
    TransformHandle tgt;  // a handle: the throw aimed at it may destroy it
    int some_random_per_state_val = 0;  // drawn at every change

private:
    State_ID Proposal(const State& state) const;
};

}  // namespace QX
