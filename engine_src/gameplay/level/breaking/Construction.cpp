/*
 * Records a break and plays it backward. A PostDestructionEvent hands over the fragments, Update
 * samples them every few frames, and a ConstructObjectEvent freezes them and runs the samples back
 * to the first; Finish then deletes them and restores the original object. Sample times count down
 * from m_RecordTime, so the playback clock rises from the newest time to the oldest. If the pieces
 * have moved on since the newest sample, a short bridge leads them back to it first. All sample
 * lists must stay in step with the one time list, save for that extra bridge record.
 */
#include "gameplay/level/breaking/Construction.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Timer.h"
#include "core/Transform.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

// Caps the bridge: pieces last sampled 0.4 s ago take 0.4 s to return, those sampled 3 s ago take
// 1 s.
constexpr float kLongestBridge = 1.0f;  // seconds

// a × (1 − t) + b × t for the place, turn and size; a's colour.
FragmentData Mix(const FragmentData& a, const FragmentData& b, float t) {
    FragmentData out = a;
    out.position = a.position * (1.0f - t) + b.position * t;
    out.rotation = a.rotation * (1.0f - t) + b.rotation * t;
    out.scale = a.scale * (1.0f - t) + b.scale * t;
    return out;
}

}  // namespace

void Construction::Initialize() {
    Object* owner = GetOwner().Get();
    owner->Connect(this, &Construction::OnDestruction);
    owner->Connect(this, &Construction::ConstructObject);
    ClearRun();
}

// Leaves the playback clock and bridge length alone: OnDestruction zeroes them itself and
// ConstructObject sets both on every path that starts a rebuild.
void Construction::ClearRun() {
    recording = false;
    constructing = false;
    playbackIndex = 0;
    recordStart = 0.0f;
    lastSampleTime = 0.0f;
    frameCounter = 0;
}

// Zero and negative intervals count as 1, which samples on every update.
int Construction::Interval() {
    if (m_RecordInterval >= 1) return m_RecordInterval;
    return 1;
}

// Starts from the fragment's previous sample, or defaults if it has none, and overwrites what its
// live components can tell. A piece without a Sprite thus keeps its old colour.
FragmentData Construction::StateOf(std::size_t k) const {
    // A gone fragment keeps its list as long as the others; playback skips it.
    FragmentData state = samples[k].empty() ? FragmentData{} : samples[k].back();
    const Object* o = fragments[k].Get();
    if (o == nullptr) return state;
    if (const Sprite* sprite = o->GetComponent<Sprite>()) state.objColor = sprite->GetColor();
    if (const Transform* t = o->GetComponent<Transform>()) {
        state.position = t->GetWorldTranslation();
        state.rotation = t->GetWorldRotation();
        state.scale = t->GetWorldScale();
    }
    return state;
}

// Adds one time and one state per fragment, so index i means the same moment in every list.
void Construction::TakeSample(float time) {
    times.push_back(time);
    for (std::size_t k = 0; k < fragments.size(); ++k) samples[k].push_back(StateOf(k));
}

void Construction::OnDestruction(const PostDestructionEvent* event) {
    // A break while the last one is being rebuilt starts over: the frozen
    // pieces of the rebuild go and the playback's place, clock and bridge are
    // cleared, or the new, shorter lists would be read at the old place.
    if (constructing)
        for (const GameObjHandle& old : fragments)
            if (Object* o = old.Get())
                if (std::find(event->m_FragmentList.begin(), event->m_FragmentList.end(), old) ==
                    event->m_FragmentList.end())
                    o->Delete();
    ClearRun();
    playbackClock = 0.0f;
    bridgeDuration = 0.0f;
    fragments = event->m_FragmentList;
    broken = event->m_OriginalObject;
    breakPosition = event->m_OriginalTransform;
    samples.assign(fragments.size(), {});
    times.clear();
    recording = true;
    // With a start of 10 and a record time of 5, a sample taken at 12 gets time 3.
    recordStart = CurrentTime();
    if (m_RecordInterval < 1)
        std::cerr << "Construction: object \"" << GetOwner()->name << "\" has m_RecordInterval " << m_RecordInterval
                  << "; recording every frame" << std::endl;
    // An ordinary break's first sample is the whole object at full record time, the point where
    // playback ends. It also means the lists are not empty once there are fragments.
    if (!_ConstToDiffLocation) {
        TakeSample(m_RecordTime);
        return;
    }
    // For a rebuild elsewhere, the pieces are shifted just long enough to be sampled, then put
    // back to fly from the real break. A break at (2, 0) with a goal of (10, 0) records a piece at
    // (2.5, 1) as (10.5, 1).
    const glm::vec2 d = _DiffLocation - breakPosition;
    for (const GameObjHandle& fragment : fragments)
        if (const Object* o = fragment.Get())
            if (Transform* t = o->GetComponent<Transform>()) t->AddWorldTranslation(d);
    TakeSample(m_RecordTime);
    for (const GameObjHandle& fragment : fragments)
        if (const Object* o = fragment.Get())
            if (Transform* t = o->GetComponent<Transform>()) t->AddWorldTranslation(-d);
}

void Construction::Update(float dt) {
    // Sent on every update while the owner is wholly in view and no rebuild runs; ConstructObject
    // ignores it as long as there are no fragments.
    if (_ConstructOnEnterCamera && !constructing && Fracturing::WhollyInView(*GetOwner().Get())) {
        const ConstructObjectEvent event;
        GetOwner()->Dispatch(&event);
    }
    if (recording && !_ConstToDiffLocation) {
        if (++frameCounter >= Interval()) {
            lastSampleTime = CurrentTime();
            TakeSample(recordStart + m_RecordTime - lastSampleTime);
            frameCounter = 0;
        }
        // Tested against the last sample, not the current time, so the final sample may lie just
        // past the limit and have a slightly negative time.
        if (lastSampleTime - recordStart > m_RecordTime) recording = false;
    }
    if (!constructing) return;
    if (bridgeDuration > 0.0f)
        PlayBridge(dt);
    else
        PlayBack(dt);
}

