// Tracks, queues and cross-fades. Listener events are queued while the state
// works and delivered when the public call finishes, so a listener may set or
// add animations; an entry is freed right after its dispose event.
#include <algorithm>
#include <cfloat>
#include <optional>

#include "Internal.h"
#include "Timeline.h"

namespace QX {
namespace {

// Keeps one playing entry per track, with later entries hanging off its next chain and outgoing
// ones off its mixingFrom chain. Set and Add build entries and SetCurrent installs them. The
// update call then moves times, starts queued entries and drops finished mixes, while the apply
// call poses the skeleton and records in nextTrackLast what was shown. Update reads that record
// back, so the two calls must alternate: a queued entry starts, and a mix ends, only on the
// evidence of an earlier apply. Steps push events to the pending list, and Drain delivers them and
// frees entries.
spAnimation gEmptyAnimation = {"<empty>", 0, 0, nullptr};

struct StateDataImpl : spAnimationStateData {
  // Keyed by the two animation addresses in from, to order, so a mix set for A to B says nothing
  // about B to A.
  std::map<std::pair<const spAnimation*, const spAnimation*>, float> mixes;
};

// The private part of every track entry. Entries are created as this type, so they must be deleted
// through a cast back to it for the vectors to be destroyed.
struct EntryImpl : spTrackEntry {
  // Per timeline of this entry's animation while it is mixed out: whether the
  // entry mixing from it keys the same property.
  std::vector<bool> shared;
  std::vector<TimelineKind> kinds;
  // Rewritten on each apply while this entry is mixed out; ComputeShared sizes it to the
  // animation's timeline count.
  std::vector<float> weights;
  std::vector<float> rotationDirections;  // per timeline, while a mix runs
  // Set once the entry this one mixes from has been applied under it; UpdateMixingFrom will not
  // end the mix before that.
  bool mixApplied = false;
};

struct StateImpl : spAnimationState {
  // Owns the track slots. The public tracks and tracksCount mirror it, so any resize must refresh
  // both, as Expand does.
  std::vector<spTrackEntry*> trackStore;
  struct Pending {
    spEventType type;
    spTrackEntry* entry;
    spEvent* event;
  };
  std::vector<Pending> pending;
  bool draining = false;
  // Scratch list filled while one entry is applied and emptied by QueueEvents before the next
  // entry uses it.
  std::vector<spEvent*> events;

  void Queue(spEventType type, spTrackEntry* entry, spEvent* event = nullptr) {
    pending.push_back({type, entry, event});
  }

  void Drain() {
    // A listener that calls back into the state gets here again. Returning leaves its new events
    // in pending, where the outer loop reaches them in order.
    if (draining) return;
    draining = true;
    for (size_t i = 0; i < pending.size(); ++i) {
      // Copied by value, and the loop goes by index, because a listener may queue more events and
      // make the vector reallocate.
      Pending p = pending[i];
      if (p.entry->listener) p.entry->listener(this, p.type, p.entry, p.event);
      if (listener) listener(this, p.type, p.entry, p.event);
      // The delete comes after both listeners have seen the event. Dispose must therefore be the
      // last event queued for an entry, and be queued once.
      if (p.type == SP_ANIMATION_DISPOSE) delete static_cast<EntryImpl*>(p.entry);
    }
    pending.clear();
    draining = false;
  }

  // Grows the store so that index is valid and returns the entry there, or null for an empty
  // track. The index must not be negative; Set and Add check that first.
  spTrackEntry* Expand(int index) {
    if (index >= static_cast<int>(trackStore.size())) {
      trackStore.resize(static_cast<size_t>(index) + 1, nullptr);
      // Growing may move the array, so the public pointer is taken again.
      tracks = trackStore.data();
      tracksCount = static_cast<int>(trackStore.size());
    }
    return trackStore[static_cast<size_t>(index)];
  }

  void SetTrack(int index, spTrackEntry* entry) { trackStore[static_cast<size_t>(index)] = entry; }

