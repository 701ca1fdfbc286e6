/*
 * Evaluates keyed animation at a point in time and writes the result into a skeleton's bones,
 * slots, constraints and draw order. ApplyAnimation wraps the times, picks a weight for each
 * timeline and calls its virtual Apply. Interpolating timelines find the key span, turn the
 * elapsed part of it into a curve fraction, and blend the result with what the skeleton already
 * holds. Keys must be added in ascending time, because the span search and the checks against the
 * first and last key rely on it. A curve can be shaped only after its key exists.
 */
#include "Timeline.h"

#include <algorithm>

namespace QX {

// Reads stride_ floats from values. The three arrays grow together, so key k has its time and
// curve at index k and its values from k * stride_. A new key starts out linear.
void CurveTimeline::AddKey(float time, const float* values) {
  times_.push_back(time);
  values_.insert(values_.end(), values, values + stride_);
  curves_.emplace_back();
}

// The key must already have been added. CurvePercent then returns 0 over the whole span, so the
// value holds until the next key's time.
void CurveTimeline::SetStepped(int key) { curves_[static_cast<size_t>(key)].type = Curve::kStepped; }

namespace {
// One coordinate of the cubic from 0 to 1 with inner control values a and b.
inline double Cubic(double a, double b, double t) {
  double u = 1 - t;
  // The ends are fixed at 0 and 1, so the u cubed term drops out. With a = 0, b = 1 and t = 0.5
  // this is 0 + 0.375 + 0.125 = 0.5.
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}
}  // namespace

// Tabulates the curve as y at evenly spaced x, so that playback needs a lookup instead of solving
// a cubic on each frame.
void CurveTimeline::SetBezier(int key, float cx1, float cy1, float cx2, float cy2) {
  Curve& c = curves_[static_cast<size_t>(key)];
  c.type = Curve::kBezier;
  // Taken before the loop appends, so it marks this span's first entry. An index stays right when
  // the vector reallocates, where a pointer would not.
  c.samples = static_cast<int>(bezierY_.size());
  // x must rise monotonically with the parameter to be solvable.
  cx1 = std::clamp(cx1, 0.0f, 1.0f);
  cx2 = std::clamp(cx2, 0.0f, 1.0f);
  // The inclusive bound stores 65 entries for 64 intervals, giving the last interval a right-hand
  // end to interpolate towards.
  for (int i = 0; i <= kBezierSamples; ++i) {
    const double p = static_cast<double>(i) / kBezierSamples;
    double lo = 0, hi = 1;
    // Bisection for the parameter whose x equals p. Forty halvings narrow the bracket to about
    // 1e-12, finer than the float that is stored.
    for (int step = 0; step < 40; ++step) {
      double mid = (lo + hi) * 0.5;
      if (Cubic(cx1, cx2, mid) < p)
        lo = mid;
      else
        hi = mid;
    }
    // The y controls are not clamped, so a curve may overshoot below 0 or above 1 between its
    // ends.
    bezierY_.push_back(static_cast<float>(Cubic(cy1, cy2, (lo + hi) * 0.5)));
  }
}

float CurveTimeline::BezierPercent(const Curve& c, float p) const {
  const float* ys = &bezierY_[static_cast<size_t>(c.samples)];
  float x = std::clamp(p, 0.0f, 1.0f) * kBezierSamples;
  // The cap matters at p = 1: x is 64, i becomes 63 and the fraction is 1, which yields ys[64]
  // without reading past the table. At p = 0.5, x is 32 and entry 32 is returned exactly.
  int i = std::min(static_cast<int>(x), kBezierSamples - 1);
  return ys[i] + (ys[i + 1] - ys[i]) * (x - static_cast<float>(i));
}

bool CurveTimeline::Sample(float time, float* out) const {
  // On false, out is left unwritten, so a caller that carries on must fill it.
  if (times_.empty() || time < times_.front()) return false;
  const size_t s = static_cast<size_t>(stride_);
  // The last key's values hold from its time on. This also meets FindSpan's precondition and
  // guarantees that key + 1 exists below, even for a timeline with one key.
  if (time >= times_.back()) {
    std::copy_n(values_.end() - static_cast<std::ptrdiff_t>(s), s, out);
    return true;
  }
  // The span found satisfies times_[key] <= time < times_[key + 1], so the divisor below is
  // positive even when some keys share a time.
  int key = FindSpan(times_, time);
  const float* a = &values_[static_cast<size_t>(key) * s];
  const float* b = a + s;
  float p = CurvePercent(key, (time - times_[static_cast<size_t>(key)]) /
                                  (times_[static_cast<size_t>(key) + 1] - times_[static_cast<size_t>(key)]));
  for (size_t i = 0; i < s; ++i) out[i] = a[i] + (b[i] - a[i]) * p;
  return true;
}

bool CurveTimeline::SampleAngle(float time, float* out) const {
  if (times_.empty() || time < times_.front()) return false;
  if (time >= times_.back()) {
    out[0] = values_.back();
    return true;
  }
  int key = FindSpan(times_, time);
  // Indexes by key alone, which fits only a stride of one.
  float a = values_[static_cast<size_t>(key)], b = values_[static_cast<size_t>(key) + 1];
  float p = CurvePercent(key, (time - times_[static_cast<size_t>(key)]) /
                                  (times_[static_cast<size_t>(key) + 1] - times_[static_cast<size_t>(key)]));
  // From 170 to -170 the raw difference is -340, which wraps to 20, so halfway gives 180 instead
  // of 0. The result may leave the -180 to 180 range.
  out[0] = a + WrapDegrees(b - a) * p;
  return true;
}

namespace {
// Alpha 0 keeps base and alpha 1 reaches value; neither input is clamped.
inline float Blend(float base, float value, float alpha) { return base + (value - base) * alpha; }
}  // namespace

// Keys are offsets from the setup rotation. A partial weight turns the bone from its current
// rotation towards the goal, normally the short way.
void RotateTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha, const ApplyContext& context) {
  spBone* bone = skeleton->bones[bone_];
  float angle;
  float goal;
  if (SampleAngle(time, &angle))
    goal = bone->data->rotation + angle;
  else if (context.setupBeforeFirst)
    goal = bone->data->rotation;
  else
    return;
  // Full weight assigns the goal outright and leaves any remembered direction untouched.
  if (alpha == 1) {
    bone->rotation = goal;
    return;
  }
  float diff = WrapDegrees(goal - bone->rotation);
  if (float* direction = context.rotationDirection) {
    if (*direction == 0) {
      // A zero difference gives no direction, so the choice is left to a later frame.
      if (diff != 0) *direction = diff > 0 ? 1.0f : -1.0f;
    } else if (diff * *direction < 0 && std::fabs(diff) > 90) {
      // Keeps turning the same way: with direction +1, a difference of -170 becomes 190. Opposite
      // differences of 90 or less are followed as they are, since they come from crossing the goal
      // and not from the short way changing sides.
      diff += 360 * *direction;
    }
  }
  bone->rotation += diff * alpha;
}

void BoneXYTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha, const ApplyContext& context) {
  spBone* bone = skeleton->bones[bone_];
  const spBoneData* d = bone->data;
  float v[2];
  bool keyed = Sample(time, v);
  // Before the first key v is unset, so it must either be replaced by setup values further down or
  // not be used at all.
  if (!keyed && !context.setupBeforeFirst) return;
  float* x = nullptr;
  float* y = nullptr;
  float setupX = 0, setupY = 0;
  switch (type_) {
    case PropertyType::kTranslate:
      x = &bone->x, y = &bone->y, setupX = d->x, setupY = d->y;
      if (keyed) v[0] += d->x, v[1] += d->y;
      break;
    case PropertyType::kScale:
      x = &bone->scaleX, y = &bone->scaleY, setupX = d->scaleX, setupY = d->scaleY;
      // Scale keys are factors of the setup scale, so a key of 2 on a setup of 0.5 gives 1.
      // Translate and shear keys are added to setup instead.
      if (keyed) v[0] *= d->scaleX, v[1] *= d->scaleY;
      break;
    default:
      x = &bone->shearX, y = &bone->shearY, setupX = d->shearX, setupY = d->shearY;
      if (keyed) v[0] += d->shearX, v[1] += d->shearY;
      break;
  }
  if (!keyed) v[0] = setupX, v[1] = setupY;
  *x = Blend(*x, v[0], alpha);
  *y = Blend(*y, v[1], alpha);
}

