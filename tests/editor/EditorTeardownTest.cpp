// The editor manager's end: with the session mid-edit, and when its own
// construction fails part-way. Run under the sanitizers too, which report
// what is read after it is gone and what leaks. This program counts every
// allocation of its own (operator new is replaced here), so it stands alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "editor/tools/ToolManager.h"

namespace {

// Blocks made and freed since counting began; a countdown that, reaching
// zero, makes that allocation fail.
long gLive = 0;
bool gCounting = false;
long gFailIn = 0;

void* Allocate(std::size_t size) {
  if (gFailIn > 0 && --gFailIn == 0) throw std::bad_alloc();
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  if (gCounting) ++gLive;
  return block;
}

void Free(void* block) noexcept {
  if (block == nullptr) return;
  if (gCounting) --gLive;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
// The forms that never throw go through the same count (the library's
// temporary buffers use them and free with the sized form above).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

namespace QX::Testing {
namespace {

using EditorTeardown = EditorTest;

TEST_F(EditorTeardown, TheSessionEndsMidEditWithoutAToolHearingOfIt) {
  Load("editor_room");
  std::vector<std::string> log;  // outlives the session
  ToolManager& tools = editor->toolManager;
  tools.tools[0] = std::make_unique<Spy>(&tools, &log, "cursor");
  tools.tools[2] = std::make_unique<Spy>(&tools, &log, "translate");
  tools.activeTool = tools.tools[2].get();
  editor->SelectObject(Find("Crate")->GetHandle());
  editor->SelectObject(Find("Jar")->GetHandle());
  editor->StoreState(false, false);
  editor->StoreState(false, false);
  editor->Undo("");
  ASSERT_FALSE(editor->history.undoStack.empty());
  ASSERT_FALSE(editor->history.redoStack.empty());
  editor->allowedZLayers = {1, 3};
  // Both buttons held, the left one on the translate tool's handle.
  static_cast<Spy*>(tools.tools[2].get())->handle = true;
  editor->cursorScreen = {100, 100};
  editor->cursorWorld = {2.0f, 1.0f};
  mouse_button_event(editor, 0, 1, 0);
  mouse_button_event(editor, 2, 1, 0);
  Frame();
  ASSERT_FALSE(log.empty());
  ASSERT_EQ(log.front(), "translate press");
  ASSERT_EQ(log.back(), "translate drag");  // the gesture goes on
  log.clear();
  gGameSession = nullptr;
  DestroyGameSession(session);
  session = nullptr;
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(EditorTeardown, AnEditorNeverGivenASpaceEndsQuietly) {
  ::testing::internal::CaptureStderr();
  auto* alone = new EditorInterfaceManager(session);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(alone->currentSpace.Get(), nullptr);
  delete alone;
}

// Every allocation of the construction in turn fails: what was built before
// it goes with the throw, and nothing stays allocated.
TEST_F(EditorTeardown, AThrowMidConstructionLeavesNothingAllocated) {
  ::testing::internal::CaptureStderr();
  delete new EditorInterfaceManager(session);  // statics made once, not counted
  int failures = 0;
  bool built = false;
  for (long n = 1; !built && n < 100000; ++n) {
    gLive = 0;
    gCounting = true;
    gFailIn = n;
    try {
      delete new EditorInterfaceManager(session);
      built = gFailIn > 0;  // the countdown was never reached
    } catch (const std::bad_alloc&) {
      ++failures;
    }
    gFailIn = 0;
    gCounting = false;
    if (gLive != 0) {
      ::testing::internal::GetCapturedStderr();
      FAIL() << "with allocation " << n << " failing, " << gLive << " blocks stay allocated";
    }
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(built);
  EXPECT_GT(failures, 10);
}

}  // namespace
}  // namespace QX::Testing