  EntryImpl* NewEntry(int track, spAnimation* animation, bool loop, const spTrackEntry* last) {
    auto* e = new EntryImpl{};
    e->animation = animation;
    e->trackIndex = track;
    e->loop = loop;
    e->animationStart = 0;
    e->animationEnd = animation->duration;
    // -1 means not applied yet. Set tests nextTrackLast for it to decide whether an entry was ever
    // shown.
    e->animationLast = e->nextAnimationLast = -1;
    e->trackLast = e->nextTrackLast = -1;
    e->trackEnd = FLT_MAX;
    e->timeScale = 1;
    e->alpha = 1;
    // The duration is looked up once, here; a later change to the mix table does not reach entries
    // that already exist.
    e->mixDuration = last ? spAnimationStateData_getMix(data, last->animation, animation) : 0;
    return e;
  }

  // Queued entries never started, so they get a dispose event without an end event. Queue frees
  // nothing, which is why the loop can still follow next.
  void DisposeNext(spTrackEntry* entry) {
    for (spTrackEntry* next = entry->next; next; next = next->next) Queue(SP_ANIMATION_DISPOSE, next);
    entry->next = nullptr;
  }

  // Puts the entry on the track and makes the previous one its mixingFrom, even when the mix lasts
  // 0 seconds. Interrupt is false when the caller has already reported the interruption.
  void SetCurrent(int index, spTrackEntry* entry, bool interrupt) {
    spTrackEntry* from = Expand(index);
    SetTrack(index, entry);
    if (from) {
      if (interrupt) Queue(SP_ANIMATION_INTERRUPT, from);
      entry->mixingFrom = from;
      entry->mixTime = 0;
      auto* impl = static_cast<EntryImpl*>(entry);
      impl->mixApplied = false;
      impl->rotationDirections.assign(static_cast<size_t>(entry->animation->timelinesCount), 0.0f);
      ComputeShared(static_cast<EntryImpl*>(from), entry->animation);
    }
    Queue(SP_ANIMATION_START, entry);
  }

  // Prepares an outgoing entry for mixing into the given animation. It has to run again whenever
  // the entry gets a different successor, since the shared flags hold for that pair only.
  static void ComputeShared(EntryImpl* from, const spAnimation* to) {
    std::vector<uint64_t> keyed;
    for (int i = 0; i < to->timelinesCount; ++i) keyed.push_back(to->timelines[i]->PropertyId());
    // binary_search below needs sorted ids.
    std::sort(keyed.begin(), keyed.end());
    const spAnimation* a = from->animation;
    from->shared.assign(static_cast<size_t>(a->timelinesCount), false);
    from->weights.assign(static_cast<size_t>(a->timelinesCount), 0.0f);
    from->kinds.resize(static_cast<size_t>(a->timelinesCount));
    from->rotationDirections.assign(static_cast<size_t>(a->timelinesCount), 0.0f);
    for (int i = 0; i < a->timelinesCount; ++i) {
      from->shared[static_cast<size_t>(i)] =
          std::binary_search(keyed.begin(), keyed.end(), a->timelines[i]->PropertyId());
      from->kinds[static_cast<size_t>(i)] = a->timelines[i]->Kind();
    }
  }

  // Advances the chain of entries `to` mixes from; true when nothing is left to mix.
  bool UpdateMixingFrom(spTrackEntry* to, float delta) {
    spTrackEntry* from = to->mixingFrom;
    if (!from) return true;
    // Recursion goes first, so the older end of the chain is advanced and trimmed before this link
    // is examined.
    bool finished = UpdateMixingFrom(from, delta);
    from->animationLast = from->nextAnimationLast;
    from->trackLast = from->nextTrackLast;
    auto* toImpl = static_cast<EntryImpl*>(to);
    // Kept until the finished mix has been applied once, so a zero-length mix
    // still puts back what the old entry keyed.
    if (toImpl->mixApplied && to->mixTime >= to->mixDuration) {
      // Unlinks the finished entry and joins its own source, if it still has one, directly to the
      // incoming entry. The shared flags of that source were worked out against the removed entry,
      // so they are computed again.
      to->mixingFrom = from->mixingFrom;
      from->mixingFrom = nullptr;
      if (to->mixingFrom) ComputeShared(static_cast<EntryImpl*>(to->mixingFrom), to->animation);
      Queue(SP_ANIMATION_END, from);
      Queue(SP_ANIMATION_DISPOSE, from);
      return finished;
    }
    from->trackTime += delta * from->timeScale;
    // Mix time runs at the incoming entry's speed, while the outgoing track time above runs at its
    // own.
    to->mixTime += delta * to->timeScale;
    return false;
  }

