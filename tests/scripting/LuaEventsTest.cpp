/*
 * Checks how Lua functions are connected to events, called and disconnected. A test loads a script
 * named "events" through WithScript, connects its functions by running a chunk in its environment
 * with Call, and then dispatches an event from C++ or Lua. Handlers leave their results in _G,
 * where Run reads them from outside the script. Dispatch lets a handler's error out as an
 * exception, while DispatchReportingScriptErrors writes it to standard error and goes on to the
 * next handler. Further tests let an event, a script or an object go away while something still
 * refers to it.
 */
#include "ScriptTestSupport.h"

#include "EventRecorder.h"

#include <functional>

namespace QX::Testing {
namespace {

class LuaEvents : public ScriptFixture {
 protected:
  // A script "events" whose top-level functions count their calls in globals.
  ScriptComponent* WithScript(const std::string& body) {
    ScriptComponent* scripts = MakeScripted("Listener");
    WriteScript("events", body + "\nfunction Init() end");
    scripts->AddScript("events");
    return scripts;
  }
  // Runs the chunk in the script's own environment, where the script's functions and self can be
  // named directly.
  std::string Call(ScriptComponent* scripts, const std::string& chunk) { return RunIn(scripts, "events", chunk); }
};

TEST_F(LuaEvents, EventIdsArePublishedInOrder) {
  EXPECT_EQ(Run("return LogicUpdateEvent"), "0");
  EXPECT_EQ(Run("return ScriptEvent"), "5");
  EXPECT_EQ(Run("return EditorUpdateEvent .. ' ' .. GotHitEvent"), "44 45");
  // The last id, 57, matches the 58 lists a session starts with, numbered from 0.
  EXPECT_EQ(Run("return BossReconstructOverEvent"), "57");
}

TEST_F(LuaEvents, AFunctionConnectedTwiceIsCalledTwiceAndRecordedTwice) {
  ScriptComponent* scripts = WithScript("function Count(e) _G.count = (_G.count or 0) + 1 end");
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Count) GameSession:Connect(LogicUpdateEvent, Count)");
  LogicUpdateEvent e;
  session->Dispatch(&e);
  EXPECT_EQ(Run("return count"), "2");
  // Walks the stack from the script's table to the table stored under the exported key, then swaps
  // the function Count for its entry there. The entry is a list with one element per connection,
  // so connecting twice gives length 2.
  scripts->PushScript(L, "events");
  lua_pushlightuserdata(L, get_function_name_table_key());
  lua_rawget(L, -2);
  lua_getfield(L, -2, "Count");
  lua_rawget(L, -2);
  ASSERT_TRUE(lua_istable(L, -1));
  EXPECT_EQ(lua_objlen(L, -1), 2u);
  // The lookups left three values behind: the script, the table of records and the entry.
  lua_settop(L, 0);
}

TEST_F(LuaEvents, ScriptEventIdConnectsNothingAndScriptIdsGetTheirOwnList) {
  ScriptComponent* scripts = WithScript("function OnMine(e) _G.mine = type(e) end");
  // The id of ScriptEvent is 5, so this is the list that a connection to it would have joined.
  const std::size_t before = session->GetList(5).size();
  Call(scripts, "GameSession:Connect(ScriptEvent, OnMine)");
  EXPECT_EQ(session->GetList(5).size(), before);
  ASSERT_EQ(session->ListCount(), 58u);
  Call(scripts, "GameSession:Connect(58, OnMine)");
  // Id 58 is the first one past the lists 0 to 57. The lists double from 58 to 116 instead of
  // growing by one.
  EXPECT_EQ(session->ListCount(), 116u);
  ASSERT_EQ(session->GetList(58).size(), 1u);
  EXPECT_EQ(session->GetList(58)[0]->index, 0u);
  ScriptEvent event;
  // The type field picks the list for a script event: the handler sits in list 58 and hears this
  // event although TypeID says 5.
  event.type = 58;
  event.TypeID = 5;
  session->Dispatch(&event);
  EXPECT_EQ(Run("return mine"), "userdata") << "an event of an unpublished class comes without members";
}

TEST_F(LuaEvents, IdsOutOfRangeAreRefusedByName) {
  ScriptComponent* scripts = WithScript("function F(e) end");
  // One above the largest id allowed. Both refusals must quote the id, and the list count checked
  // at the end shows that neither made room for new lists.
  const std::string tooBig = std::to_string(EventSysBase::MaxScriptEventId + 1);
  EXPECT_NE(Call(scripts, "GameSession:Connect(" + tooBig + ", F)").find("event id " + tooBig), std::string::npos);
  EXPECT_NE(Call(scripts, "GameSession:Connect(-1, F)").find("event id -1"), std::string::npos);
  EXPECT_EQ(session->ListCount(), 58u);
}

TEST_F(LuaEvents, AScriptMadeEventReachesComponentsAndScripts) {
  ScriptComponent* scripts = WithScript("function OnTick(e) _G.seen = e.dt end");
  std::vector<LogicUpdateEvent> heard;
  Listen(*session, &heard);
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, OnTick)");
  // A float holds 0.25 exactly, so the text seen by the script and the value heard in C++ can both
  // be compared for equality.
  EXPECT_EQ(Call(scripts, "GameSession:Dispatch(Events.LogicUpdateEvent(0.25)) return seen"), "0.25");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].dt, 0.25f);
}

