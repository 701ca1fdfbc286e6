// Calls through the registered classes on live engine objects: the invokers
// and the typed direct calls a host makes, the values shorter overloads pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "AudioSessionSupport.h"
#include "EngineExports.h"
#include "HiddenGLContext.h"
#include "ReflectionTestSupport.h"
#include "audio/Music.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "graphics/ColorData.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/Mesh.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "graphics/debugRenderer.h"
#include "reflection/MethodDecl.h"
#include "reflection/TypeDecl.h"
#include "reflection/Variant.h"

namespace rtti::testing {
namespace {

namespace fs = std::filesystem;
using QX::GameObjHandle;

// Gives each test a live session and a way from a class name and a method name to one registered
// overload, which can then be called boxed through its invoker or directly through its typed
// pointer.
class ClassCalls : public SessionTest {
 protected:
  // The index is the overload's place in the registered list, so a test that casts the pointer
  // depends on that order. An unknown method name or index makes at() throw, which ends the test
  // as a failure.
  static MethodOverload* Overload(const char* type, const char* name, std::size_t index = 0) {
    TypeDecl* decl = GetTypeByName(type);
    EXPECT_NE(decl, nullptr) << type;
    return decl->methodsByName.at(name)->overloads.at(index);
  }
};

// The particle system keeps the shape it made: a caller's mesh is neither
// taken nor deleted with the system.
TEST_F(ClassCalls, AParticleSystemKeepsItsOwnShape) {
  QX::ParticleSystemData system;
  system.Initialize();
  const QX::Mesh* own = system.GetShape();
  ASSERT_NE(own, nullptr);
  const QX::Mesh callers;
  // The variant holds only the address, so callers has to outlive the call and the comparison
  // after it.
  std::vector<variant> arguments{variant(&callers)};
  Overload("QX::ParticleSystemData", "SetShape")->invoker(&system, &arguments, nullptr);
  EXPECT_EQ(system.GetShape(), own);
  if (system.GetShape() == &callers) system.particleShape = nullptr;  // not to delete a mesh on the stack
  system.Destroy();
}

TEST_F(ClassCalls, TheRotationPropertyReadsDegrees) {
  GameObjHandle object = session->CreateSpace("GAMEPLAY")->CreateObject("turned");
  QX::Transform* transform = object->CreateComponent<QX::Transform>();
  transform->SetRotation(0.5f);
  MethodOverload* getter = Overload("QX::Transform", "vprop_getRotation");
  variant result;
  getter->invoker(transform, nullptr, &result);
  // The value matches 0.5 * 180 / 3.14159 = 28.647914. With a more exact pi the result would be
  // 28.647890, which is off by more than the tolerance of 1e-5, so this check also pins the
  // precision of the conversion.
  EXPECT_NEAR(variant_cast<double>(result), 28.647913, 1e-5);
  double direct = 0.0;
  // A direct call takes the object, then the place for the result, then the arguments. The cast
  // must name exactly these types, as nothing checks them at run time.
  reinterpret_cast<void (*)(void*, double*)>(getter->unsafeExecutionPointer)(transform, &direct);
  EXPECT_NEAR(direct, 28.647913, 1e-5);
}

// The integer overload passes its value on as a component type; outside the
// types there is no component.
TEST_F(ClassCalls, GetComponentByIntegerIsByComponentType) {
  GameObjHandle object = session->CreateSpace("GAMEPLAY")->CreateObject("holder");
  QX::Transform* transform = object->CreateComponent<QX::Transform>();
  // Both overloads share one name, so the index picks the parameter type: 0 takes an int, 1 a
  // ComponentType. The signature check below guards the int form before its pointer is cast.
  MethodOverload* byInt = Overload("QX::Object", "GetComponent", 0);
  MethodOverload* byType = Overload("QX::Object", "GetComponent", 1);
  ASSERT_EQ(byInt->signature, "QX::Object::GetComponent (int)");
  auto direct = reinterpret_cast<void (*)(void*, QX::Component**, int)>(byInt->unsafeExecutionPointer);
  QX::Component* found = nullptr;
  // The enum value is cast to int, so this call and the typed one below ask for the same component
  // and must find the same transform.
  direct(object.Get(), &found, static_cast<int>(QX::ComponentType::Transform));
  EXPECT_EQ(found, transform);
  QX::Component* typed = nullptr;
  reinterpret_cast<void (*)(void*, QX::Component**, QX::ComponentType)>(byType->unsafeExecutionPointer)(
      object.Get(), &typed, QX::ComponentType::Transform);
  EXPECT_EQ(typed, transform);
  for (int outside : {148, -1, 100000}) {
    // Starts as a real component, so a call that left its result untouched would fail the null
    // check.
    QX::Component* none = transform;
    direct(object.Get(), &none, outside);
    EXPECT_EQ(none, nullptr) << outside;
    std::vector<variant> arguments{variant(outside)};
    variant result;
    byInt->invoker(object.Get(), &arguments, &result);
    // The boxed path still has to deliver a Component pointer, with null as its value, for this
    // cast to succeed.
    EXPECT_EQ(variant_cast<QX::Component*>(result), nullptr) << outside;
  }
}

TEST_F(ClassCalls, AByValueTextReachesAMethodTakingAReference) {
  GameObjHandle object = session->CreateSpace("GAMEPLAY")->CreateObject("before");
  MethodOverload* setter = Overload("QX::Object", "SetName_vprop", 1);
  ASSERT_EQ(setter->signature, "QX::Object::SetName_vprop (std::string)");
  // The second argument is the result place, null here because nothing is read back. The literal
  // becomes a std::string at the call, since the pointer type takes the text by value.
  reinterpret_cast<void (*)(void*, void*, std::string)>(setter->unsafeExecutionPointer)(object.Get(), nullptr,
                                                                                        "after");
  // Reading goes through the same registered name: overload 0 takes no text and writes the current
  // name to the result place.
  MethodOverload* getter = Overload("QX::Object", "SetName_vprop", 0);
  std::string name;
  reinterpret_cast<void (*)(void*, std::string*)>(getter->unsafeExecutionPointer)(object.Get(), &name);
  EXPECT_EQ(name, "after");
}

TEST_F(ClassCalls, TheColourOperatorSaysItIsNotImplementedOnEveryCall) {
  QX::ColorData colour;
  MethodOverload* star = Overload("QX::ColorData", "operator*");
  auto direct = reinterpret_cast<void (*)(void*, GLfloat**)>(star->unsafeExecutionPointer);
  ::testing::internal::CaptureStderr();
  // Points at a real member first, so the null check at the end shows that the direct call wrote
  // its result.
  GLfloat* result = &colour.r;
  direct(&colour, &result);
  variant boxed;
  star->invoker(&colour, nullptr, &boxed);
  // One line comes from the direct call and one from the invoker, so a message limited to the
  // first call would fail here. Both calls have to run between the start of the capture and this
  // line.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "ColorData::operator* is not implemented.\nColorData::operator* is not implemented.\n");
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(variant_cast<GLfloat*>(boxed), nullptr);
}

// The level's "renderer" values are the renderer's own members: read at the
// registered offsets they are what the level file says.
TEST_F(ClassCalls, TheRenderersFieldsHoldTheLevelsValues) {
  // Needs a GL context, because GetRenderer gives null while the renderer has no GL objects.
  QX_REQUIRE_GL();
  QX::SpaceHandle space = session->CreateSpace("GAMEPLAY");
  QX::DeferredRenderer* renderer = space->GetRenderer();
  ASSERT_NE(renderer, nullptr);
  const fs::path level = scratch / "Graded.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadLevelFile reads it. The numbers and texts in it all differ, so two members
  // with swapped offsets would show up as a wrong value.
  std::ofstream(level) << R"({"name": "Graded", "objects": [], "renderer": {
    "oldRenderer": true, "clearcolor": {"x": 0.1, "y": 0.2, "z": 0.3, "w": 0.4},
    "ambientLight": {"x": 0.5, "y": 0.6, "z": 0.7, "w": 0.8}, "AmbientLightIntensity": 55.5,
    "deferred_frag": "grade.frag", "deferred_vert": "grade.vert", "bloom_passes": 3, "exposure": 1.25,
    "bloom_threshold": 0.75, "bloom_intensity": 2.5, "deferred_transparent_pass": true, "interp_cclut": 0.375,
    "ColorCorrectionInput": "warm.tga", "ColorCorrectionInput2": "cold.tga"}})";
  space->LoadLevelFile(level.string());
  TypeDecl* type = GetTypeByName("QX::DeferredRenderer");
  ASSERT_NE(type, nullptr);
  // The offsets are applied from the start of the DeferredRenderer object, so the base is taken
  // from a pointer of that type and not from one of its base classes.
  const char* base = reinterpret_cast<const char*>(renderer);
  // A name that is not registered makes at() throw instead of yielding a wrong address. The type
  // in each cast below has to be the member's real type, since the offset alone says nothing about
  // it.
  auto at = [&](const char* name) { return base + type->fieldsByName.at(name)->offset; };
  EXPECT_TRUE(*reinterpret_cast<const bool*>(at("oldRenderer")));
  EXPECT_EQ(*reinterpret_cast<const glm::vec4*>(at("clearcolor")), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(*reinterpret_cast<const glm::vec4*>(at("ambientLight")), glm::vec4(0.5f, 0.6f, 0.7f, 0.8f));
  EXPECT_FLOAT_EQ(*reinterpret_cast<const float*>(at("AmbientLightIntensity")), 55.5f);
  EXPECT_EQ(*reinterpret_cast<const std::string*>(at("deferred_frag")), "grade.frag");
  EXPECT_EQ(*reinterpret_cast<const std::string*>(at("deferred_vert")), "grade.vert");
  EXPECT_EQ(*reinterpret_cast<const int*>(at("bloom_passes")), 3);
  EXPECT_FLOAT_EQ(*reinterpret_cast<const float*>(at("exposure")), 1.25f);
  EXPECT_FLOAT_EQ(*reinterpret_cast<const float*>(at("bloom_threshold")), 0.75f);
  EXPECT_FLOAT_EQ(*reinterpret_cast<const float*>(at("bloom_intensity")), 2.5f);
  EXPECT_TRUE(*reinterpret_cast<const bool*>(at("deferred_transparent_pass")));
  EXPECT_FLOAT_EQ(*reinterpret_cast<const float*>(at("interp_cclut")), 0.375f);
  EXPECT_EQ(*reinterpret_cast<const std::string*>(at("ColorCorrectionInput")), "warm.tga");
  EXPECT_EQ(*reinterpret_cast<const std::string*>(at("ColorCorrectionInput2")), "cold.tga");
  // This member is compared by address: the registered offset must lead to the same object that
  // the accessor returns.
  EXPECT_EQ(at("lighting_manager"), reinterpret_cast<const char*>(&renderer->GetLightingManager()));
  // Equal addresses mean that the space's settings are the renderer's own RendererSettings part
  // and not a copy that could drift from it. The static_cast moves the pointer to that base part
  // where its offset is not zero.
  EXPECT_EQ(&space->rendererSettings, static_cast<QX::RendererSettings*>(renderer)) << "the space reads them there";
}