  // Turns the events collected by one apply into pending ones and reports completion. It must run
  // before the caller overwrites nextTrackLast, which serves here as the previous time.
  void QueueEvents(spTrackEntry* entry, bool withEvents) {
    if (withEvents)
      for (spEvent* e : events) Queue(SP_ANIMATION_EVENT, entry, e);
    // Cleared even when the events were not wanted, or they would be reported for the next entry.
    events.clear();
    const float duration = entry->animationEnd - entry->animationStart;
    const float previous = entry->nextTrackLast;
    // A loop completes when the whole number of passes goes up: with duration 2, going from 1.9 to
    // 2.1 raises it from 0 to 1. A loop without length completes on every apply. A single run
    // completes on the one apply that crosses its duration.
    bool complete;
    if (entry->loop)
      complete = duration <= 0 ? true
                               : std::floor(entry->trackTime / duration) > std::floor(std::max(previous, 0.0f) / duration);
    else
      complete = entry->trackTime >= duration && previous < duration;
    if (complete) Queue(SP_ANIMATION_COMPLETE, entry);
  }

  // Applies the entries `to` mixes from; returns how far `to` has mixed in.
  float ApplyMixingFrom(spTrackEntry* to, spSkeleton* skeleton, int track) {
    auto* from = static_cast<EntryImpl*>(to->mixingFrom);
    // The oldest entry is applied first, so newer ones are laid over it.
    if (from->mixingFrom) ApplyMixingFrom(from, skeleton, track);
    // A mix of 0 seconds counts as complete, which also avoids dividing by zero. Otherwise 0.1 s
    // into a 0.4 s mix gives 0.25, so with alpha 1 a property that is not shared gets weight 0.75
    // and a shared one keeps 1.
    const float mix = to->mixDuration == 0 ? 1.0f : std::min(1.0f, to->mixTime / to->mixDuration);
    // Attachment, draw order and event timelines do not fade: they run at full alpha until the mix
    // reaches their threshold. With a threshold of 0 they are off from the start, as 0 < 0 is
    // false.
    const bool attachments = mix < from->attachmentThreshold, drawOrder = mix < from->drawOrderThreshold;
    const bool withEvents = mix < from->eventThreshold;
    const spAnimation* animation = from->animation;
    for (int i = 0; i < animation->timelinesCount; ++i) {
      float& weight = from->weights[static_cast<size_t>(i)];
      switch (from->kinds[static_cast<size_t>(i)]) {
        case TimelineKind::kAttachment:
          weight = attachments ? from->alpha : -1.0f;
          break;
        case TimelineKind::kDrawOrder:
          weight = drawOrder ? from->alpha : -1.0f;
          break;
        case TimelineKind::kEvent:
          weight = withEvents ? from->alpha : -1.0f;
          break;
        default:
          // Shared properties stay at full strength so `to` cross-fades from
          // them; the rest fade towards the lower tracks or the setup pose.
          weight = from->shared[static_cast<size_t>(i)] ? from->alpha : from->alpha * (1 - mix);
          break;
      }
    }
    const float time = spTrackEntry_getAnimationTime(from);
    ApplyContext context{track == 0, true, &events, &from->rotationDirections};
    ApplyAnimation(animation, skeleton, from->animationLast, time, from->loop != 0, 0, &from->weights, context);
    QueueEvents(from, withEvents);
    from->nextAnimationLast = time;
    from->nextTrackLast = from->trackTime;
    // Allows the next update to end this mix once its time is up.
    static_cast<EntryImpl*>(to)->mixApplied = true;
    return mix;
  }

