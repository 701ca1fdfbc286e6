// Hazard looks: the grid a hazard's rectangle holds, its rise, its wave near
// and far from the player, the liquids' and fire's particles, and the limits.
#include <cmath>
#include <string>
#include <vector>

#include "../LevelObjectWorld.h"
#include "gameplay/level/objects/HazardSprite.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

class HazardSpriteTest : public LevelObjectWorld {
 protected:
  // Type, turn (in radians) and Sprite are in place before InitializeObject. The layer 3 is there
  // to be recognised later on the grid's sprites and on the particles, which must take it over
  // from the hazard.
  HazardSprite* MakeHazard(HazardType type, glm::vec2 at, glm::vec2 scale, float turn = 0.0f) {
    Object* o = Make("Hazard", at, 0, scale);
    o->GetComponent<Transform>()->SetRotation(turn);
    o->CreateComponent<Sprite>()->SetZlayer(3);
    auto* hazard = o->CreateComponent<HazardSprite>();
    hazard->Type = type;
    o->InitializeObject();
    return hazard;
  }
  // The hazard only looks the player up by name.
  Object* MakeTarget(glm::vec2 at) { return Place("Player", at, 0); }

  // A node's x and y are its fixed place in the grid; this is where it stands in the world after
  // rise, wave and turn.
  static glm::vec2 NodeAt(const HazardSprite::Node& n) { return n.transform->GetWorldTranslation(); }
  // How far column i has risen: its nodes share the wave, so their spacing tells.
  static float Risen(const HazardSprite* h, std::size_t i) {
    // World height is origin.y + risen x (y + wave), so subtracting two nodes of one column
    // removes both origin and wave. With y 0 and 1.5 and a world gap of 0.75 the column is half
    // risen. It needs an unturned hazard and at least two nodes in the column, or the division is
    // by zero.
    const HazardSprite::Column& c = h->grid[i];
    return (NodeAt(c.back()).y - NodeAt(c.front()).y) / (c.back().y - c.front().y);
  }
  // The gain of the wave on the bottom node of column i, once risen.
  float GainAt(const HazardSprite* h, std::size_t i) const {
    // The bottom node has y 0, so once fully risen its height above the origin is gain x sine, and
    // dividing by the sine leaves the gain. The caller must pick a time when the sine is not near
    // zero, and call before the space's clock moves on.
    const float phase = std::sin(space->GetElapsedTime() * 8.0f + 0.5f * static_cast<float>(i));
    return (NodeAt(h->grid[i].front()).y - h->origin.y) / phase;
  }
};

TEST_F(HazardSpriteTest, WaitsForThePlayerThenFillsTheRectangleColumnByColumn) {
  // The rectangle is one larger than the scale, 1 + 1 = 2 each way, while the origin lies half the
  // scale from the centre: 10 - 0.5 = 9.5 and 0 - 0.5 = -0.5.
  HazardSprite* h = MakeHazard(HazardType::_WavySpikes, {10.0f, 0.0f}, {1.0f, 1.0f});
  Steps(3);
  EXPECT_FALSE(h->setUp);
  EXPECT_TRUE(h->grid.empty());
  MakeTarget({100.0f, 100.0f});
  Steps(1);
  ASSERT_TRUE(h->setUp);
  EXPECT_FLOAT_EQ(h->width, 2.0f);
  EXPECT_FLOAT_EQ(h->height, 2.0f);
  EXPECT_EQ(h->origin, glm::vec2(9.5f, -0.5f));
  struct Column {
    float x;
    std::vector<float> ys;
    float size;
  };
  // Columns are 0.75 apart and alternate between nodes of size 0.5 and 1, each stacked at steps of
  // its own size. A place at or past the edge is left out: y 2 is not below the height of 2, and a
  // fourth column would stand at x 2.25.
  const Column expected[] = {{0.0f, {0.0f, 0.5f, 1.0f, 1.5f}, 0.5f}, {0.75f, {0.0f, 1.0f}, 1.0f},
                             {1.5f, {0.0f, 0.5f, 1.0f, 1.5f}, 0.5f}};
  ASSERT_EQ(h->grid.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(h->grid[i].size(), expected[i].ys.size());
    for (std::size_t n = 0; n < expected[i].ys.size(); ++n) {
      const HazardSprite::Node& node = h->grid[i][n];
      EXPECT_FLOAT_EQ(node.x, expected[i].x);
      EXPECT_FLOAT_EQ(node.y, expected[i].ys[n]);
      Object* o = node.transform->GetOwner().Get();
      EXPECT_EQ(o->name, "Spike");
      EXPECT_EQ(ScaleOf(o), glm::vec2(expected[i].size));
      EXPECT_EQ(o->GetComponent<Sprite>()->GetZlayer(), 3);
      EXPECT_EQ(o->GetComponent<ParticleSystemData>(), nullptr) << "spikes have no particles";
    }
  }
  EXPECT_FALSE(h->bubbles);
  EXPECT_EQ(complaints, "");
}