// The shorter drawing overloads pass white and a width of 1 for what they lack.
TEST_F(ClassCalls, ShortDebugDrawingOverloadsPassWhiteAndWidthOne) {
  QX_REQUIRE_GL();
  QX::debugRenderer renderer;
  renderer.push_render_state(true);
  using Line2 = void (*)(void*, void*, glm::vec2, glm::vec2);
  using Point3 = void (*)(void*, void*, glm::vec2, glm::vec3);
  // The first line is drawn through the direct pointer and the second through the invoker, so both
  // ways of calling have to fill in the same defaults.
  reinterpret_cast<Line2>(Overload("QX::debugRenderer", "DrawDebugLine", 0)->unsafeExecutionPointer)(
      &renderer, nullptr, {0, 0}, {1, 1});
  std::vector<variant> ends{variant(glm::vec2(2, 2)), variant(glm::vec2(3, 3))};
  Overload("QX::debugRenderer", "DrawDebugLine", 0)->invoker(&renderer, &ends, nullptr);
  // This point overload lacks only the width: the green given here must come through unchanged,
  // while the batch key checked below shows the width of 1.
  reinterpret_cast<Point3>(Overload("QX::debugRenderer", "DrawDebugPoint", 1)->unsafeExecutionPointer)(
      &renderer, nullptr, {4, 4}, {0, 1, 0});
  ASSERT_EQ(renderer.GetLineBatches().size(), 1u);
  // Batches are keyed by width. Together with the size of 1 above, finding both lines under 1.0f
  // shows that neither call used another width.
  const QX::debugRenderLineBatch& lines = renderer.GetLineBatches().at(1.0f);
  ASSERT_EQ(lines.lines.size(), 2u);
  // Lines are kept in the order drawn, so index 1 is the boxed call and its second end is (3, 3).
  EXPECT_EQ(lines.lines[1].arr[1], glm::vec2(3, 3));
  for (const glm::vec3& colour : lines.colors) EXPECT_EQ(colour, glm::vec3(1.0f));
  ASSERT_EQ(renderer.GetPointBatches().count(1.0f), 1u);
  EXPECT_EQ(renderer.GetPointBatches().at(1.0f).colors.at(0), glm::vec3(0, 1, 0));
}

