// GL names belong to the context that made them: a host that closes the
// window and opens another gets wrappers that work with their own data, and a
// wrapper made before the close neither reaches the new context nor hands its
// dead name on. Each test runs in a process of its own.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "graphics/GLNameFreeList.h"
#include "graphics/SSBOWrapper.h"
#include "graphics/VAOWrapper.h"
#include "graphics/VBOWrapper.h"

namespace QX {
namespace {

class GLContextNames : public ::testing::Test {
 protected:
  // The settings go into the session's config before GLFW is initialised and before Open creates a
  // window from them. The process id in the folder name keeps test processes running side by side
  // out of each other's config.
  void SetUp() override {
    const auto dir = std::filesystem::temp_directory_path() / ("quill-context-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    session = CreateGameSession((dir / "config.json").c_str());
    ASSERT_NE(session, nullptr);
    session->GetConfig()["FullScreen"] = "false";
    session->GetConfig()["WindowX"] = "64";
    session->GetConfig()["WindowY"] = "64";
    InitializeGLFW(session);
  }
  // GoogleTest runs this even after a failed assertion in SetUp, hence the null checks. An open
  // window is destroyed before the session it was created from.
  void TearDown() override {
    if (window) DestroyQuillWindow(nullptr, window);
    if (session) DestroyGameSession(session);
  }

  // Returns false only when no window could be made, which the first caller turns into a skip. A
  // GLEW failure is recorded as a test failure but still returns true. Draining the error queue
  // lets later glGetError checks see only what the test itself caused.
  bool Open() {
    window = CreateQuillWindow(session);
    if (!window) return false;
    EXPECT_EQ(InitializeGLEW(session), 0);
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
  }
  // Clearing the pointer keeps TearDown from destroying the same window again and lets Open store
  // the next one.
  void Close() {
    DestroyQuillWindow(nullptr, window);
    window = nullptr;
  }

  // Reads the first 16 bytes, so the buffer must hold at least four floats. The wrapper stays
  // bound afterwards, and if the read fails the zeros remain.
  static std::array<float, 4> Read(const VBOWrapper& vbo) {
    std::array<float, 4> out{};
    vbo.Bind();
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(out), out.data());
    return out;
  }

  GameSession* session = nullptr;
  GLFWwindow* window = nullptr;
};

TEST_F(GLContextNames, ANewWindowsWrappersUploadAndReadBackTheirOwnData) {
  if (!Open()) GTEST_SKIP() << "no display for a window";
  const std::array<float, 4> first{1, 2, 3, 4}, second{5, 6, 7, 8}, third{9, 10, 11, 12};
  // Held by pointer so that it can outlive its window and be destroyed at a chosen moment later.
  // The three scoped wrappers below die at once instead, each leaving one name in its free list;
  // this one is still in use, so the vertex buffer count is 1 and not 2.
  auto kept = std::make_unique<VBOWrapper>(first.data(), first.size(), VBOType::StaticFloat);
  { VBOWrapper dropped(first.data(), first.size(), VBOType::StaticFloat); }
  { VAOWrapper droppedArray; }
  { SSBOWrapper droppedStorage(std::vector<glm::vec4>(4), VBOType::StaticVec4); }
  EXPECT_EQ(GLNameFreeList::VertexBuffers().Count(), 1u);
  EXPECT_EQ(GLNameFreeList::VertexArrays().Count(), 1u);
  EXPECT_EQ(GLNameFreeList::StorageBuffers().Count(), 1u);

  Close();
  for (GLNameFreeList* list : {&GLNameFreeList::VertexBuffers(), &GLNameFreeList::IndexBuffers(),
                               &GLNameFreeList::StorageBuffers(), &GLNameFreeList::VertexArrays()})
    EXPECT_EQ(list->Count(), 0u) << "a dead context's names are never handed out again";
  ASSERT_TRUE(Open());

  // Uses other values than the first window's buffers, so reading back 5 to 8 proves the data was
  // uploaded in this context.
  VBOWrapper fresh(second.data(), second.size(), VBOType::StaticFloat);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(Read(fresh), second);
  const std::vector<glm::vec4> values{{1, 2, 3, 4}, {5, 6, 7, 8}};
  SSBOWrapper storage(values, VBOType::StaticVec4);
  std::vector<glm::vec4> back(2);
  storage.RetrieveDataFromSSBO(back.data(), 2 * sizeof(glm::vec4));
  EXPECT_EQ(back, values);
  VAOWrapper array;
  EXPECT_NE(array.GetID(), 0u);

  // The wrapper from the closed window says so once and touches nothing.
  ::testing::internal::CaptureStderr();
  // Two updates and a Bind use the dead wrapper three times, yet one message is expected. The
  // search further down starts one character past the first match, so a second message would be
  // found.
  kept->UpdateVBO(third.data(), third.size());
  kept->UpdateVBO(third.data(), third.size());
  EXPECT_FALSE(kept->Bind());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("GL vertex buffer"), std::string::npos) << said;
  EXPECT_NE(said.find("destroyed"), std::string::npos) << said;
  EXPECT_EQ(said.find("GL vertex buffer", said.find("GL vertex buffer") + 1), std::string::npos) << "said once";
  EXPECT_EQ(kept->GetID(), 0u);
  // A new context may hand out the same numbers again, so the dead wrapper's old name could equal
  // the fresh buffer's. Had an update gone through, the values 9 to 12 could show up here.
  EXPECT_EQ(Read(fresh), second);
  kept.reset();
  EXPECT_EQ(GLNameFreeList::VertexBuffers().Count(), 0u) << "a dead name is not given to the next wrapper";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace QX