  // Replaces whatever the track plays and drops its queue. A mix or time scale that is given
  // overrides the value NewEntry chose. A null animation, such as an unknown name, or a negative
  // track returns null and changes nothing.
  spTrackEntry* Set(int track, spAnimation* animation, bool loop, std::optional<float> mix,
                    std::optional<float> timeScale) {
    if (!animation || track < 0) return nullptr;
    bool interrupt = true;
    spTrackEntry* current = Expand(track);
    if (current) {
      // If A is shown and B was set but never applied, setting C removes B and lets C mix from A.
      // B would otherwise add a mix from a pose nobody saw.
      if (current->nextTrackLast == -1) {
        // Never shown: replaced outright by the new entry.
        SetTrack(track, current->mixingFrom);
        Queue(SP_ANIMATION_INTERRUPT, current);
        Queue(SP_ANIMATION_END, current);
        DisposeNext(current);
        spTrackEntry* shown = current->mixingFrom;
        current->mixingFrom = nullptr;
        Queue(SP_ANIMATION_DISPOSE, current);
        // NewEntry now looks up the mix between the entry really shown and the new one. With
        // nothing shown this is null and the mix is 0.
        current = shown;
        interrupt = false;
      } else {
        DisposeNext(current);
      }
    }
    EntryImpl* entry = NewEntry(track, animation, loop, current);
    if (mix) entry->mixDuration = *mix;
    if (timeScale) entry->timeScale = *timeScale;
    SetCurrent(track, entry, interrupt);
    Drain();
    return entry;
  }

  // Appends to the end of the track's queue, or starts the entry at once when the track is empty.
  // The mix is looked up against the last queued entry, the one it will follow.
  spTrackEntry* Add(int track, spAnimation* animation, bool loop, float delay, std::optional<float> mix,
                    std::optional<float> timeScale) {
    if (!animation || track < 0) return nullptr;
    spTrackEntry* last = Expand(track);
    if (last)
      while (last->next) last = last->next;
    EntryImpl* entry = NewEntry(track, animation, loop, last);
    if (mix) entry->mixDuration = *mix;
    if (timeScale) entry->timeScale = *timeScale;
    if (!last) {
      SetCurrent(track, entry, true);
      Drain();
    } else {
      last->next = entry;
      // Delay is measured on the previous entry's track time. For a looping entry of duration 2 at
      // track time 5, the next loop end is 2 * (1 + 2) = 6; with delay 0 and a 0.5 s mix the
      // result is 5.5.
      if (delay <= 0) {
        // Counted back from the previous entry's end (its next loop end when
        // it loops) so the mix is over by then.
        float duration = last->animationEnd - last->animationStart;
        if (duration != 0) {
          if (last->loop) duration *= 1 + std::floor(std::max(0.0f, last->trackTime) / duration);
          delay += duration - entry->mixDuration;
        } else {
          // An animation without length has no end to count back from, so a negative delay is
          // dropped.
          delay = 0;
        }
      }
    }
    // On an empty track the entry is already current, and the same field becomes a wait before it
    // starts playing.
    entry->delay = delay;
    return entry;
  }

  // Empties the slot and queues end and dispose for the current entry and everything it still
  // mixes from. It leaves the store's size alone, so callers may loop over indices, and it does
  // not deliver events: callers must call Drain.
  void ClearTrack(int index) {
    if (index < 0 || index >= static_cast<int>(trackStore.size())) return;
    spTrackEntry* current = trackStore[static_cast<size_t>(index)];
    if (!current) return;
    SetTrack(index, nullptr);
    DisposeNext(current);
    for (spTrackEntry* e = current; e;) {
      spTrackEntry* from = e->mixingFrom;
      e->mixingFrom = nullptr;
      Queue(SP_ANIMATION_END, e);
      Queue(SP_ANIMATION_DISPOSE, e);
      e = from;
    }
  }
};

// Frees an entry, its queue and its mixingFrom chain without raising events. Each link is read
// before its owner is deleted; null is accepted.
void DeleteChain(spTrackEntry* entry) {
  while (entry) {
    for (spTrackEntry* next = entry->next; next;) {
      spTrackEntry* after = next->next;
      delete static_cast<EntryImpl*>(next);
      next = after;
    }
    spTrackEntry* from = entry->mixingFrom;
    delete static_cast<EntryImpl*>(entry);
    entry = from;
  }
}

}  // namespace
}  // namespace QX

