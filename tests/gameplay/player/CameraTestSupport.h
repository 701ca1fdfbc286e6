/*
 * Gives the camera tests a real GameSession with one space and a clock of its own, so frames come
 * out the same on any machine. SetUp builds session, key table and space in that order and uses up
 * the first frame; tests then make objects, hold keys and run frames; TearDown resets the keys and
 * the global session pointer. Objects belong to the space, so the raw pointers handed out die with
 * the session at the latest.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "EngineExports.h"
#include "core/Events.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/CameraTrigger.h"
#include "graphics/Input.h"

namespace QX::Testing {

// A session on a scratch settings file with a space "GAMEPLAY", played in
// frames of exactly 1/60 s (the session's first frame has dt 0).
class CameraFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    // A directory per test, wiped first, keeps settings of earlier runs and of other tests out.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() / "quill-camera-tests" /
                     (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    session = new GameSession((dir / "config.json").c_str());
    session->SetClock(&ReadClock);
    session->GetConfig()["MinFps"] = "60";
    session->SetGeneralSettings();
    gGameSession = session;
    Input::InitializeKeyTable(nullptr);
    space = session->CreateSpace("GAMEPLAY").Get();
    session->RunFrame();
  }

  void TearDown() override {
    // The key table outlives the session, so a key left held would act in the next test.
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    gGameSession = nullptr;
    DestroyGameSession(session);
  }

  static std::int64_t ReadClock() {
    // Static, so time runs on across sessions and never steps back; each read adds the same
    // amount.
    static std::int64_t now = 0;
    now += 1000000;
    return now;
  }

  Object* MakeObject(const std::string& name, glm::vec2 at, glm::vec2 scale = {1.0f, 1.0f}) {
    // InitializeObject is left to the caller, who can add components first.
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(at);
    t->SetLocalScale(scale);
    return o;
  }

  Transform* TransformOf(Object* o) { return o->GetComponent<Transform>(); }

  // The camera object as the game makes it: Transform, Camera, CameraController.
  CameraController* MakeCamera(glm::vec2 at) {
    Object* o = MakeObject("Camera", at);
    o->CreateComponent<Camera>();
    auto* controller = o->CreateComponent<CameraController>();
    o->InitializeObject();
    return controller;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->RunFrame();
  }

  void Hold(int key) { Input::GetKey(key)->SetState(Input::Held); }

  GameSession* session = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
