// Calls through the registered gameplay classes on live objects, in frames of
// 1/60 s: the values the shorter overloads pass, and what the space, the
// beam and the fragments answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "AudioSessionSupport.h"
#include "EventRecorder.h"
#include "LookEffectsTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/CuePool.h"
#include "core/Space.h"
#include "gameplay/enemies/Beam.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "physics/Collider.h"
#include "physics/Phys/AABB.h"
#include "graphics/Skeleton.h"
#include "scripting/ScriptComponent.h"
#include "ui/HudPopUpType.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "core/Events.h"
#include "core/TagSystem.h"
#include <lua.hpp>
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/FragmentData.h"
#include "graphics/Sprite.h"
#include "core/Object.h"
#include "core/session/GameSession.h"
#include <glm/vec3.hpp>
#include "reflection/MethodDecl.h"
#include "reflection/TypeDecl.h"
#include "reflection/Variant.h"
#include "UiWorld.h"

namespace QX::Testing {
namespace {

using rtti::MethodOverload;
using rtti::variant;

// The overload of `type` whose stored signature is `type::tail`.
MethodOverload* Find(const char* type, const std::string& tail) {
  rtti::TypeDecl* decl = ::GetTypeByName(type);
  EXPECT_NE(decl, nullptr) << type;
  if (decl == nullptr) return nullptr;
  const std::string signature = std::string(type) + "::" + tail;
  for (rtti::MethodDecl* method : decl->methods)
    for (MethodOverload* overload : method->overloads)
      if (overload->signature == signature) return overload;
  ADD_FAILURE() << signature;
  return nullptr;
}

using GameplayCalls = LookFixture;

// The three-argument shake passes axis 2 and "WHOLE_OBJECT": after five
// frames it leaves the offset exactly where the five-argument call with those
// values does; the four-argument call with axis 0 moves only x.
TEST_F(GameplayCalls, TheShortShakesPassAxisTwoAndTheWholeObject) {
  MakeObject("Player", {-50.0f, 0.0f});
  Feedback* shortForm = SpriteWith<Feedback>("Short", {1, 1, 1, 1});
  Feedback* longForm = SpriteWith<Feedback>("Long", {1, 1, 1, 1});
  Feedback* axisZero = SpriteWith<Feedback>("AxisZero", {1, 1, 1, 1});
  std::vector<variant> three{variant(10.0f), variant(0.5f), variant(1.0f)};
  Find("QX::Feedback", "Shake (float,float,float)")->invoker(shortForm, &three, nullptr);
  using Long = void (*)(void*, void*, float, float, float, int, std::string);
  reinterpret_cast<Long>(Find("QX::Feedback", "Shake (float,float,float,int,std::string)")->unsafeExecutionPointer)(
      longForm, nullptr, 10.0f, 0.5f, 1.0f, 2, "WHOLE_OBJECT");
  using Four = void (*)(void*, void*, float, float, float, int);
  reinterpret_cast<Four>(Find("QX::Feedback", "Shake (float,float,float,int)")->unsafeExecutionPointer)(
      axisZero, nullptr, 10.0f, 0.5f, 1.0f, 0);
  Frames(5);
  const glm::vec2 shaken = SpriteOf(shortForm)->translation_offset;
  EXPECT_NEAR(shaken.x, -0.3007f, 1e-4f);
  EXPECT_NEAR(shaken.y, -0.2468f, 1e-4f);
  EXPECT_EQ(SpriteOf(longForm)->translation_offset, shaken);
  EXPECT_NEAR(SpriteOf(axisZero)->translation_offset.x, -0.2468f, 1e-4f);
  EXPECT_EQ(SpriteOf(axisZero)->translation_offset.y, 0.0f);
}

// The long flash moves its list and its part name out of their boxes and
// copies the rest; a box of the wrong type at 0 throws once 4 and 3 are
// taken, and no flash starts.
TEST_F(GameplayCalls, TheLongFlashEmptiesOnlyItsListAndNameBoxes) {
  MakeObject("Player", {-50.0f, 0.0f});
  Feedback* feedback = SpriteWith<Feedback>("Flashed", {1, 1, 1, 1});
  MethodOverload* flash = Find("QX::Feedback", "Flash (float,glm::vec4,float,std::vector<int>,std::string)");
  std::vector<variant> wrong{variant(3), variant(glm::vec4(1, 0, 0, 1)), variant(0.5f),
                             variant(std::vector<int>{1, 0}), variant(std::string("WHOLE_OBJECT"))};
  EXPECT_THROW(flash->invoker(feedback, &wrong, nullptr), std::exception);
  EXPECT_TRUE(rtti::variant_cast<std::vector<int>>(wrong[3]).empty());
  EXPECT_TRUE(rtti::variant_cast<std::string>(wrong[4]).empty());
  EXPECT_FALSE(feedback->flash.active) << "no flash after a refused box";
  std::vector<variant> boxes{variant(4.0f), variant(glm::vec4(1, 0, 0, 1)), variant(0.5f),
                             variant(std::vector<int>{1, 0}), variant(std::string("WHOLE_OBJECT"))};
  flash->invoker(feedback, &boxes, nullptr);
  EXPECT_TRUE(feedback->flash.active);
  EXPECT_EQ(feedback->flash.pattern, (std::vector<int>{1, 0}));
  EXPECT_EQ(rtti::variant_cast<float>(boxes[0]), 4.0f);
  EXPECT_EQ(rtti::variant_cast<glm::vec4>(boxes[1]), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(rtti::variant_cast<float>(boxes[2]), 0.5f);
  EXPECT_TRUE(rtti::variant_cast<std::vector<int>>(boxes[3]).empty());
  EXPECT_TRUE(rtti::variant_cast<std::string>(boxes[4]).empty());
}

// The five-float rings pass 0, true, (0, 0), false and {1} for the rest.
TEST_F(GameplayCalls, TheShortRingsPassTheirDefaults) {
  MakeObject("Player", {-50.0f, 0.0f});
  Feedback* feedback = SpriteWith<Feedback>("Ringed", {1, 1, 1, 1});
  std::vector<variant> five{variant(2.0f), variant(1.0f), variant(3.0f), variant(0.5f), variant(1.0f)};
  Find("QX::Feedback", "CreateRings (float,float,float,float,float)")->invoker(feedback, &five, nullptr);
  ASSERT_TRUE(feedback->rings.active);
  EXPECT_EQ(feedback->rings.size, 0.0f);
  EXPECT_TRUE(feedback->rings.followOwner);
  EXPECT_EQ(feedback->rings.offset, glm::vec2(0.0f));
  EXPECT_FALSE(feedback->rings.absolutePosition);
  EXPECT_EQ(feedback->rings.pattern, std::vector<int>{1});
  EXPECT_EQ(rtti::variant_cast<float>(five[4]), 1.0f) << "the boxes keep their values";
}

TEST_F(GameplayCalls, BothPauseQuestionsOfTheSpaceAgree) {
  MethodOverload* isPaused = Find("QX::Space", "IsPaused ()");
  MethodOverload* getIsPaused = Find("QX::Space", "GetIsPaused ()");
  for (bool paused : {true, false}) {
    if (paused)
      space->Pause();
    else
      space->Unpause();
    variant a, b;
    isPaused->invoker(space, nullptr, &a);
    getIsPaused->invoker(space, nullptr, &b);
    EXPECT_EQ(rtti::variant_cast<bool>(a), paused);
    EXPECT_EQ(rtti::variant_cast<bool>(b), paused);
  }
}

// A null archetype makes no object, through every form.
TEST_F(GameplayCalls, InstantiatingANullArchetypeGivesANullHandle) {
  const std::vector<std::pair<std::string, std::vector<variant>>> forms = {
      {"InstantiateArchetype (const QX::ArchetypeAsset *)", {variant(static_cast<const ArchetypeAsset*>(nullptr))}},
      {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2)",
       {variant(static_cast<const ArchetypeAsset*>(nullptr)), variant(glm::vec2(1, 2))}},
      {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2,bool)",
       {variant(static_cast<const ArchetypeAsset*>(nullptr)), variant(glm::vec2(1, 2)), variant(true)}},
  };
  for (auto [tail, arguments] : forms) {
    variant result;
    Find("QX::Space", tail)->invoker(space, &arguments, &result);
    EXPECT_FALSE(static_cast<bool>(rtti::variant_cast<GameObjHandle>(result))) << tail;
  }
}

// The beam's one-argument Construct builds as the four-argument one called
// with 300, the hazardous type and no casting object; "Cast ()" casts as 0.
TEST_F(GameplayCalls, TheShortBeamConstructionPassesItsRangeTypeAndNoCaster) {
  Beam shortForm, longForm;
  shortForm.Range = 5.0f;
  shortForm.Type = Beam::BT_Aiming;
  std::vector<variant> handleOnly{variant(space->GetHandle())};
  Find("QX::Beam", "Construct (SpaceHandle)")->invoker(&shortForm, &handleOnly, nullptr);
  longForm.Construct(space->GetHandle(), 300.0f, Beam::BT_Hazardous, TransformHandle());
  EXPECT_EQ(shortForm.Range, 300.0f);
  EXPECT_EQ(shortForm.Type, Beam::BT_Hazardous);
  EXPECT_EQ(shortForm.Range, longForm.Range);
  EXPECT_EQ(shortForm.ChargeTime, longForm.ChargeTime);
  Find("QX::Beam", "Cast ()")->invoker(&shortForm, nullptr, nullptr);
  longForm.Cast(0.0f);
  EXPECT_EQ(shortForm.GetStopPoint(), longForm.GetStopPoint());
  shortForm.Destroy();
  longForm.Destroy();
}

// Dividing a fragment's record by 2 halves where it is, its turn and its
// size and keeps its colour.
TEST_F(GameplayCalls, AFragmentDividedByTwoKeepsItsColour) {
  FragmentData fragment;
  fragment.objColor = {1.0f, 0.5f, 0.25f, 1.0f};
  fragment.position = {4.0f, 6.0f};
  fragment.rotation = 2.0f;
  fragment.scale = {8.0f, 10.0f};
  for (auto [tail, two] : {std::pair{"operator/ (int)", variant(2)}, std::pair{"operator/ (float)", variant(2.0f)}}) {
    std::vector<variant> arguments{two};
    variant result;
    Find("QX::FragmentData", tail)->invoker(&fragment, &arguments, &result);
    const FragmentData& half = rtti::variant_cast<FragmentData>(result);
    EXPECT_EQ(half.objColor, fragment.objColor) << tail;
    EXPECT_EQ(half.position, glm::vec2(2.0f, 3.0f)) << tail;
    EXPECT_EQ(half.rotation, 1.0f) << tail;
    EXPECT_EQ(half.scale, glm::vec2(4.0f, 5.0f)) << tail;
  }
}

// A "(std::string)" box is moved from, a "(const std::string)" one copied.
TEST_F(GameplayCalls, ByValueTextBoxesAreMovedAndConstOnesCopied) {
  std::vector<variant> spaceName{variant(std::string("Boxed"))};
  variant made;
  Find("QX::GameSession", "CreateSpace (std::string)")->invoker(session, &spaceName, &made);
  EXPECT_EQ(rtti::variant_cast<std::string>(spaceName[0]), "");
  ASSERT_TRUE(static_cast<bool>(rtti::variant_cast<SpaceHandle>(made)));
  EXPECT_EQ(rtti::variant_cast<SpaceHandle>(made)->GetName(), "Boxed");
  std::vector<variant> objectName{variant(std::string("Kept"))};
  variant object;
  Find("QX::Space", "CreateObject (const std::string)")->invoker(space, &objectName, &object);
  EXPECT_EQ(rtti::variant_cast<std::string>(objectName[0]), "Kept");
  ASSERT_TRUE(static_cast<bool>(rtti::variant_cast<GameObjHandle>(object)));
  EXPECT_EQ(rtti::variant_cast<GameObjHandle>(object)->SetName_vprop(), "Kept");
  std::vector<variant> tag{variant(std::string("NoSuchTag"))};
  variant has;
  Find("QX::Object", "HasTag (std::string)")->invoker(rtti::variant_cast<GameObjHandle>(object).Get(), &tag, &has);
  EXPECT_FALSE(rtti::variant_cast<bool>(has));
  EXPECT_EQ(rtti::variant_cast<std::string>(tag[0]), "");
}

// A root has no parent; a grandchild's root is the root.
TEST_F(GameplayCalls, AGrandchildsRootParentIsTheRoot) {
  Object* root = MakeObject("Root", {0, 0});
  Object* child = MakeObject("Child", {1, 0});
  Object* grandchild = MakeObject("Grandchild", {2, 0});
  root->AddChild(child->GetHandle());
  child->AddChild(grandchild->GetHandle());
  variant parent, found;
  Find("QX::Object", "GetParent ()")->invoker(root, nullptr, &parent);
  EXPECT_FALSE(static_cast<bool>(rtti::variant_cast<GameObjHandle>(parent)));
  Find("QX::Object", "FindRootParent ()")->invoker(grandchild, nullptr, &found);
  EXPECT_EQ(rtti::variant_cast<GameObjHandle>(found).Get(), root);
}

// Past the mesh's vertices a sprite answers (0, 0, 0).
TEST_F(GameplayCalls, AVertexPastTheMeshIsZero) {
  Feedback* holder = SpriteWith<Feedback>("Quad", {1, 1, 1, 1});
  std::vector<variant> index{variant(1000u)};
  variant vertex;
  Find("QX::Sprite", "GetVertex (unsigned int)")->invoker(SpriteOf(holder), &index, &vertex);
  EXPECT_EQ(rtti::variant_cast<glm::vec3>(vertex), glm::vec3(0.0f));
}

// A first Add keeps a reference of its own to the object, a repeat none; the
// handle's box keeps its copy, the tag's box is moved from and the slot stays.
TEST_F(GameplayCalls, AddingATagTwiceCountsTheObjectOnce) {
  GameObjHandle tagged = MakeObject("Tagged", {0, 0})->GetHandle();
  TagSystem* tags = session->GetTagSystem();
  MethodOverload* add = Find("QX::TagSystem", "Add (std::string,GameObjHandle)");
  const int before = tagged.RefCount();
  for (int expected : {before + 1, before + 1}) {
    std::vector<variant> arguments{variant(std::string("Marked")), variant(tagged)};
    variant kept(7);
    add->invoker(tags, &arguments, &kept);
    EXPECT_EQ(rtti::variant_cast<int>(kept), 7);
    EXPECT_EQ(rtti::variant_cast<std::string>(arguments[0]), "");
    EXPECT_EQ(rtti::variant_cast<GameObjHandle>(arguments[1]), tagged);
    arguments.clear();
    EXPECT_EQ(tagged.RefCount(), expected);
  }
  std::vector<variant> unknown{variant(std::string("NobodyCarriesThis"))};
  variant none;
  Find("QX::TagSystem", "Get (std::string)")->invoker(tags, &unknown, &none);
  EXPECT_TRUE(rtti::variant_cast<std::vector<GameObjHandle>>(none).empty());
  std::vector<variant> marked{variant(std::string("Marked"))};
  variant found;
  Find("QX::TagSystem", "Get (std::string)")->invoker(tags, &marked, &found);
  EXPECT_EQ(rtti::variant_cast<std::vector<GameObjHandle>>(found), std::vector<GameObjHandle>{tagged});
}

// A script the component does not hold pushes nil and answers false.
TEST_F(GameplayCalls, PushingAnUnknownScriptLeavesNil) {
  Object* holder = MakeObject("Scripted", {0, 0});
  ScriptComponent* scripts = holder->CreateComponent<ScriptComponent>();
  lua_State* L = session->GetLuaState();
  ASSERT_NE(L, nullptr);
  const int top = lua_gettop(L);
  std::vector<variant> arguments{variant(L), variant(std::string("NoSuchScript"))};
  variant pushed;
  Find("QX::ScriptComponent", "PushScript (lua_State *,std::string)")->invoker(scripts, &arguments, &pushed);
  EXPECT_FALSE(rtti::variant_cast<bool>(pushed));
  ASSERT_EQ(lua_gettop(L), top + 1);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_pop(L, 1);
  EXPECT_EQ(rtti::variant_cast<std::string>(arguments[1]), "");
}

// Both names are moved out of their boxes; the "HUD" space is told to hide everything.
TEST_F(GameplayCalls, LoadingALevelEmptiesBothBoxesAndHidesTheHud) {
  Space* hud = session->CreateSpace("HUD").Get();
  std::vector<HudPopUpEvent> popUps;
  Listen(*hud, &popUps);
  std::vector<variant> arguments{variant(std::string("Test_Room.json")), variant(std::string("Start"))};
  variant kept(7);
  Find("QX::LevelSwitchManager", "LoadLevel (std::string,std::string)")
      ->invoker(space->GetLevelSwitchManager(), &arguments, &kept);
  EXPECT_EQ(rtti::variant_cast<int>(kept), 7);
  EXPECT_EQ(rtti::variant_cast<std::string>(arguments[0]), "");
  EXPECT_EQ(rtti::variant_cast<std::string>(arguments[1]), "");
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0].m_Type, HIDE_EVERYTHING);
}

