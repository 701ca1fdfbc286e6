/*
 * Runs short Lua chunks against the bindings and compares the text that comes back, which is the
 * result or an error message. A chunk that returns nothing gives "nil", so values and failures are
 * checked in the same way. The tests go from vector arithmetic and events to handles that lead
 * from the session through a space to an object and its components, and then to handles whose
 * object is gone. For the latter a test calls Delete and then updates the space before it uses the
 * old handle.
 */
#include "ScriptTestSupport.h"

#include <tuple>

namespace QX::Testing {
namespace {

class LuaApi : public ScriptFixture {};

TEST_F(LuaApi, Vec2Arithmetic) {
  // Results are compared as text, and whole numbers come without a decimal point: the length of
  // (3, 4) is "5". The two faceforward rows differ in the sign of the dot product of their last
  // two arguments: -1 keeps the first vector, +1 turns it round. With a ratio of 1, refract lets
  // the ray go straight on.
  const std::pair<const char*, const char*> cases[] = {
      {"return tostring(Vec2(1, 2) + Vec2(3, 4) == Vec2(4, 6))", "true"},
      {"return (-Vec2(1, 2)).x", "-1"},
      {"return (Vec2(2, 4) / 2).y", "2"},
      {"return (Vec2(2, 4) * 3).x", "6"},
      {"return (Vec2(5, 1) - Vec2(1, 1)).x", "4"},
      {"local v = Vec2(1, 2) v.x = 9 return v.x", "9"},
      {"return glm.vec2.length(Vec2(3, 4))", "5"},
      {"return glm.vec2.distance(Vec2(1, 1), Vec2(4, 5))", "5"},
      {"return glm.vec2.dot(Vec2(1, 2), Vec2(3, 4))", "11"},
      {"return glm.vec2.normalize(Vec2(0, 5)).y", "1"},
      {"return glm.vec2.faceforward(Vec2(1, 0), Vec2(-1, 0), Vec2(1, 0)).x", "1"},
      {"return glm.vec2.faceforward(Vec2(1, 0), Vec2(1, 0), Vec2(1, 0)).x", "-1"},
      {"return glm.vec2.refract(Vec2(0, -1), Vec2(0, 1), 1).y", "-1"},
  };
  for (const auto& [chunk, expected] : cases) EXPECT_EQ(Run(chunk), expected) << chunk;
}

TEST_F(LuaApi, EventsBuiltByScriptsAreChangeable) {
  EXPECT_EQ(Run("return Events.LogicUpdateEvent(0.5).dt"), "0.5");
  // An event that a script built accepts this write; one that a handler is hearing refuses it.
  EXPECT_EQ(Run("local e = Events.LogicUpdateEvent(0.5) e.dt = 2 return e.dt"), "2");
  EXPECT_EQ(Run("return Events.TestEvent().TypeID"), "nil") << "no member but the published ones";
}

TEST_F(LuaApi, HandlesReachTheirObjectsMembers) {
  MakeScripted("Crate");
  EXPECT_EQ(Run("GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Transform:SetWorldTranslation(Vec2(1, 2))"
                " return GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Transform.WorldTranslation.y"),
            "2");
  // The property is assigned and the method then adds to it, 5 + 1 = 6, so both act on the same
  // transform.
  EXPECT_EQ(Run("local t = GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Transform"
                " t.WorldTranslation = Vec2(5, 6) t:AddWorldTranslation(Vec2(1, 0)) return t.WorldTranslation.x"),
            "6");
  EXPECT_EQ(Run("return GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Name"), "Crate");
  EXPECT_EQ(Run("return type(GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').test_bool.Init)"), "function");
  // A name the object has nothing for reads as nil instead of raising an error, so a script can
  // test for a component before using it.
  EXPECT_EQ(Run("return tostring(GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Sprite)"), "nil");
  EXPECT_EQ(Run("return tostring(GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').nothing)"), "nil");
  // The way leads back as well: from the script's table through self to its component, and from
  // there to the owning object.
  EXPECT_EQ(Run("return GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').test_bool.self.Owner.Name"), "Crate");
  EXPECT_EQ(Run("return Keyboard.ESCAPE.Keycode"), "256");
}

TEST_F(LuaApi, ABodysVelocityIsReachedThroughItsRigidBody) {
  Object* box = space->CreateObject("Box").Get();
  box->CreateComponent<Transform>();
  box->CreateComponent<RigidBody>();
  box->InitializeObject();
  EXPECT_EQ(Run("local body = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').RigidBody:GetSimBody()"
                " body.Velocity = Vec2(3, -1) return body.Velocity.x .. ' ' .. body.Velocity.y"),
            "3 -1");
  // Read again from C++, because a write that reached just a copy held by Lua would still pass the
  // check above.
  EXPECT_EQ(box->GetComponent<RigidBody>()->GetSimBody()->GetVelocity(), glm::vec2(3.0f, -1.0f));
}

TEST_F(LuaApi, ADeadHandleIsAnErrorNamingClassAndMember) {
  MakeScripted("Crate");
  // Both globals outlive this chunk. The handle in crate dies with the object below, while missing
  // is what GetSpace gives for an unknown name: a value that still knows its class, so that using
  // it names Space in the error.
  Run("crate = GameSession:GetSpace('GAMEPLAY'):GetObject('Crate') missing = GameSession:GetSpace('nowhere')");
  space->GetObjectByName("Crate")->Delete();
  space->Update(0.0f);
  const std::tuple<const char*, const char*> cases[] = {
      {"return crate.Name", "GameObject.Name: the GameObject is gone"},
      {"return crate:GetSpace()", "GameObject.GetSpace: the GameObject is gone"},
      {"return missing:GetObject('Crate')", "Space.GetObject: the Space is gone"},
  };
  // The text is searched for rather than compared whole, as the message may carry more around it.
  for (const auto& [chunk, expected] : cases) EXPECT_NE(Run(chunk).find(expected), std::string::npos) << chunk;
}

// A value a script keeps past its owner's life: once the owner is deleted and
// a new object of the same make has taken its slots, using the value is an
// error naming its class, and the new object is left as it was.
TEST_F(LuaApi, AKeptValueOutlivingItsOwnerIsAnErrorAndWritesNothing) {
  struct Case {
    const char* keep;
    const char* use;
    const char* error;
  };
  const Case cases[] = {
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').RigidBody:GetSimBody()", "kept.Velocity = Vec2(9, 9)",
       "SimBody.Velocity: the SimBody is gone"},
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').RigidBody:GetSimBody()", "return kept.Velocity.x",
       "SimBody.Velocity: the SimBody is gone"},
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').RigidBody", "kept:GetSimBody().Velocity = Vec2(9, 9)",
       "RigidBody.GetSimBody: the RigidBody is gone"},
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').Transform", "kept:SetWorldTranslation(Vec2(9, 9))",
       "the Transform is gone"},
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box')", "kept.Transform:SetWorldTranslation(Vec2(9, 9))",
       "the GameObject is gone"},
      {"kept = GameSession:GetSpace('GAMEPLAY'):GetObject('Box').test_bool.self",
       "kept.Owner.Transform:SetWorldTranslation(Vec2(9, 9))", "ScriptComponent.Owner: the ScriptComponent is gone"},
  };
  // Builds the same components in the same order every time, so the replacement can take over the
  // slots the first box gave up.
  const auto makeBox = [this] {
    Object* box = space->CreateObject("Box").Get();
    box->CreateComponent<Transform>();
    box->CreateComponent<RigidBody>();
    box->CreateComponent<ScriptComponent>();
    box->InitializeObject();
    return box;
  };
  for (const Case& c : cases) {
    makeBox();
    // An assignment returns nothing, which reads as "nil"; other text here would be an error from
    // the chunk.
    ASSERT_EQ(Run(c.keep), "nil") << c.keep;
    space->GetObjectByName("Box")->Delete();
    // The updates have to come between Delete and the next makeBox, or the old box might still
    // hold its slots and the stale value would not be put to the test.
    for (int frame = 0; frame < 3; ++frame) space->Update(1.0f / 60.0f);
    Object* fresh = makeBox();
    // The second Run stands in the failure message, which is evaluated just when the check fails,
    // so a passing case uses the kept value once.
    EXPECT_NE(Run(c.use).find(c.error), std::string::npos) << c.use << ": " << Run(c.use);
    // A write through the stale value that landed in the reused slots would show up here, or in
    // the translation below, as (9, 9).
    EXPECT_EQ(fresh->GetComponent<RigidBody>()->GetSimBody()->GetVelocity(), glm::vec2(0.0f, 0.0f)) << c.use;
    EXPECT_EQ(fresh->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(0.0f, 0.0f)) << c.use;
    // Removed so that the next case finds a single object named Box.
    fresh->Delete();
    space->Update(1.0f / 60.0f);
  }
}

