// A host editing a level through the editor exports only, saving after each step.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineExports.h"
#include "EngineHost.h"

namespace QX::Testing {
namespace {

constexpr int kQ = 81, kY = 89, kZ = 90, kDelete = 261, kControl = 2;

// Global because the callback is a plain function that gets no pointer back to the test. Clear it
// before use, as entries from an earlier test would otherwise remain.
std::vector<std::pair<Space*, bool>> gHeard;
void Hear(Space* space, bool selection) { gHeard.emplace_back(space, selection); }

// Fixture that edits the room through the exported functions in e, and judges most results by the
// level as saved and not by the editor's own state.
class EditorManagerHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the test's name, so tests running at the same time do not write into
    // each other's files.
    host = std::make_unique<EngineHost>(std::filesystem::temp_directory_path() / "quill-editor-host" /
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(host->bound);
    // The host must be bound before it starts, and its editor is checked only after Start. The
    // pointer e refers into host and is valid only as long as host lives.
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    e = &host->engine;
    e->set_editor_frozen_editing_mode(host->editor, true);
    space = host->LoadLevel(QX_FIXTURES_DIR "/editor/editor_room.json");
    e->select_space(host->editor, space);
  }
  void TearDown() override { CloseAndRemove(host); }

  void Key(int key, int action, int mods = 0) { e->key_event(host->editor, key, 0, action, mods); }
  // Runs one update in editing mode; the tests call it after an undo, redo or delete, before they
  // save.
  void Frozen() { e->EditorRunFrozenUpdate(host->session); }
  Json::Value Save() { return host->Saved(space); }
  Object* Named(const char* name) { return e->GetObjectPointer(space, name); }
  void SelectOnly(std::initializer_list<const char*> names) {
    e->clear_object_selection(host->editor);
    for (const char* name : names) e->select_object(host->editor, Named(name));
  }
  // A missing object gives -1000, which matches no expected layer, so the check fails without
  // following a null pointer. An object saved without a Sprite reads as 0, as JsonCpp turns a null
  // value into 0.
  static int Zlayer(const Json::Value& level, const char* name) {
    const Json::Value* object = FindSavedObject(level, name);
    return object ? (*object)["Sprite"]["zlayer"].asInt() : -1000;
  }

  std::unique_ptr<EngineHost> host;
  Launcher::EngineExports* e = nullptr;
  Space* space = nullptr;
};

TEST_F(EditorManagerHost, ALoadedRoomIsSelectedAndReported) {
  for (const char* name : {"Rug", "Crate", "Ball", "Shelf"}) {
    ASSERT_NE(Named(name), nullptr) << name;
    EXPECT_TRUE(e->get_object_data(host->editor, Named(name), "s")) << name;
  }
  EXPECT_EQ(e->get_selected_object(host->editor), nullptr);
  gHeard.clear();
  e->set_object_modify_callback(host->editor, &Hear);
  e->editor_command(host->editor, "objhier");
  // The command reports twice, in this order: first for the space with the flag false, then for
  // the selection with it true.
  EXPECT_EQ(gHeard, (std::vector<std::pair<Space*, bool>>{{space, false}, {space, true}}));
  EXPECT_EQ(e->get_component_type_count(host->editor), 148);
}

TEST_F(EditorManagerHost, QIsUndoneAndRedoneWithTheSameId) {
  SelectOnly({"Crate"});
  // The id is copied out because the saved level is a temporary that ends with this statement.
  const Json::Value id = (*FindSavedObject(Save(), "Crate"))["id"];
  Key(kQ, 1);
  Key(kQ, 0);
  EXPECT_EQ(Zlayer(Save(), "Crate"), 2);
  Key(kZ, 1, kControl);
  Frozen();
  const Json::Value undone = Save();
  EXPECT_EQ(Zlayer(undone, "Crate"), 3);
  EXPECT_EQ((*FindSavedObject(undone, "Crate"))["id"], id);
  Key(kY, 1, kControl);
  Frozen();
  EXPECT_EQ(Zlayer(Save(), "Crate"), 2);
}

// Q lowers the layer from 3 to 2 while still editing. Had the later control-Z undone it, the save
// would show 3.
TEST_F(EditorManagerHost, WhilePlayingControlZUndoesNothing) {
  SelectOnly({"Crate"});
  Key(kQ, 1);
  e->set_editor_frozen_editing_mode(host->editor, false);
  Key(kZ, 1, kControl);
  Key(kZ, 0, kControl);
  host->Frames(1);
  EXPECT_EQ(Zlayer(Save(), "Crate"), 2);
}

// Parent and child are both selected, so both are recorded. Undo must not restore the jar twice:
// it belongs inside the shelf only, with its old id, and never as a loose object at the top level.
TEST_F(EditorManagerHost, AShelfAndItsJarComeBackAsOne) {
  SelectOnly({"Shelf", "Jar"});
  const Json::Value jarId = (*FindSavedObject(Save(), "Shelf"))["children"][0]["id"];
  Key(kQ, 1);
  Key(kZ, 1, kControl);
  Frozen();
  // Kept in a variable because children below refers into it.
  const Json::Value level = Save();
  int shelves = 0, loose = 0;
  for (const Json::Value& object : level["objects"]) {
    shelves += object["name"] == "Shelf";
    loose += object["name"] == "Jar";
  }
  EXPECT_EQ(shelves, 1);
  EXPECT_EQ(loose, 0);
  const Json::Value& children = (*FindSavedObject(level, "Shelf"))["children"];
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0]["name"], "Jar");
  EXPECT_EQ(children[0]["id"], jarId);
  EXPECT_EQ(children[0]["Sprite"]["zlayer"].asInt(), 4);
}

