/*
 * Drives one layer's container apart from the space's renderer, to show how sprites are grouped
 * and when batches open and go. The sprites are initialised but not updated, so AddSprite puts
 * them in their first batch. Sprites point at their batch, so a layer that goes must clear those
 * pointers.
 */
#include "graphics/ZLayerBatchContainer.h"

#include <gtest/gtest.h>

#include "SpriteSceneSupport.h"
#include "graphics/RenderObject.h"

namespace QX {
namespace {

class ZLayerBatchContainerTest : public testing::SpriteScene {
 protected:
  // An initialised sprite that is in no batch: the layer under test takes it.
  Sprite* Loose(int depth = 0) {
    Sprite* sprite = MakeSprite({0, 0});
    sprite->depth = depth;
    return sprite;
  }
  void TearDown() override {
    layer.reset();  // before the sprites' pool
    SpriteScene::TearDown();
  }
  std::unique_ptr<ZLayerBatchContainer> layer = std::make_unique<ZLayerBatchContainer>(0);
  RenderObject owner;
};

TEST_F(ZLayerBatchContainerTest, MatchingSpritesShareABatchADifferentDepthGetsItsOwn) {
  Sprite* a = Loose();
  Sprite* b = Loose();
  Sprite* c = Loose(2);
  for (Sprite* s : {a, b, c}) layer->AddSprite(s, &owner);
  EXPECT_EQ(a->batch, b->batch);
  EXPECT_NE(c->batch, a->batch);
  // GetBatches has an entry per texture list, while BatchCount counts the batches inside: here 1
  // and 2.
  EXPECT_EQ(layer->GetBatches().size(), 1u) << "one texture list";
  EXPECT_EQ(layer->BatchCount(), 2u);
  EXPECT_EQ(c->batch->depth, 2);
}

// A batch holds 4096 sprites. Index 4095 takes the last place in the first, and index 4096 starts
// the second at slot 0.
TEST_F(ZLayerBatchContainerTest, The4097thSpriteOpensASecondBatch) {
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 4097; ++i) {
    sprites.push_back(Loose());
    layer->AddSprite(sprites.back(), &owner);
  }
  EXPECT_EQ(layer->BatchCount(), 2u);
  EXPECT_EQ(sprites[4095]->batch, sprites[0]->batch);
  EXPECT_NE(sprites[4096]->batch, sprites[0]->batch);
  EXPECT_EQ(sprites[4096]->indexInBatch, 0u);
}

TEST_F(ZLayerBatchContainerTest, AnEmptyBatchGoesAtTheNextUpdateNotAtOnce) {
  Sprite* a = Loose();
  layer->AddSprite(a, &owner);
  layer->UpdateBatches();
  a->batch->RemoveSpriteFromBatch(a);
  // Both sides of the link are undone by hand, leaving the batch empty but still owned by the
  // layer.
  a->batch = nullptr;
  EXPECT_EQ(layer->BatchCount(), 1u);
  layer->UpdateBatches();
  EXPECT_EQ(layer->BatchCount(), 0u);
}

TEST_F(ZLayerBatchContainerTest, ADestroyedLayerTakesItsBatchesAndFreesItsSprites) {
  Sprite* a = Loose();
  Sprite* b = Loose(1);
  layer->AddSprite(a, &owner);
  layer->AddSprite(b, &owner);
  layer.reset();
  EXPECT_EQ(a->batch, nullptr);
  EXPECT_EQ(b->batch, nullptr);
  // Works because the pointer was cleared; flubdate sees no batch and joins one.
  a->flubdate();  // rejoins the space's renderer
  EXPECT_NE(a->batch, nullptr);
}

}  // namespace
}  // namespace QX
