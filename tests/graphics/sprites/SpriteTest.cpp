/*
 * Follows a sprite from the names in its level file to a texture and material, into and out of
 * batches, and on to what it gives back when destroyed. Sprites come from MakeSprite or from
 * objects built by hand; where a name field matters to initialising, it is filled before
 * InitializeObject, which resolves it. A sprite joins a batch in flubdate, so tests call that
 * before they read sprite->batch. The upload test then calls Renderer().Update(), in the order
 * DrawScene uses.
 */
#include "graphics/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SpriteSceneSupport.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/Batch.h"
#include "graphics/Mesh.h"
#include "serialization/Material.h"
#include "serialization/ResourceManager.h"

namespace QX {
namespace {

using SpriteTest = testing::SpriteScene;

// A sprite as a level file gives it, named textures and material, initialised.
Sprite* FromFile(Space& space, const char* texture, const char* material = "") {
  // Both names must be on the sprite before InitializeObject, which resolves them. An empty
  // material leaves the name to be derived from the texture's.
  GameObjHandle object = space.CreateObject("s");
  object->CreateComponent<Transform>();
  Sprite* sprite = object->CreateComponent<Sprite>();
  sprite->texture_name = texture;
  sprite->material_name = material;
  object->InitializeObject();
  return sprite;
}

// The derived name drops the extension and adds .mat, so "Rock.png" gives "Rock.mat"; a name with
// no extension, "abc", just gains one.
TEST_F(SpriteTest, MaterialNamesAreDerivedFromTheTextureName) {
  struct Case {
    const char* texture;
    const char* material;
    bool transparentAfter;
  };
  const Case cases[] = {{"Rock.png", "Rock.mat", true}, {"abc", "abc.mat", true},
                        {"Props_Bricks.png", "Props_Bricks.mat", false}};
  for (const Case& c : cases) {
    GameObjHandle object = space->CreateObject("s");
    object->CreateComponent<Transform>();
    Sprite* sprite = object->CreateComponent<Sprite>();
    sprite->texture_name = c.texture;
    // Starting from true lets the Props_Bricks row show the flag being cleared by the texture's
    // name, while the other two rows show it left alone.
    sprite->transparent_layer = true;
    object->InitializeObject();
    EXPECT_EQ(sprite->material_name, c.material) << c.texture;
    EXPECT_EQ(sprite->transparent_layer, c.transparentAfter) << c.texture;
    EXPECT_EQ(sprite->renderMode, RenderType::TEXTURE) << "a missing texture falls back to the default";
    EXPECT_NE(sprite->GetTexture(), nullptr);
  }
}

// Three sprites ask for the same missing material, and stderr may name it once between them. The
// failed search has to be remembered past the first sprite for this to hold.
TEST_F(SpriteTest, AMissingDerivedMaterialIsSearchedForAndSaidOnce) {
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    GameObjHandle object = space->CreateObject("s");
    object->CreateComponent<Transform>();
    object->CreateComponent<Sprite>()->texture_name = "NoSuchSheet.png";
    object->InitializeObject();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  std::size_t count = 0;
  // Searching on from at + 1 finds later mentions too, so a single message that held the name
  // twice would also fail the test.
  for (std::size_t at = said.find("NoSuchSheet.mat"); at != std::string::npos; at = said.find("NoSuchSheet.mat", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << said;
}

// The material name is derived from the texture name in the level file, not from whatever texture
// the sprite holds.
TEST_F(SpriteTest, ATextureGivenInCodeLooksForNoDerivedMaterial) {
  ::testing::internal::CaptureStderr();
  GameObjHandle object = space->CreateObject("s");
  object->CreateComponent<Transform>();
  Sprite* sprite = object->CreateComponent<Sprite>();
  sprite->SetTexture("Blank.png");
  object->InitializeObject();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // A quiet stderr alone proves little, because the swap test below does find a Blank.mat. The
  // empty material_name shows that none was derived.
  EXPECT_EQ(said.find(".mat"), std::string::npos) << said;
  EXPECT_EQ(sprite->material_name, "");
  EXPECT_EQ(sprite->renderMode, RenderType::TEXTURE);
}

// A sprite whose material is its texture's own takes the next texture's own;
// one whose material was chosen otherwise, or that has none, keeps it.
TEST_F(SpriteTest, ATextureSwapBringsItsOwnMaterialOnlyWhereTheMaterialWasTheTexturesOwn) {
  struct Case {
    const char* what;
    const char* levelTexture;   // the file's texture name ("" for one given in code)
    const char* levelMaterial;  // the file's material name
    const char* codeMaterial;   // chosen in code after initialising ("" for none)
    std::vector<const char*> swaps;
    const char* expected;  // the material held after the swaps ("" for none)
  };
  // The "there and back" row goes Blank.mat, Prop_LeverBase.mat, Blank.mat. A texture whose
  // derived material is missing, dflt.png, still counts as using its own, so the next swap can
  // bring one. "Blank" written without its extension counts as the derived name as well, while
  // "Circle.mat" is a choice that every swap must respect.
  const Case cases[] = {
      {"derived, to a texture with its own", "Blank.png", "", "", {"Prop_LeverBase.png"}, "Prop_LeverBase.mat"},
      {"derived, to a texture without one", "Blank.png", "", "", {"dflt.png"}, ""},
      {"derived, there and back", "Blank.png", "", "", {"Prop_LeverBase.png", "Blank.png"}, "Blank.mat"},
      {"the derived name missing at first", "dflt.png", "", "", {"Prop_Hive_Empty.png"}, "Prop_Hive_Empty.mat"},
      {"the derived name written in the file", "Blank.png", "Blank", "", {"Prop_Hive.png"}, "Prop_Hive.mat"},
      {"another name in the file", "Blank.png", "Circle.mat", "", {"Prop_LeverBase.png"}, "Circle.mat"},
      {"another name chosen in code", "Blank.png", "", "Circle.mat", {"Prop_LeverBase.png"}, "Circle.mat"},
      {"a texture given in code", "", "", "", {"Prop_LeverBase.png"}, ""},
  };
  ResourceManager& resources = session->GetResourceManager();
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();  // the missing materials are said
    Sprite* sprite = FromFile(*space, c.levelTexture, c.levelMaterial);
    if (*c.levelTexture == '\0') sprite->SetTexture("Blank.png");  // given in code, after the file's fields
    // The choice is made before the swaps, since the point is whether a later texture change
    // overrides it.
    if (*c.codeMaterial != '\0') sprite->SetMaterial(c.codeMaterial);
    for (const char* swap : c.swaps) sprite->SetTexture(swap);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprite->getTexName(), c.swaps.back()) << c.what;
    // The expected material comes from the same manager the sprite uses, so comparing pointers
    // tells whether both hold the same loaded object.
    Material* expected = *c.expected != '\0' ? resources.getMaterial(c.expected, false, false) : nullptr;
    if (*c.expected != '\0') {
      // Without this stop, a material missing from the resources would give nullptr here and could
      // match a sprite that wrongly holds none.
      ASSERT_NE(expected, nullptr) << c.expected;
    }
    EXPECT_EQ(sprite->GetMaterial(), expected) << c.what;
  }
}

// The swap test looks at the material held; this one reads the two name fields, which are what
// FromFile fills to stand for a level file.
TEST_F(SpriteTest, ATextureSetAsAPropertyStoresTheMaterialThatCameWithIt) {
  Sprite* sprite = FromFile(*space, "Blank.png");
  sprite->vpropSetTex("Prop_LeverBase.png");
  EXPECT_EQ(sprite->texture_name, "Prop_LeverBase.png");
  EXPECT_EQ(sprite->material_name, "Prop_LeverBase.mat") << "saved, it loads with its own picture";
}

// Two ranges apply. Initialising brings 1500 down to 999, while SetZlayer holds to -99 to 99, so
// 150 becomes 99 and -150 becomes -99.
TEST_F(SpriteTest, LayersAreClampedAndAnUnchangedLayerKeepsTheBatch) {
  Sprite* sprite = MakeSprite({0, 0}, {1, 1}, 1500);
  EXPECT_EQ(sprite->zlayer, 999);
  sprite->flubdate();
  Batch* first = sprite->batch;
  ASSERT_NE(first, nullptr);
  sprite->SetZlayer(99);
  EXPECT_EQ(sprite->zlayer, 99);
  Batch* second = sprite->batch;
  // No flubdate lies between, so SetZlayer itself must take the sprite out of its old batch.
  EXPECT_NE(second, first);
  // 150 clamps to the 99 already set. The comparison with the old layer therefore has to use the
  // clamped value, or this call would rebatch.
  sprite->SetZlayer(150);
  EXPECT_EQ(sprite->batch, second) << "the same layer again does not rebatch";
  sprite->SetZlayer(-150);
  EXPECT_EQ(sprite->zlayer, -99);
}

// Two alphas are kept apart: the mesh colours that get drawn, and the stored tint. Hiding a sprite
// affects the first and leaves the second at 1.
TEST_F(SpriteTest, AnInvisibleSpriteStartsTransparentAndTheEditorShowsItFaintly) {
  GameObjHandle object = space->CreateObject("s");
  object->CreateComponent<Transform>();
  Sprite* sprite = object->CreateComponent<Sprite>();
  sprite->visible = false;
  object->InitializeObject();
  for (const glm::vec4& colour : sprite->GetMesh()->colours) EXPECT_EQ(colour.a, 0.0f);
  EXPECT_EQ(sprite->GetColor().a, 1.0f) << "the stored tint stays for the level file";
  sprite->flubdate();
  EXPECT_EQ(sprite->batch, nullptr) << "an invisible sprite joins no batch";
  sprite->SetVisible(true);
  sprite->flubdate();
  ASSERT_NE(sprite->batch, nullptr);
  // Becoming visible puts the sprite in a batch but does not restore the vertex alpha; SetTint
  // does that.
  EXPECT_EQ(sprite->GetMesh()->colours[0].a, 0.0f) << "transparent until its tint is set";
  sprite->SetTint({1, 1, 1, 1});
  sprite->flubdate();
  EXPECT_EQ(sprite->GetMesh()->colours[0].a, 1.0f);
  sprite->SetVisible(false);

  auto* editor = new EditorInterfaceManager(session);
  // Editing mode is on before the sprite is shown again, so the colour set below is handled as the
  // editor would have it.
  editor->SetEditingMode(true);
  session->SetEditorInterface(editor);
  sprite->SetVisible(true);
  sprite->flubdate();
  ASSERT_NE(sprite->batch, nullptr);
  // Writing the field directly, rather than calling SetVisible(false), keeps the sprite in its
  // batch. SetColor changes nothing on a sprite without one.
  sprite->visible = false;
  sprite->SetColor(0, {1, 1, 1, 1});
  // An alpha of 1 comes out as 0.25, faint but still there to be picked out in the editor.
  EXPECT_FLOAT_EQ(sprite->GetMesh()->colours[0].a, 0.25f);
}

TEST_F(SpriteTest, ColoursAndCoordinatesChangeOnlyWhereTheyCan) {
  Sprite* sprite = MakeSprite({0, 0});
  sprite->SetColor(0, {1, 0, 0, 1});
  // The mesh keeps its white start colour, because SetColor takes effect once the sprite is in a
  // batch.
  EXPECT_EQ(sprite->GetMesh()->colours[0], glm::vec4(1, 1, 1, 1)) << "not batched yet";
  sprite->flubdate();
  ASSERT_NE(sprite->batch, nullptr);
  sprite->SetColor(0, {1, 0, 0, 1});
  EXPECT_EQ(sprite->GetMesh()->colours[0], glm::vec4(1, 0, 0, 1));
  // The quad has vertices 0 to 3, so 4 is the first index out of range.
  sprite->SetColor(4, {1, 0, 0, 1});  // past the vertices: ignored

  sprite->SetRenderMode(RenderType::COLOR);
  const glm::vec2 before = sprite->GetMesh()->texCoords[0];
  sprite->SetUV(0, {0.5f, 0.5f});
  EXPECT_EQ(sprite->GetMesh()->texCoords[0], before) << "COLOR mode has no coordinates to change";
  // Setting a texture makes coordinates changeable again, so the same SetUV call that was ignored
  // above now reaches both the mesh and uvOverwrite.
  sprite->SetTextureAbsolutePath(testing::FixtureTexture("white_8x8.png").c_str());
  sprite->SetUV(0, {0.5f, 0.5f});
  EXPECT_EQ(sprite->GetMesh()->texCoords[0], glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite->uvOverwrite[0], glm::vec2(0.5f, 0.5f));

  // The quad is one unit wide and centred on the origin, which puts vertex 3 at its lower right.
  // The sign of the zero does not matter, as -0.0f equals 0.0f.
  EXPECT_EQ(sprite->GetVertex(3), glm::vec3(0.5f, -0.5f, -0.0f));
  EXPECT_EQ(sprite->GetVertex(4), glm::vec3(0.0f)) << "past the vertices reads nothing";
  EXPECT_EQ(sprite->GetVertex(1000000), glm::vec3(0.0f));

  // Vertex 0 still carries the 0.5, 0.5 set above, so comparing the whole list shows that the
  // override is gone.
  sprite->ResetToDefaultUVs();
  const std::vector<glm::vec2> defaults{{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  EXPECT_EQ(sprite->GetMesh()->texCoords, defaults);
}

// Scaled 4 by 1, the box has half sizes 2 and 0.5. A quarter turn swaps them, so around (10, 0) x
// runs from 9.5 to 10.5 and y from -2 to 2.
TEST_F(SpriteTest, ARotatedSpriteCullsByItsTurnedBox) {
  Sprite* sprite = MakeSprite({10, 0}, {4, 1});
  sprite->GetOwner()->GetComponent<Transform>()->SetRotation(float(M_PI / 2));
  sprite->flubdate();
  // The box is packed as smallest x, smallest y, largest x, largest y.
  const glm::vec4 box = sprite->GetCullingBox();
  EXPECT_NEAR(box.x, 9.5f, 1e-5f);
  EXPECT_NEAR(box.z, 10.5f, 1e-5f);
  EXPECT_NEAR(box.y, -2.0f, 1e-5f);
  EXPECT_NEAR(box.w, 2.0f, 1e-5f);
  EXPECT_NE(sprite->batch, nullptr);

  space->cameraAABB = Phys::AABB({10.5f, 2.0f}, {20.0f, 20.0f});  // touching counts
  sprite->flubdate();
  EXPECT_NE(sprite->batch, nullptr);
  // The camera now begins at 10.6, just past the box's right edge at 10.5, so nothing touches.
  space->cameraAABB = Phys::AABB({10.6f, 2.0f}, {20.0f, 20.0f});
  sprite->flubdate();
  EXPECT_EQ(sprite->batch, nullptr) << "off screen leaves the batch";
}

// Uploads are counted by the batch over its lifetime, so the test compares differences between
// readings, not totals.
TEST_F(SpriteTest, ARebatchedStillSpriteAsksForOneReUploadAMovedOneNone) {
  Sprite* sprite = MakeSprite({0, 0});
  sprite->flubdate();  // the first update counts as moved: the stored scale is 0
  Renderer().Update();
  sprite->flubdate();
  Renderer().Update();
  Batch* batch = sprite->batch;
  ASSERT_NE(batch, nullptr);
  // Two rounds of flubdate and Update come first, so that the uploads of joining and of the first
  // apparent move are already in this figure.
  const unsigned settled = batch->GetVertexUploads();
  sprite->flubdate();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), settled) << "a still scene uploads only transforms";

  sprite->Rebatch();
  // Rebatching may place the sprite in another batch, so the pointer is read again before its
  // counter is used.
  batch = sprite->batch;
  Renderer().Update();
  // The reading follows an Update, which keeps uploads caused by the rebatching itself out of the
  // comparison below.
  const unsigned afterRebatch = batch->GetVertexUploads();
  sprite->flubdate();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), afterRebatch + 1);
  sprite->flubdate();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), afterRebatch + 1) << "one, not one per frame";

  sprite->Rebatch();
  batch = sprite->batch;
  Renderer().Update();
  const unsigned beforeMove = batch->GetVertexUploads();
  // The move falls between the rebatch and the next flubdate, where a still sprite would have
  // asked for its one upload.
  sprite->GetOwner()->GetComponent<Transform>()->SetLocalTranslation({3, 0});
  sprite->flubdate();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), beforeMove);
}