TEST_F(EditorManagerHost, DeleteActsOnReleaseAndIsUndone) {
  SelectOnly({"Ball"});
  Key(kDelete, 1);
  Frozen();
  // The press has had a whole update to take effect, and the ball is still there.
  EXPECT_NE(FindSavedObject(Save(), "Ball"), nullptr);
  Key(kDelete, 0);
  Frozen();
  EXPECT_EQ(FindSavedObject(Save(), "Ball"), nullptr);
  Key(kZ, 1, kControl);
  Frozen();
  EXPECT_NE(FindSavedObject(Save(), "Ball"), nullptr);
  // The ball is looked up by name again, since the pointer from before the delete cannot be relied
  // on.
  EXPECT_EQ(e->get_selected_object(host->editor), Named("Ball"));
}

TEST_F(EditorManagerHost, ClearCurrentSpaceEmptiesTheSpace) {
  e->ClearCurrentSpace(host->editor);
  EXPECT_EQ(Save()["objects"].size(), 0u);
  EXPECT_EQ(e->get_selected_object(host->editor), nullptr);
  // Nothing is checked afterwards: the point is that an update runs through with the space
  // emptied.
  Frozen();
}

// A C host passes the mode as a byte; any byte but 0 means editing.
TEST_F(EditorManagerHost, AnyNonZeroByteSetsTheMode) {
  // RTLD_NOLOAD yields a handle only if the library is already loaded, so the function found is
  // the one the host is using and not a second copy.
  void* library = dlopen("libEngine.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  // The parameter is typed as a byte on purpose. Through a bool parameter the compiler would turn
  // 2 into 1 before the call, and the test would never pass a byte other than 0 or 1.
  auto set = reinterpret_cast<void (*)(EditorInterfaceManager*, unsigned char)>(
      dlsym(library, "set_editor_frozen_editing_mode"));
  ASSERT_NE(set, nullptr);
  set(host->editor, 0);
  SelectOnly({"Crate"});
  Key(kQ, 1);  // playing: a key for the game
  EXPECT_EQ(Zlayer(Save(), "Crate"), 3);
  set(host->editor, 2);
  Key(kQ, 1);
  // Only this second Q counts, taking the layer from 3 to 2; had the first one acted too, it would
  // be 1.
  EXPECT_EQ(Zlayer(Save(), "Crate"), 2);
  // Gives back only the reference taken by dlopen above.
  dlclose(library);
}

}  // namespace
}  // namespace QX::Testing
