#pragma once
#include <cstdint>

namespace Phys {

// A set of the collision layers 0 to 63: bit n is layer n.
using ColLayerMask = std::uint64_t;

constexpr ColLayerMask LayerBit(int layer) { return ColLayerMask{1} << layer; }

// The layer half of the pair filter: a pair collides unless either side ignores a layer the other is on.
constexpr bool LayersAllow(ColLayerMask ignoreA, ColLayerMask selfA, ColLayerMask ignoreB, ColLayerMask selfB) {
  return (ignoreA & selfB) == 0 && (selfA & ignoreB) == 0;
}

}  // namespace Phys