// Column i waits (i mod 10) / 10 s and then rises evenly for 1 s. After 30 frames column 3 has
// risen 0.5 - 0.3 = 0.2 and column 5 is just due to start; column 10 starts a new group and rises
// together with column 0.
TEST_F(HazardSpriteTest, ColumnsRiseInGroupsOfTenEachInOneSecond) {
  MakeTarget({500.0f, 500.0f});
  // A scale of 9 gives a width of 10 and so 14 columns, the last at x 9.75: enough to reach into
  // the second group.
  HazardSprite* h = MakeHazard(HazardType::_WavySpikes, {0.0f, 0.0f}, {9.0f, 1.0f});
  ASSERT_EQ(h->grid.size(), 0u);
  struct Case {
    int frames;  // updates since set-up, the set-up's own included
    std::size_t column;
    float risen;
  };
  const Case cases[] = {
      {1, 0, 1.0f / 60.0f}, {30, 0, 0.5f},  {30, 3, 0.2f},  {30, 5, 0.0f},   {60, 0, 1.0f},
      {60, 9, 0.1f},        {60, 10, 1.0f}, {60, 11, 0.9f}, {84, 4, 1.0f},   {108, 9, 0.9f},
      {114, 9, 1.0f},       {114, 12, 1.0f}, {120, 13, 1.0f},
  };
  int played = 0;
  for (const Case& c : cases) {
    // Only the difference is played, so the cases must stay in order of their frames.
    Steps(c.frames - played);
    played = c.frames;
    ASSERT_GE(h->grid.size(), 14u);
    EXPECT_NEAR(Risen(h, c.column), c.risen, 1e-3f) << "column " << c.column << " after " << c.frames;
  }
}

// The gain is 10 / distance, held between 2 and 0.5: it stays at 2 up to a distance of 5, is 10/10
// = 1 at 10 and stays at 0.5 from 20 on.
TEST_F(HazardSpriteTest, TheWaveIsHalfFarAwayAndAFifthOfItsAmplitudeClose) {
  Object* player = MakeTarget({500.0f, 0.0f});
  HazardSprite* h = MakeHazard(HazardType::_WavySpikes, {0.0f, 0.0f}, {1.0f, 1.0f});
  // 75 frames are 1.25 s, so the phase is 8 x 1.25 = 10 and its sine about -0.54. Over the ten
  // single steps that follow, the sine stays between about -0.65 and -1, which keeps the division
  // in GainAt accurate.
  Steps(75);  // risen, and the wave well away from its zeros
  const glm::vec2 base = h->origin;  // column 0's bottom node
  struct Case {
    float distance;
    float gain;
  };
  for (const Case& c : {Case{0.0f, 2.0f}, Case{3.0f, 2.0f}, Case{5.0f, 2.0f}, Case{10.0f, 1.0f}, Case{19.0f, 10.0f / 19},
                        Case{20.0f, 0.5f}, Case{25.0f, 0.5f}, Case{400.0f, 0.5f}}) {
    // The distance is set from the node's place at rest, not from where the wave has carried it.
    // Measured from the moving node, the expected 10/19 at distance 19 would be missed by more
    // than the tolerance.
    TransformOf(player)->SetWorldTranslation(base + glm::vec2(0.0f, -c.distance));
    Steps(1);
    EXPECT_NEAR(GainAt(h, 0), c.gain, 1e-3f) << "at " << c.distance;
  }
  // A respawned player is found again by name; without one the wave is the far one.
  TransformOf(player)->SetWorldTranslation(base);
  // From here the old pointer is not used again; the hazard must cope with the lost player for one
  // step before the next one appears.
  player->Delete();
  Steps(1);
  EXPECT_NEAR(GainAt(h, 0), 0.5f, 1e-3f) << "no player";
  MakeTarget(base + glm::vec2(0.0f, -3.0f));
  Steps(1);
  EXPECT_NEAR(GainAt(h, 0), 2.0f, 1e-3f) << "the new player";
  EXPECT_EQ(complaints, "");
}

