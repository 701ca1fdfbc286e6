/*
 * Vector, angle and random helpers for gameplay, together with ray casts and small changes to
 * transforms and physics components. The helpers keep no state here, though the random ones draw
 * from Rand. CastRay and CastBeam build the same kind of ray and share one search for a tagged
 * hit; the beam then turns that hit's distance into the length of its sprite. Angles are in
 * radians except where the two conversion functions deal in degrees.
 */
#include "core/Tnt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "physics/RigidBody.h"

namespace QX::tnt {
namespace {
constexpr float kPi = 3.1415927f;

// Gameplay rays see layer 0 only, nearest hit first.
Phys::Ray GameplayRay(const SpaceHandle& space, glm::vec2 direction, glm::vec2 origin, float maxDistance) {
  return Phys::Ray(space->GetPhysicsSim(), origin, direction, true, maxDistance, Phys::ColLayerMask{1});
}

// The first hit whose object carries one of the tags; it fills the outputs given.
const Phys::RayHit* FirstTaggedHit(const Phys::Ray& ray, const Phys::RayCastResult& hits,
                                   const std::vector<std::string>& tags, glm::vec2* hitPoint,
                                   GameObjHandle* hitObject) {
  // The hits come nearest first, so the first match is the nearest tagged object. Without a match
  // both outputs keep the caller's values.
  for (const Phys::RayHit& hit : hits) {
    const Object* object = static_cast<const Object*>(hit.object);
    if (object == nullptr || !HasTagInVector(object->GetHandle(), tags)) continue;
    if (hitObject != nullptr) *hitObject = object->GetHandle();
    if (hitPoint != nullptr) *hitPoint = hit.GetPoint(ray);
    return &hit;
  }
  return nullptr;
}

}  // namespace

// The angle is unsigned, from 0 to pi, whichever vector comes first: (1, 0) and (0, 1) give about
// 1.57. Both vectors need a length, as the dot product is divided by the two.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
  const float dot = a.x * b.x + a.y * b.y;
  const float lengths = std::sqrt(b.x * b.x + b.y * b.y) * std::sqrt(a.x * a.x + a.y * a.y);
  return std::acos(dot / lengths);
}

float AngleFromVec(glm::vec2 v) { return std::atan2(v.y, v.x); }

float DegToRad(float d) { return d * kPi / 180.0f; }

float RadToDeg(float r) { return r * 180.0f / kPi; }

glm::vec2 FlipX(glm::vec2 v) { return {-v.x, v.y}; }

glm::vec2 FlipY(glm::vec2 v) { return {v.x, -v.y}; }

// A quarter turn clockwise with y up: (1, 0) becomes (0, -1).
glm::vec2 Perpendicular(glm::vec2 v) { return {v.y, -v.x}; }

glm::vec2 PerpendicularTowards(glm::vec2 v, glm::vec2 d) {
  // The two candidates are opposites, so their dot products with d differ only in sign. For v =
  // (1, 0) and d = (0, 1) they are -1 and 1, which picks (0, 1); when d is parallel to v the first
  // is returned.
  return GetCloserVector({glm::vec2(v.y, -v.x), glm::vec2(-v.y, v.x)}, d);
}

glm::vec2 PerpendicularTowards(glm::vec2 v, glm::vec2 from, glm::vec2 to) {
  return PerpendicularTowards(v, to - from);
}

// A positive theta turns counter-clockwise with y up: pi / 2 takes (1, 0) to (0, 1).
glm::vec2 RotateVector(glm::vec2 v, double theta) {
  const double x = v.x, y = v.y;
  const double c = std::cos(theta), s = std::sin(theta);
  return {static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c)};
}

glm::vec2 normalize(glm::vec2 v) {
  // A zero vector comes back unchanged, since dividing by its length would give NaN.
  if (v.x == 0.0f && v.y == 0.0f) return v;
  return v * (1.0f / std::sqrt(v.x * v.x + v.y * v.y));
}

glm::vec3 normalize(glm::vec3 v) {
  if (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) return v;
  return v * (1.0f / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
}

int GetSign(int i) { return i < 0 ? -1 : 1; }

// Zero counts as positive. CastBeam depends on this: a sign of 0 would collapse a horizontal beam
// to no length.
int GetSign(float f) { return f < 0.0f ? -1 : 1; }

glm::vec2 GetCloserVector(const std::vector<glm::vec2>& list, glm::vec2 d) {
  if (list.empty()) return {0.0f, 0.0f};
  float best = std::numeric_limits<float>::min();
  std::size_t index = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const float dot = list[i].x * d.x + list[i].y * d.y;
    if (dot > best) {
      best = dot;
      index = i;
    }
  }
  return list[index];
}

// Ties keep the earliest entry. An empty list also gives 0, so a caller must check for that before
// using the index.
int GetClosestPosition(const std::vector<glm::vec2>& list, glm::vec2 p) {
  float best = std::numeric_limits<float>::max();
  int index = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const float dx = p.x - list[i].x, dy = p.y - list[i].y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (best > distance) {
      best = distance;
      index = static_cast<int>(i);
    }
  }
  return index;
}

