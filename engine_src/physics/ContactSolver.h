#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "physics/Manifold.h"

namespace Phys {

// Sequential impulses over the manifolds' contacts: effective masses, position
// bias and restitution in the pre-step, warm start, then clamped normal and
// friction impulses per iteration; and the sleep test after integration.

// Erases manifolds no pair touched this sub-step; pre-steps the rest and clears their mark.
void PreStepAll(ManifoldMap& manifolds, std::vector<Contact>& contacts, float inverseTime);
void PreStep(Manifold& m, Contact* contacts, float inverseTime);
void ApplyImpulses(Manifold& m, Contact* contacts);
void ApplyImpulsesAll(ManifoldMap& manifolds, std::vector<Contact>& contacts);
// Puts a quiet pair to sleep or wakes a sleeping one.
void SleepTest(Manifold& m, Contact* contacts, const glm::vec2& gravity);

}  // namespace Phys