// The component base's "Destroy ()" reaches the sprite's own override.
TEST_F(ClassCalls, TheBasesVirtualMembersReachTheOverride) {
  QX::SpaceHandle space = session->CreateSpace("GAMEPLAY");
  GameObjHandle object = space->CreateObject("drawn");
  object->CreateComponent<QX::Transform>();
  QX::Sprite* sprite = object->CreateComponent<QX::Sprite>();
  object->InitializeObject();
  // A mesh must exist before the call, or the null check afterwards would prove nothing.
  ASSERT_NE(sprite->GetMesh(), nullptr);
  MethodOverload* destroy = Overload("QX::Component", "Destroy");
  // The overload is registered on QX::Component, so it is handed the address of the sprite's
  // Component part, which need not be the address of the sprite itself.
  destroy->invoker(static_cast<QX::Component*>(sprite), nullptr, nullptr);
  EXPECT_EQ(sprite->GetMesh(), nullptr) << "the sprite let its mesh go as its own Destroy does";
}

// The space holds its renderer and particle cache inside itself, where a
// host reads them at the space's offsets, also without a GL context: the
// renderer then has no GL objects and the space hands it nothing.
TEST_F(ClassCalls, TheSpaceHoldsItsRendererAndParticleCacheInside) {
  QX::SpaceHandle space = session->CreateSpace("GAMEPLAY");
  // The addresses are compared as bytes against the range from the space's start to its start plus
  // sizeof(QX::Space). A member allocated separately would lie outside this range.
  const char* begin = reinterpret_cast<const char*>(space.Get());
  const char* end = begin + sizeof(QX::Space);
  for (const char* member : {reinterpret_cast<const char*>(space->renderer.get()),
                             reinterpret_cast<const char*>(space->particleCache.get())}) {
    EXPECT_GE(member, begin);
    EXPECT_LT(member, end);
  }
  EXPECT_EQ(space->GetParticleCache(), space->particleCache.get());
  EXPECT_EQ(&space->rendererSettings, static_cast<QX::RendererSettings*>(space->renderer.get()));
  // Compares two truth values, so the check holds in both situations: with GL objects the renderer
  // is handed out, without them the result is null.
  EXPECT_EQ(space->GetRenderer() != nullptr, space->renderer->HasGLObjects());
}

