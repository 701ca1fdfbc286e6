// Scripts cannot freeze the game or flood its output: a call running past the
// time limit is stopped with the script and function named, and an error
// repeated every frame is said once, then counted.
#include "ScriptTestSupport.h"

#include "LuaCallGuard.h"

namespace QX::Testing {
namespace {

using LuaUtil::LuaCallGuard;

constexpr float kFrame = 1.0f / 60.0f;

class ScriptLimits : public ScriptFixture {
 protected:
  ScriptComponent* WithScript(const std::string& body) {
    ScriptComponent* scripts = MakeScripted("Looper");
    WriteScript("loops", body + "\nfunction Init() end");
    scripts->AddScript("loops");
    return scripts;
  }
  std::string Call(ScriptComponent* scripts, const std::string& chunk) { return RunIn(scripts, "loops", chunk); }

  // One frame's script sends, as the game loop makes them.
  std::string Frame() {
    LogicUpdateEvent e;
    e.dt = kFrame;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(session->DispatchReportingScriptErrors(&e));
    LuaCallGuard::Of(L).Tick(kFrame);
    return testing::internal::GetCapturedStderr();
  }

  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(ScriptLimits, AnEndlessLoopIsStoppedNamingTheScriptAndFunctionAndTheGameGoesOn) {
  ScriptComponent* scripts = WithScript(
      "function Spin(e) while true do end end\n"
      "function Sly(e) while true do pcall(function() while true do end end) end end\n"
      "function Good(e) _G.good = (_G.good or 0) + 1 end");
  LuaCallGuard::Of(L).SetCallLimit(0.05);
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Spin) GameSession:Connect(LogicUpdateEvent, Sly) "
                "GameSession:Connect(LogicUpdateEvent, Good)");
  for (int frame = 1; frame <= 2; ++frame) {
    const std::string said = Frame();
    if (frame == 1) {
      EXPECT_NE(said.find("loops.lua:1: stopped: the script ran longer than 0.05 s in function 'Spin'"),
                std::string::npos)
          << said;
      // A pcall in the script does not keep it running.
      EXPECT_NE(said.find("in function 'Sly'"), std::string::npos) << said;
    }
    EXPECT_EQ(Run("return good"), std::to_string(frame));
  }
}

TEST_F(ScriptLimits, TheLimitIsPerCallNotPerFrameOrLoad) {
  ScriptComponent* scripts = WithScript(
      "function Busy(e) local n = 0 for i = 1, 20000 do n = n + i end _G.calls = (_G.calls or 0) + 1 end");
  LuaCallGuard::Of(L).SetCallLimit(0.5);
  // Two hundred listeners: the frame takes far longer than one call may.
  std::string connect;
  for (int i = 0; i < 200; ++i) connect += "GameSession:Connect(LogicUpdateEvent, Busy) ";
  Call(scripts, connect);
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Frame(), "");
  EXPECT_EQ(Run("return calls"), "1000");
}

TEST_F(ScriptLimits, TheLimitIsASetting) {
  EXPECT_EQ(LuaCallGuard::Of(L).CallLimit(), LuaCallGuard::kDefaultCallLimit);
  session->GetConfig()["ScriptCallLimit"] = "2.5";
  session->SetGeneralSettings();
  EXPECT_EQ(LuaCallGuard::Of(L).CallLimit(), 2.5);
  session->GetConfig()["ScriptCallLimit"] = "forever";
  testing::internal::CaptureStderr();
  session->SetGeneralSettings();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("\"ScriptCallLimit\""), std::string::npos);
  EXPECT_EQ(LuaCallGuard::Of(L).CallLimit(), LuaCallGuard::kDefaultCallLimit);
}

TEST_F(ScriptLimits, AnErrorRepeatedEveryFrameIsSaidOnceThenCounted) {
  ScriptComponent* scripts = WithScript(
      "function Bad(e) error('broken handler') end\n"
      "function Worse(e) _G.n = (_G.n or 0) + 1 if _G.n == 300 then error('only once') end end");
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Bad) GameSession:Connect(LogicUpdateEvent, Worse)");
  std::string said;
  for (int frame = 0; frame < 660; ++frame) said += Frame();  // 11 s
  // The first time, then a count at 5 s and at 10 s.
  EXPECT_EQ(Count(said, "loops.lua:1: broken handler"), 3u) << said;
  EXPECT_NE(said.find("loops.lua:1: broken handler (299 more times in the last 5"), std::string::npos) << said;
  EXPECT_NE(said.find("loops.lua:1: broken handler (300 more times in the last 5"), std::string::npos) << said;
  EXPECT_EQ(Count(said, "only once"), 1u) << said;
}

}  // namespace
}  // namespace QX::Testing