TEST_F(LuaEvents, ObjectsCarryConnectionsToo) {
  ScriptComponent* scripts = WithScript("function OnTest(e) _G.tested = (_G.tested or 0) + 1 end");
  // Connection and dispatch both go through the object that owns the script, so the session's
  // lists take no part.
  Call(scripts, "self.Owner:Connect(TestEvent, OnTest) self.Owner:Dispatch(Events.TestEvent())");
  EXPECT_EQ(Run("return tested"), "1");
}

TEST_F(LuaEvents, AHandlerCannotWriteTheEventItHears) {
  ScriptComponent* scripts = WithScript("function Write(e) e.dt = 1 end");
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Write)");
  LogicUpdateEvent e;
  // The error is written to standard error and also thrown, so the capture has to span the whole
  // try block and is read after the catch.
  testing::internal::CaptureStderr();
  try {
    session->Dispatch(&e);
    FAIL() << "the error leaves Dispatch";
  } catch (const luabridge::LuaException& error) {
    EXPECT_NE(std::string(error.what()).find("no member named 'dt'"), std::string::npos) << error.what();
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no member named 'dt'"), std::string::npos);
}

TEST_F(LuaEvents, TheFramesSendsSurviveAFaultyHandler) {
  ScriptComponent* scripts = WithScript("function Bad(e) error('broken handler') end\nfunction Good(e) _G.good = (_G.good or 0) + 1 end");
  // Bad is connected first, so a count from Good shows that sending went on past the error.
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Bad) GameSession:Connect(LogicUpdateEvent, Good)");
  LogicUpdateEvent e;
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(session->DispatchReportingScriptErrors(&e));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("events.lua:1: broken handler"), std::string::npos) << err;
  EXPECT_EQ(Run("return good"), "1");
}

