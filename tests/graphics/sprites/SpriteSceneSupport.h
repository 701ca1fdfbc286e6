#pragma once
// A session with its resources, one space with a renderer, and objects with a
// transform and a sprite, on the hidden GL context.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EngineExports.h"
#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/Sprite.h"

namespace QX::testing {

inline std::string FixtureTexture(const char* name) { return std::string(QX_FIXTURES_DIR) + "/textures/" + name; }

class SpriteScene : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() / "quill-sprite-tests" /
                     (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    session = new GameSession((dir / "config.json").c_str());
    gGameSession = session;
    session->GetResourceManager().setup();
    session->forceWindowSize(64, 64);  // the size of the renderer's targets
    space = std::make_unique<Space>("Sprites", session);
    ASSERT_NE(space->GetRenderer(), nullptr);
    space->cameraAABB = Phys::AABB({-100.0f, -100.0f}, {100.0f, 100.0f});
    space->rendererSettings.oldRenderer = true;  // sprite tests read the unlit frame
  }

  void TearDown() override {
    space.reset();
    if (session != nullptr) {
      gGameSession = nullptr;
      DestroyGameSession(session);
    }
  }

  // An initialised sprite at `position`; it joins a batch at its first update.
  Sprite* MakeSprite(glm::vec2 position, glm::vec2 scale = {1.0f, 1.0f}, int layer = 0,
                     const std::string& texturePath = "") {
    GameObjHandle object = space->CreateObject("sprite");
    Transform* transform = object->CreateComponent<Transform>();
    transform->SetLocalTranslation(position);
    transform->SetLocalScale(scale);
    Sprite* sprite = object->CreateComponent<Sprite>();
    sprite->zlayer = layer;
    if (!texturePath.empty()) sprite->SetTextureAbsolutePath(texturePath.c_str());
    object->InitializeObject();
    return sprite;
  }

  DeferredRenderer& Renderer() { return *space->GetRenderer(); }

  // One frame of the space's renderer drawn into a size x size target
  // cleared to `clear`, viewed through `world` from a camera at `camPos`
  // (`view` takes the world to the camera's space), and read back.
  Frame DrawScene(int size, glm::vec4 clear, const glm::mat4& world, glm::vec4 camPos = {0, 0, 100, 1},
                  const glm::mat4& view = glm::mat4(1.0f)) {
    OffscreenFrame target(size, size);
    EXPECT_TRUE(target.IsComplete());
    target.Clear(clear);
    FramebufferWrapper::UpdateOldFBO();
    for (Sprite* sprite : Sprite::Registry()) sprite->flubdate();
    Renderer().Update();
    Renderer().RenderFrame(world, camPos, view);
    target.Bind();
    Frame frame = target.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FramebufferWrapper::UpdateOldFBO();
    return frame;
  }

  GameSession* session = nullptr;
  std::unique_ptr<Space> space;
};

}  // namespace QX::testing