TEST_F(HazardSpriteTest, NodesFollowTheHazardsTurnAndPlace) {
  MakeTarget({500.0f, 500.0f});
  const float quarter = 1.5707964f;
  HazardSprite* h = MakeHazard(HazardType::_WavySpikes, {0.0f, 0.0f}, {1.0f, 1.0f}, quarter);
  // 80 frames are past the 1.2 s that column 2 needs to rise fully, so its nodes stand at their
  // whole spacing.
  Steps(80);
  EXPECT_NEAR(h->axis1.x, 0.0f, 1e-6f);
  EXPECT_NEAR(h->axis1.y, 1.0f, 1e-6f);
  EXPECT_NEAR(h->axis2.x, -1.0f, 1e-6f);
  // Column 2 (x 1.5) stands along the turned first axis; its nodes step along the second.
  const HazardSprite::Column& c = h->grid[2];
  EXPECT_NEAR(NodeAt(c.back()).y - NodeAt(c.front()).y, 0.0f, 1e-4f);
  // The column's y runs from 0 to 1.5, and the turned second axis points to -x, so the top node
  // ends 1.5 to the left of the bottom one. The wave is common to both and cancels out.
  EXPECT_NEAR(NodeAt(c.back()).x - NodeAt(c.front()).x, -1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(c.front().transform->GetWorldRotation(), quarter);
  // Moving the hazard moves its grid with it.
  h->GetOwner()->GetComponent<Transform>()->SetWorldTranslation({10.0f, 0.0f});
  // Read after the hazard was moved but before an update: the full 10 units must come in the next
  // step, as the update places the nodes. The wide tolerance leaves room for the wave's own
  // change, at most about 0.07 in one frame.
  const glm::vec2 before = NodeAt(c.front());
  Steps(1);
  EXPECT_NEAR(NodeAt(c.front()).x - before.x, 10.0f, 0.5f);
}

TEST_F(HazardSpriteTest, LiquidsAndFireMakeTheirParticles) {
  MakeTarget({500.0f, 500.0f});
  HazardSprite* fire = MakeHazard(HazardType::_Fire, {2.0f, 3.0f}, {4.0f, 2.0f});
  HazardSprite* water = MakeHazard(HazardType::_Water, {0.0f, 0.0f}, {4.0f, 5.0f});
  HazardSprite* acid = MakeHazard(HazardType::_Acid, {0.0f, 0.0f}, {4.0f, 5.0f});
  Steps(2);
  // Fire: its bubbles alone, a line along the bottom edge.
  EXPECT_TRUE(fire->grid.empty());
  ASSERT_TRUE(fire->bubbles);
  EXPECT_EQ(fire->bubbles->name, "BubbleParticles");
  // The line sits at the centre's x and at 3 - 2/2 = 2, half the scale below the centre; its width
  // is the scale plus one, 4 + 1 = 5.
  EXPECT_EQ(At(fire->bubbles.Get()), glm::vec2(2.0f, 2.0f));
  const ParticleEmitter* line = fire->bubbles->GetComponent<ParticleEmitter>();
  EXPECT_EQ(line->shape, EmitterShape::LINE_EMITTER);
  EXPECT_FLOAT_EQ(line->width, 5.0f);
  const ParticleSystemData* flames = fire->bubbles->GetComponent<ParticleSystemData>();
  EXPECT_EQ(flames->texture_name, "Particle_Arc.png");
  EXPECT_FLOAT_EQ(flames->duration, 0.6f);
  EXPECT_EQ(flames->emissionRate, 8000u);
  EXPECT_EQ(flames->zlayer, 3);
  // Liquids: 2.5 cells in columns 2.5 apart; the top node carries the surface's particles.
  for (HazardSprite* h : {water, acid}) {
    SCOPED_TRACE(static_cast<int>(h->Type));
    ASSERT_TRUE(h->bubbles);
    EXPECT_FLOAT_EQ(h->bubbles->GetComponent<ParticleSystemData>()->duration, 5.0f * 0.24f);
    ASSERT_EQ(h->grid.size(), 2u);
    // The width is 5, so columns stand at x 0 and 2.5, and one at 5 would already be on the edge.
    EXPECT_FLOAT_EQ(h->grid[1].front().x, 2.5f);
    const HazardSprite::Column& c = h->grid[0];
    ASSERT_EQ(c.size(), 3u);  // y 0, 2.5, 5 of height 6
    for (std::size_t n = 0; n < c.size(); ++n) {
      Object* node = c[n].transform->GetOwner().Get();
      const bool top = n + 1 == c.size();
      EXPECT_EQ(node->GetComponent<ParticleSystemData>() != nullptr, top) << n;
      const Sprite* sprite = node->GetComponent<Sprite>();
      EXPECT_EQ(sprite->getTexName(), "Particle_Charcoal_Thick.png");
      EXPECT_EQ(sprite->scale_offset, glm::vec2(2.5f));
      const float alpha = h->Type == HazardType::_Water ? 0.5f : 0.7f;
      // Nodes within 2 of the top are fully transparent: with a height of 6 that means y 5, while
      // y 0 and 2.5 keep the liquid's alpha. The surface is thus shown by the top node's particles
      // and not by its sprite.
      EXPECT_FLOAT_EQ(sprite->GetColor().a, c[n].y >= h->height - 2.0f ? 0.0f : alpha) << n;
    }
    const ParticleSystemData* surface = c.back().transform->GetOwner()->GetComponent<ParticleSystemData>();
    EXPECT_EQ(surface->GetUPF(), 4u);
    EXPECT_EQ(surface->emissionRate, 300u);
    EXPECT_EQ(surface->texture_name, "Particle_Arc.png");
    EXPECT_EQ(surface->zlayer, 3);
  }
  EXPECT_EQ(complaints, "");
}

TEST_F(HazardSpriteTest, AGridPastTwentyThousandNodesIsNotBuilt) {
  MakeTarget({0.0f, 0.0f});
  struct Case {
    glm::vec2 scale;
    bool built;
  };
  // The last case builds about 535 columns of four or two nodes, some 1600 in all. The empty
  // columns of the third case show that counting nodes alone would not stop the loop, and at 1e30
  // adding 0.75 to a float soon no longer changes it.
  const Case cases[] = {
      {{1000.0f, 1000.0f}, false},  // about two million nodes
      {{1e30f, 1.0f}, false},       // columns that never reach the edge
      {{1e6f, -1.0f}, false},       // no height, a million empty columns
      {{400.0f, 1.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.x);
    complaints.clear();
    HazardSprite* h = MakeHazard(HazardType::_WavySpikes, {0.0f, 0.0f}, c.scale);
    // Two steps, so that a second attempt would show as a second message.
    Steps(2);
    EXPECT_TRUE(h->setUp) << "not tried again";
    EXPECT_EQ(h->grid.empty(), !c.built);
    EXPECT_EQ(Lines(complaints, "more than 20000 nodes"), c.built ? 0 : 1) << complaints;
    if (!c.built) {
      EXPECT_NE(complaints.find("\"Hazard\""), std::string::npos);
    }
    // Taken away so that the next case has the space to itself and its message count stays its
    // own.
    h->GetOwner()->Delete();
  }
}

TEST_F(HazardSpriteTest, AnUnknownTypeShowsNothingAndSaysSo) {
  MakeTarget({0.0f, 0.0f});
  // The cast stands for a number read from data that matches no enumerator; three steps must still
  // give a single message.
  HazardSprite* h = MakeHazard(static_cast<HazardType>(7), {0.0f, 0.0f}, {1.0f, 1.0f});
  Steps(3);
  EXPECT_TRUE(h->grid.empty());
  EXPECT_FALSE(h->bubbles);
  EXPECT_EQ(Lines(complaints, "Type 7 names no hazard"), 1) << complaints;
}

}  // namespace
}  // namespace QX::Testing
