#pragma once
// The timelines behind spAnimation: each keys one property over time.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Internal.h"

namespace QX {

struct ApplyContext {
  // Before the first key the property returns to its setup value (lowest
  // track) instead of being left alone.
  bool setupBeforeFirst = true;
  // The entry is being mixed out: stepped constraint flags revert to setup.
  bool mixingOut = false;
  std::vector<spEvent*>* events = nullptr;
  // While a mix is in progress: per timeline, the direction (+1/-1, 0 unset)
  // a partial rotation took on the mix's first frame, kept so the bone does
  // not swing back when the short way changes sides.
  std::vector<float>* rotationDirections = nullptr;
  float* rotationDirection = nullptr;  // this timeline's, set by ApplyAnimation
};

enum class TimelineKind { kValue, kAttachment, kDrawOrder, kEvent };

}  // namespace QX

struct spTimeline {
  virtual ~spTimeline() = default;
  virtual void Apply(spSkeleton* skeleton, float lastTime, float time, float alpha,
                     const QX::ApplyContext& context) = 0;
  // Identifies the property keyed, so a mix knows which properties two
  // animations share.
  virtual uint64_t PropertyId() const = 0;
  virtual QX::TimelineKind Kind() const { return QX::TimelineKind::kValue; }
  virtual float LastTime() const = 0;
};

namespace QX {

enum class PropertyType : uint64_t {
  kRotate = 1, kTranslate, kScale, kShear, kAttachment, kColor, kTwoColor, kDeform, kDrawOrder, kEvent,
  kIk, kTransform, kPathPosition, kPathSpacing, kPathMix
};

inline uint64_t MakePropertyId(PropertyType type, uint64_t index, uint64_t extra = 0) {
  return (static_cast<uint64_t>(type) << 56) | ((index & 0xffffff) << 32) | (extra & 0xffffffff);
}

// Index of the key span holding time: times[i] <= time < times[i + 1].
// The caller has checked times.front() <= time < times.back().
inline int FindSpan(const std::vector<float>& times, float time) {
  const size_t n = times.size();
  if (n <= 8) {
    size_t i = 1;
    while (i < n && times[i] <= time) ++i;
    return static_cast<int>(i) - 1;
  }
  return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

// Keys with interpolated values: `stride` floats per key, each span shaped by
// a curve (linear, stepped or a cubic Bezier from (0,0) to (1,1)).
class CurveTimeline : public spTimeline {
 public:
  explicit CurveTimeline(int stride) : stride_(stride) {}
  void AddKey(float time, const float* values);
  void SetStepped(int key);
  void SetBezier(int key, float cx1, float cy1, float cx2, float cy2);
  int KeyCount() const { return static_cast<int>(times_.size()); }
  float LastTime() const override { return times_.empty() ? 0 : times_.back(); }

  // Fraction of the value change at fraction p of the span starting at key.
  float CurvePercent(int key, float p) const {
    const Curve& c = curves_[static_cast<size_t>(key)];
    if (c.type == Curve::kLinear) return p;
    if (c.type == Curve::kStepped) return 0;
    return BezierPercent(c, p);
  }

 protected:
  // Fills out[stride] with the keyed values at time; false before the first key.
  bool Sample(float time, float* out) const;
  // Like Sample, but the span's difference of value 0 is wrapped to the short way.
  bool SampleAngle(float time, float* out) const;

  int stride_;
  std::vector<float> times_;
  std::vector<float> values_;
  // A Bezier span is read from its value fraction at evenly spaced time
  // fractions, each solved exactly when the key is loaded.
  static constexpr int kBezierSamples = 64;
  struct Curve {
    enum Type : uint8_t { kLinear, kStepped, kBezier } type = kLinear;
    int samples = -1;  // index into bezierY_ of kBezierSamples + 1 values
  };
  std::vector<Curve> curves_;
  std::vector<float> bezierY_;

 private:
  float BezierPercent(const Curve& c, float p) const;
};

class RotateTimeline : public CurveTimeline {
 public:
  explicit RotateTimeline(int bone) : CurveTimeline(1), bone_(bone) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kRotate, bone_); }

