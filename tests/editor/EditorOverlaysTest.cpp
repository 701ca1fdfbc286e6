// What the frozen frame queues on the edited space's debug renderer, which
// collects only with a GL context.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "EditorTestSupport.h"
#include "HiddenGLContext.h"
#include "graphics/DebugShapes.h"
#include "graphics/debugRenderer.h"
#include "physics/Phys/AABB.h"

namespace QX::Testing {
namespace {

// Gives each drawing test an empty line queue on the edited space's renderer. The base set-up has
// to run first, since it creates the space. The renderer is only borrowed from that space.
class EditorDrawing : public EditorTest {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    EditorTest::SetUp();
    debug = space->debugDraw.get();
    // Without collecting, every count would be zero and the tests that expect no lines would pass
    // for the wrong reason.
    ASSERT_TRUE(debug->IsCollecting());
    debug->Flush();
  }
  // Queued lines by width.
  std::map<float, std::size_t> Counts() const {
    std::map<float, std::size_t> counts;
    for (const auto& [width, batch] : debug->GetLineBatches()) counts[width] = batch.lines.size();
    return counts;
  }
  // A width with nothing queued has no batch, so it counts as 0. Keys are compared exactly, so a
  // test must ask with the very float the drawing code used.
  std::size_t Count(float width) const {
    const auto found = debug->GetLineBatches().find(width);
    return found == debug->GetLineBatches().end() ? 0 : found->second.lines.size();
  }
  debugRenderer* debug = nullptr;
};

using DebugShapes = EditorDrawing;
using EditorOverlays = EditorDrawing;
using EditorGrid = EditorDrawing;

// A polygon's first line is the closing one, from the last corner to the first, so four corners
// give four lines. A circle is 32 segments starting at its rightmost point: centre (1, 2) with
// radius 0.5 starts at (1.5, 2).
TEST_F(DebugShapes, PolygonsCirclesBoxesAndEllipses) {
  const glm::vec2 square[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  DrawDebugPolygon(square, 0, glm::vec3(1.0f), space->GetHandle(), 2.0f);
  EXPECT_TRUE(debug->GetLineBatches().empty());
  DrawDebugPolygon(square, 4, glm::vec3(1.0f), space->GetHandle(), 2.0f);
  ASSERT_EQ(Count(2.0f), 4u);
  EXPECT_EQ(debug->GetLineBatches().at(2.0f).lines[0].arr[0], square[3]);
  EXPECT_EQ(debug->GetLineBatches().at(2.0f).lines[0].arr[1], square[0]);
  debug->Flush();
  DrawDebugCircle({1.0f, 2.0f}, 0.5f, glm::vec3(1.0f), space->GetHandle(), 3.0f);
  ASSERT_EQ(Count(3.0f), 32u);
  EXPECT_EQ(debug->GetLineBatches().at(3.0f).lines[0].arr[0], glm::vec2(1.5f, 2.0f));
  debug->Flush();
  DrawDebugBox(Phys::AABB({0, 0}, {2, 1}), glm::vec3(1.0f), space->GetHandle(), 2.0f);
  EXPECT_EQ(Count(2.0f), 4u);
}

TEST_F(EditorOverlays, SelectorsAndColliderOutlinesFollowTheSwitches) {
  Load("editor_room");
  // Rug, Shelf, Jar: selectors only; Crate: selector and 4 segments; Ball:
  // selector and an ellipse (32 at width 1 and its radius line).
  debug->Flush();
  editor->DrawObjectOverlays();
  EXPECT_EQ(Count(1.5f), 5u * 4u);
  EXPECT_EQ(Count(1.75f), 4u + 1u);
  EXPECT_EQ(Count(1.0f), 32u);
  debug->Flush();
  editor->drawColliders = false;
  editor->DrawObjectOverlays();
  // Crate and Ball lose their selectors along with their outlines when colliders are off, which
  // leaves three selectors of four lines each.
  EXPECT_EQ(Count(1.5f), 3u * 4u);
  EXPECT_EQ(Count(1.75f), 0u);
  debug->Flush();
  editor->drawColliders = true;
  editor->allowedZLayers = {3};
  editor->DrawObjectOverlays();
  EXPECT_EQ(Count(1.5f), 2u * 4u);  // Crate and Ball keep theirs
  debug->Flush();
  editor->drawColliders = editor->drawSelectors = false;
  editor->DrawObjectOverlays();
  EXPECT_TRUE(debug->GetLineBatches().empty());
}

TEST_F(EditorGrid, LinesByScale) {
  struct Case {
    glm::vec2 scale;
    std::size_t minor;
    std::size_t major;
  };
  // At scale 1 each axis has 64 lines, and 13 of them are major, as many as the multiples of 5
  // from -32 to 31. At scale 12 the span is 768 units, where the same spacing gives 153, and that
  // axis draws no minor lines. At 50 and 101 neither axis draws any.
  for (const Case& c : {Case{{1, 1}, 2 * (64 - 13), 2 * 13}, Case{{12, 1}, 64 - 13, 153 + 13}, Case{{50, 101}, 0, 0}}) {
    debug->Flush();
    editor->camera->SetWorldScale(c.scale);
    editor->DrawGrid();
    EXPECT_EQ(Count(0.1f), c.minor) << c.scale.x;
    EXPECT_EQ(Count(0.15f), c.major) << c.scale.x;
  }
  debug->Flush();
  editor->camera->SetWorldScale(glm::vec2(1.0f, 1.0f));
  // Camera places are in pixels here: 640 at 64 pixels a unit is unit 10, so the 64 vertical lines
  // run from -22 to 41.
  editor->camera->SetWorldTranslation({640.0f, 0.0f});
  editor->DrawGrid();
  float lowest = 1e9f, highest = -1e9f;
  for (const auto& [width, batch] : debug->GetLineBatches())
    for (const debugRenderLine& line : batch.lines)
      if (line.arr[0].x == line.arr[1].x) {
        lowest = std::min(lowest, line.arr[0].x);
        highest = std::max(highest, line.arr[0].x);
      }
  EXPECT_EQ(lowest, 10.0f - 32.0f);
  EXPECT_EQ(highest, 10.0f + 31.0f);
  // No pixels per unit, no grid.
  debug->Flush();
  session->SetPixelsPerUnit(0);
  editor->DrawGrid();
  EXPECT_TRUE(debug->GetLineBatches().empty());
}

}  // namespace
}  // namespace QX::Testing
