/*
 * Puts sprites into a scene, lets the renderer group them into batches, then reads upload
 * counters, GL buffers and GL state back to see what a batch sent and how it drew. Sprites enter a
 * batch through flubdate; a renderer update or a direct Rebuild then fills the buffers that the
 * tests read. A sprite's index in its batch ties together its matrix, its vertices and its place
 * in the list, so many checks go through that number. The later tests cover the box a batch draws
 * in and the giant buffer that takes vertices already transformed.
 */
#include "graphics/Batch.h"

#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "SpriteSceneSupport.h"
#include "graphics/GLProgram.h"
#include "graphics/GiantVBO.h"
#include "graphics/Mesh.h"
#include "graphics/Texture.h"
#include "graphics/ZLayerBatchContainer.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"

namespace QX {
namespace {

class BatchTest : public testing::SpriteScene {
 protected:
  // Makes a row of untextured sprites one unit apart, all on the same layer, and flubdates each so
  // that it joins a batch. They end up in one batch, which is why the tests take s[0]->batch as
  // the batch of them all.
  std::vector<Sprite*> Batched(int count) {
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
      sprites.push_back(MakeSprite({float(i), 0}));
      sprites.back()->flubdate();
    }
    return sprites;
  }
};

TEST_F(BatchTest, RemovalSwapsTheLastSpriteIn) {
  const std::vector<Sprite*> s = Batched(5);
  Batch* batch = s[0]->batch;
  ASSERT_NE(batch, nullptr);
  ASSERT_EQ(batch->GetSprites().size(), 5u);
  batch->RemoveSpriteFromBatch(s[1]);
  s[1]->batch = nullptr;
  // Sprite 4, the last, fills slot 1 and the others keep their places. Its own index must follow
  // it, or its matrix would later be looked up in slot 4.
  EXPECT_EQ(batch->GetSprites(), (std::vector<Sprite*>{s[0], s[4], s[2], s[3]}));
  EXPECT_EQ(s[4]->indexInBatch, 1u);
}

TEST_F(BatchTest, TwoQuadsAreIndexedOneAfterTheOther) {
  const std::vector<Sprite*> s = Batched(2);
  Batch* batch = s[0]->batch;
  // Both flags are raised by hand because Rebuild is called here directly, without a renderer
  // update.
  batch->dynamicBuffersMustUpdate = batch->elementBuffersMustUpdate = true;
  batch->Rebuild();
  // A quad is two triangles sharing the edge from vertex 0 to vertex 2. The second quad has the
  // same pattern with 4 added, since the first one owns vertices 0 to 3.
  EXPECT_EQ(batch->GetIndices(), (std::vector<unsigned>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  EXPECT_EQ(testing::ReadBuffer<unsigned>(batch->GetVAO().GetEBO().GetID(), 12), batch->GetIndices());
  const auto matrices =
      testing::ReadBuffer<glm::mat4>(batch->GetTransformBuffer()->GetID(), 2);
  EXPECT_EQ(matrices[1], s[1]->model);
}

TEST_F(BatchTest, AStillBatchUploadsOnlyItsTransforms) {
  const std::vector<Sprite*> s = Batched(3);
  Batch* batch = s[0]->batch;
  Renderer().Update();
  // The count is taken after the first update, so the initial upload is not held against the still
  // frames.
  const unsigned uploads = batch->GetVertexUploads();
  for (int frame = 0; frame < 3; ++frame) Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), uploads);
  s[2]->GetOwner()->GetComponent<Transform>()->SetLocalTranslation({7, 1});
  s[2]->flubdate();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), uploads) << "moving changes only the matrix";
  // The matrix is looked up by the sprite's index in the batch, the order in which the buffer
  // holds them.
  EXPECT_EQ(testing::ReadBuffer<glm::mat4>(batch->GetTransformBuffer()->GetID(), 3)[s[2]->indexInBatch], s[2]->model);
}

