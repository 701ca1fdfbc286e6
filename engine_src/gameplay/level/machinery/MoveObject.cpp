#include "gameplay/level/machinery/MoveObject.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

namespace {

// A leg this short or shorter lasts a millisecond, so no velocity divides by
// 0; a negative time, which no leg can last, counts the same.
constexpr float kZeroTime = 1e-6f;
constexpr float kShortestLeg = 0.001f;

float Floored(float seconds) { return seconds <= kZeroTime ? kShortestLeg : seconds; }

}  // namespace

void MoveObject::Initialize() { GetSpace()->Connect(this, &MoveObject::OnEnvironmentTrigger); }

void MoveObject::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (!TriggerName.empty() && event->triggerName == TriggerName) Triggered = true;
}

void MoveObject::SetUp() {
    float* times[] = {&time_1, &time_2, &time_3, &time_4, &time_5};
    for (float* t : times) *t = Floored(*t);
    if (movements_amount >= 1 && movements_amount <= 5) {
        const glm::vec2 moves[] = {move_1, move_2, move_3, move_4, move_5};
        const auto n = static_cast<std::size_t>(movements_amount);
        legs.insert(legs.begin(), moves, moves + n);
        std::vector<float> fieldTimes;
        for (std::size_t k = 0; k < n; ++k) fieldTimes.push_back(*times[k]);
        durations.insert(durations.begin(), fieldTimes.begin(), fieldTimes.end());
    }
    if (m_MovementType == MoveObjectType::POSITION) PositionsToDisplacements();
    setUp = true;
    StartLeg();
}

void MoveObject::PositionsToDisplacements() {
    const Object* owner = GetOwner().Get();
    const Transform* transform = owner != nullptr ? owner->GetComponent<Transform>() : nullptr;
    glm::vec2 previous = transform != nullptr ? transform->GetWorldTranslation() : glm::vec2(0.0f);
    for (glm::vec2& leg : legs) {
        const glm::vec2 position = leg;
        leg = position - previous;
        previous = position;
    }
}

void MoveObject::StartLeg() {
    if (legs.empty() || durations.empty()) return;
    velocity = legs[index] / durations[index];
    if (reversing) velocity = -velocity;
    Object* owner = GetOwner().Get();
    AudioEmitter* emitter = owner != nullptr ? owner->GetComponent<AudioEmitter>() : nullptr;
    if (emitter != nullptr && glm::length(velocity) > 0.01f) emitter->PlayPoolCue("PistonUp");
}

void MoveObject::CancelMovement() {
    legs.clear();
    durations.clear();
    velocity = glm::vec2(0.0f);
    legTimer = 0.0f;
    index = 0;
    paused = reversing = m_IsLooping = m_IsReverseLoop = false;
}

void MoveObject::SetMovement(const std::vector<glm::vec2>& newLegs, const std::vector<float>& newDurations,
                             MoveObjectType type, bool looping, bool reverseLoop) {
    legs.clear();
    durations.clear();
    velocity = glm::vec2(0.0f);
    legTimer = 0.0f;
    paused = reversing = false;
    index = 0;
    m_IsLooping = looping;
    m_IsReverseLoop = reverseLoop;
    const std::size_t n = std::min(newLegs.size(), newDurations.size());
    legs.assign(newLegs.begin(), newLegs.begin() + static_cast<std::ptrdiff_t>(n));
    // The fields' floor holds here too: a door given no time would fly off.
    for (std::size_t k = 0; k < n; ++k) durations.push_back(Floored(newDurations[k]));
    m_MovementType = type;
    if (type == MoveObjectType::POSITION) PositionsToDisplacements();
    // A movement set before the first update replaces the fields' legs too:
    // the set-up would otherwise put them in front and convert these again.
    setUp = true;
    StartLeg();
}

void MoveObject::Update(float dt) {
    if (!setUp) {
        SetUp();
        return;
    }
    if (!Triggered) return;
    delayTimer += dt;
    if (delayTimer < _DelayOnceTriggered) return;
    if (paused || legs.empty() || durations.empty()) return;
    legTimer += dt;
    // A frame that crosses a leg's end moves partly with the old and partly
    // with the new velocity; one that crosses several (legs shorter than a
    // frame) goes through each in turn rather than running the whole rest of
    // the frame at a short leg's speed.
    float left = dt;
    while (!legs.empty() && legTimer > durations[index]) {
        const float over = legTimer - durations[index];
        Translate(velocity * (left - over));
        left = ChangeLeg() ? over : 0.0f;
    }
    if (!legs.empty()) Translate(velocity * left);
}

bool MoveObject::ChangeLeg() {
    legTimer -= durations[index];
    bool carries = true;
    if (!reversing) {
        ++index;
        if (index >= legs.size()) {
            if (m_IsLooping && m_IsReverseLoop) {
                reversing = true;
                index = legs.size() - 1;
            } else if (m_IsLooping) {
                index = 0;
            } else {
                CancelMovement();
            }
            legTimer = 0.0f;
            carries = false;
        }
    } else if (index > 0) {
        --index;
    } else {
        reversing = false;
        legTimer = 0.0f;
        carries = false;
    }
    StartLeg();
    return carries;
}

void MoveObject::Translate(glm::vec2 by) {
    Object* owner = GetOwner().Get();
    if (Transform* transform = owner != nullptr ? owner->GetComponent<Transform>() : nullptr)
        transform->AddWorldTranslation(by);
}

}  // namespace QX
