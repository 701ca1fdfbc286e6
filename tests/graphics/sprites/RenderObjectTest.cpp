/*
 * Checks how sprites pass from a render object's queue into layers and batches, and that a reset
 * clears the way back. Adding a sprite only queues it; UpdateBatches empties the queue, makes the
 * layers in ascending order and gives each sprite its batch and index.
 */
#include "graphics/RenderObject.h"

#include <gtest/gtest.h>

#include "SpriteSceneSupport.h"

namespace QX {
namespace {

using RenderObjectTest = testing::SpriteScene;

TEST_F(RenderObjectTest, LayersAreMadeInOrderAndSpritesKeepTheirQueueOrder) {
  RenderObject object;
  std::vector<Sprite*> sprites;
  for (int layer : {3, -1, 3, 0}) sprites.push_back(MakeSprite({0, 0}, {1, 1}, layer));
  for (Sprite* s : sprites) object.AddSpriteToBatch(s);
  EXPECT_EQ(object.GetLayers().size(), 0u) << "queued only";
  object.UpdateBatches();
  ASSERT_EQ(object.GetLayers().size(), 3u);
  EXPECT_EQ(object.GetLayers()[0].GetLayer(), -1);
  EXPECT_EQ(object.GetLayers()[1].GetLayer(), 0);
  EXPECT_EQ(object.GetLayers()[2].GetLayer(), 3);
  // Sprites 0 and 2 are both on layer 3, so they share a batch in the order they were queued.
  EXPECT_EQ(sprites[0]->batch, sprites[2]->batch);
  EXPECT_EQ(sprites[0]->indexInBatch, 0u);
  EXPECT_EQ(sprites[2]->indexInBatch, 1u);
  EXPECT_TRUE(object.GetAddQueue().empty());
  object.Reset();
  for (Sprite* s : sprites) EXPECT_EQ(s->batch, nullptr);
}

TEST_F(RenderObjectTest, RemovingFromTheQueueTakesOnlyThatSprite) {
  RenderObject object;
  Sprite* a = MakeSprite({0, 0});
  Sprite* b = MakeSprite({0, 0});
  Sprite* c = MakeSprite({0, 0});
  for (Sprite* s : {a, b, c}) object.AddSpriteToBatch(s);
  object.RemoveSpriteFromAddQueue(a);
  object.RemoveSpriteFromAddQueue(a);  // absent: nothing
  // The last sprite takes the removed one's place, so a, b, c becomes c, b. The second removal
  // finds nothing and must not drop another sprite.
  EXPECT_EQ(object.GetAddQueue(), (std::vector<Sprite*>{c, b}));
}

TEST_F(RenderObjectTest, ALevelResetLeavesNoSpritePointingIntoDeletedBatches) {
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 4; ++i) {
    sprites.push_back(MakeSprite({0, 0}, {1, 1}, i % 2));
    sprites.back()->flubdate();
    ASSERT_NE(sprites.back()->batch, nullptr);
  }
  Renderer().Update();
  Renderer().Reset();
  // A pointer left here would be followed when the sprites are destroyed by the space's reset
  // below.
  for (Sprite* s : sprites) EXPECT_EQ(s->batch, nullptr);
  EXPECT_TRUE(Renderer().GetOpaque().GetLayers().empty());
  space->Reset();  // the sprites go; the sanitizers see any leak
  EXPECT_TRUE(Renderer().GetOpaque().GetLayers().empty());
}

}  // namespace
}  // namespace QX
