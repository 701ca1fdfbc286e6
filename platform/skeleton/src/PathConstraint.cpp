/*
 * Moves and turns a row of bones along a path attachment. Each call flattens the path into short
 * world-space segments with a running distance, turns position and spacing into one distance per
 * bone plus one more, and looks up a point and direction for each. Results are mixed straight into
 * the bones' world transforms and appliedValid is cleared, so later code must derive the applied
 * values again. The bones that carry the path must be up to date first, and children of the moved
 * bones need updating afterwards.
 */
#include "Internal.h"

using namespace QX;

namespace {

struct Point {
  float x, y;
};

// Cubic Bezier by its four weights, which add up to 1. At t 0.5 they are 0.125, 0.375, 0.375 and
// 0.125.
Point Bezier(const Point& p0, const Point& c1, const Point& c2, const Point& p3, float t) {
  float u = 1 - t;
  float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {p0.x * w0 + c1.x * w1 + c2.x * w2 + p3.x * w3, p0.y * w0 + c1.y * w1 + c2.y * w2 + p3.y * w3};
}

// The path's world curves flattened into short segments, measured by arc length
// (constant speed) or by the curve parameter spread over the stored lengths.
class Path {
 public:
  Path(const spPathAttachment* path, const spSlot* slot) : closed_(path->closed != 0) {
    const int length = path->super.worldVerticesLength;
    std::vector<float> world(static_cast<size_t>(length));
    spVertexAttachment_computeWorldVertices(&path->super, slot, 0, length, world.data(), 0, 2);
    // A knot takes six floats: incoming handle, the point itself, outgoing handle. Twelve floats
    // are two knots, which form one curve when open and two when closed.
    const int knots = length / 6;
    const int curves = closed_ ? knots : knots - 1;
    auto at = [&](int vertex) { return Point{world[vertex * 2], world[vertex * 2 + 1]}; };
    points_.push_back(at(1));
    distances_.push_back(0);
    float start = 0;
    for (int i = 0; i < curves; ++i) {
      // The modulo joins the last curve of a closed path back to the first knot.
      int next = (i + 1) % knots;
      Point p0 = at(i * 3 + 1), c1 = at(i * 3 + 2), c2 = at(next * 3), p3 = at(next * 3 + 1);
      float curveEnd = 0;
      // Stored lengths are running totals, so each is the distance at which its curve ends.
      if (!path->constantSpeed && i < path->lengthsLength) curveEnd = path->lengths[i];
      Point previous = p0;
      float measured = start;
      for (int s = 1; s <= kSteps; ++s) {
        Point p = Bezier(p0, c1, c2, p3, static_cast<float>(s) / kSteps);
        measured += std::hypot(p.x - previous.x, p.y - previous.y);
        // Stored lengths are spread evenly over the steps: from 100 to 200, step 3 lies at 130. A
        // missing entry, or one not beyond the start, falls back to the measured length, so
        // distances never run backwards.
        float d = path->constantSpeed || curveEnd <= start ? measured
                                                           : start + (curveEnd - start) * s / kSteps;
        points_.push_back(p);
        distances_.push_back(d);
        previous = p;
      }
      start = distances_.back();
    }
  }

  float Total() const { return distances_.back(); }

  // Position and direction (degrees) at a distance along the path.
  void At(float d, Point* p, float* angle) const {
    const size_t n = points_.size();
    const float total = Total();
    // A path without length has no direction, so its first point is returned with angle 0.
    if (n < 2 || total <= 0) {
      *p = points_.front();
      *angle = 0;
      return;
    }
    if (closed_) {
      // fmod keeps the sign, so a negative distance gets one lap added: -10 on a path of 100
      // becomes 90.
      d = std::fmod(d, total);
      if (d < 0) d += total;
    }
    size_t i = 1;
    if (d <= 0) {
      i = 1;
    } else if (d >= total) {
      i = n - 1;
    } else {
      while (i < n - 1 && distances_[i] < d) ++i;
    }
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    // Repeated points give a span of zero, and t then stays 0 instead of dividing by it.
    float span = distances_[i] - distances_[i - 1];
    // Outside an open path the end segments continue in a straight line.
    float t = span > 0 ? (d - distances_[i - 1]) / span : 0;
    *p = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    *angle = Atan2Deg(b.y - a.y, b.x - a.x);
  }