void Construction::ConstructObject(const ConstructObjectEvent*) {
    // Without a break there is nothing to gather, and a second request during a rebuild must not
    // restart it.
    if (fragments.empty() || constructing) return;
    const float now = CurrentTime();
    if (!_ConstToDiffLocation) {
        const float d = now - lastSampleTime;
        if (d > 0.0f) {
            // From where the pieces lie now to the newest sample first: a
            // record with no time, after the samples.
            bridgeDuration = std::min(d, kLongestBridge);
            for (std::size_t k = 0; k < fragments.size(); ++k) samples[k].push_back(StateOf(k));
            playbackClock = 0.0f;
        } else {
            bridgeDuration = 0.0f;
            playbackClock = times.back();
        }
    } else {
        // Elsewhere there are just two samples: the shifted one and this one of the pieces as they
        // lie. Asked for 3 s after a break with record time 5, the times are 5 and 2, so the
        // flight lasts 3 recorded seconds.
        lastSampleTime = now;
        TakeSample(recordStart + m_RecordTime - now);
        bridgeDuration = 0.0f;
        playbackClock = times.back();
    }
    constructing = true;
    if (auto* emitter = GetOwner()->GetComponent<AudioEmitter>())
        if (AudioSystem* audio = GetSpace()->GetSoundSpace()) {
            emitter->SetCurrentCue(audio->GetCuePool()->GetCue("Construction"));
            emitter->Play();
        }
    recording = false;
    // Starts at the newest timed sample; a bridge record lies one past it and has no time.
    playbackIndex = static_cast<int>(times.size()) - 1;
    Freeze();
}

// Takes the pieces out of the simulation, since Apply now places them each frame and physics would
// pull against it. Nothing thaws them, as Finish deletes them.
void Construction::Freeze() {
    for (const GameObjHandle& fragment : fragments) {
        const Object* o = fragment.Get();
        if (o == nullptr) continue;
        if (auto* body = o->GetComponent<RigidBody>()) {
            body->vpropSetActive(false);
            body->vpropSetIgnoreGravity(true);
        }
        if (auto* collider = o->GetComponent<Collider>()) collider->setGhost(true);
    }
}

void Construction::Apply(const GameObjHandle& fragment, const FragmentData& state) {
    const Object* o = fragment.Get();
    if (o == nullptr) return;
    if (Sprite* sprite = o->GetComponent<Sprite>()) sprite->SetTint(state.objColor);
    if (Transform* t = o->GetComponent<Transform>()) {
        t->SetWorldTranslation(state.position);
        t->SetRotation(state.rotation);
        t->SetWorldScale(state.scale);
    }
}

// Blends from the extra record at the back of each list to the newest timed sample, r running from
// 0 towards 1. The multiplier applies here too, so at 2 a 1 s bridge takes half a second.
void Construction::PlayBridge(float dt) {
    const std::size_t newest = times.size() - 1;
    const float r = playbackClock / bridgeDuration;
    for (std::size_t k = 0; k < fragments.size(); ++k)
        Apply(fragments[k], Mix(samples[k].back(), samples[k][newest], r));
    playbackClock += dt * m_ConstructMultiplier;
    if (playbackClock <= bridgeDuration) return;
    // Dropping the bridge record brings the lists level with the times again, and the negative
    // length sends later updates to PlayBack.
    for (std::vector<FragmentData>& list : samples) list.pop_back();
    playbackClock = times.back();
    bridgeDuration = -1.0f;
}

void Construction::PlayBack(float dt) {
    playbackClock += dt * m_ConstructMultiplier;
    // Index 0 was reached in an earlier update, so the assembled pose has been applied once before
    // the pieces are swapped for the object. With a single sample this ends the playback at once.
    if (playbackIndex == 0) {
        Finish();
        return;
    }
    while (playbackIndex > 0 && playbackClock > times[static_cast<std::size_t>(playbackIndex) - 1]) --playbackIndex;
    const std::size_t i = static_cast<std::size_t>(playbackIndex);
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        if (i == 0) {
            Apply(fragments[k], samples[k][0]);
            continue;
        }
        // Two samples of one time (a rebuild elsewhere in the break's frame)
        // would divide by 0: the older one holds.
        const float span = times[i - 1] - times[i];
        // With times 5, 4.9 and 4.8 and the clock at 4.85, i is 2 and t is 0.5, halfway from
        // sample 2 to the older sample 1.
        const float t = span != 0.0f ? (playbackClock - times[i]) / span : 1.0f;
        Apply(fragments[k], Mix(samples[k][i], samples[k][i - 1], t));
    }
}

// Clears the lists even if the original object is gone, so a later request finds no fragments and
// does nothing.
void Construction::Finish() {
    for (const GameObjHandle& fragment : fragments)
        if (Object* o = fragment.Get()) o->Delete();
    samples.clear();
    fragments.clear();
    times.clear();
    ClearRun();
    Object* object = broken.Get();
    if (object == nullptr) return;
    if (auto* fracturing = object->GetComponent<Fracturing>())
        fracturing->Restore(breakPosition,
                            _ConstToDiffLocation ? std::optional<glm::vec2>(_DiffLocation) : std::nullopt);
    // Zeroed after the restore so that the object does not carry on with leftover motion.
    if (auto* body = object->GetComponent<RigidBody>()) body->SetVelocity(glm::vec2(0.0f, 0.0f));
}

}  // namespace QX