TEST_F(BatchTest, StillSpritesLeaveTheMatricesAndAMovedOrRemovedOneSendsThemAgain) {
  const std::vector<Sprite*> s = Batched(3);
  Batch* batch = s[0]->batch;
  Renderer().Update();
  const unsigned uploads = batch->GetTransformUploads();
  for (int frame = 0; frame < 3; ++frame) {
    // Flubdating a sprite that has not moved must not mark the matrices as changed, so each still
    // frame does it too.
    for (Sprite* sprite : s) sprite->flubdate();
    Renderer().Update();
  }
  EXPECT_EQ(batch->GetTransformUploads(), uploads);
  s[1]->GetOwner()->GetComponent<Transform>()->SetLocalTranslation({4, 2});
  s[1]->flubdate();
  Renderer().Update();
  // One moved sprite costs one upload of the matrices, and those of the two still sprites must be
  // right afterwards as well.
  EXPECT_EQ(batch->GetTransformUploads(), uploads + 1);
  auto matrices = testing::ReadBuffer<glm::mat4>(batch->GetTransformBuffer()->GetID(), 3);
  for (Sprite* sprite : s) EXPECT_EQ(matrices[sprite->indexInBatch], sprite->model);
  s[0]->SetVisible(false);  // leaves the batch: the last sprite takes its place
  Renderer().Update();
  EXPECT_EQ(batch->GetTransformUploads(), uploads + 2);
  // Only two matrices are read, as two sprites remain. The removal moved one of them to another
  // slot, so a buffer left as it was would give it the wrong matrix.
  matrices = testing::ReadBuffer<glm::mat4>(batch->GetTransformBuffer()->GetID(), 2);
  for (Sprite* sprite : batch->GetSprites()) EXPECT_EQ(matrices[sprite->indexInBatch], sprite->model);
}

