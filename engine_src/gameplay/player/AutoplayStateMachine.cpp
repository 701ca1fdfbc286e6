/*
 * Times the current state and draws another once its duration has passed. Update advances the
 * clock and asks Proposal for the next state; a change clears the launch flag and restarts the new
 * state's clock.
 */
#include "gameplay/player/AutoplayStateMachine.h"

#include "core/Random.h"

namespace QX {
namespace {

using ID = AutoplayStateMachine::State_ID;

// Seconds per state in State_ID order, from Idle at 0.3 to BeingAwesome at 3.0. A state added
// without an entry here would get 0.
constexpr float kDurations[AutoplayStateMachine::kStateCount] = {0.3f, 0.5f, 2.0f, 2.0f, 0.5f,
                                                                 0.2f, 0.2f, 2.0f, 3.0f};

}  // namespace

AutoplayStateMachine::State_ID AutoplayStateMachine::State::GetRandomState() {
    return static_cast<ID>(Rand() % static_cast<int>(kStateCount));
}

AutoplayStateMachine::AutoplayStateMachine() {
    for (std::size_t i = 0; i < kStateCount; ++i) states[i] = State(static_cast<ID>(i), kDurations[i]);
}

void AutoplayStateMachine::Update(float dt) {
    const auto index = static_cast<std::size_t>(current_state);
    if (index >= kStateCount) {
        // An id out of the nine goes back to the start.
        prev_state = current_state;
        some_random_per_state_val = Rand();
        current_state = ID::Idle;
        launched = false;
        states[0].timer = 0.0f;
        return;
    }
    State& state = states[index];
    state.timer += dt;
    const ID next = Proposal(state);
    // A draw that repeats the state keeps its clock running: the next frame draws again.
    if (next == current_state) return;
    some_random_per_state_val = Rand();
    prev_state = current_state;
    current_state = next;
    launched = false;
    // A state's clock keeps its old value after the state is left, so it must be zeroed on entry.
    states[static_cast<std::size_t>(next)].timer = 0.0f;
}

AutoplayStateMachine::State_ID AutoplayStateMachine::Proposal(const State& state) const {
    if (state.timer <= state.duration) return current_state;
    switch (current_state) {
        case ID::RunningRight:
        case ID::RunningLeft:
            // Remainders 0 to 5 give Jumping; 6 to 9 draw from all nine states, including the
            // current one.
            return Rand() % 10 >= 6 ? State::GetRandomState() : ID::Jumping;
        case ID::Grappling:
            return Rand() % 2 != 0 ? ID::DashingLeft : ID::DashingRight;
        default:
            return State::GetRandomState();
    }
}

}  // namespace QX