// A 2 x 1 box collider at (3, 4) is boxed as its bounds.
TEST_F(GameplayCalls, AColliderBoxesItsBounds) {
  Object* o = MakeObject("Boxed", {3, 4}, {2, 1});
  Collider* collider = o->CreateComponent<Collider>();
  o->InitializeObject();
  variant bounds;
  Find("QX::Collider", "get_aabb ()")->invoker(collider, nullptr, &bounds);
  const Phys::AABB& box = rtti::variant_cast<Phys::AABB>(bounds);
  EXPECT_NEAR(box.minX, 2.0f, 1e-5f);
  EXPECT_NEAR(box.minY, 3.5f, 1e-5f);
  EXPECT_NEAR(box.maxX, 4.0f, 1e-5f);
  EXPECT_NEAR(box.maxY, 4.5f, 1e-5f);
}

// The spike's box holds one reference more; destroying the box gives it back.
TEST_F(GameplayCalls, ASpikeGetterCountsItsBox) {
  MakeObject("Player", {-50.0f, 0.0f});
  Object* o = MakeObject("Node", {0, 0});
  BirdNode* node = o->CreateComponent<BirdNode>();
  node->HasSpikesAtAll = true;
  o->InitializeObject();
  Frames(1);  // the node makes its spikes in its first update beside a player
  const TransformHandle spike = node->GetLeftSpike();
  ASSERT_TRUE(static_cast<bool>(spike));
  const int before = spike.RefCount();
  variant box;
  Find("QX::BirdNode", "GetLeftSpike ()")->invoker(node, nullptr, &box);
  EXPECT_EQ(rtti::variant_cast<TransformHandle>(box), spike);
  EXPECT_EQ(spike.RefCount(), before + 1);
  box = variant();
  EXPECT_EQ(spike.RefCount(), before);
}

