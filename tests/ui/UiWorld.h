/*
 * Runs UI tests against a real GameSession instead of mocks. Each test gets its own temp directory
 * and config file, a session on a fake clock, and one space in which managers, canvases and
 * buttons are built. Input is fed through the same key table the session reads, and frames advance
 * only when a test asks for them. The session pointer, the key table and the pad state are shared
 * beyond the fixture, so setup and teardown both reset what they touch.
 */
#pragma once
// A scratch session with one menu space, played in fixed frames, and the
// steps that build small canvases by hand.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <filesystem>
#include <fstream>

#include <json/json.h>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "EventRecorder.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"
#include "qx_gamepad/FakeGamePad.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UiCommon.h"

namespace QX::Testing {

// Letters and space equal their ASCII codes (kKeyW is 87, 'W'), so the letters also suit UsLayout;
// the codes from 256 up name keys with no printable character.
inline constexpr int kKeySpace = 32, kKeyEnter = 257, kKeyEscape = 256, kKeyBackspace = 259, kKeyUp = 265,
                     kKeyDown = 264, kKeyW = 87, kKeyS = 83, kKeyE = 69, kKeyQ = 81, kKeyD = 68, kKeyA = 65,
                     kKeyLeft = 263, kKeyRight = 262, kKeyP = 80;

// A settings file as the session writes it (a list of KEY/VAL pairs).
inline std::map<std::string, std::string> SavedSettings(const std::filesystem::path& file) {
  std::ifstream in(file);
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::map<std::string, std::string> values;
  // A missing or malformed file gives an empty map, not a failure. If a KEY occurs twice, the
  // later entry wins.
  if (Json::parseFromStream(builder, in, &root, &errors))
    for (const Json::Value& entry : root["game_settings"]) values[entry["KEY"].asString()] = entry["VAL"].asString();
  return values;
}

inline std::string SavedSetting(const std::filesystem::path& file, const std::string& key) {
  const auto values = SavedSettings(file);
  const auto it = values.find(key);
  // The marker tells an absent key from one saved with an empty value.
  return it != values.end() ? it->second : "<missing>";
}

// A US keyboard's names: what the window library gives for printable keys.
inline const char* UsLayout(int code) {
  // One buffer serves every call, so a returned name changes at the next successful call; copy it
  // to keep it. Code 81 gives "q".
  static char name[2] = {0, 0};
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    name[0] = static_cast<char>(std::tolower(code));
    return name;
  }
  return nullptr;
}

class UiWorld : public ::testing::Test {
 protected:
  // Frames last 1 / fps seconds (the session's first lasts 0 s).
  void StartSession(const std::string& spaceName, int fps = 60) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() / "quill-ui-tests" /
          (std::string(info->test_suite_name()) + "_" + info->name());
    // Settings left by an earlier run of the same test would otherwise be loaded into this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    session = new GameSession((dir / "config.json").c_str());
    session->SetClock(&ReadClock);
    session->GetConfig()["MinFps"] = std::to_string(fps);
    session->SetGeneralSettings();
    gGameSession = session;
    Input::InitializeKeyTable(nullptr);
    UI_Manager::ResetPadState();
    space = session->CreateSpace(spaceName).Get();
    // Spends the zero-length first frame here, so the frames a test plays all have full length.
    session->RunFrame();
  }

  // A fixture that needs another space or frame rate overrides this; a second StartSession would
  // replace the session pointer without destroying the first session.
  void SetUp() override { StartSession("MainMenu"); }

  void TearDown() override {
    // The key table outlives the session, so a key left down would still be held in the next test.
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    gGameSession = nullptr;
    UI_Manager::ResetPadState();
    DestroyGameSession(session);
  }

  static std::int64_t ReadClock() {
    static std::int64_t now = 0;
    // Real time never enters: each read is a fixed, large step after the last, and the count runs
    // on across tests, so only differences mean anything.
    return now += 1'000'000'000;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->RunFrame();
  }
  // A key press and release as the window's key callback gives them.
  void Tap(int key) {
    // Press (1) and release (0) both land before another frame runs; call Frames afterwards to let
    // the UI react.
    Input::ApplyKeyAction(session, key, 1, 0);
    Input::ApplyKeyAction(session, key, 0, 0);
  }

  // Leaves InitializeObject to the caller, so that components can be added first.
  Object* MakeObject(const std::string& name, glm::vec2 at = {0.0f, 0.0f}, glm::vec2 scale = {1.0f, 1.0f}) {
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldScale(scale);
    t->SetWorldTranslation(at);
    return o;
  }

  UI_Manager* MakeManager(CanvasID start) {
    Object* o = space->CreateObject("UI_Manager").Get();
    auto* m = o->CreateComponent<UI_Manager>(start);
    o->InitializeObject();
    return m;
  }

  UI_CanvasLogic* MakeCanvas(CanvasID id) {
    Object* o = MakeObject("Canvas");
    auto* c = o->CreateComponent<UI_CanvasLogic>(id);
    o->InitializeObject();
    return c;
  }

  // A text button on the canvas at height y (a child of the canvas root, or of `parent`).
  UI_ButtonLogic* MakeButton(UI_CanvasLogic* canvas, float y, const std::string& text = "B",
                             Object* parent = nullptr, bool confirm = false) {
    Object* o = MakeObject(text, {0.0f, y});
    o->CreateComponent<SpriteText>(text);
    auto* b = o->CreateComponent<UI_ButtonLogic>(canvas, confirm, "do this?");
    (parent != nullptr ? parent : canvas->GetOwner().Get())->AddChild(o->GetHandle());
    // Comes last, once the text, the button logic and the parent link are all in place.
    o->InitializeObject();
    return b;
  }

  static float Alpha(Component* c) { return UiCommon::AlphaOf(c->GetOwner().Get()); }
  static float Alpha(Object* o) { return UiCommon::AlphaOf(o); }

  std::filesystem::path dir;
  GameSession* session = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