 private:
  // Segments per curve; a higher value follows the curve more closely but costs time on each
  // apply.
  static constexpr int kSteps = 10;
  bool closed_;
  // Parallel to distances_: entry i of both describes the same point, and both start with the
  // first knot at distance 0.
  std::vector<Point> points_;
  std::vector<float> distances_;
};

}  // namespace

extern "C" void spPathConstraint_apply(spPathConstraint* self) {
  const spAttachment* attachment = self->target->attachment;
  if (!attachment || attachment->type != SP_ATTACHMENT_PATH) return;
  if (self->rotateMix == 0 && self->translateMix == 0) return;
  const auto* pathAttachment = reinterpret_cast<const spPathAttachment*>(attachment);
  // Fewer than two knots cannot form a curve on an open path.
  if (pathAttachment->super.worldVerticesLength < 12) return;
  const spPathConstraintData* data = self->data;
  Path path(pathAttachment, self->target);
  const float total = path.Total();

  const int n = self->bonesCount;
  // The extra entry gives the last bone a following point to aim at.
  std::vector<float> distances(static_cast<size_t>(n) + 1);
  distances[0] = data->positionMode == SP_POSITION_MODE_PERCENT ? self->position * total : self->position;
  for (int i = 1; i <= n; ++i) {
    // In length mode the bone's setup length is added: spacing 10 and length 50 put the next bone
    // 60 further along. In percent mode the spacing is a share of the whole path.
    float space = self->spacing;
    if (data->spacingMode == SP_SPACING_MODE_LENGTH)
      space += self->bones[i - 1]->data->setupLength;
    else if (data->spacingMode == SP_SPACING_MODE_PERCENT)
      space *= total;
    distances[static_cast<size_t>(i)] = distances[static_cast<size_t>(i) - 1] + space;
  }

  for (int i = 0; i < n; ++i) {
    spBone* bone = self->bones[i];
    Point p, next;
    float tangent, nextTangent;
    path.At(distances[static_cast<size_t>(i)], &p, &tangent);
    path.At(distances[static_cast<size_t>(i) + 1], &next, &nextTangent);
    bone->worldX += (p.x - bone->worldX) * self->translateMix;
    bone->worldY += (p.y - bone->worldY) * self->translateMix;
    if (self->rotateMix != 0) {
      float goal = tangent;
      if (data->rotateMode != SP_ROTATE_MODE_TANGENT) {
        // Measured from the bone's position after the translate mix, so a bone only partly on the
        // path still aims at the next point.
        float dx = next.x - bone->worldX, dy = next.y - bone->worldY;
        goal = Atan2Deg(dy, dx);
        float length = bone->data->setupLength * std::hypot(bone->a, bone->c);
        if (data->rotateMode == SP_ROTATE_MODE_CHAIN_SCALE && length > 0.0001f) {
          // Stretches the X axis to reach the next point, weakened by the mix: a distance of 150
          // for a length of 100 at mix 0.5 gives 1.25.
          float s = (std::hypot(dx, dy) / length - 1) * self->rotateMix + 1;
          bone->a *= s;
          bone->c *= s;
        }
      }
      // Only the remaining turn is mixed and applied on top of the current matrix, which keeps the
      // bone's scale and shear.
      float r = WrapDegrees(goal + data->offsetRotation - Atan2Deg(bone->c, bone->a)) * self->rotateMix;
      float cosR = CosDeg(r), sinR = SinDeg(r);
      // Copies are needed because a and b are overwritten before c and d are computed from them.
      float a = bone->a, b = bone->b, c = bone->c, d = bone->d;
      bone->a = cosR * a - sinR * c;
      bone->b = cosR * b - sinR * d;
      bone->c = sinR * a + cosR * c;
      bone->d = sinR * b + cosR * d;
    }
    bone->appliedValid = 0;
  }
}