using namespace QX;

extern "C" spAnimationStateData* spAnimationStateData_create(spSkeletonData* skeletonData) {
  if (!skeletonData) return nullptr;
  auto* data = new StateDataImpl{};
  data->skeletonData = skeletonData;
  data->defaultMix = 0;
  return data;
}

extern "C" void spAnimationStateData_dispose(spAnimationStateData* self) { delete static_cast<StateDataImpl*>(self); }

// Does nothing when either name is unknown.
extern "C" void spAnimationStateData_setMixByName(spAnimationStateData* self, const char* fromName,
                                                  const char* toName, float duration) {
  spAnimation* from = spSkeletonData_findAnimation(self->skeletonData, fromName);
  spAnimation* to = spSkeletonData_findAnimation(self->skeletonData, toName);
  if (from && to) spAnimationStateData_setMix(self, from, to, duration);
}

extern "C" void spAnimationStateData_setMix(spAnimationStateData* self, spAnimation* from, spAnimation* to,
                                            float duration) {
  static_cast<StateDataImpl*>(self)->mixes[{from, to}] = duration;
}

// Falls back to defaultMix for a pair that was never set.
extern "C" float spAnimationStateData_getMix(const spAnimationStateData* self, const spAnimation* from,
                                             const spAnimation* to) {
  const auto& mixes = static_cast<const StateDataImpl*>(self)->mixes;
  auto it = mixes.find({from, to});
  return it == mixes.end() ? self->defaultMix : it->second;
}

extern "C" spAnimationState* spAnimationState_create(spAnimationStateData* data) {
  if (!data) return nullptr;
  auto* state = new StateImpl{};
  state->data = data;
  state->timeScale = 1;
  return state;
}

// Frees the entries still on tracks without calling listeners. The state data is left to its
// owner, as several states can share it.
extern "C" void spAnimationState_dispose(spAnimationState* self) {
  if (!self) return;
  auto* state = static_cast<StateImpl*>(self);
  for (spTrackEntry* entry : state->trackStore) DeleteChain(entry);
  delete state;
}

// Advances time only; the skeleton is not touched. Events wait until every track has been
// processed, so listeners cannot change tracks in the middle of the loop.
extern "C" void spAnimationState_update(spAnimationState* self, float delta) {
  auto* state = static_cast<StateImpl*>(self);
  delta *= state->timeScale;
  for (int i = 0; i < static_cast<int>(state->trackStore.size()); ++i) {
    spTrackEntry* current = state->trackStore[static_cast<size_t>(i)];
    if (!current) continue;
    current->animationLast = current->nextAnimationLast;
    current->trackLast = current->nextTrackLast;
    float currentDelta = delta * current->timeScale;
    if (current->delay > 0) {
      current->delay -= currentDelta;
      if (current->delay > 0) continue;
      // Time beyond the wait is kept: a delay of 0.05 with a step of 0.1 leaves 0.05 to play.
      currentDelta = -current->delay;
      current->delay = 0;
    }
    spTrackEntry* next = current->next;
    if (next) {
      // Uses the time last applied, not the current one, so the outgoing entry has been shown up
      // to the switch point before it is replaced.
      float nextTime = current->trackLast - next->delay;
      if (nextTime >= 0) {
        // Must be cleared, because on a current entry a positive delay means waiting to start.
        next->delay = 0;
        // Carries the overshoot over: last shown at 1.05 with delay 1 and a step of 0.1, the new
        // entry begins at 0.05 + 0.1 = 0.15.
        next->trackTime = nextTime + delta * next->timeScale;
        current->trackTime += currentDelta;
        current->next = nullptr;
        state->SetCurrent(i, next, true);
        // Comes after SetCurrent, which resets mixTime to 0. The continue then skips
        // UpdateMixingFrom, so this step is counted once.
        next->mixTime += delta * next->timeScale;
        continue;
      }
    } else if (current->trackLast >= current->trackEnd && !current->mixingFrom) {
      state->ClearTrack(i);
      continue;
    }
    if (current->mixingFrom) state->UpdateMixingFrom(current, delta);
    current->trackTime += currentDelta;
  }
  state->Drain();
}

