/*
 * Checks how a Space sets up its camera, steps its components, and gets rid of its objects. The
 * fixture forces a 1920 x 1080 window and makes one space, which the tests then change and update
 * by hand. Tests of the frame step attach a Trace to the space's update observer, run Update or
 * EditorUpdateFrozen, and compare the recorded visits with the classes, order and frame times they
 * expect. Deletions and level requests made during a step are checked both after that step and
 * after the next one, so the number of Update calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/TagSystem.h"

namespace QX {
namespace {

struct Visit {
  // The component is kept as a plain pointer, so read through it only while the object that owns
  // it is alive.
  ComponentType type;
  Component* component;
  float dt;
};

// The frame step's visits, in order; a test may run an action on a visit.
struct Trace {
  std::vector<Visit> visits;
  void (*onVisit)(Trace&, Space&) = nullptr;
  Space* space = nullptr;

  // Static, so that it can be passed as a plain function pointer; the Trace comes back through
  // context, which Attach fills with its own address.
  static void Record(void* context, ComponentType type, Component* component, float dt) {
    auto& trace = *static_cast<Trace*>(context);
    trace.visits.push_back({type, component, dt});
    // The action runs after the visit is stored, so visits.size() is 1 during the first visit.
    // Tests use that to act exactly once.
    if (trace.onVisit) trace.onVisit(trace, *trace.space);
  }
  // The observer is given this Trace's address, so the Trace must stay in place for as long as the
  // space is being updated.
  void Attach(Space& s) {
    space = &s;
    s.SetUpdateObserver(&Record, this);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Visit& v : visits) names.emplace_back(ComponentHelper::GetComponentName(v.type));
    return names;
  }
};

class Spaces : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, because the next lines need its session.
    SessionFixture::SetUp();
    session->forceWindowSize(1920, 1080);
    space = session->CreateSpace("GAMEPLAY").Get();
  }
  // Owns nothing. Once a dead space has been culled this pointer must not be used; a SpaceHandle
  // can still be tested.
  Space* space = nullptr;
};

TEST_F(Spaces, NewSpaceStartsWhiteWithIdentityMatrices) {
  EXPECT_EQ(space->clearColor, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(space->viewScale, glm::vec3(1, 1, 0));
  EXPECT_EQ(space->timeScale, 1.0f);
  EXPECT_EQ(space->viewMat, glm::mat4(1.0f));
  EXPECT_FALSE(space->IsPaused());
  EXPECT_FALSE(space->IsSpaceDead());
  space->Destroy();
  // The space can still be asked after Destroy. The test of destroying a space culls the dead ones
  // before it expects the handle to be empty.
  EXPECT_TRUE(space->IsSpaceDead());
}

TEST_F(Spaces, OrthographicProjectionOfTheWindow) {
  space->Load();
  const glm::mat4& m = space->ortho;
  // Clip space is 2 units wide and high, so one pixel covers 2/1920 of it across. The minus sign
  // in y makes larger y values land lower in the window.
  EXPECT_FLOAT_EQ(m[0][0], 2.0f / 1920);
  EXPECT_FLOAT_EQ(m[1][1], -2.0f / 1080);
  // With the usual terms -2 / (far - near) and -(far + near) / (far - near), these two values fit
  // near -1 and far 100: -2/101 and -99/101.
  EXPECT_NEAR(m[2][2], -0.0198020f, 1e-7);
  EXPECT_NEAR(m[3][2], -0.980198f, 1e-6);
  EXPECT_EQ(m[3][3], 1.0f);
  // No offset in x or y, so the origin lands in the middle of the window.
  EXPECT_EQ(m[3][0], 0.0f);
  EXPECT_EQ(m[3][1], 0.0f);
}

TEST_F(Spaces, ScreenToWorldAtSixtyFourPixelsPerUnit) {
  ASSERT_EQ(session->GetPixelsPerUnit(), 64);
  ASSERT_EQ(session->GetPixelsPerUnitVec2(), glm::vec2(64, 64));
  space->Update(0.0f);
  // viewScale starts with z = 0, yet the matrix must keep 1 here; a zero would flatten z and leave
  // the matrix without an inverse.
  EXPECT_EQ(space->viewMat[2][2], 1.0f);
  // 64 pixels right of the centre is 64 / 64 = 1 unit. Screen y grows downward and world y upward,
  // so 64 pixels below the centre is -1.
  const glm::vec2 right = space->convertScreenToWorld(1920 / 2 + 64, 1080 / 2);
  const glm::vec2 down = space->convertScreenToWorld(1920 / 2, 1080 / 2 + 64);
  const glm::vec2 centre = space->convertScreenToWorld(1920 / 2, 1080 / 2);
  EXPECT_FLOAT_EQ(right.x, 1.0f);
  EXPECT_NEAR(right.y, 0.0f, 1e-6);
  EXPECT_NEAR(down.x, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(down.y, -1.0f);
  EXPECT_EQ(centre, glm::vec2(0, 0));
}

TEST_F(Spaces, CameraRectangleFollowsTheView) {
  // viewPos is in pixels and moves opposite to the camera: -(-192) / 64 = 3 and -128 / 64 = -2.
  space->viewPos = glm::vec3(-64.0f * 3, 64.0f * 2, 0.0f);  // centred on world (3, -2)
  space->Update(0.0f);
  // A reference, so the last check sees the size left by the second Update, while width keeps the
  // earlier one.
  const auto& r = space->getCameraAABB();
  EXPECT_FLOAT_EQ((r.minX + r.maxX) / 2, 3.0f);
  EXPECT_FLOAT_EQ((r.minY + r.maxY) / 2, -2.0f);
  const float width = r.maxX - r.minX;
  space->viewScale = glm::vec3(2, 2, 0);  // zooming in shrinks it
  space->Update(0.0f);
  EXPECT_FLOAT_EQ(r.maxX - r.minX, width / 2);
}

TEST_F(Spaces, CameraRectangleSizeIsSixtyFourPixelsPerUnitOverTwiceTheZoom) {
  // A side is 64 / (2 * zoom) units: zoom 0.5 gives 64 and zoom 0.25 gives 128. The last row turns
  // the view by a quarter, so the 32 x 64 of zoom (1, 0.5) comes out as 64 x 32.
  struct Case {
    int windowW, windowH;
    glm::vec2 zoom;
    float rotation;
    float width, height;
  };
  // The size follows the configured 64 pixels a unit, not the window.
  const Case cases[] = {{1920, 1080, {1.0f, 1.0f}, 0.0f, 32.0f, 32.0f},
                        {1920, 1080, {0.5f, 0.25f}, 0.0f, 64.0f, 128.0f},
                        {1280, 720, {2.0f, 2.0f}, 0.0f, 16.0f, 16.0f},
                        {1366, 768, {1.0f, 0.5f}, 0.0f, 32.0f, 64.0f},
                        {1920, 1080, {1.0f, 0.5f}, 1.5707964f, 64.0f, 32.0f}};
  for (const Case& c : cases) {
    session->forceWindowSize(c.windowW, c.windowH);
    space->viewScale = glm::vec3(c.zoom, 0.0f);
    space->viewRot = c.rotation;
    space->Update(0.0f);
    const auto& r = space->getCameraAABB();
    EXPECT_NEAR(r.maxX - r.minX, c.width, 1e-4) << c.windowW << "x" << c.windowH;
    EXPECT_NEAR(r.maxY - r.minY, c.height, 1e-4) << c.windowW << "x" << c.windowH;
  }
  session->forceWindowSize(1920, 1080);
}

TEST_F(Spaces, BoundingCircleHoldsTheSquaredCornerDistance) {
  // Set by hand with no Update afterwards, since Update works the rectangle out again. The half
  // sides are 2 and 1, so the squared corner distance is 4 + 1 = 5.
  space->cameraAABB = Phys::AABB({1, 1}, {5, 3});  // 4 x 2
  const Phys::BoundingCircle circle = space->getCameraBoundingCircle();
  EXPECT_EQ(circle.centre, glm::vec2(3, 2));
  EXPECT_EQ(circle.radiusSquared, 5.0f);
}

TEST_F(Spaces, ResetEmptiesTheSpaceAndClearsToBlack) {
  GameObjHandle o = space->CreateObject("o");
  o->AddTag("t");
  space->Reset();
  EXPECT_FALSE(o);
  EXPECT_EQ(space->clearColor, glm::vec4(0, 0, 0, 1));
  EXPECT_TRUE(space->objectsToDelete.empty());
  // The name stays as a key with an empty handle. This is counted before GetObjectByName is
  // called, because that lookup adds missing names itself.
  EXPECT_EQ(space->objs_by_name.count("o"), 1u);
  EXPECT_FALSE(space->GetObjectByName("o"));
  EXPECT_TRUE(session->GetTagSystem()->Get("t").empty());
  EXPECT_EQ(space->GetName(), "GAMEPLAY");
}

TEST_F(Spaces, UnknownNameGivesANullEntry) {
  EXPECT_FALSE(space->GetObjectByName("nobody"));
  // Looking up an unknown name stores an empty handle under it, so finding a key in objs_by_name
  // does not prove that an object exists.
  EXPECT_EQ(space->objs_by_name.count("nobody"), 1u);
  EXPECT_FALSE(space->CreateObjectFromArchetype(std::string("Door.json")));
  EXPECT_FALSE(space->CreateObjectFromArchetype(nullptr));
  // The failed creations must not use up a slot: page 0 still has 30 free.
  EXPECT_EQ(space->GetObjectManager().GetPage(0).freeCount, 30);
}

TEST_F(Spaces, DestroyingTheSpaceDestroysItsObjectsFirst) {
  GameObjHandle a = space->CreateObject("a");
  GameObjHandle b = space->CreateObject("b");
  auto sprite = a->CreateComponent<Sprite>()->GetHandle();
  a->CreateComponent<Transform>();
  b->CreateComponent<Transform>();
  a->AddChild(b);
  b->AddTag("t");
  // Taken before Destroy, because after the cull the plain pointer can no longer be asked whether
  // the space is gone.
  SpaceHandle handle = space->GetHandle();
  space->Destroy();
  session->CullDeadSpaces();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(a || b || sprite);
  // The tag lists are reached through the session and outlive the space, so an entry left behind
  // for b would show up here.
  EXPECT_TRUE(session->GetTagSystem()->Get("t").empty());
}

TEST_F(Spaces, TimeScaleScalesTheFrameTime) {
  GameObjHandle o = space->CreateObject("o");
  o->CreateComponent<Bullet>();
  Trace trace;
  trace.Attach(*space);
  space->timeScale = 2.0f;
  space->Update(0.25f);
  // At scale 0 the Bullet is still visited, but with dt 0, and the elapsed time stays at 0.25 * 2
  // = 0.5.
  space->timeScale = 0.0f;
  space->Update(0.25f);
  EXPECT_EQ(space->GetElapsedTime(), 0.5f);
  ASSERT_EQ(trace.visits.size(), 2u);
  EXPECT_EQ(trace.visits[0].dt, 0.5f);
  EXPECT_EQ(trace.visits[1].dt, 0.0f);
}

TEST_F(Spaces, PausedSpaceKeepsTimeAndDeletionButUpdatesNothing) {
  GameObjHandle o = space->CreateObject("o");
  o->CreateComponent<Bullet>();
  GameObjHandle doomed = space->CreateObject("doomed");
  Trace trace;
  trace.Attach(*space);
  space->Pause();
  EXPECT_TRUE(space->GetIsPaused());
  // Delete only queues the object; the paused Update below is what destroys it.
  doomed->Delete();
  // Set to something other than 0, so that the zeros checked below must come from the paused
  // Update.
  session->GetRumbleManager().setBothMotorMult(0.5f);
  space->Update(0.5f);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(space->GetElapsedTime(), 0.5f);
  EXPECT_TRUE(trace.visits.empty());
  EXPECT_EQ(session->GetRumbleManager().getLeftMotorMult(), 0.0f);
  EXPECT_EQ(session->GetRumbleManager().getRightMotorMult(), 0.0f);
  space->Unpause();
  space->Update(0.5f);
  // The trace has been attached since before the pause, so a count of 1 is the visit made after
  // Unpause.
  EXPECT_EQ(trace.visits.size(), 1u);
}

TEST_F(Spaces, UpdateWalksTheTableInItsOrder) {
  space->CreateObject("JackHead");  // so the boss spawner builds no boss of its own
  GameObjHandle all = space->CreateObject("all");
// The table macro applies this to each class it lists, so a new class is created here without an
// edit. If the step visits that class, its name must also go into expected, in its place, and the
// count of 103 must change.
#define QX_CREATE(cls, ...) all->CreateComponent<cls>();
  QX_FOR_EACH_COMPONENT(QX_CREATE)
#undef QX_CREATE
  Trace trace;
  trace.Attach(*space);
  space->Update(0.5f);
  const std::vector<std::string> expected = {
      "Sprite", "LightComponent", "SpriteAnimation", "ParticleSystemData", "ParticleEmitter", "PlayerController",
      "Bullet", "AudioEmitter", "AudioListener", "BirdHead", "BirdNode", "JackHead", "UI_Manager",
      "CanvasSwitchAnimation", "Camera", "CameraController", "CameraTrigger", "Feedback", "TestComponent",
      "Skeleton", "PlayerSkeletonController", "TestSkeletonController", "Parallax", "ConstantRotation", "Spider",
      "HealthBuddies", "Shooter", "Book", "PauseManager", "CreditsManager", "FlickeringSprite", "HazardSprite",
      "Checkpoint", "GodRay", "FadeInEffect", "FadeOutEffect", "Fracturing", "Construction", "MoveObject",
      "MovingPlatform", "Latch", "CheatsController", "WallDestruction", "FractureOnStart", "LockDebrie",
      "FractureOnCollide", "ParentOnInit", "BossSpawner", "ForceLoadLevel", "SkipSplash", "MainMenuCreator",
      "PlayerSpawner", "TextPopUp", "MakeSureNotGhost", "SetCollisionGroup", "TypingText", "HideMouse",
      "VisualEffect", "Tag", "PlayerWeapon", "Explosion", "Bomb", "AmmoPickUp", "Roller", "Tank", "Airplane",
      "WeakSpot", "ElevatorBody", "LevelMusic", "SoundScapeManager", "HealthBuddyHive", "BreakableObject",
      "FractureDebrie", "ShadowMover", "SewerWaterWheel", "SewerPiston", "EnemyHealth", "DSPField",
      "AudioScatter", "MusicControl", "AirplaneSingle", "BossDeath", "Jumper", "ControllerRumble",
      "GrappleSwitch", "SwitchDoor", "PistonImpact", "LaserBeam", "DeathChain", "Turrent", "DashRedirect",
      "ForceWalkTrigger", "FlyTowardTarget", "GenericWeakPoint", "NodeTrail", "HoldCollisionInfo", "BirdSwarm",
      "TitleManager", "FractureFromBoss", "LightFlicker", "KillAfterTime", "BossReconstructSafe",
      "SwitchMenuPicWithGamepad"};
  // Checks the list itself first, so that a name lost in editing is not taken for a fault in the
  // walk.
  ASSERT_EQ(expected.size(), 103u);
  // Components that set themselves up once a "Player" exists (the spawner makes one) make parts of
  // their own in this update; the walk over the table is what is checked, on "all"'s components.
  Trace own;
  for (const Visit& v : trace.visits)
    if (v.component->GetOwner() == all) own.visits.push_back(v);
  EXPECT_EQ(own.Names(), expected);
  for (std::size_t i = 0; i < own.visits.size(); ++i) {
    // Sprite and LightComponent, the first two, are given dt 0; the others get the full 0.5.
    EXPECT_EQ(own.visits[i].dt, i < 2 ? 0.0f : 0.5f) << expected[i];
    EXPECT_EQ(own.visits[i].component, all->GetComponent(own.visits[i].type));
  }
}

TEST_F(Spaces, EditorFrozenStepWalksItsSevenClasses) {
  GameObjHandle all = space->CreateObject("all");
#define QX_CREATE(cls, ...) all->CreateComponent<cls>();
  QX_FOR_EACH_COMPONENT(QX_CREATE)
#undef QX_CREATE
  GameObjHandle doomed = space->CreateObject("doomed");
  doomed->Delete();
  Trace trace;
  trace.Attach(*space);
  space->EditorUpdateFrozen();
  EXPECT_FALSE(doomed);
  // The frozen step takes no frame time and leaves the clock alone, yet it still destroys queued
  // objects.
  EXPECT_EQ(space->GetElapsedTime(), 0.0f);
  // The order is not the one Update uses: LightComponent comes fifth here but second there.
  const std::vector<std::string> expected = {"Sprite",          "SpriteAnimation", "ParticleSystemData",
                                             "ParticleEmitter", "LightComponent",  "TestComponent",
                                             "Skeleton"};
  EXPECT_EQ(trace.Names(), expected);
}

TEST_F(Spaces, SpriteAndLightWalkInPoolOrder) {
  std::vector<Sprite*> sprites;
  // Names need not be unique: each call makes a new object called "s". 35 objects are more than
  // the 30 free slots of the object manager's first page, so the order is also checked beyond it.
  for (int i = 0; i < 35; ++i) sprites.push_back(space->CreateObject("s")->CreateComponent<Sprite>());
  Trace trace;
  trace.Attach(*space);
  space->Update(1.0f);
  ASSERT_EQ(trace.visits.size(), 35u);
  for (int i = 0; i < 35; ++i) {
    EXPECT_EQ(trace.visits[i].component, sprites[i]);
    EXPECT_EQ(trace.visits[i].dt, 0.0f);
  }
}

TEST_F(Spaces, ObjectDeletedDuringTheUpdateIsUpdatedUntilTheNextOne) {
  GameObjHandle first = space->CreateObject("first");
  first->CreateComponent<Bullet>();
  GameObjHandle second = space->CreateObject("second");
  second->CreateComponent<Bullet>();
  Trace trace;
  trace.Attach(*space);
  trace.onVisit = [](Trace& t, Space& s) {
    // Runs during first's turn, before second has been reached.
    if (t.visits.size() == 1) s.GetObjectByName("second")->Delete();
  };
  space->Update(0.1f);
  EXPECT_EQ(trace.visits.size(), 2u);  // the deleted one still had its turn
  EXPECT_TRUE(second);
  // This Update destroys the queued object before it walks the components, so only first adds a
  // visit: 2 + 1 = 3.
  space->Update(0.1f);
  EXPECT_FALSE(second);
  EXPECT_EQ(trace.visits.size(), 3u);
}

TEST_F(Spaces, LevelLoadAskedForDuringTheUpdateWaits) {
  // The component is there to give the update one visit, from which the level can be requested.
  space->CreateObject("o")->CreateComponent<SkipSplash>();
  Trace trace;
  trace.Attach(*space);
  trace.onVisit = [](Trace& t, Space& s) {
    if (t.visits.size() == 1) s.LoadLevelFile("Next.json");
  };
  space->Update(0.1f);
  EXPECT_EQ(space->GetPendingLevel(), "Next.json");
  trace.onVisit = nullptr;
  space->Update(0.1f);
  // The next Update takes up the request and empties the pending name.
  EXPECT_EQ(space->GetPendingLevel(), "");
}

}  // namespace
}  // namespace QX
