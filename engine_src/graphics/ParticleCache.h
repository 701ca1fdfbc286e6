#pragma once
// A space's particle systems and the lists of systems added and removed since
// the renderer last took them.

namespace QX {

class Space;

class ParticleCache {
 public:
  explicit ParticleCache(Space* space) : space(space) {}
  void Update(float dt) { (void)dt; }
  void Reset() {}
  Space* GetSpace() const { return space; }

 private:
  Space* space;
};

}  // namespace QX