TEST_F(BatchTest, EachWrittenVertexListReachesItsBufferAndTheSpriteNumbersStay) {
  // Textured, so that coordinates may be set.
  std::vector<Sprite*> s;
  for (float x : {0.0f, 1.0f}) {
    s.push_back(MakeSprite({x, 0}, {1, 1}, 0, testing::FixtureTexture("white_8x8.png")));
    s.back()->flubdate();
  }
  ASSERT_EQ(s[0]->batch, s[1]->batch);
  Batch* batch = s[0]->batch;
  Renderer().Update();
  // Four writes follow, each with its own renderer update, so each has to show up as one more
  // vertex upload.
  const unsigned uploads = batch->GetVertexUploads();
  s[1]->SetVertex(2, {5, 6, 0});
  Renderer().Update();
  s[0]->SetColor(1, {0.25f, 0.5f, 0.75f, 1});
  Renderer().Update();
  s[1]->SetUV(3, {0.5f, 0.125f});
  Renderer().Update();
  // Written straight into the mesh, then announced once.
  s[0]->GetMesh()->positions[0] = {-3, -4, 0};
  s[0]->MeshPositionsWritten();
  Renderer().Update();
  EXPECT_EQ(batch->GetVertexUploads(), uploads + 4);
  VAOWrapper& vao = batch->GetVAO();
  // Two quads make eight vertices, and the second sprite's start at 4. Its vertex 2 is therefore
  // entry 6 here, and its coordinate 3 is entry 7 in the coordinate buffer below.
  const auto positions = testing::ReadBuffer<glm::vec3>(vao.GetVBO(0)->GetID(), 8);
  EXPECT_EQ(positions[6], glm::vec3(5, 6, 0));
  EXPECT_EQ(positions[0], glm::vec3(-3, -4, 0));
  EXPECT_EQ(testing::ReadBuffer<glm::vec4>(vao.GetVBO(1)->GetID(), 8)[1], glm::vec4(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(testing::ReadBuffer<glm::vec2>(vao.GetVBO(2)->GetID(), 8)[7], glm::vec2(0.5f, 0.125f));
  // The fourth buffer holds the sprite's index once for each of its vertices. None of the four
  // writes changes it.
  EXPECT_EQ(testing::ReadBuffer<int>(vao.GetVBO(3)->GetID(), 8), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(BatchTest, TheGBufferPassBlendsAdditiveLikeNormal) {
  const std::vector<Sprite*> s = Batched(1);
  s[0]->MakeAdditive();
  Batch* batch = s[0]->batch;
  Renderer().Update();
  Renderer().GetForwardProgram().Bind();
  struct Case {
    bool gbuffer;
    GLint srcRgb, dstRgb;
  };
  // The same additive batch is rendered twice. The blend function is global GL state, so it is
  // read back straight after each call; only the pass outside the G-buffer may keep GL_ONE as the
  // destination factor.
  for (const Case c : {Case{true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, Case{false, GL_SRC_ALPHA, GL_ONE}}) {
    batch->Render(c.gbuffer);
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    EXPECT_EQ(src, c.srcRgb) << c.gbuffer;
    EXPECT_EQ(dst, c.dstRgb) << c.gbuffer;
  }
}

TEST_F(BatchTest, MaterialFactorsReachTheProgramWithAFloorOnNormalness) {
  // A G-buffer-like program with the uniforms a batch sets.
  GLProgram program("factors");
  // The shader adds the uniforms into its output so that the linker keeps them. An unused uniform
  // may be dropped, and then it has no location to read back.
  program.AddShader(
      "#version 430\nlayout(location=1) in vec3 p; layout(std430, binding=5) buffer MatrixBuffer { mat4 m[]; };\n"
      "uniform int depth; uniform int zlayer; uniform float normal_stuff; uniform float shiny;\n"
      "out float keep; void main(){ keep = normal_stuff + shiny + float(depth + zlayer); gl_Position = m[0] * vec4(p,1);}",
      GL_VERTEX_SHADER);
  program.AddShader("#version 430\nin float keep; out vec4 c; void main(){ c = vec4(keep); }", GL_FRAGMENT_SHADER);
  ASSERT_TRUE(program.Initialize());
  Material* material = session->GetResourceManager().getOrCreateMaterial("Flat.mat", false, false);
  // A normalness of zero has to arrive as 0.01, while the shininess of 7 arrives unchanged.
  material->normalness = 0.0f;
  material->shininess = 7.0f;
  const std::vector<Sprite*> s = Batched(1);
  Batch* batch = s[0]->batch;
  batch->material = material;
  batch->depth = 3;
  Renderer().Update();
  // Uniforms are set on the program in use, so this one is bound after the renderer's update,
  // which may bind others.
  program.Bind();
  batch->Render(true);
  GLfloat value = 0;
  glGetUniformfv(program.GetID(), program.GetUniform("normal_stuff").GetLocation(), &value);
  EXPECT_FLOAT_EQ(value, 0.01f);
  glGetUniformfv(program.GetID(), program.GetUniform("shiny").GetLocation(), &value);
  EXPECT_FLOAT_EQ(value, 7.0f);
  GLint depth = 0;
  glGetUniformiv(program.GetID(), program.GetUniform("depth").GetLocation(), &depth);
  EXPECT_EQ(depth, 3);
  batch->material = nullptr;
}

TEST_F(BatchTest, TheTextureGoesOnUnitZeroWhateverUnitIsActive) {
  const std::vector<Sprite*> s = Batched(1);
  s[0]->SetTextureAbsolutePath(testing::FixtureTexture("white_8x8.png").c_str());
  Batch* batch = s[0]->batch;
  Renderer().Update();
  Renderer().GetForwardProgram().Bind();
  // Unit 3 is left active with no texture on it, so a bind that relied on the active unit would
  // land there instead of on unit 0.
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE3);
  batch->Render(false);
  GLint bound = 0;
  // The binding query answers for the active unit, so unit 0 is selected before asking.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(GLuint(bound), s[0]->GetTexture()->getTex()->id);
}

TEST_F(BatchTest, TheDrawnBoxHoldsEverySpriteUnderItsOwnMatrix) {
  // The unit quad placed by translation, scale and rotation; the last case
  // holds all the sprites before it.
  const float quarter = 0.78539816f;
  const float r = 0.70710678f * 1.5f;  // half a 1.5-wide square's diagonal
  struct Case {
    glm::vec2 at, scale;
    float angle;
    glm::vec2 lo, hi;
  } cases[] = {
      {{2, 1}, {2, 1}, 0.0f, {1, 0.5f}, {3, 1.5f}},
      {{10, 0}, {4, 1}, 2.0f * quarter, {9.5f, -2}, {10.5f, 2}},
      {{-3, -4}, {1.5f, 1.5f}, quarter, {-3 - r, -4 - r}, {-3 + r, -4 + r}},
  };
  // The expected box starts inside out, so the first case sets it whole. It then grows with the
  // sprites: after the second case it runs from (1, -2) to (10.5, 2).
  glm::vec2 allLo(1e9f), allHi(-1e9f);
  Batch* batch = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Sprite* sprite = MakeSprite(c.at, c.scale);
    sprite->GetOwner()->GetComponent<Transform>()->SetRotation(c.angle);
    sprite->flubdate();
    Renderer().Update();
    ASSERT_NE(sprite->batch, nullptr);
    batch = sprite->batch;
    glm::vec3 lo, hi;
    ASSERT_TRUE(batch->DrawnBounds(lo, hi));
    allLo = glm::min(allLo, c.lo);
    allHi = glm::max(allHi, c.hi);
    EXPECT_NEAR(lo.x, allLo.x, 1e-4f);
    EXPECT_NEAR(lo.y, allLo.y, 1e-4f);
    EXPECT_NEAR(hi.x, allHi.x, 1e-4f);
    EXPECT_NEAR(hi.y, allHi.y, 1e-4f);
  }
  // All three sprites share one batch, which is what makes its box the union of the cases.
  EXPECT_EQ(batch->GetSprites().size(), 3u);
  // A matrix that is not affine has no box; nor does the layer holding it.
  batch->GetSprites()[1]->model[0][3] = 0.5f;
  // The matrix was written straight into the sprite, so the batch has to take it up before its box
  // is asked for.
  batch->UpdateTransformBuffer();
  glm::vec3 lo, hi;
  EXPECT_FALSE(batch->DrawnBounds(lo, hi));
  glm::vec3 layerLo(0.0f), layerHi(-1.0f);
  EXPECT_FALSE(batch->owner->GetLayers().at(0).GrowDrawnBounds(layerLo, layerHi));
  // No sprites: an empty box.
  for (Sprite* sprite : std::vector<Sprite*>(batch->GetSprites())) sprite->SetVisible(false);
  // The loop above walks a copy of the list, because hiding a sprite takes it out of the batch's
  // own list.
  batch->UpdateTransformBuffer();
  // An empty batch still answers true, with a low corner above the high one. False is kept for a
  // box that cannot be given.
  ASSERT_TRUE(batch->DrawnBounds(lo, hi));
  EXPECT_GT(lo.x, hi.x);
}

TEST(TransformBox, AffineMatricesMoveTheBoxAndOthersGiveNone) {
  // The box is both input and output. The identity leaves it as it was, so the second call below
  // starts from these same corners.
  glm::vec3 lo(-1, -2, 0), hi(1, 2, 0);
  EXPECT_TRUE(TransformBox(glm::mat4(1.0f), lo, hi));
  EXPECT_EQ(lo, glm::vec3(-1, -2, 0));
  EXPECT_EQ(hi, glm::vec3(1, 2, 0));
  glm::mat4 m(1.0f);
  m[0][0] = -3.0f;  // a mirrored x
  m[1][0] = 1.0f;   // y shears into x
  m[3] = {5, 6, 7, 1};  // moved
  EXPECT_TRUE(TransformBox(m, lo, hi));
  // The new x is 5 - 3x + y. With x within 1 and y within 2 of zero it reaches 3 + 2 either side
  // of 5, from 0 to 10. The negative factor must not swap the low and high ends.
  EXPECT_EQ(lo, glm::vec3(5 - 3 - 2, 4, 7));
  EXPECT_EQ(hi, glm::vec3(5 + 3 + 2, 8, 7));
  glm::vec3 emptyLo(0.0f), emptyHi(-1.0f);
  EXPECT_TRUE(TransformBox(m, emptyLo, emptyHi));
  EXPECT_GT(emptyLo.x, emptyHi.x) << "an empty box stays empty";
  // The last row is no longer 0, 0, 0, 1, so w would depend on z and the matrix is not affine.
  m[2][3] = 1.0f;  // projective
  EXPECT_FALSE(TransformBox(m, lo, hi));
}

// The transform's sixteen floats are read as four rows, whatever glm's layout.
TEST(GiantVBO, TransformsAPositionByTheRowsOfItsTransform) {
  std::vector<glm::vec3> positions{{1, 2, 3}};
  const float rows[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
  glm::mat4 transform;
  std::copy(rows, rows + 16, &transform[0][0]);
  // Read by rows, x becomes 1 + 10, y 2 + 20 and z 3 + 30. An ordinary glm product would take 10,
  // 20 and 30 as parts of w and leave the position where it was.
  GiantVBO::TransformPositions(positions, {0}, {transform});
  EXPECT_EQ(positions[0], glm::vec3(11, 22, 33));
  std::vector<glm::vec3> unknown{{1, 2, 3}};
  // The vertex names transform 4 but the list holds only one.
  GiantVBO::TransformPositions(unknown, {4}, {transform});
  EXPECT_EQ(unknown[0], glm::vec3(1, 2, 3)) << "a vertex whose transform is missing stays";
}

// One quad: 48 bytes of positions and 64 of colours, each list from a 64-byte boundary.
TEST_F(BatchTest, AGiantBufferTakesABatchInWholeSixtyFourByteSteps) {
  const std::vector<Sprite*> s = Batched(1);
  Batch* batch = s[0]->batch;
  ASSERT_NE(batch, nullptr);
  batch->dynamicBuffersMustUpdate = batch->elementBuffersMustUpdate = true;
  batch->Rebuild();
  GiantVBO giant;
  ASSERT_NE(giant.GetID(), 0u);
  giant.DrawBatches(batch, 1);
  // The positions' 48 bytes are rounded up to 64 and the colours fill another 64, so one quad
  // moves the offset by 128. The next draw starts there, and a draw of no batches moves nothing.
  EXPECT_EQ(giant.GetOffset(), 128u);
  giant.DrawBatches(batch, 1);
  EXPECT_EQ(giant.GetOffset(), 256u);
  giant.DrawBatches(batch, 0);
  EXPECT_EQ(giant.GetOffset(), 256u);
}

// The whole worked value: one vertex (1, 2, 3) under the transform floats
// 1,0,0,10, 0,1,0,20, 0,0,1,30, 0,0,0,1 lands in the buffer as (11, 22, 33),
// its colour from the next 64-byte boundary, and the offset moves by 128.
TEST_F(BatchTest, AGiantBufferHoldsAOneVertexBatchTransformedByTheRowsOfItsTransform) {
  Sprite* sprite = MakeSprite({0, 0});
  const glm::vec4 colour(0.25f, 0.5f, 0.75f, 1.0f);
  sprite->SetMesh(new Mesh({{1, 2, 3}}, {colour}, {{0, 0}}, {0}));
  sprite->flubdate();
  Batch* batch = sprite->batch;
  ASSERT_NE(batch, nullptr);
  const float rows[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
  // Written after flubdate and before Rebuild, so that these floats are the ones the batch works
  // with.
  std::copy(rows, rows + 16, &sprite->model[0][0]);
  batch->dynamicBuffersMustUpdate = batch->elementBuffersMustUpdate = true;
  batch->Rebuild();
  GiantVBO giant;
  giant.DrawBatches(batch, 1);
  EXPECT_EQ(giant.GetOffset(), 128u);
  const std::vector<float> written = testing::ReadBuffer<float>(giant.GetID(), 20);
  // The position fills floats 0 to 2. The next list starts at byte 64, which is float 16, and the
  // floats between are padding that is not checked.
  EXPECT_EQ(std::vector<float>(written.begin(), written.begin() + 3), (std::vector<float>{11, 22, 33}));
  EXPECT_EQ(std::vector<float>(written.begin() + 16, written.end()), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}))
      << "the colour starts 64 bytes in";
}

}  // namespace
}  // namespace QX
