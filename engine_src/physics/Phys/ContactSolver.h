#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "physics/Phys/Manifold.h"

namespace Phys {

class RigidBody;

// Sequential impulses over the manifolds' contacts: effective masses, position
// bias and restitution in the pre-step, warm start, then clamped normal and
// friction impulses per iteration; and the sleep test after integration.

void PreStep(Manifold& m, Contact* contacts, float inverseTime);
// The iterations of one sub-step. Load copies the velocities of the bodies in
// contact and the pre-stepped solid contacts into flat arrays, so each of the
// iterations walks contiguous memory; Store writes velocities and accumulated
// impulses back. Owned by the simulation; its arrays are reused every sub-step.
class ContactSolver {
 public:
  // Erases manifolds no pair touched this sub-step and clears the mark of the
  // rest; marks the resting ones (MarkResting) and pre-steps the others.
  void PreStepAll(ManifoldMap& manifolds, std::vector<Contact>& contacts, float inverseTime);
  // A manifold rests when nothing in its island can move: every manifold of
  // the island asleep, every body in it asleep and still. Islands are bodies
  // joined through manifolds; a body the solver cannot move (static or fully
  // locked) joins nothing, so a sleeping pile on an awake floor still rests.
  // Resting manifolds are neither pre-stepped nor solved, which leaves every
  // other body's result unchanged: impulses only travel through islands.
  void MarkResting(ManifoldMap& manifolds);
  // Bodies whose island rested in the last MarkResting carry this in restStamp.
  int RestStamp() const { return islandStamp; }
  void Load(ManifoldMap& manifolds, std::vector<Contact>& contacts);
  // One iteration over every manifold, in map order, contacts in order.
  // Returns the largest change it made to any accumulated impulse.
  float ApplyImpulses();
  void Store(std::vector<Contact>& contacts);

 // The solver's flat records (public for its helper functions).
  struct SolverBody {
    glm::vec2 velocity;
    float angularVelocity;
    glm::vec2 biasVelocity;  // the position correction's, see RigidBody::biasVelocity
    float biasAngularVelocity;
    float inverseMass;     // 0 while position is locked
    float inverseInertia;  // 0 while rotation is locked
    RigidBody* body;
  };
  // One contact, with its angular terms worked out at load: rnA = Cross(ra, n),
  // rtA = Cross(ra, t) and likewise for b, so the iterations never rebuild them.
  struct SolverContact {
    glm::vec2 normal;
    float rnA, rnB, rtA, rtB;
    float normalMass, tangentMass;
    float velocityBias;  // restitution
    float positionBias;  // penetration beyond the slop
    float normalImpulse, tangentImpulse;
    float positionImpulse;  // accumulated in this sub-step only
    int contact;
  };
  // The solid contacts of one manifold: constraints [first, first + count).
  // A two-contact manifold whose normal rows are well apart is solved as a
  // block: both normal impulses at once (k11, k12, k22 and its inverse).
  struct SolverManifold {
    int a, b;
    int first, count;
    float friction;
    bool block;
    bool corrects;  // some contact has penetration to push out
    float k11, k12, k22;
    float i11, i12, i22;
  };

 private:
  std::vector<SolverBody> bodies;
  std::vector<SolverManifold> groups;
  std::vector<SolverContact> constraints;
  bool correcting = false;  // some manifold corrects: the position pass runs
  int stamp = 0;
  // Union-find over the movable bodies of the manifolds, and whether each island stirs.
  std::vector<int> islandParent;
  std::vector<char> islandStirs;
  int islandStamp = 0;
};

// Puts a quiet pair to sleep or wakes a sleeping one.
void SleepTest(Manifold& m, Contact* contacts, const glm::vec2& gravity);

}  // namespace Phys