// Poses the skeleton track by track in rising order, so higher tracks are laid over lower ones.
// Returns 1 if at least one track had an entry that was not waiting for its delay.
extern "C" int spAnimationState_apply(spAnimationState* self, spSkeleton* skeleton) {
  auto* state = static_cast<StateImpl*>(self);
  bool applied = false;
  for (int i = 0; i < static_cast<int>(state->trackStore.size()); ++i) {
    spTrackEntry* current = state->trackStore[static_cast<size_t>(i)];
    if (!current || current->delay > 0) continue;
    applied = true;
    // The entry's alpha is scaled by how far it has mixed in: alpha 0.5 at mix 0.25 gives 0.125.
    // Past trackEnd with nothing queued and no mix running, the weight is 0 until update clears
    // the track.
    float mix = current->alpha;
    if (current->mixingFrom)
      mix *= state->ApplyMixingFrom(current, skeleton, i);
    else if (current->trackTime >= current->trackEnd && !current->next)
      mix = 0;
    const float time = spTrackEntry_getAnimationTime(current);
    auto* impl = static_cast<EntryImpl*>(current);
    ApplyContext context{i == 0, false, &state->events,
                         current->mixingFrom ? &impl->rotationDirections : nullptr};
    ApplyAnimation(current->animation, skeleton, current->animationLast, time, current->loop != 0, mix, nullptr,
                   context);
    state->QueueEvents(current, true);
    current->nextAnimationLast = time;
    current->nextTrackLast = current->trackTime;
  }
  state->Drain();
  return applied;
}

extern "C" void spAnimationState_clearTracks(spAnimationState* self) {
  auto* state = static_cast<StateImpl*>(self);
  bool wasDraining = state->draining;
  state->draining = true;
  for (int i = 0; i < static_cast<int>(state->trackStore.size()); ++i) state->ClearTrack(i);
  // The old value is restored rather than false: if a listener made this call, the outer Drain is
  // still running and will deliver these events.
  state->draining = wasDraining;
  state->Drain();
}

extern "C" void spAnimationState_clearTrack(spAnimationState* self, int trackIndex) {
  auto* state = static_cast<StateImpl*>(self);
  state->ClearTrack(trackIndex);
  state->Drain();
}

extern "C" spTrackEntry* spAnimationState_setAnimationByName(spAnimationState* self, int trackIndex,
                                                             const char* animationName, int loop) {
  spAnimation* animation = spSkeletonData_findAnimation(self->data->skeletonData, animationName);
  return static_cast<StateImpl*>(self)->Set(trackIndex, animation, loop != 0, std::nullopt, std::nullopt);
}

extern "C" spTrackEntry* spAnimationState_setAnimation(spAnimationState* self, int trackIndex, spAnimation* animation,
                                                       int loop) {
  return static_cast<StateImpl*>(self)->Set(trackIndex, animation, loop != 0, std::nullopt, std::nullopt);
}

extern "C" spTrackEntry* spAnimationState_addAnimationByName(spAnimationState* self, int trackIndex,
                                                             const char* animationName, int loop, float delay) {
  spAnimation* animation = spSkeletonData_findAnimation(self->data->skeletonData, animationName);
  return static_cast<StateImpl*>(self)->Add(trackIndex, animation, loop != 0, delay, std::nullopt, std::nullopt);
}

extern "C" spTrackEntry* spAnimationState_addAnimation(spAnimationState* self, int trackIndex, spAnimation* animation,
                                                       int loop, float delay) {
  return static_cast<StateImpl*>(self)->Add(trackIndex, animation, loop != 0, delay, std::nullopt, std::nullopt);
}

extern "C" spTrackEntry* spAnimationState_setAnimationByNameWithMix(spAnimationState* self, int trackIndex,
                                                                    const char* animationName, int loop,
                                                                    float mixDuration, float timeScale) {
  spAnimation* animation = spSkeletonData_findAnimation(self->data->skeletonData, animationName);
  return static_cast<StateImpl*>(self)->Set(trackIndex, animation, loop != 0, mixDuration, timeScale);
}

