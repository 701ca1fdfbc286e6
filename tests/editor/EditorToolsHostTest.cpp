// A host editing with the mouse through the exports only, in a 640 x 360 view
// at 64 pixels a unit: world (x, y) is pixel (320 + 64 x, 180 - 64 y).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "EngineExports.h"
#include "EngineHost.h"

namespace QX::Testing {
namespace {

// The key code goes first and the modifier last in the key events sent by Undo.
constexpr int kZ = 90, kControl = 2;
constexpr float kPi = 3.14159265f;

// Drives a loaded level through the engine's exported functions alone and reads results back from
// the saved level. The export table belongs to the host, so the pointer to it is valid only until
// TearDown.
class EditorToolsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests do not share files.
    host = std::make_unique<EngineHost>(std::filesystem::temp_directory_path() / "quill-editor-tools-host" /
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(host->bound);
    host->Start();
    e = &host->engine;
    // The size must match the 640 x 360 view that MoveTo assumes, or every click lands elsewhere.
    e->ChangeWindowDimensions(host->session, 0, 0, 640, 360);
    e->set_editor_frozen_editing_mode(host->editor, true);
    space = host->LoadLevel(QX_FIXTURES_DIR "/editor/editor_room.json");
    e->select_space(host->editor, space);
    // Loading while editing selects the loaded objects, so the selection is emptied to let the
    // first click decide it.
    e->clear_object_selection(host->editor);
    Frame();
  }
  void TearDown() override { CloseAndRemove(host); }

  void Frame() { e->EditorRunFrozenUpdate(host->session); }
  void MoveTo(float x, float y) {
    // Rounds to the nearest pixel, with y flipped: (3.5, 1) becomes pixel (544, 116).
    e->mouse_moved_event(host->editor, static_cast<int>(std::lround(320.0f + 64.0f * x)),
                         static_cast<int>(std::lround(180.0f - 64.0f * y)));
  }
  // Over the start, a frame, the press, over the end, two frames, the release.
  void Drag(glm::vec2 from, glm::vec2 to) {
    MoveTo(from.x, from.y);
    // This frame lets the editor see the cursor over the start before the button goes down.
    Frame();
    e->mouse_button_event(host->editor, 0, 1, 0);
    MoveTo(to.x, to.y);
    Frame();
    Frame();
    e->mouse_button_event(host->editor, 0, 0, 0);
    Frame();
  }
  // The result refers into the given level, which must outlive it, and the level must contain a
  // Crate.
  const Json::Value& Crate(const Json::Value& level) { return (*FindSavedObject(level, "Crate"))["Transform"]; }
  void Undo() {
    e->key_event(host->editor, kZ, 0, 1, kControl);
    e->key_event(host->editor, kZ, 0, 0, kControl);
    Frame();
  }

  std::unique_ptr<EngineHost> host;
  Launcher::EngineExports* e = nullptr;
  Space* space = nullptr;
};

TEST_F(EditorToolsHost, ClickTranslateRotateScaleAndUndoEach) {
  // Pixel (448, 116) is world (2, 1), where the Crate stands.
  e->mouse_moved_event(host->editor, 448, 116);
  Frame();
  e->mouse_button_event(host->editor, 0, 1, 0);
  e->mouse_button_event(host->editor, 0, 0, 0);
  ASSERT_EQ(e->get_selected_object(host->editor), e->GetObjectPointer(space, "Crate"));
  // Copied by value, since it is compared again after the level has been saved anew several times.
  const Json::Value id = (*FindSavedObject(host->Saved(space), "Crate"))["id"];

  e->editor_command(host->editor, "seltool translate");
  Drag({3.5f, 1.0f}, {5.0f, 0.5f});
  Json::Value level = host->Saved(space);
  // The drag moves by (1.5, -0.5), but the handle grabbed follows x alone: 2 + 1.5 = 3.5, while y
  // stays 1.
  EXPECT_NEAR(Crate(level)["localpos"]["x"].asFloat(), 3.5f, 1e-4f);
  EXPECT_NEAR(Crate(level)["localpos"]["y"].asFloat(), 1.0f, 1e-4f);

  e->editor_command(host->editor, "seltool rotate");
  const glm::vec2 c(3.5f, 1.0f);
  // The two ends lie 2 and 1.5 units from the centre; only the angle between them, a quarter turn,
  // counts.
  Drag(c + glm::vec2(2.0f, 0.0f), c + glm::vec2(0.0f, 1.5f));
  level = host->Saved(space);
  EXPECT_NEAR(Crate(level)["rotation"].asFloat(), kPi / 2.0f, 1e-3f);

  e->editor_command(host->editor, "seltool scale");
  Frame();
  // Handle 0 sits on the turned box's own +x side: straight up from the centre.
  Drag(c + glm::vec2(0.0f, 0.5f), c + glm::vec2(0.0f, 1.5f));
  level = host->Saved(space);
  // Going from 0.5 to 1.5 units from the centre triples the distance, so the box's own x scale
  // goes from 1 to 3 and y is untouched.
  EXPECT_NEAR(Crate(level)["localscl"]["x"].asFloat(), 3.0f, 1e-3f);
  EXPECT_NEAR(Crate(level)["localscl"]["y"].asFloat(), 1.0f, 1e-3f);

  // Each undo takes back one whole drag, the latest first: scale, then rotation, then place.
  Undo();
  level = host->Saved(space);
  EXPECT_NEAR(Crate(level)["localscl"]["x"].asFloat(), 1.0f, 1e-4f);
  Undo();
  level = host->Saved(space);
  EXPECT_NEAR(Crate(level)["rotation"].asFloat(), 0.0f, 1e-4f);
  Undo();
  level = host->Saved(space);
  EXPECT_NEAR(Crate(level)["localpos"]["x"].asFloat(), 2.0f, 1e-4f);
  EXPECT_NEAR(Crate(level)["localpos"]["y"].asFloat(), 1.0f, 1e-4f);
  // The Crate keeps its id through all three undos, so anything that refers to it by id still
  // finds it.
  EXPECT_EQ((*FindSavedObject(level, "Crate"))["id"], id);
}

}  // namespace
}  // namespace QX::Testing