// Colour keys are absolute values, not offsets from the setup colour.
void ColorTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha, const ApplyContext& context) {
  spSlot* slot = skeleton->slots[slot_];
  float v[4];
  if (!Sample(time, v)) {
    if (!context.setupBeforeFirst) return;
    const spColor& c = slot->data->color;
    v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
  }
  slot->color.r = Blend(slot->color.r, v[0], alpha);
  slot->color.g = Blend(slot->color.g, v[1], alpha);
  slot->color.b = Blend(slot->color.b, v[2], alpha);
  slot->color.a = Blend(slot->color.a, v[3], alpha);
}

void TwoColorTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha, const ApplyContext& context) {
  spSlot* slot = skeleton->slots[slot_];
  float v[7];
  if (!Sample(time, v)) {
    if (!context.setupBeforeFirst) return;
    const spColor& c = slot->data->color;
    // A slot whose setup has no dark colour falls back to black. The fallback's alpha is unused,
    // as only r, g and b are copied.
    const spColor dark = slot->data->darkColor ? *slot->data->darkColor : spColor{0, 0, 0, 1};
    v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a, v[4] = dark.r, v[5] = dark.g, v[6] = dark.b;
  }
  slot->color.r = Blend(slot->color.r, v[0], alpha);
  slot->color.g = Blend(slot->color.g, v[1], alpha);
  slot->color.b = Blend(slot->color.b, v[2], alpha);
  slot->color.a = Blend(slot->color.a, v[3], alpha);
  // A slot without a dark colour takes only the first four values.
  if (slot->darkColor) {
    slot->darkColor->r = Blend(slot->darkColor->r, v[4], alpha);
    slot->darkColor->g = Blend(slot->darkColor->g, v[5], alpha);
    slot->darkColor->b = Blend(slot->darkColor->b, v[6], alpha);
  }
}

void IkConstraintTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha,
                                 const ApplyContext& context) {
  spIkConstraint* c = skeleton->ikConstraints[constraint_];
  float v[2];
  if (!Sample(time, v)) {
    if (!context.setupBeforeFirst) return;
    v[0] = c->data->mix;
    v[1] = static_cast<float>(c->data->bendDirection);
  } else {
    // The bend direction is held, not interpolated.
    int key = time >= times_.back() ? KeyCount() - 1 : FindSpan(times_, time);
    // With two values per key the bend sits at odd indices, so key 3 reads index 7. It replaces
    // the interpolated value that Sample wrote.
    v[1] = values_[static_cast<size_t>(key) * 2 + 1];
  }
  c->mix = Blend(c->mix, v[0], alpha);
  // A direction cannot be partly applied, so alpha is ignored and any weight sets it. Zero counts
  // as positive.
  c->bendDirection = context.mixingOut ? c->data->bendDirection : (v[1] < 0 ? -1 : 1);
}

void TransformConstraintTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha,
                                        const ApplyContext& context) {
  spTransformConstraint* c = skeleton->transformConstraints[constraint_];
  float v[4];
  if (!Sample(time, v)) {
    if (!context.setupBeforeFirst) return;
    v[0] = c->data->rotateMix, v[1] = c->data->translateMix, v[2] = c->data->scaleMix, v[3] = c->data->shearMix;
  }
  c->rotateMix = Blend(c->rotateMix, v[0], alpha);
  c->translateMix = Blend(c->translateMix, v[1], alpha);
  c->scaleMix = Blend(c->scaleMix, v[2], alpha);
  c->shearMix = Blend(c->shearMix, v[3], alpha);
}

void PathConstraintTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha,
                                   const ApplyContext& context) {
  spPathConstraint* c = skeleton->pathConstraints[constraint_];
  // Sample writes only stride_ values, so v[1] is filled for the mix type alone, and only the
  // default branch reads it.
  float v[2];
  bool keyed = Sample(time, v);
  if (!keyed && !context.setupBeforeFirst) return;
  switch (type_) {
    case PropertyType::kPathPosition:
      c->position = Blend(c->position, keyed ? v[0] : c->data->position, alpha);
      break;
    case PropertyType::kPathSpacing:
      c->spacing = Blend(c->spacing, keyed ? v[0] : c->data->spacing, alpha);
      break;
    default:
      c->rotateMix = Blend(c->rotateMix, keyed ? v[0] : c->data->rotateMix, alpha);
      c->translateMix = Blend(c->translateMix, keyed ? v[1] : c->data->translateMix, alpha);
      break;
  }
}

void DeformTimeline::Apply(spSkeleton* skeleton, float, float time, float alpha, const ApplyContext& context) {
  spSlot* slot = skeleton->slots[slot_];
  const spAttachment* shown = slot->attachment;
  if (!shown) return;
  bool applies = shown == &attachment_->super;
  // The type is checked before the cast, because only a mesh has the fields read next. A linked
  // mesh follows this timeline when it inherits deform from the keyed attachment.
  if (!applies && shown->type == SP_ATTACHMENT_LINKED_MESH) {
    auto* mesh = reinterpret_cast<const spMeshAttachment*>(shown);
    applies = mesh->inheritDeform && mesh->parentMesh && &mesh->parentMesh->super == attachment_;
  }
  if (!applies) return;
  const int size = stride_;
  // The buffer only grows, and growing discards its old contents.
  if (slot->attachmentVerticesCapacity < size) {
    delete[] slot->attachmentVertices;
    slot->attachmentVertices = new float[static_cast<size_t>(size)];
    slot->attachmentVerticesCapacity = size;
  }
  float* deform = slot->attachmentVertices;
  // The base is the current deform, or the undeformed shape when there is none.
  if (slot->attachmentVerticesCount != size) {
    // With bones the array holds offsets, so undeformed means zeros. Without bones it holds the
    // vertex positions themselves.
    if (attachment_->bones)
      std::fill_n(deform, size, 0.0f);
    else
      std::copy_n(attachment_->vertices, size, deform);
    slot->attachmentVerticesCount = size;
  }
  // Shared scratch: timelines are applied one at a time.
  thread_local std::vector<float> goal;
  goal.resize(static_cast<size_t>(size));
  // When this fails, goal may still hold the values of an earlier call, so each element is
  // overwritten below before blending.
  if (!Sample(time, goal.data())) {
    if (!context.setupBeforeFirst) return;
    if (attachment_->bones)
      std::fill(goal.begin(), goal.end(), 0.0f);
    else
      std::copy_n(attachment_->vertices, size, goal.begin());
  }
  for (int i = 0; i < size; ++i) deform[i] = Blend(deform[i], goal[static_cast<size_t>(i)], alpha);
}

void AttachmentTimeline::AddKey(float time, const char* name) {
  times_.push_back(time);
  // A std::string cannot represent null, so hasName_ records the difference and Apply can clear
  // the slot for such a key.
  names_.emplace_back(name ? name : "");
  hasName_.push_back(name != nullptr);
}

// An attachment cannot be blended, so the weight is ignored and the latest key at or before time
// decides.
void AttachmentTimeline::Apply(spSkeleton* skeleton, float, float time, float, const ApplyContext& context) {
  spSlot* slot = skeleton->slots[slot_];
  const char* name = nullptr;
  if (times_.empty() || time < times_.front()) {
    if (!context.setupBeforeFirst) return;
    name = slot->data->attachmentName;
  } else {
    size_t key = time >= times_.back() ? times_.size() - 1 : static_cast<size_t>(FindSpan(times_, time));
    if (hasName_[key]) name = names_[key].c_str();
  }
  spSlot_setAttachment(slot, name ? spSkeleton_getAttachmentForSlotIndex(skeleton, slot_, name) : nullptr);
}