// Both picture names are moved out of their boxes into the prompt, in order;
// the slot keeps its box.
TEST_F(GameplayCalls, PromptPicturesAreMovedInTheirOrder) {
  auto* prompt = MakeObject("Prompt", {0, 0})->CreateComponent<SwitchMenuPicWithGamepad>();
  std::vector<variant> names{variant(std::string("Pad_A.png")), variant(std::string("Control_Space.png"))};
  variant kept(7);
  Find("QX::SwitchMenuPicWithGamepad", "SetPictureStrings (std::string,std::string)")->invoker(prompt, &names, &kept);
  EXPECT_EQ(prompt->m_PadPicture, "Pad_A.png");
  EXPECT_EQ(prompt->m_KeyboardPicture, "Control_Space.png");
  EXPECT_EQ(rtti::variant_cast<std::string>(names[0]), "");
  EXPECT_EQ(rtti::variant_cast<std::string>(names[1]), "");
  EXPECT_EQ(rtti::variant_cast<int>(kept), 7);
}

// A method on no object, or a skeleton given no name, is refused before anything runs.
TEST_F(GameplayCalls, NullObjectsAndNamesAreRefused) {
  variant kept(7);
  EXPECT_THROW(Find("QX::Object", "GetParent ()")->invoker(nullptr, nullptr, &kept), std::invalid_argument);
  Object* o = MakeObject("Rig", {0, 0});
  Skeleton* skeleton = o->CreateComponent<Skeleton>();
  std::vector<variant> slot{variant(static_cast<const char*>(nullptr))};
  EXPECT_THROW(Find("QX::Skeleton", "GetSubobject (const char *)")->invoker(skeleton, &slot, &kept),
               std::invalid_argument);
  std::vector<variant> mix{variant(static_cast<const char*>(nullptr)), variant(1.0f), variant(2.0f), variant(true),
                           variant(false), variant(0.5f)};
  EXPECT_THROW(Find("QX::Skeleton", "SetIKMixTarget (const char *,float,float,bool,bool,float)")
                   ->invoker(skeleton, &mix, &kept),
               std::invalid_argument);
  EXPECT_EQ(rtti::variant_cast<int>(kept), 7);
}