TEST_F(LuaApi, WrongArgumentsAreLuaErrors) {
  MakeScripted("Crate");
  // A dot in place of the colon makes the chunk pass self by hand, which lets the first argument
  // be nil or of a wrong class.
  const std::pair<const char*, const char*> cases[] = {
      {"return GameSession:GetSpace('GAMEPLAY').GetObject(nil, 'Crate')", "Space expected, got nil"},
      {"return GameSession:GetSpace('GAMEPLAY').GetObject(Vec2(1, 1), 'Crate')", "Space expected, got Vec2"},
      {"GameSession:GetSpace('GAMEPLAY'):GetObject('Crate').Transform.SetWorldTranslation(nil, Vec2(1, 1))",
       "Transform expected, got nil"},
      {"GameSession.Connect(nil, 0, print)", "expected, got nil"},
  };
  for (const auto& [chunk, expected] : cases) EXPECT_NE(Run(chunk).find(expected), std::string::npos) << chunk << " " << Run(chunk);
}

TEST_F(LuaApi, DiagnosticsWriteToStandardOutput) {
  testing::internal::CaptureStdout();
  Run("PrintType(Vec2(1, 2)) DumpMetatable(Vec2(1, 2)) Vec2(1.5, 2):debugPrint() Break()");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Vec2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("| "), std::string::npos) << out;
  EXPECT_NE(out.find("<1.5, 2>\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace QX::Testing
