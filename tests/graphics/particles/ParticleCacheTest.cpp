// The particle cache: the table by id, the hand-over lists, rebuilds, resets.
#include <gtest/gtest.h>

#include <algorithm>

#include "ParticleScene.h"
#include "graphics/DeferredRenderer.h"

namespace QX::testing {
namespace {

class ParticleCacheTest : public ParticleScene {
 protected:
  // Returns the new system's id. Until the space updates its renderer, the system is only in the
  // cache's table and in PendingAdd.
  unsigned Add(int zlayer = 0) {
    ParticleSystemData data = Settings(100, 100, 1.0f);
    data.zlayer = zlayer;
    return Cache().AddSystem(data);
  }
  // How many times the renderer's layers hold the system.
  int InRenderer(const ParticleSystem* system) {
    // Counts over both render objects and all their layers, so 1 means handed over exactly once
    // and 2 would mean a duplicate. Only addresses are compared, so it can also be asked about a
    // system that has since been destroyed.
    int found = 0;
    for (RenderObject* object :
         {static_cast<RenderObject*>(&space->GetRenderer()->GetOpaque()), &space->GetRenderer()->GetTransparent()})
      for (const ZLayerBatchContainer& layer : object->GetLayers())
        for (const auto& [name, list] : layer.GetParticleSystems())
          found += int(std::count(list.begin(), list.end(), system));
    return found;
  }
};

TEST_F(ParticleCacheTest, IdsGrowAndAreNeverReusedUntilReset) {
  EXPECT_EQ(Add(), 0u);
  EXPECT_EQ(Add(), 1u);
  Cache().DeleteSystem(0);
  // Deleting 0 empties its slot but does not free the id, so an old id can never come to mean a
  // newer system. Only Reset starts again from 0.
  EXPECT_EQ(Add(), 2u);
  EXPECT_EQ(Cache().GetSystem(0), nullptr);
  Cache().Reset();
  EXPECT_TRUE(Cache().GetSystems().empty());
  EXPECT_TRUE(Cache().PendingAdd().empty());
  EXPECT_EQ(Add(), 0u);
}

TEST_F(ParticleCacheTest, ASystemIsHandedToItsLayerOnceAndLeavesItWhenDeleted) {
  const unsigned id = Add(3);
  ParticleSystem* system = Cache().GetSystem(id);
  EXPECT_EQ(InRenderer(system), 0);
  space->UpdateRendererWithParticleSystems();
  EXPECT_EQ(InRenderer(system), 1);
  EXPECT_TRUE(Cache().PendingAdd().empty());
  ASSERT_EQ(space->GetRenderer()->GetTransparent().GetLayers().size(), 1u);
  EXPECT_EQ(space->GetRenderer()->GetTransparent().GetLayers()[0].GetLayer(), 0);  // filed under its own zlayer
  Cache().DeleteSystem(id);
  // The slot is already empty, so the system is not queued for removal twice, which would destroy
  // it twice.
  Cache().DeleteSystem(id);  // a second deletion does nothing
  EXPECT_EQ(Cache().PendingRemoval().size(), 1u);
  space->UpdateRendererWithParticleSystems();
  EXPECT_TRUE(Cache().PendingRemoval().empty());
  EXPECT_EQ(InRenderer(system), 0);
}

TEST_F(ParticleCacheTest, DeletingInTheSameFrameHandsOverAndDestroysAtOnce) {
  const unsigned id = Add();
  // The system has not reached the renderer yet, so it now stands in both lists, and a single
  // renderer update has to clear the two of them.
  Cache().DeleteSystem(id);
  EXPECT_EQ(Cache().PendingAdd().size(), 1u);
  EXPECT_EQ(Cache().PendingRemoval().size(), 1u);
  space->UpdateRendererWithParticleSystems();
  EXPECT_TRUE(Cache().PendingAdd().empty());
  EXPECT_TRUE(Cache().PendingRemoval().empty());
  CacheFrame();  // the empty slot is skipped
  EXPECT_EQ(Cache().GetSystem(id), nullptr);
}

TEST_F(ParticleCacheTest, RebuildingANewSystemDestroysItAtOnce) {
  const unsigned id = Add();
  ParticleSystem* old = Cache().GetSystem(id);
  Cache().ReuploadParticleSystem(id, 2, 50);
  ASSERT_EQ(Cache().PendingAdd().size(), 2u);
  // The old system was still waiting to be handed over. Its entry is set to null rather than
  // erased and the new system is appended, so code that walks PendingAdd must skip nulls.
  EXPECT_EQ(Cache().PendingAdd()[0], nullptr);
  ParticleSystem* fresh = Cache().GetSystem(id);
  // Certain to differ only if the new system is allocated while the old one still exists, as a
  // freed address could be used again.
  EXPECT_NE(fresh, old);
  EXPECT_EQ(fresh->zlayer, 2);
  EXPECT_EQ(fresh->capacity, 50);
  EXPECT_TRUE(Cache().PendingRemoval().empty());
  space->UpdateRendererWithParticleSystems();
  EXPECT_EQ(InRenderer(fresh), 1);
}

TEST_F(ParticleCacheTest, RebuildingAHandedOverSystemTakesTheOldOneOutOfTheRenderer) {
  const unsigned id = Add();
  space->UpdateRendererWithParticleSystems();
  ParticleSystem* old = Cache().GetSystem(id);
  Cache().ReuploadParticleSystem(id, 1, 100);
  // Here the renderer already holds the old system, so it cannot be destroyed at once as in the
  // previous test. It waits in PendingRemoval until the next renderer update takes it out.
  EXPECT_EQ(Cache().PendingRemoval(), std::vector<ParticleSystem*>{old});
  space->UpdateRendererWithParticleSystems();
  EXPECT_EQ(InRenderer(old), 0);
  EXPECT_EQ(InRenderer(Cache().GetSystem(id)), 1);
}

TEST_F(ParticleCacheTest, ResetRightAfterAddDestroysTheSystemOnce) {
  Add();
  const unsigned id = Add();
  // The first system is in the table and in PendingAdd; this one has left the table but is in
  // PendingAdd and PendingRemoval. Reset has to destroy each of them once, whichever lists name
  // it.
  Cache().DeleteSystem(id);  // in the table's lists twice over
  Cache().Reset();  // the sanitizer build finds a second deletion
  EXPECT_TRUE(Cache().GetSystems().empty());
  EXPECT_TRUE(Cache().PendingRemoval().empty());
}

TEST_F(ParticleCacheTest, IdsOutsideTheTableAndEmptySlotsAreHarmless) {
  const unsigned gone = Add();
  Cache().DeleteSystem(gone);
  // Covers an emptied slot, an id past the end of a table with one slot, the "no system" id and
  // the largest unsigned value.
  for (unsigned id : {gone, 7u, ParticleSystemData::kNoSystem, static_cast<unsigned>(-1)}) {
    Cache().PauseSystem(id);
    Cache().UnpauseSystem(id);
    Cache().RestartSystem(id);
    Cache().SetTextureOnSystem(id, "x.png");
    Cache().SetMaterialOnSystem(id, "x");
    Cache().ChangeParticleTypeOnSystem(id, ParticleShapeType::CIRCLE, true);
    Cache().SetCustomBehaviorOnSystem(id, "", "");
    Cache().ReuploadParticleSystem(id, 1, 1);
    Cache().DeleteSystem(id);
    ParticleSystemData data;
    data.id = id;
    Cache().UpdateSystemSettings(data);
  }
  // The one slot is the emptied one: no call has grown the table. The one pending removal comes
  // from the deletion before the loop.
  EXPECT_EQ(Cache().GetSystems().size(), 1u);
  EXPECT_EQ(Cache().PendingRemoval().size(), 1u);
}

TEST_F(ParticleCacheTest, AFinishedSystemOutsideTheEditorDeletesItself) {
  ParticleSystemData data = Settings(10, 600, 1.0f);
  data.looping = false;
  data.isPlayingInEditor = false;
  const unsigned id = Cache().AddSystem(data);
  space->UpdateRendererWithParticleSystems();
  // Stops as soon as the slot is empty and allows three frames at most, so a system that never
  // ends fails the next check instead of looping forever.
  for (int frame = 0; frame < 3 && Cache().GetSystem(id) != nullptr; ++frame) CacheFrame();
  EXPECT_EQ(Cache().GetSystem(id), nullptr);
  // A system that ends by itself takes the same path as DeleteSystem: it waits here until the
  // renderer has let go of it.
  EXPECT_EQ(Cache().PendingRemoval().size(), 1u);
  space->UpdateRendererWithParticleSystems();
}

TEST_F(ParticleCacheTest, AFrozenEditorFrameHandsSystemsOverToo) {
  const unsigned id = Add();
  // There is no direct call to UpdateRendererWithParticleSystems here, so the frozen frame has to
  // do the hand-over itself.
  space->EditorUpdateFrozen();
  EXPECT_EQ(InRenderer(Cache().GetSystem(id)), 1);
}

TEST_F(ParticleCacheTest, ThePausedSpaceStillHandsSystemsOver) {
  const unsigned id = Add();
  space->Pause();
  // Pausing must not hold back the hand-over, or a system added during a pause would stay out of
  // the renderer until the space resumed.
  space->Update(kFrame);
  EXPECT_EQ(InRenderer(Cache().GetSystem(id)), 1);
  space->Unpause();
}

}  // namespace
}  // namespace QX::testing