using GameplayAudioCalls = AudioSessionTest;

// A sound that cannot be loaded boxes a null channel; the name's box is moved from.
TEST_F(GameplayAudioCalls, AMissingSoundBoxesANullChannel) {
  std::vector<variant> name{variant(std::string("missing.wav"))};
  variant channel(5);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  Find("QX::AudioSystem", "PlaySound (std::string)")->invoker(audio, &name, &channel);
  ::testing::internal::GetCapturedStdout();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rtti::variant_cast<FMOD::Channel*>(channel), nullptr);
  EXPECT_EQ(rtti::variant_cast<std::string>(name[0]), "");
}

// A mode must be boxed as unsigned int: an int box throws and the slot keeps its box.
TEST_F(GameplayAudioCalls, AnIntModeBoxIsRefused) {
  std::vector<variant> arguments{variant(std::string("half.wav")), variant(0)};
  variant kept(5);
  EXPECT_THROW(Find("QX::AudioSystem", "PlaySound (std::string,FMOD_MODE)")->invoker(audio, &arguments, &kept),
               rtti::InvalidVariantCastException);
  EXPECT_EQ(rtti::variant_cast<int>(kept), 5);
}


// "SetCue (const char *)" passes 0.7 and true; "Play ()" passes false.
TEST_F(GameplayAudioCalls, TheShortCueFormPassesItsVolumeAndPositionalFlag) {
  AudioEmitter* emitter = EmitterAt(0.0f, 0.0f);
  emitter->_positional = false;
  std::vector<variant> name{variant(static_cast<const char*>("half.wav"))};
  Find("QX::AudioEmitter", "SetCue (const char *)")->invoker(emitter, &name, nullptr);
  EXPECT_TRUE(emitter->_positional);
  ASSERT_NE(emitter->_currentCue, nullptr);
  ASSERT_EQ(emitter->_currentCue->tracks.size(), 1u);
  EXPECT_FLOAT_EQ(emitter->_currentCue->tracks[0].properties["volume"].propFloat, 0.7f);
  std::vector<variant> withVolume{variant(static_cast<const char*>("half_b.wav")), variant(0.25f)};
  emitter->_positional = false;
  Find("QX::AudioEmitter", "SetCue (const char *,float)")->invoker(emitter, &withVolume, nullptr);
  EXPECT_TRUE(emitter->_positional);
  EXPECT_FLOAT_EQ(emitter->_currentCue->tracks[0].properties["volume"].propFloat, 0.25f);
}