TEST_F(SpriteTest, DestroyGivesBackTheMaterialAndTexture) {
  Material* material = session->GetResourceManager().getMaterial("BirdHead.mat", false, false);
  ASSERT_NE(material, nullptr);
  // Read after the lookup above, so whatever that lookup does to the count is already in the
  // starting figure.
  const int before = material->refCount;
  GameObjHandle object = space->CreateObject("s");
  object->CreateComponent<Transform>();
  Sprite* sprite = object->CreateComponent<Sprite>();
  sprite->texture_name = "BirdHead.png";
  object->InitializeObject();
  EXPECT_EQ(sprite->GetMaterial(), material);
  EXPECT_EQ(material->refCount, before + 1);
  // Called on the component directly. The sprite is read again afterwards, so the test relies on
  // Destroy letting go of the resources while the object itself stays.
  sprite->Destroy();
  EXPECT_EQ(material->refCount, before);
  EXPECT_EQ(sprite->GetMaterial(), nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
}

TEST_F(SpriteTest, FixSpritesVisitsTheRegisteredSprites) {
  Sprite* backdrop = MakeSprite({0, 0});
  // The name is set after initialising, so no texture is loaded for it. Nothing else in the setup
  // tells the two sprites apart.
  backdrop->texture_name = "Backdrop_Dusk.png";
  Sprite* web = MakeSprite({0, 0});
  web->texture_name = "Prop_Web.png";
  // A static call with no arguments: it finds the sprites through the registry and sets depth,
  // layer and transparency by texture name.
  Sprite::AttemptToFixZLayers();
  EXPECT_EQ(backdrop->depth, -10);
  EXPECT_EQ(backdrop->zlayer, -4);
  EXPECT_TRUE(backdrop->transparent_layer);
  EXPECT_TRUE(web->transparent_layer);
}

TEST_F(SpriteTest, TheRegistryKeepsItsOrderAndLetsALevelsWorthOfSpritesGoAtOnce) {
  const std::size_t before = Sprite::Registry().size();
  // A big level's count: leaving by a search of the list took minutes for it.
  std::vector<std::unique_ptr<Sprite>> many(270000);
  // These sprites have no object or space, so it is construction alone that registers them and
  // destruction that takes them out.
  for (auto& sprite : many) sprite = std::make_unique<Sprite>();
  ASSERT_EQ(Sprite::Registry().size(), before + many.size());
  // Every other one goes, from the first made on: the rest keep their order.
  for (std::size_t i = 0; i < many.size(); i += 2) many[i].reset();
  // The survivors are the odd indexes, so next steps 1, 3, 5 and so on up to 269999, and ends on
  // 270001, one past the size.
  std::size_t next = 1;
  for (Sprite* sprite : Sprite::Registry()) {
    // Sprites from elsewhere are skipped, and the size check stops indexing after the last match.
    // If the order were broken, next would stick at the first survivor out of place and the final
    // check would fail.
    if (next >= many.size() || sprite != many[next].get()) continue;
    next += 2;
  }
  EXPECT_EQ(next, many.size() + 1);
  many.clear();
  EXPECT_EQ(Sprite::Registry().size(), before);
}

// A batch has one blendType, so changing a sprite's blending means changing its batch. A new
// sprite is already non-additive, which makes the first call a change of nothing.
TEST_F(SpriteTest, BlendChangesRebatchOnlyWhenTheyChangeSomething) {
  Sprite* sprite = MakeSprite({0, 0});
  sprite->flubdate();
  Batch* batch = sprite->batch;
  sprite->MakeNonAdditive();
  EXPECT_EQ(sprite->batch, batch);
  sprite->MakeAdditive();
  EXPECT_NE(sprite->batch, batch);
  batch = sprite->batch;
  sprite->MakeAdditive();
  EXPECT_EQ(sprite->batch, batch);
  EXPECT_EQ(batch->blendType, BlendType::ADDITIVE);
}

}  // namespace
}  // namespace QX
