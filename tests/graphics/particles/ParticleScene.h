#pragma once
// A session whose asset folder is a scratch folder (with "custom_shaders"),
// one space with a renderer and a particle cache, on the hidden GL context.
// Frames are stepped by hand: the double buffers follow the process-wide
// frame counter, which Frame() advances.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "EngineExports.h"
#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/ParticleCache.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ParticleSystemData.h"

namespace QX::testing {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleScene : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() / "quill-particle-tests" /
          (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets" / "custom_shaders");
    const std::string config = (dir / "config.json").string();
    DestroyGameSession(new GameSession(config.c_str()));  // writes the defaults
    Json::Value settings;
    {
      std::ifstream in(config);
      in >> settings;
    }
    for (Json::Value& entry : settings["game_settings"])
      if (entry["KEY"] == "ASSET_DIR") entry["VAL"] = (dir / "assets").string();
    std::ofstream(config) << settings;
    session = new GameSession(config.c_str());
    session->GetResourceManager().setup();
    session->forceWindowSize(64, 64);
    space = std::make_unique<Space>("Particles", session);
    ASSERT_NE(space->GetRenderer(), nullptr);
    SeeEverything();
  }

  void TearDown() override {
    space.reset();
    if (session != nullptr) DestroyGameSession(session);
  }

  void SeeEverything() { space->cameraAABB = Phys::AABB({-1000.0f, -1000.0f}, {1000.0f, 1000.0f}); }
  ParticleCache& Cache() { return *space->GetParticleCache(); }

  // Settings alone, for systems made straight through the cache.
  static ParticleSystemData Settings(int count, unsigned rate, float duration) {
    ParticleSystemData data;
    data.numParticles = count;
    data.emissionRate = rate;
    data.duration = duration;
    return data;
  }

  void WriteBehavior(const std::string& file, const std::string& text) {
    std::ofstream(dir / "assets" / "custom_shaders" / file) << text;
  }

  // An initialised object with a transform at `position`, a settings component
  // and (optionally) an emitter; `configure` runs before the initialisation.
  template <class Configure>
  GameObjHandle MakeEffect(glm::vec2 position, bool withEmitter, Configure configure) {
    GameObjHandle object = space->CreateObject("effect");
    object->CreateComponent<Transform>()->SetLocalTranslation(position);
    ParticleSystemData* data = object->CreateComponent<ParticleSystemData>();
    ParticleEmitter* emitter = withEmitter ? object->CreateComponent<ParticleEmitter>() : nullptr;
    configure(*data, emitter);
    object->InitializeObject();
    return object;
  }

  // The cache's passes of one frame, then the frame's end as the main loop has it.
  void CacheFrame(float dt = kFrame) {
    Cache().Update(dt);
    EndFrame();
  }
  // A whole space frame: hand-over, component updates, then the cache.
  void SpaceFrame(float dt = kFrame) {
    space->Update(dt);
    SeeEverything();
    CacheFrame(dt);
  }
  static void EndFrame() {
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
    DoubleBufferSSBOWrapper::AdvanceFrame();
  }

  // What the next frame reads: the buffer the last frame wrote.
  template <class T = float>
  static std::vector<T> Read(DoubleBufferSSBOWrapper& buffer, std::size_t count) {
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
    return ReadBuffer<T>(buffer.GetID(DoubleBufferSSBOWrapper::CurrentFrame() & 1), count);
  }
  static std::vector<float> Ages(ParticleSystem& system) {
    std::vector<float> offsets = Read(system.Offsets(), std::size_t(system.capacity) * 3);
    std::vector<float> ages;
    for (std::size_t i = 2; i < offsets.size(); i += 3) ages.push_back(offsets[i]);
    return ages;
  }
  static int Alive(ParticleSystem& system) {
    int alive = 0;
    for (float age : Ages(system)) alive += age > -8.0f ? 1 : 0;
    return alive;
  }
  static int Head(ParticleSystem& system) { return Read<int>(system.ParticleCount(), 4)[0]; }
  // Sets the ring's head in both buffers of the pair.
  static void SetHead(ParticleSystem& system, int head) {
    const int record[4] = {head, system.capacity, 0, 0};
    system.ParticleCount().UpdateSSBO(record, 4);
  }

  // The system drawn alone, unblended, into a 16 x 16 target read back.
  static Frame Draw(ParticleSystem& system) {
    OffscreenFrame target(16, 16);
    EXPECT_TRUE(target.IsComplete());
    target.Clear({0, 0, 0, 0});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
    system.Render(glm::mat4(1.0f), glm::mat4(1.0f));
    Frame frame = target.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
  }

  std::filesystem::path dir;
  GameSession* session = nullptr;
  std::unique_ptr<Space> space;
};

}  // namespace QX::testing
