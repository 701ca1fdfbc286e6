// The GPU particle systems: ring capacity, the update and spawn passes read
// back from storage, ageing, death, pausing and culling.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ParticleScene.h"

namespace QX::testing {
namespace {

// Runs the spawn and update passes on real systems and reads the storage buffers back to check
// ages, ring positions, drawn slots and culling. Slots form a ring: new particles go in at the
// head and wrap at the capacity, and an age of -9 marks an empty slot. A pass writes one buffer of
// a pair chosen by the process-wide frame counter, so EndFrame has to follow it before its result
// can be read. Tests call single passes by hand or take whole frames through CacheFrame.
class ParticleSystemTest : public ParticleScene {
 protected:
  // A system made straight through the cache, handed over and ready.
  ParticleSystem& Make(ParticleSystemData data) {
    data.id = Cache().AddSystem(data);
    space->UpdateRendererWithParticleSystems();
    return *Cache().GetSystem(data.id);
  }
};

TEST_F(ParticleSystemTest, CapacityIsWhatTheEmissionKeepsAliveAndAtLeastOne) {
  struct Case {
    int count;
    unsigned rate;
    float duration;
    int capacity;
  };
  // Capacity is twice rate times duration, held between 1 and the count. 1000 x 2 s gives 4000;
  // 1000 x 10 s would give 20000 and is cut to 10000; 3 x 0.25 s gives 1.5, which becomes 2.
  for (const Case& c : {Case{10000, 1000, 10.0f, 10000}, Case{10000, 1000, 2.0f, 4000}, Case{100, 1000, 1.0f, 100},
                        Case{100, 0, 1.0f, 1}, Case{100, 10, 0.0f, 1}, Case{100, 3, 0.25f, 2}}) {
    ParticleSystem& system = Make(Settings(c.count, c.rate, c.duration));
    EXPECT_EQ(system.capacity, c.capacity) << c.count << " " << c.rate << " " << c.duration;
    EXPECT_EQ(Alive(system), 0);
    EXPECT_EQ(Read<int>(system.ParticleCount(), 4), (std::vector<int>{0, c.capacity, 0, 0}));
    EXPECT_EQ(system.Size().GetElementCount(), unsigned(2 * c.capacity));
  }
}

TEST_F(ParticleSystemTest, ASpawnWrapsAroundTheRingFromItsHead) {
  ParticleSystem& system = Make(Settings(1000, 1000, 10.0f));
  // From 950, a hundred new particles fill 950 to 999 and then 0 to 49, which leaves the head at
  // 1050 - 1000 = 50.
  SetHead(system, 950);
  system.newParticles = 100;
  system.ComputeNewParticles();
  EndFrame();
  const std::vector<float> ages = Ages(system);
  for (int i = 0; i < 1000; ++i) {
    const bool filled = i >= 950 || i < 50;
    if (filled)
      EXPECT_NEAR(ages[std::size_t(i)], 0.1f, 1e-6f) << i;
    else
      EXPECT_EQ(ages[std::size_t(i)], -9.0f) << i;
  }
  EXPECT_EQ(Head(system), 50);
}

TEST_F(ParticleSystemTest, SixtyFourParticlesAreOneGroup) {
  ParticleSystem& system = Make(Settings(1000, 1000, 10.0f));
  system.newParticles = 64;
  system.ComputeNewParticles();
  EndFrame();
  EXPECT_EQ(Alive(system), 64);
  const std::vector<float> ages = Ages(system);
  EXPECT_GT(ages[63], 0.0f);
  EXPECT_EQ(ages[64], -9.0f);
  EXPECT_EQ(Head(system), 64);
}

TEST_F(ParticleSystemTest, TheUpdatePassCoversEverySlotAndNothingBeyondTheCount) {
  ParticleSystem& system = Make(Settings(1024, 1000, 10.0f));
  ASSERT_EQ(system.capacity, 1024);
  system.settings.emissionRate = 0;  // only the passes run here
  system.newParticles = 1024;
  system.ComputeNewParticles();
  EndFrame();
  // The program reads the count from the record: 1,000 slots out of 1,024.
  const int record[4] = {0, 1000, 0, 0};
  system.ParticleCount().UpdateSSBO(record, 4);
  system.UpdateSystem(0.5f);  // the pass runs with the previous dt (0)
  EndFrame();
  system.UpdateSystem(0.5f);
  EndFrame();
  const std::vector<float> ages = Ages(system);
  EXPECT_NEAR(ages[0], 0.6f, 1e-5f);
  EXPECT_NEAR(ages[999], 0.6f, 1e-5f);  // in the second group of 512
  // Two updates after the spawn bring the read back to the buffer the spawn wrote. A slot the
  // update skips therefore still shows 0.1, where a covered one has 0.1 + 0.5 = 0.6.
  for (int i = 1000; i < 1024; ++i) EXPECT_NEAR(ages[std::size_t(i)], 0.1f, 1e-5f) << i;
}

// "HD Particles" off halves the ring and the rate, so half as many particles
// live, whether the rate or the ring bounds them; on again, as before.
TEST_F(ParticleSystemTest, WithHDParticlesOffHalfAsManyLive) {
  const auto particlesHQ = [&](bool on) {
    session->GetConfig()["Particles_HQ"] = on ? "true" : "false";
    session->SetGeneralSettings();
  };
  struct Case {
    const char* what;
    int count;
    unsigned rate;
  };
  // 600 a second living 1 s keep about 600 of the 1000 slots alive, so the rate is the limit; 1000
  // a second overrun a ring of 400. Halved, the cases settle near 300 and 200.
  for (const Case& c : {Case{"bound by the rate", 1000, 600}, Case{"bound by the ring", 400, 1000}}) {
    SCOPED_TRACE(c.what);
    ParticleSystem& system = Make(Settings(c.count, c.rate, 1.0f));
    const int slots = system.capacity;
    // Every slot of the buffers, also those a halved ring leaves.
    const auto alive = [&] {
      const std::vector<float> offsets = Read(system.Offsets(), std::size_t(slots) * 3);
      int n = 0;
      for (std::size_t i = 2; i < offsets.size(); i += 3) n += offsets[i] > -8.0f ? 1 : 0;
      return n;
    };
    const auto settle = [&] {
      // 90 frames are 1.5 s, longer than the 1 s lifetime, so everything born under the previous
      // setting has died.
      for (int frame = 0; frame < 90; ++frame) CacheFrame();
      return alive();
    };
    const int full = settle();
    ASSERT_GT(full, 300);
    particlesHQ(false);
    const int half = settle();
    EXPECT_EQ(system.capacity, slots / 2);
    EXPECT_EQ(Read<int>(system.ParticleCount(), 4)[1], slots / 2);
    EXPECT_NEAR(double(half), full / 2.0, full * 0.03) << full << " live with it on";
    particlesHQ(true);
    EXPECT_EQ(settle(), full);
    EXPECT_EQ(system.capacity, slots);
  }
}

TEST_F(ParticleSystemTest, ThirtyASecondSpawnsEverySecondFrameAndTheHeadAdvances) {
  // Half a particle is due per frame at 1/60 s, so the time carries over and one appears in every
  // second frame.
  ParticleSystem& system = Make(Settings(100, 30, 10.0f));
  std::vector<int> alive, heads;
  for (int frame = 0; frame < 6; ++frame) {
    CacheFrame();
    alive.push_back(Alive(system));
    heads.push_back(Head(system));
  }
  EXPECT_EQ(alive, (std::vector<int>{0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(heads, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(ParticleSystemTest, ANonLoopingSystemFinishesAfterItsCapacity) {
  ParticleSystemData data = Settings(100, 1000, 10.0f);
  data.looping = false;
  ParticleSystem& system = Make(data);
  for (int frame = 0; frame < 7; ++frame) CacheFrame();
  // 1000 / 60 is 16.7, of which 16 spawn per frame: seven frames make 112, already past the
  // capacity of 100, but it is the next frame that marks the system finished.
  EXPECT_EQ(system.emittedCount, 112u);
  EXPECT_FALSE(system.finished);
  CacheFrame();
  EXPECT_TRUE(system.finished);
  CacheFrame();
  EXPECT_EQ(system.emittedCount, 112u);
  // The 12 particles beyond the capacity reused slots, so no more than 100 can live.
  EXPECT_EQ(Alive(system), 100);
  EXPECT_EQ(Cache().GetSystem(system.id), &system);  // playing in the editor: kept
}

TEST_F(ParticleSystemTest, AParticleDiesTheUpdateAfterItsAgeReachesItsLifetime) {
  ParticleSystem& system = Make(Settings(10, 1, 0.3f));
  ASSERT_EQ(system.capacity, 1);
  system.newParticles = 1;
  system.ComputeNewParticles();
  EndFrame();
  system.emittedCount = 1;
  std::vector<float> ages;
  // Four steps add up to 0.4 s, too little for a rate of 1 a second to spawn again into the single
  // slot.
  for (int frame = 0; frame < 4; ++frame) {
    system.UpdateSystem(0.1f);
    EndFrame();
    ages.push_back(Ages(system)[0]);
  }
  // Born aged 0.1; the first pass runs with dt 0.
  EXPECT_NEAR(ages[0], 0.1f, 1e-5f);
  EXPECT_NEAR(ages[1], 0.2f, 1e-5f);
  // At 0.3 the age has reached the lifetime and the particle still lives; the next step empties
  // the slot.
  EXPECT_NEAR(ages[2], 0.3f, 1e-5f);
  EXPECT_EQ(ages[3], -9.0f);
}

TEST_F(ParticleSystemTest, PausedAndCulledSystemsStayFrozen) {
  ParticleSystem& system = Make(Settings(100, 60, 10.0f));
  for (int frame = 0; frame < 3; ++frame) CacheFrame();
  const std::vector<float> before = Ages(system);
  const int alive = Alive(system);
  ASSERT_GT(alive, 0);

  space->paused = true;
  // The frame counter is left alone here, so the ages are read from the same buffer as before.
  for (int frame = 0; frame < 2; ++frame) Cache().Update(kFrame), glMemoryBarrier(GL_ALL_BARRIER_BITS);
  EXPECT_EQ(Ages(system), before);
  space->paused = false;

  space->cameraAABB = Phys::AABB({500.0f, 500.0f}, {600.0f, 600.0f});
  const float elapsed = system.elapsedSinceSpawn;
  for (int frame = 0; frame < 2; ++frame) Cache().Update(kFrame), glMemoryBarrier(GL_ALL_BARRIER_BITS);
  EXPECT_TRUE(system.culled);
  EXPECT_EQ(Ages(system), before);
  // Time must not pile up while culled, or the system would owe particles when it comes back into
  // view.
  EXPECT_EQ(system.elapsedSinceSpawn, elapsed);
  EXPECT_EQ(Alive(system), alive);
}

// Each run covers first up to, but not including, first + count, so an empty run matches nothing.
bool InRuns(const std::array<ParticleSystem::SlotRun, 2>& runs, int slot) {
  for (const ParticleSystem::SlotRun& run : runs)
    if (slot >= run.first && slot < run.first + run.count) return true;
  return false;
}

// Two runs are enough, as a stretch of a ring is cut at most once by its end.
int Drawn(const std::array<ParticleSystem::SlotRun, 2>& runs) { return runs[0].count + runs[1].count; }

// A steady effect wraps its ring twice: every live particle lies in the drawn
// runs, and the draw covers little more than the live ones, not every slot.
TEST_F(ParticleSystemTest, TheDrawCoversEveryLiveParticleAndLittleMore) {
  ParticleSystem& system = Make(Settings(400, 100, 1.0f));
  ASSERT_EQ(system.capacity, 200);
  for (int frame = 1; frame <= 300; ++frame) {
    CacheFrame();
    if (frame % 15 != 0) continue;
    const auto runs = system.DrawnRuns();
    const std::vector<float> ages = Ages(system);
    int alive = 0;
    for (int slot = 0; slot < system.capacity; ++slot) {
      if (ages[std::size_t(slot)] <= -8.0f) continue;
      ++alive;
      EXPECT_TRUE(InRuns(runs, slot)) << "frame " << frame << " slot " << slot;
    }
    // A quarter second of emission past the lifetime, and one spawn.
    EXPECT_LE(Drawn(runs), alive + 25 + 2) << frame;
    // By 2 s the effect is steady: at most about 100 live in 200 slots, so a limit of 140 rules
    // out drawing the whole ring.
    if (frame >= 120) {
      EXPECT_LT(Drawn(runs), 140) << frame;
    }
  }
}

// Drawn unblended, the last quad over a pixel wins: the live runs give the
// picture a draw of every slot gives, in the same order.
TEST_F(ParticleSystemTest, DrawingTheLiveRunsGivesThePictureOfEverySlot) {
  ParticleSystemData data = Settings(400, 100, 1.0f);
  data.minSize = data.maxSize = {0.5f, 0.5f};
  data.effectIntensity = 0.6f;
  data.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  data.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
  ParticleSystem& system = Make(data);
  for (int frame = 1; frame <= 230; ++frame) CacheFrame();
  const auto runs = system.DrawnRuns();
  // Without a wrap the second run would be empty and the order across the ring's end would go
  // unchecked.
  ASSERT_GT(runs[1].count, 0) << "the live slots wrap past the ring's end: " << runs[0].first << "+" << runs[0].count
                              << ", " << runs[1].first << "+" << runs[1].count << " of " << system.capacity;
  const Frame live = Draw(system);
  system.settings.eso.emission = EmissionBehavior::CUSTOM;  // every slot
  const Frame every = Draw(system);
  system.settings.eso.emission = EmissionBehavior::EXPLOSION;
  int differing = 0, lit = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      differing += !live.At(x, y).Near(every.At(x, y), 0);
      lit += live.At(x, y).a != 0;
    }
  EXPECT_EQ(differing, 0);
  // Two blank pictures would also agree, so some pixels must be lit.
  EXPECT_GT(lit, 20);
}

// A paused space's effect keeps drawing the buffer it read last, while the
// frame counter goes on swapping the pair's roles.
TEST_F(ParticleSystemTest, APausedEffectKeepsDrawingWhatItReadLast) {
  ParticleSystemData data = Settings(400, 100, 2.0f);
  data.minSize = data.maxSize = {0.1f, 0.1f};
  data.effectIntensity = 0.8f;
  ParticleSystem& system = Make(data);
  for (int frame = 1; frame <= 40; ++frame) CacheFrame();
  Cache().Update(kFrame);
  // The reference is taken after the update and before the counter moves on, when the system has
  // just read its buffer.
  const Frame last = Draw(system);
  EndFrame();
  space->paused = true;
  for (int frame = 0; frame < 2; ++frame) {
    Cache().Update(kFrame);
    const Frame paused = Draw(system);
    int differing = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) differing += !paused.At(x, y).Near(last.At(x, y), 0);
    EXPECT_EQ(differing, 0) << "paused frame " << frame;
    EndFrame();
  }
}

// The culling box is a square of half-size (w + h + (|a| d / 2 + |v|) d) / sqrt 2
// around the start: a camera just outside it culls, just inside it does not.
TEST_F(ParticleSystemTest, TheCullingBoxReachesAsFarAsTheEffectCanTravel) {
  ParticleSystemData data = Settings(100, 10, 2.0f);
  data.startPosition = {10.0f, 20.0f};
  data.eso.width = 1.0f;
  data.eso.height = 3.0f;
  data.velocity = {3.0f, 4.0f};
  data.acceleration = {0.0f, 2.0f};
  ParticleSystem& system = Make(data);
  // The speed is 5 and the acceleration 2, so in 2 s the effect travels (2 + 5) x 2 = 14; with 4
  // for width and height that is 18 x 0.707 = 12.73.
  const float r = (1.0f + 3.0f + (2.0f * 0.5f * 2.0f + 5.0f) * 2.0f) * 0.707106f;
  struct Case {
    float gap;
    bool culled;
  };
  for (const Case c : {Case{0.02f, true}, Case{-0.02f, false}}) {
    for (const glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
      // The camera's near edge sits 0.02 beyond or 0.02 within that reach, so the box is pinned
      // from both sides.
      const glm::vec2 near = data.startPosition + side * (r + c.gap);
      const glm::vec2 far = near + side * 50.0f;
      space->cameraAABB = Phys::AABB(glm::min(near, far) - glm::vec2(side.y, side.x) * 5.0f,
                                     glm::max(near, far) + glm::vec2(side.y, side.x) * 5.0f);
      system.UpdateSystem(kFrame);
      EXPECT_EQ(system.culled, c.culled) << "gap " << c.gap << " side " << side.x << "," << side.y;
    }
  }
}

// The name becomes the suffix of the generated test, where GoogleTest accepts only letters, digits
// and underscores.
struct EmitterCase {
  const char* name;
  EmitterShape shape;
  bool onEdge;
};

class ParticleEmitterShapes : public ParticleSystemTest, public ::testing::WithParamInterface<EmitterCase> {};

TEST_P(ParticleEmitterShapes, EdgeSpawnsLieOnTheEdge) {
  ParticleSystemData data = Settings(512, 1000, 10.0f);
  data.startPosition = {0.0f, 0.0f};
  data.eso.shape = GetParam().shape;
  data.eso.spawnOnEdge = GetParam().onEdge;
  data.eso.width = 4.0f;
  data.eso.height = 2.0f;
  ParticleSystem& system = Make(data);
  system.newParticles = 512;
  system.ComputeNewParticles();
  EndFrame();
  const std::vector<float> positions = Read(system.StartPositions(), 1024);
  int onEdge = 0, inside = 0;
  for (std::size_t i = 0; i < 512; ++i) {
    const float x = positions[2 * i], y = positions[2 * i + 1];
    // Width and height are full extents for a rectangle, so it reaches 2 and 1 from the centre.
    if (GetParam().shape == EmitterShape::RECTANGLE_EMITTER) {
      ASSERT_LE(std::abs(x), 2.0f + 1e-4f);
      ASSERT_LE(std::abs(y), 1.0f + 1e-4f);
      const bool edge = std::abs(std::abs(x) - 2.0f) < 1e-4f || std::abs(std::abs(y) - 1.0f) < 1e-4f;
      onEdge += edge;
      inside += !edge;
    } else {
      // The ellipse of radii (width, height), not half of them.
      const float r = (x / 4.0f) * (x / 4.0f) + (y / 2.0f) * (y / 2.0f);
      ASSERT_LE(r, 1.0f + 1e-3f);
      // r is the squared, scaled radius, which is exactly 1 on the ellipse: the point (4, 0) gives
      // 1 + 0.
      const bool edge = std::abs(r - 1.0f) < 1e-3f;
      onEdge += edge;
      inside += !edge;
    }
  }
  if (GetParam().onEdge) {
    EXPECT_EQ(onEdge, 512);
  } else {
    // Random points may land within tolerance of the edge, so the inside case asks for a clear
    // majority of the 512.
    EXPECT_GT(inside, 400);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ParticleEmitterShapes,
                         ::testing::Values(EmitterCase{"RectangleEdge", EmitterShape::RECTANGLE_EMITTER, true},
                                           EmitterCase{"RectangleInside", EmitterShape::RECTANGLE_EMITTER, false},
                                           EmitterCase{"CircleEdge", EmitterShape::CIRCLE_EMITTER, true},
                                           EmitterCase{"CircleInside", EmitterShape::CIRCLE_EMITTER, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QX::testing