 private:
  int bone_;
};

// Translate, scale and shear keys: two values per key.
class BoneXYTimeline : public CurveTimeline {
 public:
  BoneXYTimeline(PropertyType type, int bone) : CurveTimeline(2), type_(type), bone_(bone) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(type_, bone_); }

 private:
  PropertyType type_;
  int bone_;
};

class ColorTimeline : public CurveTimeline {
 public:
  explicit ColorTimeline(int slot) : CurveTimeline(4), slot_(slot) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kColor, slot_); }

 private:
  int slot_;
};

class TwoColorTimeline : public CurveTimeline {
 public:
  explicit TwoColorTimeline(int slot) : CurveTimeline(7), slot_(slot) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kTwoColor, slot_); }

 private:
  int slot_;
};

class IkConstraintTimeline : public CurveTimeline {
 public:
  // Values per key: mix, bend direction (stepped).
  explicit IkConstraintTimeline(int constraint) : CurveTimeline(2), constraint_(constraint) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kIk, constraint_); }

 private:
  int constraint_;
};

class TransformConstraintTimeline : public CurveTimeline {
 public:
  explicit TransformConstraintTimeline(int constraint) : CurveTimeline(4), constraint_(constraint) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kTransform, constraint_); }

 private:
  int constraint_;
};

// Path position, spacing (one value) or mixes (rotate, translate).
class PathConstraintTimeline : public CurveTimeline {
 public:
  PathConstraintTimeline(PropertyType type, int constraint)
      : CurveTimeline(type == PropertyType::kPathMix ? 2 : 1), type_(type), constraint_(constraint) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(type_, constraint_); }

 private:
  PropertyType type_;
  int constraint_;
};

class DeformTimeline : public CurveTimeline {
 public:
  // Each key holds a full deform array (its size is the stride).
  DeformTimeline(int slot, spVertexAttachment* attachment, int size)
      : CurveTimeline(size), slot_(slot), attachment_(attachment) {}
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override {
    return MakePropertyId(PropertyType::kDeform, slot_, reinterpret_cast<uintptr_t>(attachment_));
  }

 private:
  int slot_;
  spVertexAttachment* attachment_;
};

class AttachmentTimeline : public spTimeline {
 public:
  explicit AttachmentTimeline(int slot) : slot_(slot) {}
  void AddKey(float time, const char* name);
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kAttachment, slot_); }
  TimelineKind Kind() const override { return TimelineKind::kAttachment; }
  float LastTime() const override { return times_.empty() ? 0 : times_.back(); }

 private:
  int slot_;
  std::vector<float> times_;
  std::vector<std::string> names_;
  std::vector<bool> hasName_;
};

class DrawOrderTimeline : public spTimeline {
 public:
  // An empty order means the setup order.
  void AddKey(float time, std::vector<int> order);
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kDrawOrder, 0); }
  TimelineKind Kind() const override { return TimelineKind::kDrawOrder; }
  float LastTime() const override { return times_.empty() ? 0 : times_.back(); }

 private:
  std::vector<float> times_;
  std::vector<std::vector<int>> orders_;
};

class EventTimeline : public spTimeline {
 public:
  ~EventTimeline() override;
  // Takes ownership of the event.
  void AddKey(spEvent* event);
  void Apply(spSkeleton*, float, float, float, const ApplyContext&) override;
  uint64_t PropertyId() const override { return MakePropertyId(PropertyType::kEvent, 0); }
  TimelineKind Kind() const override { return TimelineKind::kEvent; }
  float LastTime() const override { return events_.empty() ? 0 : events_.back()->time; }

 private:
  std::vector<spEvent*> events_;
};

// Applies every timeline of an animation with alpha, or with weights[i] for
// timeline i when weights is given (a negative weight skips the timeline).
// Looping wraps both times into the duration.
void ApplyAnimation(const spAnimation* animation, spSkeleton* skeleton, float lastTime, float time, bool loop,
                    float alpha, const std::vector<float>* weights, const ApplyContext& context);

}  // namespace QX