TEST_F(ClassCalls, ARendererMakesItsGLObjectsInInitialize) {
  QX_REQUIRE_GL();
  QX::DeferredRenderer renderer;
  // Checked before Initialize, so that the same query returning true afterwards shows that
  // Initialize made the objects and not the constructor.
  EXPECT_FALSE(renderer.HasGLObjects()) << "constructed without any";
  EXPECT_TRUE(renderer.Initialize());
  EXPECT_TRUE(renderer.HasGLObjects());
  // GL uses 0 for no object, so nonzero names show that the output target and the colour block
  // were really created.
  EXPECT_NE(renderer.GetOutputTarget().GetID(), 0u);
  EXPECT_NE(renderer.GetLightingManager().GetColorBlock(), 0u);
  EXPECT_TRUE(renderer.LitFrameReady());
}

}  // namespace
}  // namespace rtti::testing

namespace QX::Testing {
namespace {

using rtti::MethodOverload;
using rtti::variant;

// Searches every method of the audio system for a full signature, so the result does not depend on
// the order of overloads. Without a match it records a failure and returns null, which the caller
// has to check before use.
MethodOverload* AudioOverload(const char* signature) {
  rtti::TypeDecl* type = ::GetTypeByName("QX::AudioSystem");
  EXPECT_NE(type, nullptr);
  for (const auto& [name, method] : type->methodsByName)
    for (MethodOverload* overload : method->overloads)
      if (overload->signature == signature) return overload;
  ADD_FAILURE() << signature;
  return nullptr;
}

using ShortAudioOverloads = AudioSessionTest;

// The shorter PlaySound overloads pass mode 0, no sound record and no group
// (the master group) for what they lack.
TEST_F(ShortAudioOverloads, PlaySoundFillsInModeZeroNoRecordAndTheMasterGroup) {
  struct Case {
    const char* signature;
    std::vector<variant> arguments;
  };
  // Declared outside the loop because the third case carries its address, and because the name
  // filled in by that call is read after all cases have run.
  SOUND_DATA record;
  std::vector<Case> cases;
  cases.push_back({"QX::AudioSystem::PlaySound (std::string)", {}});
  cases.back().arguments.emplace_back(std::string("half.wav"));
  cases.push_back({"QX::AudioSystem::PlaySound (std::string,FMOD_MODE)", {}});
  cases.back().arguments.emplace_back(std::string("half_b.wav"));
  cases.back().arguments.emplace_back(FMOD_MODE(FMOD_3D));
  cases.push_back({"QX::AudioSystem::PlaySound (std::string,FMOD_MODE,QX::SOUND_DATA *)", {}});
  cases.back().arguments.emplace_back(std::string("blip.wav"));
  cases.back().arguments.emplace_back(FMOD_MODE(0));
  cases.back().arguments.emplace_back(&record);
  for (Case& c : cases) {
    MethodOverload* overload = AudioOverload(c.signature);
    ASSERT_NE(overload, nullptr);
    int before = 0, after = 0;
    // Counted anew for each case, since channels started by earlier cases may still be playing in
    // the group.
    ASSERT_EQ(audio->GetMasterGroup()->getNumChannels(&before), FMOD_OK);
    variant result;
    overload->invoker(audio, &c.arguments, &result);
    FMOD::Channel* channel = rtti::variant_cast<FMOD::Channel*>(result);
    ASSERT_NE(channel, nullptr) << c.signature;
    ASSERT_EQ(audio->GetMasterGroup()->getNumChannels(&after), FMOD_OK);
    EXPECT_EQ(after, before + 1) << c.signature << ": played in the master group";
    FMOD_MODE mode = 0;
    ASSERT_EQ(channel->getMode(&mode), FMOD_OK);
    // Just the second case has two arguments, and it passes FMOD_3D; the first leaves the mode out
    // and the third passes 0, so neither may show the flag. One bit is tested instead of the whole
    // mode because FMOD can report default flags that were not passed in.
    EXPECT_EQ((mode & FMOD_3D) != 0, c.arguments.size() == 2) << c.signature << ": loaded with the mode given or 0";
  }
  EXPECT_EQ(record.name, "blip.wav") << "the record given is filled";
}

// "PlayMusic (const char *)" passes 1.0 and 2.0, the two-text form 2.0: a
// fade of 2 s at 44,100 frames a second.
TEST_F(ShortAudioOverloads, PlayMusicFillsInVolumeOneAndATwoSecondFade) {
  // The cast turns the array literal into a const char pointer, so the variant holds the type
  // named in the signature.
  std::vector<variant> nameOnly{variant(static_cast<const char*>("half.wav"))};
  AudioOverload("QX::AudioSystem::PlayMusic (const char *)")->invoker(audio, &nameOnly, nullptr);
  // Stops the test before the pointer is dereferenced if no music was started.
  ASSERT_NE(audio->GetMusic(), nullptr);
  EXPECT_EQ(audio->GetMusic()->GetName(), "half.wav");
  EXPECT_EQ(audio->GetMusic()->volume, 1.0f);
  EXPECT_EQ(audio->GetMusic()->fadeLength, 88200u);
  std::vector<variant> withVolume{variant(static_cast<const char*>("half_b.wav")), variant(0.25f)};
  AudioOverload("QX::AudioSystem::PlayMusic (const char *,float)")->invoker(audio, &withVolume, nullptr);
  // GetMusic is asked again because the second call makes another piece current. The volume of
  // 0.25 must arrive as given, while the fade is still filled in as 2 * 44,100 = 88,200 frames.
  EXPECT_EQ(audio->GetMusic()->GetName(), "half_b.wav");
  EXPECT_EQ(audio->GetMusic()->volume, 0.25f);
  EXPECT_EQ(audio->GetMusic()->fadeLength, 88200u);
}

}  // namespace
}  // namespace QX::Testing