using MenuCalls = UiWorld;

// "SetActiveCanvas (QX::CanvasID)" passes false: the canvas left is sent its
// exit and stays in place, where the instant switch moves it out of sight.
TEST_F(MenuCalls, TheShortCanvasSwitchIsNotInstant) {
  UI_Manager* manager = MakeManager(MAINMENU);
  UI_CanvasLogic* menu = MakeCanvas(MAINMENU);
  UI_CanvasLogic* options = MakeCanvas(OPTIONS);
  std::vector<CanvasExitEvent> exits;
  Listen(*menu->GetOwner().Get(), &exits);
  using Short = void (*)(void*, void*, CanvasID);
  reinterpret_cast<Short>(Find("QX::UI_Manager", "SetActiveCanvas (QX::CanvasID)")->unsafeExecutionPointer)(
      manager, nullptr, OPTIONS);
  EXPECT_EQ(manager->GetCurrentCanvas(), options);
  EXPECT_EQ(exits.size(), 1u);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(menu->GetOwner()).y, 0.0f);
  std::vector<variant> instant{variant(MAINMENU), variant(true)};
  Find("QX::UI_Manager", "SetActiveCanvas (QX::CanvasID,bool)")->invoker(manager, &instant, nullptr);
  EXPECT_EQ(manager->GetCurrentCanvas(), menu);
  EXPECT_FLOAT_EQ(UiCommon::WorldPosition(options->GetOwner()).y, 100000.0f);
}

}  // namespace
}  // namespace QX::Testing
