#pragma once
// Gameplay helpers shared by components, the user interface and scripts:
// angles, vectors, nearest-point searches, signs, random ranges, ray casts,
// beams and cue playing. Angles are radians.
#include <concepts>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Handle.h"
#include "physics/Phys/RayCast.h"

namespace QX {

class AudioEmitter;

namespace tnt {

/// Which components of a vector a rule applies to.
enum Axis : int { X_AXIS = 0, Y_AXIS = 1, BOTH_AXES = 2 };

/// Sides and senses; `POSITIVE` and `NEGATIVE` name a trigger's two sides.
enum Direction : int { LEFT, RIGHT, UP, DOWN, NEGATIVE, POSITIVE, FORWARD, BACKWARD };

/// acos of the normalised dot product, 0..pi; NaN for a zero vector.
float AngleBetween(glm::vec2 a, glm::vec2 b);
float AngleFromVec(glm::vec2 v);
float DegToRad(float d);
float RadToDeg(float r);
glm::vec2 FlipX(glm::vec2 v);
glm::vec2 FlipY(glm::vec2 v);
/// (v.y, -v.x).
glm::vec2 Perpendicular(glm::vec2 v);
/// The perpendicular of v that points more towards d; (v.y, -v.x) when d is
/// parallel to v or zero.
glm::vec2 PerpendicularTowards(glm::vec2 v, glm::vec2 d);
glm::vec2 PerpendicularTowards(glm::vec2 v, glm::vec2 from, glm::vec2 to);
/// Rotated in double precision.
glm::vec2 RotateVector(glm::vec2 v, double theta);
/// A zero vector stays zero.
glm::vec2 normalize(glm::vec2 v);
glm::vec3 normalize(glm::vec3 v);
/// 1 for zero, else -1 or 1.
int GetSign(int i);
int GetSign(float f);

/// The element with the largest dot product with d above the smallest positive
/// normal float; the first element when none is; (0, 0) for an empty list.
glm::vec2 GetCloserVector(const std::vector<glm::vec2>& list, glm::vec2 d);
/// Index of the element nearest to p; the earlier one on ties, 0 when empty.
int GetClosestPosition(const std::vector<glm::vec2>& list, glm::vec2 p);
/// The same over the transforms' world translations; the handles must be live.
/// A template only so that a braced empty list still picks the form above.
template <std::same_as<TransformHandle> H>
int GetClosestPosition(const std::vector<H>& list, glm::vec2 p);

/// The Transform handles of the live objects that have one, in order.
std::vector<TransformHandle> GetTransformsFromGameObjects(const std::vector<GameObjHandle>& list);
/// True when the live object o carries one of the tags; false for an empty list.
bool HasTagInVector(const GameObjHandle& o, const std::vector<std::string>& tags);

/// The gameplay ease 1 - cos(p pi / 2); p is not clamped, so a step past the
/// end overshoots a little.
float Ease(float p);

/// Uniform between the two values, either order, both ends reachable.
float randBetween(float a, float b);
int randBetween_int(int a, int b);

/// Casts a ray through the space's physics world; with tags, the first hit
/// carrying one of them fills hitPoint and hitObject. Note the direction comes
/// before the origin.
Phys::RayCastResult CastRay(SpaceHandle space, glm::vec2 direction, glm::vec2 origin,
                            const std::vector<std::string>* tags, glm::vec2* hitPoint,
                            GameObjHandle* hitObject, float maxDistance);
/// Places the beam at origin and stretches it along the ray to the hit.
void CastBeam(SpaceHandle space, TransformHandle beam, glm::vec2 direction, glm::vec2 origin,
              float width = 0.2f, const std::vector<std::string>* tags = nullptr,
              glm::vec2* hitPoint = nullptr, GameObjHandle* hitObject = nullptr,
              float maxDistance = 300.0f);

/// Turns t to face d: its +x axis, or with flip its -y axis; a zero d gives
/// angle 0, or pi with flip.
void SetForward(TransformHandle t, glm::vec2 d, bool flip = false);

/// Locks o's body in place and makes its collider a ghost; missing components are skipped.
void SetGhostedWithLayers(GameObjHandle o);

/// Plays one of the cues at random on the emitter; nothing for an empty list.
/// Defined with the emitter (audio/TntCue.cpp).
void PlayCue(AudioEmitter* e, const std::vector<std::string>& cues, bool a = true, float b = 0.2f,
             bool c = false);
/// Plays the cue of that name from the space's cue pool on the emitter; nothing
/// without an emitter or an audio system. Defined with the emitter too.
void PlayPoolCue(AudioEmitter* e, const char* cue);

namespace detail {
/// CastBeam's step on the beam object's sprite, if it has one: drawn in the
/// transparent pass above the play field. Defined with the sprite
/// (graphics/TntBeam.cpp).
void RaiseBeamSprite(Object& beamOwner);
}  // namespace detail

}  // namespace tnt
}  // namespace QX