void DrawOrderTimeline::AddKey(float time, std::vector<int> order) {
  times_.push_back(time);
  orders_.push_back(std::move(order));
}

void DrawOrderTimeline::Apply(spSkeleton* skeleton, float, float time, float, const ApplyContext& context) {
  const std::vector<int>* order = nullptr;
  if (times_.empty() || time < times_.front()) {
    if (!context.setupBeforeFirst) return;
  } else {
    size_t key = time >= times_.back() ? times_.size() - 1 : static_cast<size_t>(FindSpan(times_, time));
    order = &orders_[key];
  }
  // Entry i names the slot drawn at position i, so {2, 0, 1} puts slot 2 first. A non-empty order
  // needs at least slotsCount entries, each a valid slot index.
  for (int i = 0; i < skeleton->slotsCount; ++i)
    skeleton->drawOrder[i] = order && !order->empty() ? skeleton->slots[(*order)[static_cast<size_t>(i)]]
                                                      : skeleton->slots[i];
}

EventTimeline::~EventTimeline() {
  // The timeline owns its events and their strings, so each string is released before its event.
  for (spEvent* e : events_) {
    FreeString(e->stringValue);
    delete e;
  }
}

void EventTimeline::AddKey(spEvent* event) { events_.push_back(event); }

// Queues borrowed pointers, which stay valid only while this timeline lives.
void EventTimeline::Apply(spSkeleton*, float lastTime, float time, float, const ApplyContext& context) {
  if (!context.events || events_.empty()) return;
  // Keys fire in (lastTime, time]; when a loop wrapped, through the end and again from the start.
  const bool wrapped = lastTime > time;
  // With lastTime 0.9 and time 0.1, keys at 0.95 and 0.05 both fire while one at 0.5 does not.
  for (spEvent* e : events_)
    if (wrapped ? (e->time > lastTime || e->time <= time) : (e->time > lastTime && e->time <= time))
      context.events->push_back(e);
}

void ApplyAnimation(const spAnimation* animation, spSkeleton* skeleton, float lastTime, float time, bool loop,
                    float alpha, const std::vector<float>* weights, const ApplyContext& context) {
  const float duration = animation->duration;
  // A zero duration must not reach fmod, which would return NaN.
  if (loop && duration > 0) {
    time = std::fmod(time, duration);
    // A negative lastTime is kept so that an event at time 0 can fire. With a duration of 1, fmod
    // would turn -1 into -0, and the strict comparison would miss that event.
    if (lastTime > 0) lastTime = std::fmod(lastTime, duration);
  }
  // The caller's context is const, so a copy carries the direction pointer that changes with each
  // timeline.
  ApplyContext timelineContext = context;
  for (int i = 0; i < animation->timelinesCount; ++i) {
    // Both weights and rotationDirections are indexed by timeline and need an entry for each one.
    float weight = weights ? (*weights)[static_cast<size_t>(i)] : alpha;
    if (weight < 0) continue;
    if (context.rotationDirections)
      timelineContext.rotationDirection = &(*context.rotationDirections)[static_cast<size_t>(i)];
    animation->timelines[i]->Apply(skeleton, lastTime, time, weight, timelineContext);
  }
}

void DisposeAnimation(spAnimation* animation) {
  if (!animation) return;
  // Deleting an event timeline also deletes its events, so pointers it queued earlier must no
  // longer be used.
  for (int i = 0; i < animation->timelinesCount; ++i) delete animation->timelines[i];
  delete[] animation->timelines;
  FreeString(animation->name);
  delete animation;
}

}  // namespace QX

// The default context resets properties to setup before their first key, collects no events and
// remembers no rotation directions.
extern "C" void spAnimation_apply(const spAnimation* self, spSkeleton* skeleton, float lastTime, float time, int loop,
                                  float alpha) {
  if (!self || !skeleton) return;
  QX::ApplyAnimation(self, skeleton, lastTime, time, loop != 0, alpha, nullptr, QX::ApplyContext{});
}
