#include "physics/Phys/NarrowPhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "physics/Phys/CollisionReports.h"
#include "physics/Phys/ContactListener.h"
#include "physics/Phys/Geometry.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/Shapes.h"

namespace Phys {

namespace {

// ---- circle pair

void CollideCircles(const Ellipse& a, const Ellipse& b, std::vector<Contact>& out, float margin) {
  const float ra = a.scale.x, rb = b.scale.x;
  const float d2 = DistanceSquared(a.position, b.position);
  const float r = ra + rb;
  if (d2 > (r + margin) * (r + margin)) return;
  Contact c;
  if (d2 != 0.0f) {
    const float d = std::sqrt(d2);
    c.normal = (b.position - a.position) / d;
    c.depth = r - d;
    c.point = a.position + ra * c.normal;
  } else {
    c.normal = {0.0f, 1.0f};
    c.depth = r;
    c.point = a.position;
  }
  out.push_back(c);
}

// ---- polygon pair (separating axes with edge clipping)

struct ClipVertex {
  glm::vec2 v;
  FeatureId id;
};

// Largest separation of b from a's edges; returns false as soon as one edge separates.
bool MaxSeparation(const Polygon& a, const Polygon& b, float margin, float& separation, int& edge) {
  const int n = a.VertexCount();
  separation = -INFINITY;
  edge = 0;
  for (int i = 0; i < n; ++i) {
    glm::vec2 s;
    b.Support(s, -a.normals[i]);
    const float d = Dot(a.normals[i], s - a.worldVertices[i]);
    if (d > margin) return false;
    if (d > separation) {
      separation = d;
      edge = i;
    }
  }
  return n > 0;
}

// A crossing point keeps the id of the incident vertex it replaces: the
// contact is the same feature pair (reference face, incident vertex) whether
// the vertex itself lies inside the side line or is clipped back onto it. An
// incident edge as wide as the reference face has its vertices on the side
// lines, where rounding flips them in and out every few sub-steps; ids that
// changed with it would lose the warm start and the resting age each time.
int ClipSegment(const ClipVertex in[2], ClipVertex out[2], const glm::vec2& normal, float offset) {
  int count = 0;
  const float d0 = Dot(normal, in[0].v) - offset;
  const float d1 = Dot(normal, in[1].v) - offset;
  // Points on the side line are kept, so an edge exactly as wide as the reference edge still rests on it.
  if (d0 <= 0.0f) out[count++] = in[0];
  if (d1 <= 0.0f) out[count++] = in[1];
  if (d0 * d1 < 0.0f && count < 2) {
    const float interp = d0 / (d0 - d1);
    out[count].v = in[0].v + interp * (in[1].v - in[0].v);
    out[count].id = d0 > 0.0f ? in[0].id : in[1].id;
    ++count;
  }
  return count;
}

// The first polygon's face stays the reference unless the other's separation is
// larger by more than this (half the solver's penetration slop). Parallel faces
// of a resting pair differ only by their slight relative turn; a tighter margin
// flips the reference back and forth, renewing the contacts each time (lost warm
// start, reset ages), so stacks jitter, creep and never fall asleep.
constexpr float kReferenceTolerance = 0.01f;

void CollidePolygons(Polygon& a, Polygon& b, std::vector<Contact>& out, float margin) {
  if (!a.normalsValid) a.ComputeNormals();
  if (!b.normalsValid) b.ComputeNormals();

  float sepA, sepB;
  int edgeA, edgeB;
  if (!MaxSeparation(a, b, margin, sepA, edgeA)) return;
  if (!MaxSeparation(b, a, margin, sepB, edgeB)) return;

  const Polygon* ref = &a;
  const Polygon* inc = &b;
  int edge = edgeA;
  bool flip = false;
  if (!(sepB < sepA + kReferenceTolerance)) {
    ref = &b;
    inc = &a;
    edge = edgeB;
    flip = true;
  }

  const glm::vec2 n = ref->normals[edge];
  const int incCount = inc->VertexCount();
  int incEdge = 0;
  float minDot = INFINITY;
  for (int i = 0; i < incCount; ++i) {
    const float d = Dot(inc->normals[i], n);
    if (d < minDot) {
      minDot = d;
      incEdge = i;
    }
  }
  // A contact is named by its features: the reference face (the top bit tells
  // it apart from a vertex index, so the swapped halves of a flipped pair never
  // equal an unflipped id) and the incident vertex. Clipping keeps these (see
  // ClipSegment), so the ids hold while the same features touch.
  const int incNext = (incEdge + 1) % incCount;
  const std::uint16_t face = std::uint16_t(0x8000 | edge);
  const ClipVertex incident[2] = {{inc->worldVertices[incEdge], {face, std::uint16_t(incEdge), 0, 0}},
                                  {inc->worldVertices[incNext], {face, std::uint16_t(incNext), 0, 1}}};

  const int refCount = ref->VertexCount();
  const int next = (edge + 1) % refCount;
  const glm::vec2 e1 = ref->worldVertices[edge];
  const glm::vec2 e2 = ref->worldVertices[next];
  const glm::vec2 d = e2 - e1;
  const float len = std::sqrt(Dot(d, d));
  if (len == 0.0f) return;
  const glm::vec2 t = d / len;

  ClipVertex clip1[2], clip2[2];
  if (ClipSegment(incident, clip1, -t, -Dot(t, e1)) < 2) return;
  if (ClipSegment(clip1, clip2, t, Dot(t, e2)) < 2) return;

  const int used = WithinEpsilon(clip2[0].v, clip2[1].v, 0.001f) ? 1 : 2;
  const float front = Dot(n, e1);
  for (int i = 0; i < used; ++i) {
    const float separation = Dot(n, clip2[i].v) - front;
    if (separation > margin) continue;
    Contact c;
    c.point = clip2[i].v;
    c.normal = flip ? -n : n;
    c.depth = -separation;
    c.featureId = clip2[i].id;
    if (flip) {
      std::swap(c.featureId.referenceIn, c.featureId.referenceOut);
      std::swap(c.featureId.incidentIn, c.featureId.incidentOut);
    }
    out.push_back(c);
  }
}

// ---- GJK and EPA for every other pair

struct SupportPoint {
  glm::vec2 onA;
  glm::vec2 m;  // point of the Minkowski difference A - B
};

SupportPoint MinkowskiSupport(const Shape& a, const Shape& b, const glm::vec2& d) {
  SupportPoint p;
  glm::vec2 onB;
  a.Support(p.onA, d);
  b.Support(onB, -d);
  p.m = p.onA - onB;
  return p;
}

constexpr int kMaxIterations = 32;

bool Epa(const Shape& a, const Shape& b, const SupportPoint simplex[3], std::vector<Contact>& out) {
  SupportPoint poly[3 + kMaxIterations];
  int count = 3;
  for (int i = 0; i < 3; ++i) poly[i] = simplex[i];
  // The edge normals below point outwards only for a counter-clockwise polytope.
  if (Cross(poly[1].m - poly[0].m, poly[2].m - poly[0].m) < 0.0f) std::swap(poly[1], poly[2]);

  for (int iter = 0; iter < kMaxIterations; ++iter) {
    int best = -1;
    float bestDist = INFINITY;
    glm::vec2 bestNormal{0.0f, 0.0f};
    for (int i = 0; i < count; ++i) {
      const glm::vec2 s = poly[i == 0 ? count - 1 : i - 1].m;
      const glm::vec2 r = poly[i].m;
      const glm::vec2 e{r.y - s.y, s.x - r.x};
      const float len = std::sqrt(Dot(e, e));
      if (len == 0.0f) continue;  // a repeated point has no edge
      const glm::vec2 n = e / len;
      const float dist = Dot(n, s);
      if (dist < bestDist) {
        bestDist = dist;
        best = i;
        bestNormal = n;
      }
    }
    if (best < 0) return false;

    const SupportPoint p = MinkowskiSupport(a, b, bestNormal);
    const float pd = Dot(p.m, bestNormal);
    if (pd - bestDist < 0.0001f) {
      const SupportPoint& s = poly[best == 0 ? count - 1 : best - 1];
      const SupportPoint& r = poly[best];
      float lambda;
      if ((s.m.x < 0.0f && r.m.x > 0.0f) || (s.m.x > 0.0f && r.m.x < 0.0f))
        lambda = s.m.x / (s.m.x - r.m.x);
      else
        lambda = s.m.y != r.m.y ? s.m.y / (s.m.y - r.m.y) : 0.0f;
      Contact c;
      c.point = s.onA + lambda * (r.onA - s.onA);
      c.normal = bestNormal;
      c.depth = pd;
      out.push_back(c);
      return true;
    }
    for (int i = count; i > best; --i) poly[i] = poly[i - 1];
    poly[best] = p;
    ++count;
  }
  return false;
}

bool GjkEpa(const Shape& a, const Shape& b, std::vector<Contact>& out) {
  // Oldest first.
  SupportPoint simplex[3];
  int count = 0;
  glm::vec2 d{0.0f, 1.0f};
  simplex[count++] = MinkowskiSupport(a, b, d);
  d = {0.0f, -1.0f};

  for (int iter = 0; iter < kMaxIterations; ++iter) {
    const SupportPoint p = MinkowskiSupport(a, b, d);
    if (Dot(p.m, d) <= 0.0f) return false;
    simplex[count++] = p;
    const glm::vec2 ao = -simplex[count - 1].m;
    if (count == 2) {
      const glm::vec2 ab = simplex[0].m - simplex[1].m;
      d = Perpendicular(ab);
      if (!(Dot(d, ao) > 0.0f)) d = -d;
      continue;
    }
    const glm::vec2 A = simplex[2].m, B = simplex[1].m, C = simplex[0].m;
    const glm::vec2 ab = B - A, ac = C - A;
    d = Perpendicular(ab);
    if (Dot(d, ac) > 0.0f) d = -d;
    if (Dot(d, ao) > 0.0f) {
      simplex[0] = simplex[1];  // drop c
      simplex[1] = simplex[2];
      count = 2;
      continue;
    }
    d = Perpendicular(ac);
    if (Dot(d, ab) > 0.0f) d = -d;
    if (Dot(d, ao) > 0.0f) {
      simplex[1] = simplex[2];  // drop b
      count = 2;
      continue;
    }
    return Epa(a, b, simplex, out);
  }
  return false;
}

// Filter, exact test, colliding marks and solid flags; then the report of the pair's last contact.
template <class Report>
void CollideColliders(PhysCollider* x, PhysCollider* y, std::vector<Contact>& out, const Report& report,
                      float margin) {
  const std::size_t start = out.size();
  if (!Collide(x, y, out, margin)) return;
  x->isColliding = true;
  y->isColliding = true;
  const bool solid = !x->ghost && !y->ghost;
  for (std::size_t i = start; i < out.size(); ++i) out[i].solid = solid;
  // Copied: a report may not keep a reference into the contact list. A pair
  // that has just parted by less than the margin reports depth 0.
  Contact last = out.back();
  last.depth = std::max(last.depth, 0.0f);
  report(x, y, last);
}

// Meets every collider of x's tree with y; report(first, second, out, start) runs for each pair.
template <class Report>
void CollideTreeAgainst(PhysCollider* x, PhysCollider* y, std::vector<Contact>& out, const Report& report,
                        float margin) {
  for (PhysCollider* child : x->children) CollideTreeAgainst(child, y, out, report, margin);
  CollideColliders(x, y, out, report, margin);
}

template <class Report>
void CollideBodiesWith(PhysCollider* a, PhysCollider* b, std::vector<Contact>& out, const Report& report,
                       float margin) {
  for (PhysCollider* child : b->children) CollideBodiesWith(a, child, out, report, margin);
  CollideTreeAgainst(a, b, out, report, margin);
}

auto ListenerReport(ContactListener* listener) {
  return [listener](PhysCollider* x, PhysCollider* y, const Contact& last) {
    if (!listener) return;
    if (y->sendsEvents) listener->OnCollision(y->owner, x->owner, last.point, last.normal, last.depth);
    if (x->sendsEvents) listener->OnCollision(x->owner, y->owner, last.point, last.normal, last.depth);
  };
}

auto TrackedReport(CollisionReports& reports, std::uint64_t bodyKey) {
  return [&reports, bodyKey](PhysCollider* x, PhysCollider* y, const Contact& last) {
    reports.Touched(x, y, last, bodyKey);
  };
}

}  // namespace

bool Collide(PhysCollider* x, PhysCollider* y, std::vector<Contact>& out, float margin) {
  if (!x->AllowsContactWith(*y)) return false;
  const std::size_t before = out.size();
  Shape* sx = x->shape;
  Shape* sy = y->shape;
  if (sx->kind == Shape::EllipseKind && sy->kind == Shape::EllipseKind && static_cast<Ellipse*>(sx)->isCircle &&
      static_cast<Ellipse*>(sy)->isCircle) {
    CollideCircles(*static_cast<Ellipse*>(sx), *static_cast<Ellipse*>(sy), out, margin);
  } else if (sx->kind == Shape::PolygonKind && sy->kind == Shape::PolygonKind) {
    CollidePolygons(*static_cast<Polygon*>(sx), *static_cast<Polygon*>(sy), out, margin);
  } else {
    GjkEpa(*sx, *sy, out);
  }
  return out.size() > before;
}

void CollideColliders(PhysCollider* x, PhysCollider* y, std::vector<Contact>& out, ContactListener* listener) {
  CollideColliders(x, y, out, ListenerReport(listener), 0.0f);
}

void CollideBodies(PhysCollider* a, PhysCollider* b, std::vector<Contact>& out, ContactListener* listener) {
  CollideBodiesWith(a, b, out, ListenerReport(listener), 0.0f);
}

void CollideBodies(PhysCollider* a, PhysCollider* b, std::vector<Contact>& out, CollisionReports& reports,
                   std::uint64_t bodyKey, float margin) {
  CollideBodiesWith(a, b, out, TrackedReport(reports, bodyKey), margin);
}

}  // namespace Phys