template <std::same_as<TransformHandle> H>
int GetClosestPosition(const std::vector<H>& list, glm::vec2 p) {
  std::vector<glm::vec2> positions;
  positions.reserve(list.size());
  // Positions are gathered in list order, so the index found also fits the caller's list. Each
  // handle is dereferenced and must be live.
  for (const TransformHandle& t : list) positions.push_back(t->GetWorldTranslation());
  return GetClosestPosition(positions, p);
}
template int GetClosestPosition<TransformHandle>(const std::vector<TransformHandle>&, glm::vec2);

// Null handles and objects without a Transform are left out, so the result can be shorter than the
// list and its indices need not match.
std::vector<TransformHandle> GetTransformsFromGameObjects(const std::vector<GameObjHandle>& list) {
  std::vector<TransformHandle> result;
  for (const GameObjHandle& handle : list) {
    const Object* object = handle.Get();
    if (object == nullptr) continue;
    if (const Transform* transform = object->GetComponent<Transform>()) result.push_back(transform->GetHandle());
  }
  return result;
}

bool HasTagInVector(const GameObjHandle& o, const std::vector<std::string>& tags) {
  for (const std::string& tag : tags)
    if (o->HasTag(tag)) return true;
  return false;
}

// Starts slowly and speeds up: 0 gives 0, 0.5 gives about 0.29 and 1 gives 1.
float Ease(float p) { return 1.0f - std::cos(p * 3.1415927f * 0.5f); }

float randBetween(float a, float b) {
  const float lo = std::min(a, b), hi = std::max(a, b);
  // Equal bounds return before Rand is called, so they use up no random number.
  if (hi == lo) return lo;
  return static_cast<float>(Rand()) / static_cast<float>(kRandMax) * (hi - lo) + lo;
}

int randBetween_int(int a, int b) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  if (hi == lo) return lo;
  // The span is taken in 64 bits, so a range wider than an int still works.
  const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
  // Both ends can come up: for 3 and 5 the span is 3, and a draw of 7 leaves remainder 1, giving
  // 4.
  return static_cast<int>(lo + Rand() % span);
}

Phys::RayCastResult CastRay(SpaceHandle space, glm::vec2 direction, glm::vec2 origin,
                            const std::vector<std::string>* tags, glm::vec2* hitPoint,
                            GameObjHandle* hitObject, float maxDistance) {
  const Phys::Ray ray = GameplayRay(space, direction, origin, maxDistance);
  Phys::RayCastResult hits = ray.Cast();
  // Tags only choose which hit fills the outputs; the returned hits are not filtered. Without tags
  // the outputs are left untouched.
  if (tags != nullptr) FirstTaggedHit(ray, hits, *tags, hitPoint, hitObject);
  return hits;
}

void CastBeam(SpaceHandle space, TransformHandle beam, glm::vec2 direction, glm::vec2 origin, float width,
              const std::vector<std::string>* tags, glm::vec2* hitPoint, GameObjHandle* hitObject,
              float maxDistance) {
  beam->SetWorldTranslation(origin);
  // The arc cosine covers only 0 to pi, so a downward direction is turned to its opposite here and
  // the scale below is made negative to point it back. Direction (0, -1) gives a rotation of pi /
  // 2 and a negative length.
  const float s = static_cast<float>(GetSign(direction.y));
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A zero direction would store NaN in the transform and in every child of it.
  const float cosine = length > 0.0f ? std::clamp(s * direction.x / length, -1.0f, 1.0f) : 1.0f;
  beam->SetRotation(std::acos(cosine));
  detail::RaiseBeamSprite(*beam->GetOwner());

  const Phys::Ray ray = GameplayRay(space, direction, origin, maxDistance);
  const Phys::RayCastResult hits = ray.Cast();
  // The beam keeps its full length when nothing stops it. Without tags the nearest hit stops it;
  // with tags it passes through untagged objects.
  float reach = maxDistance;
  if (tags == nullptr) {
    if (!hits.empty()) reach = hits.front().distance;
  } else if (const Phys::RayHit* hit = FirstTaggedHit(ray, hits, *tags, hitPoint, hitObject)) {
    reach = hit->distance;
  }
  // 2.2, not 2: beam sprites are tuned to this stretch.
  beam->SetWorldScale(glm::vec2(s * reach * 2.2f, width));
}

void SetForward(TransformHandle t, glm::vec2 d, bool flip) {
  const glm::vec2 n = normalize(d);
  const double x = n.x, y = n.y;
  // Flipping adds a quarter turn, as atan2(x, -y) is the angle of (-y, x): a direction of (1, 0)
  // gives 0 plain and about 1.57 flipped.
  const double angle = flip ? std::atan2(x, -y) : std::atan2(y, x);
  t->SetRotation(static_cast<float>(angle));
}

void SetGhostedWithLayers(GameObjHandle o) {
  Object* object = o.Get();
  if (object == nullptr) return;
  // The two components are looked up separately, so an object with just one of them still gets
  // that one's change.
  if (RigidBody* body = object->GetComponent<RigidBody>()) body->lock_position();
  if (Collider* collider = object->GetComponent<Collider>()) collider->setGhost(true);
}

}  // namespace QX::tnt