extern "C" spTrackEntry* spAnimationState_setAnimationWithMix(spAnimationState* self, int trackIndex,
                                                              spAnimation* animation, int loop, float mixDuration,
                                                              float timeScale) {
  return static_cast<StateImpl*>(self)->Set(trackIndex, animation, loop != 0, mixDuration, timeScale);
}

extern "C" spTrackEntry* spAnimationState_addAnimationByNameWithMix(spAnimationState* self, int trackIndex,
                                                                    const char* animationName, int loop, float delay,
                                                                    float mixDuration, float timeScale) {
  spAnimation* animation = spSkeletonData_findAnimation(self->data->skeletonData, animationName);
  return static_cast<StateImpl*>(self)->Add(trackIndex, animation, loop != 0, delay, mixDuration, timeScale);
}

extern "C" spTrackEntry* spAnimationState_addAnimationWithMix(spAnimationState* self, int trackIndex,
                                                              spAnimation* animation, int loop, float delay,
                                                              float mixDuration, float timeScale) {
  return static_cast<StateImpl*>(self)->Add(trackIndex, animation, loop != 0, delay, mixDuration, timeScale);
}

// Fades the track out. The empty animation has no timelines, so nothing is shared and the outgoing
// properties fade by 1 - mix. Setting trackEnd to the mix duration lets update clear the track
// afterwards.
extern "C" spTrackEntry* spAnimationState_setEmptyAnimation(spAnimationState* self, int trackIndex,
                                                            float mixDuration) {
  spTrackEntry* entry =
      static_cast<StateImpl*>(self)->Set(trackIndex, &gEmptyAnimation, false, mixDuration, std::nullopt);
  if (entry) entry->trackEnd = mixDuration;
  return entry;
}

// Takes mixDuration before delay, the reverse of Add. With delay 0 or less, the fade is timed to
// finish at the previous entry's end.
extern "C" spTrackEntry* spAnimationState_addEmptyAnimation(spAnimationState* self, int trackIndex, float mixDuration,
                                                            float delay) {
  spTrackEntry* entry =
      static_cast<StateImpl*>(self)->Add(trackIndex, &gEmptyAnimation, false, delay, mixDuration, std::nullopt);
  if (entry) entry->trackEnd = mixDuration;
  return entry;
}

// Each track is set by its own call, so listeners can run between tracks; the size and slot are
// read afresh on each pass for that reason.
extern "C" void spAnimationState_setEmptyAnimations(spAnimationState* self, float mixDuration) {
  auto* state = static_cast<StateImpl*>(self);
  for (int i = 0; i < static_cast<int>(state->trackStore.size()); ++i)
    if (state->trackStore[static_cast<size_t>(i)]) spAnimationState_setEmptyAnimation(self, i, mixDuration);
}

extern "C" spTrackEntry* spAnimationState_getCurrent(spAnimationState* self, int trackIndex) {
  if (!self || trackIndex < 0 || trackIndex >= self->tracksCount) return nullptr;
  return self->tracks[trackIndex];
}

// Maps track time into the animation's start to end range. With start 1, end 3 and track time 5, a
// loop gives fmod(5, 2) + 1 = 2, while a single run stops at 3.
extern "C" float spTrackEntry_getAnimationTime(const spTrackEntry* self) {
  if (self->loop) {
    float duration = self->animationEnd - self->animationStart;
    // fmod by 0 would give NaN.
    if (duration == 0) return self->animationStart;
    return std::fmod(self->trackTime, duration) + self->animationStart;
  }
  return std::min(self->trackTime + self->animationStart, self->animationEnd);
}

// The empty animation is recognised by its address, not by its name or duration.
extern "C" int spTrackEntry_isNullOrEmpty(const spTrackEntry* self) {
  return !self || self->animation == &gEmptyAnimation;
}

// Checks this entry and those queued after it, but not the ones being mixed out. A null entry
// counts as an empty queue.
extern "C" int spTrackEntry_isQueueNullOrEmpty(const spTrackEntry* self) {
  for (const spTrackEntry* e = self; e; e = e->next)
    if (!spTrackEntry_isNullOrEmpty(e)) return 0;
  return 1;
}