TEST_F(LuaEvents, AScriptThatKeptABodyPastItsObjectPlaysOnWithOneMessage) {
  Object* box = space->CreateObject("Box").Get();
  box->CreateComponent<Transform>();
  box->CreateComponent<RigidBody>();
  box->InitializeObject();
  ScriptComponent* scripts = WithScript(
      "local body\n"
      "function Update(e)\n"
      "  _G.frames = (_G.frames or 0) + 1\n"
      "  if _G.frames == 1 then body = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').RigidBody:GetSimBody() end\n"
      "  if _G.frames == 3 then body.Velocity = Vec2(1, 0) end\n"
      "end");
  ASSERT_EQ(Call(scripts, "GameSession:Connect(LogicUpdateEvent, Update)"), "nil");
  testing::internal::CaptureStderr();
  // In frame 0 the script fetches the body, in frame 1 the box is deleted, and frame 2 is the
  // third call of Update, which writes to the dead body. Frames 3 to 5 leave the body alone, which
  // makes six calls and one message.
  for (int frame = 0; frame < 6; ++frame) {
    if (frame == 1) box->Delete();
    space->Update(1.0f / 60.0f);
    LogicUpdateEvent e;
    e.dt = 1.0f / 60.0f;
    session->DispatchReportingScriptErrors(&e);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string message = "SimBody.Velocity: the SimBody is gone";
  ASSERT_NE(err.find(message), std::string::npos) << err << Run("return frames");
  // Searches again from just past the first hit, so a repeated message would be found.
  EXPECT_EQ(err.find(message, err.find(message) + 1), std::string::npos) << err;
  EXPECT_EQ(Run("return frames"), "6");
}

// An event lives only while it is dispatched (here a stack temporary whose
// place the next event takes): a script that kept it gets an error naming it,
// and neither the next event at that place nor its listeners are touched.
TEST_F(LuaEvents, AnEventKeptPastItsDispatchIsAnErrorAndChangesNothing) {
  struct Case {
    const char* connect;
    std::function<void()> dispatch;
    const char* use;
    const char* error;
  };
  // The event lives on this lambda's stack and ends with the call. Reading dt after Dispatch shows
  // that the handler left the value alone.
  const auto logic = [this] {
    LogicUpdateEvent e;
    e.dt = 0.5f;
    session->Dispatch(&e);
    EXPECT_EQ(e.dt, 0.5f);
  };
  const auto key = [this] {
    KeyPressedEvent e;
    e.Keycode = 65;
    session->Dispatch(&e);
  };
  const auto test = [this] {
    TestEvent e;
    // Looked up by name at every call, because each case makes its own Listener and deletes it at
    // the end.
    space->GetObjectByName("Listener")->Dispatch(&e);
  };
  const Case cases[] = {
      {"GameSession:Connect(LogicUpdateEvent, Keep)", logic, "return kept.dt",
       "LogicUpdateEvent.dt: the LogicUpdateEvent is gone"},
      {"GameSession:Connect(LogicUpdateEvent, Keep)", logic, "kept.dt = 9",
       "LogicUpdateEvent.dt: the LogicUpdateEvent is gone"},
      {"GameSession:Connect(KeyPressedEvent, Keep)", key, "return kept.Keycode",
       "KeyPressedEvent.Keycode: the KeyPressedEvent is gone"},
      {"self.Owner:Connect(TestEvent, Keep)", test, "return kept.TypeID", "TestEvent.TypeID: the TestEvent is gone"},
      {"GameSession:Connect(LogicUpdateEvent, Keep)", logic, "GameSession:Dispatch(kept)",
       "EventBase expected, got LogicUpdateEvent (gone)"},
  };
  for (const Case& c : cases) {
    ScriptComponent* scripts =
        WithScript("function Keep(e) _G.kept = e _G.heard = (_G.heard or 0) + 1 end");
    ASSERT_EQ(Call(scripts, c.connect), "nil") << c.connect;
    c.dispatch();
    ASSERT_EQ(Run("return heard"), "1") << c.connect;
    // Uses the event after its dispatch has returned. The last case even tries to send it again,
    // and the count checked next must stay at 1.
    EXPECT_NE(Run(c.use).find(c.error), std::string::npos) << c.use << ": " << Run(c.use);
    EXPECT_EQ(Run("return heard"), "1") << c.use << ": nothing heard the kept event";
    // The error must not have harmed the connection: a new event still arrives and raises the
    // count to 2.
    c.dispatch();
    EXPECT_EQ(Run("return heard"), "2") << c.use;
    // Clears the globals and deletes the listener along with its connections. Otherwise the next
    // case would not count from nil, and old handlers could hear its events too.
    Run("kept = nil heard = nil");
    scripts->GetOwner()->Delete();
    space->Update(0.0f);
  }
}

// A handler's own dispatches end their events, not the one it is hearing.
TEST_F(LuaEvents, AnEventStaysUsableThroughTheDispatchesItsHandlerStarts) {
  ScriptComponent* scripts = WithScript(
      "function OnTest(e) _G.inner = (_G.inner or 0) + 1 end\n"
      "function Tick(e) self.Owner:Dispatch(Events.TestEvent()) _G.after = e.dt end");
  // Tick reads e.dt after its inner dispatch has returned, so if that dispatch had ended the outer
  // event as well, the read would fail.
  Call(scripts, "self.Owner:Connect(TestEvent, OnTest) GameSession:Connect(LogicUpdateEvent, Tick)");
  LogicUpdateEvent e;
  e.dt = 0.25f;
  session->Dispatch(&e);
  EXPECT_EQ(Run("return inner .. ' ' .. after"), "1 0.25");
}

TEST_F(LuaEvents, AFaultyCollisionHandlerDoesNotStopTheOthers) {
  ScriptComponent* scripts = WithScript("function Bad(e) error('bad contact') end\nfunction Good(e) _G.hits = (_G.hits or 0) + 1 end");
  Call(scripts, "self.Owner:Connect(CollisionEvent, Bad) self.Owner:Connect(CollisionEvent, Good)");
  Object* other = space->CreateObject("Other").Get();
  testing::internal::CaptureStderr();
  // Calls the sender directly, with no physics step. As in a frame, the error from Bad must be
  // reported and Good must still be called.
  EXPECT_NO_THROW(Collider::SendCollisionEvent(scripts->GetOwner().Get(), other, {0.0f, 0.0f}, {0.0f, 1.0f}, 0.1f));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bad contact"), std::string::npos);
  EXPECT_EQ(Run("return hits"), "1");
}

// A Lua function in C that finds its component as light userdata in the first upvalue, so the
// script can call it without arguments. The pointer keeps nothing alive: the component must live
// for as long as the function can be called.
int RemoveListenerScript(lua_State* L) {
  auto* scripts = static_cast<ScriptComponent*>(lua_touserdata(L, lua_upvalueindex(1)));
  scripts->RemoveScript("events");
  return 0;
}

TEST_F(LuaEvents, AHandlerMayRemoveItsOwnScript) {
  ScriptComponent* scripts = WithScript("function Once(e) _G.once = (_G.once or 0) + 1 RemoveMe() end");
  lua_pushlightuserdata(L, scripts);
  lua_pushcclosure(L, &RemoveListenerScript, 1);
  lua_setglobal(L, "RemoveMe");
  Call(scripts, "GameSession:Connect(LogicUpdateEvent, Once)");
  LogicUpdateEvent e;
  // The script is removed while its own handler is still running, so this dispatch has to get
  // through a change to the connections under it. The second dispatch finds nothing left to call,
  // and the count stays at 1.
  session->Dispatch(&e);
  session->Dispatch(&e);
  EXPECT_EQ(Run("return once"), "1");
  EXPECT_EQ(scripts->lua_scripts.count("events"), 0u);
}

TEST_F(LuaEvents, RemovingAScriptAfterItsObjectOwnerDiedDoesNothing) {
  ScriptComponent* scripts = WithScript("function F(e) end");
  Object* other = space->CreateObject("Other").Get();
  Run("other = GameSession:GetSpace('GAMEPLAY'):GetObject('Other')");
  // The connection hangs on a different object from the one that owns the script, so it can
  // outlast the object it was made on.
  Call(scripts, "other:Connect(TestEvent, F)");
  other->Delete();
  space->Update(0.0f);
  // Removing a script disconnects its functions, and here the object to disconnect from is already
  // gone.
  EXPECT_NO_THROW(scripts->RemoveScript("events"));
}

}  // namespace
}  // namespace QX::Testing
