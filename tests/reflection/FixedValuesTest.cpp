// The values the shorter overloads pass, each read back from what the call
// did, and the hand-written skeleton rows passing their arguments as given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "AudioSessionSupport.h"
#include "LookEffectsTestSupport.h"
#include "SkeletonTestSupport.h"
#include "SpriteSceneSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/CuePool.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/TestComponent.h"
#include "graphics/Batch.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "reflection/FunctionDecl.h"
#include "reflection/MethodDecl.h"
#include "reflection/TypeDecl.h"
#include "reflection/Variant.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"

namespace QX::Testing {
namespace {

using rtti::variant;
using Strings = std::vector<std::string>;

// The overload of `type` whose stored signature is `type::tail`.
rtti::MethodOverload* Method(const char* type, const std::string& tail) {
  rtti::TypeDecl* decl = ::GetTypeByName(type);
  EXPECT_NE(decl, nullptr) << type;
  if (decl == nullptr) return nullptr;
  const std::string signature = std::string(type) + "::" + tail;
  for (rtti::MethodDecl* method : decl->methods)
    for (rtti::MethodOverload* overload : method->overloads)
      if (overload->signature == signature) return overload;
  ADD_FAILURE() << signature;
  return nullptr;
}

// The overload of the free function `name` with `count` parameters.
rtti::FunctionOverload* Function(const char* name, std::size_t count) {
  rtti::FunctionDecl* decl = ::GetFunctionByName(name);
  EXPECT_NE(decl, nullptr) << name;
  if (decl != nullptr)
    for (rtti::FunctionOverload* overload : decl->overloads)
      if (overload->arguments.size() == count) return overload;
  ADD_FAILURE() << name << " with " << count;
  return nullptr;
}

void CallFunction(const char* name, std::vector<variant> arguments) {
  Function(name, arguments.size())->invoker(&arguments, nullptr);
}

// ---- sound: the cue forms and the emitter's play

// With the effects group silent, what plays under it is silent too, and what
// plays on the master group is heard.
class FixedSoundValues : public AudioSessionTest {
 protected:
  void SetUp() override {
    AudioSessionTest::SetUp();
    ListenAt(0.0f, 0.0f);
    ASSERT_EQ(audio->SFX_GROUP->setVolume(0.0f), FMOD_OK);
  }
  float Heard() { return Level(Mix(1024), 512, 1024); }
  static float Volume(const AudioEmitter* emitter) {
    return emitter->_currentCue->tracks.at(0).properties.at("volume").propFloat;
  }
};

// The shorter "QX::tnt::PlayCue" forms pass true (positional), 0.2 (volume)
// and false (under the effects group).
TEST_F(FixedSoundValues, TheShortCueFormsPassPositionalAFifthAndTheEffectsGroup) {
  struct Case {
    std::vector<variant> given;  // after the emitter and the cue list
    bool positional;
    float volume;
  };
  const Case cases[] = {
      {{}, true, 0.2f},
      {{variant(false)}, false, 0.2f},
      {{variant(false), variant(0.6f)}, false, 0.6f},
  };
  for (const Case& c : cases) {
    AudioEmitter* emitter = EmitterAt(0.0f, 0.0f);
    emitter->_positional = !c.positional;
    std::vector<variant> arguments{variant(emitter), variant(Strings{"half.wav"})};
    arguments.insert(arguments.end(), c.given.begin(), c.given.end());
    CallFunction("QX::tnt::PlayCue", arguments);
    EXPECT_EQ(emitter->_positional, c.positional) << c.given.size();
    EXPECT_FLOAT_EQ(Volume(emitter), c.volume) << c.given.size();
    EXPECT_NEAR(Heard(), 0.0f, 1e-6f) << c.given.size() << ": played under the silent effects group";
  }
  // The whole form on the master group is heard: the silence above is the group's.
  AudioEmitter* master = EmitterAt(0.0f, 0.0f);
  CallFunction("QX::tnt::PlayCue",
               {variant(master), variant(Strings{"half.wav"}), variant(false), variant(0.6f), variant(true)});
  EXPECT_NEAR(Heard(), kFixtureLevel * 0.6f, 1e-3f);
}

// "Play ()" passes false: the group goes under the effects group.
TEST_F(FixedSoundValues, TheShortPlayIsUnderTheEffectsGroup) {
  AudioEmitter* emitter = EmitterAt(0.0f, 0.0f);
  emitter->SetCue("half.wav", 1.0f, false);
  Method("QX::AudioEmitter", "Play ()")->invoker(emitter, nullptr, nullptr);
  EXPECT_TRUE(emitter->isPlaying);
  EXPECT_NEAR(Heard(), 0.0f, 1e-6f);
  AudioEmitter* master = EmitterAt(0.0f, 0.0f);
  master->SetCue("half_b.wav", 1.0f, false);
  std::vector<variant> onMaster{variant(true)};
  Method("QX::AudioEmitter", "Play (bool)")->invoker(master, &onMaster, nullptr);
  EXPECT_NEAR(Heard(), kFixtureLevel, 1e-3f);
}

// ---- the space's objects and the screen feedback

class FixedGameplayValues : public LookFixture {
 protected:
  void SetUp() override {
    LookFixture::SetUp();
    MakeCamera({0.0f, 0.0f});
    feedback = space->GetGlobalFeedback();
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) feedback->Update(kStep * space->timeScale, kStep);
  }
  GlobalFeedback* feedback = nullptr;
};

// "QX::tnt::SetForward" without its flag faces along the direction (flag
// false); with true it turns a quarter further.
TEST_F(FixedGameplayValues, TheShortSetForwardDoesNotFlip) {
  Transform* shortForm = MakeObject("Short", {0.0f, 0.0f})->GetComponent<Transform>();
  Transform* flipped = MakeObject("Flipped", {0.0f, 0.0f})->GetComponent<Transform>();
  CallFunction("QX::tnt::SetForward", {variant(shortForm->GetHandle()), variant(glm::vec2(0.0f, 1.0f))});
  CallFunction("QX::tnt::SetForward",
               {variant(flipped->GetHandle()), variant(glm::vec2(0.0f, 1.0f)), variant(true)});
  EXPECT_NEAR(shortForm->GetWorldRotation(), 1.5707964f, 1e-5f);
  EXPECT_NEAR(flipped->GetWorldRotation(), 3.1415927f, 1e-5f);
}

// The three-argument screen flash toggles to a zero colour first, then to
// the colour given.
TEST_F(FixedGameplayValues, TheShortScreenFlashAlternatesWithAZeroColour) {
  std::vector<variant> arguments{variant(0.1f), variant(1.0f), variant(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f))};
  Method("QX::GlobalFeedback", "FlashScreenColor (float,float,glm::vec4)")->invoker(feedback, &arguments, nullptr);
  Sprite* fade = feedback->GetFadeSprite().Get()->GetComponent<Sprite>();
  ASSERT_NE(fade, nullptr);
  fade->SetTint({0.0f, 0.0f, 0.0f, 0.3f});
  Tick(8);
  EXPECT_EQ(fade->GetColor(), glm::vec4(0.0f));
  Tick(6);
  EXPECT_EQ(fade->GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

// The two-argument chromatic shake does not keep its strength: after one
// frame of a one-second shake of 2 it has faded by a frame's share.
TEST_F(FixedGameplayValues, TheShortChromaticShakeFades) {
  std::vector<variant> arguments{variant(2.0f), variant(1.0f)};
  Method("QX::GlobalFeedback", "ShakeChromatic (float,float)")->invoker(feedback, &arguments, nullptr);
  Tick();
  const glm::vec2* offsets = feedback->GetChromaticOffsets();
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::hypot(offsets[i].x, offsets[i].y), 2.0f * (1.0f - kStep), 1e-4f);
}

// An archetype's instance through the shorter forms: at (0, 0) and
// initialised (the test component draws its radii when initialised); the
// whole form with false leaves it uninitialised where it is put.
TEST_F(FixedGameplayValues, TheShortInstantiationsPlaceAtTheOriginAndInitialise) {
  Object* model = MakeObject("Barrel", {5.0f, 7.0f});
  model->CreateComponent<TestComponent>();
  Json::Value record;
  Object::WriteRecord(record, model);
  ArchetypeAsset barrel("Barrel", false, false);
  barrel.SetDocument(record);
  const ArchetypeAsset* asset = &barrel;

  struct Case {
    std::string tail;
    std::vector<variant> arguments;
    glm::vec2 at;
    bool initialised;
  };
  const Case cases[] = {
      {"InstantiateArchetype (const QX::ArchetypeAsset *)", {variant(asset)}, {0.0f, 0.0f}, true},
      {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2)",
       {variant(asset), variant(glm::vec2(2.0f, 3.0f))}, {2.0f, 3.0f}, true},
      {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2,bool)",
       {variant(asset), variant(glm::vec2(2.0f, 3.0f)), variant(false)}, {2.0f, 3.0f}, false},
  };
  for (Case c : cases) {
    variant result;
    Method("QX::Space", c.tail)->invoker(space, &c.arguments, &result);
    Object* made = rtti::variant_cast<GameObjHandle>(result).Get();
    ASSERT_NE(made, nullptr) << c.tail;
    EXPECT_EQ(made->GetComponent<Transform>()->GetWorldTranslation(), c.at) << c.tail;
    EXPECT_EQ(made->GetComponent<TestComponent>()->radius_ci1 >= 3.0f, c.initialised) << c.tail;
    made->Delete();
  }
  space->DestroyQueuedObjects();
}

// ---- drawing: the batch's pass and the material's units

using FixedDrawingValues = testing::SpriteScene;

// "Render ()" draws as the forward pass (false): an additive batch adds.
TEST_F(FixedDrawingValues, TheShortBatchRenderIsTheForwardPass) {
  Sprite* sprite = MakeSprite({0.0f, 0.0f});
  sprite->flubdate();
  sprite->MakeAdditive();
  Batch* batch = sprite->batch;
  ASSERT_NE(batch, nullptr);
  Renderer().Update();
  Renderer().GetForwardProgram().Bind();
  glBlendFunc(GL_ZERO, GL_ZERO);
  Method("QX::Batch", "Render ()")->invoker(batch, nullptr, nullptr);
  GLint source = 0, target = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  glGetIntegerv(GL_BLEND_DST_RGB, &target);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(target, GL_ONE);
}

// "flubdate ()" is the sprite's update, which files it into a batch. The 0
// it passes is not seen: "flubdate (float)" ignores its step.
TEST_F(FixedDrawingValues, TheShortSpriteUpdateFilesTheSprite) {
  Sprite* sprite = MakeSprite({0.0f, 0.0f});
  ASSERT_EQ(sprite->batch, nullptr);
  Method("QX::Sprite", "flubdate ()")->invoker(sprite, nullptr, nullptr);
  EXPECT_NE(sprite->batch, nullptr);
}

// The material's binders without a unit bind the diffuse picture on 0, the
// specular on 1, the normal on 2 and the emissive on 3.
TEST_F(FixedDrawingValues, TheShortMaterialBindersUseTheirUnits) {
  // Pictures that are not there: each slot holds its default picture.
  ::testing::internal::CaptureStderr();
  Material* material = session->GetResourceManager().getOrCreateMaterial("Units.mat", false, false);
  ASSERT_NE(material, nullptr);
  material->diff_tex_set("NoSuchUnits.png");
  material->spec_tex_set("NoSuchUnits_Spec.png");
  material->norm_tex_set("NoSuchUnits_Norm.png");
  material->emm_tex_set("NoSuchUnits_Emis.png");
  ::testing::internal::GetCapturedStderr();
  struct Case {
    const char* binder;
    const TextureAsset* picture;
    int unit;
  };
  const Case cases[] = {
      {"BindDiffTex ()", material->GetDiffuseTexture(), 0},
      {"BindSpecTex ()", material->GetSpecularTexture(), 1},
      {"BindNormTex ()", material->GetNormalTexture(), 2},
      {"BindEmisTex ()", material->GetEmissiveTexture(), 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.picture != nullptr && c.picture->getTex() != nullptr) << c.binder;
    const GLint name = static_cast<GLint>(c.picture->getTex()->id);
    ASSERT_NE(name, 0) << c.binder;
    for (int unit = 0; unit < 4; ++unit) {
      glActiveTexture(GLenum(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, 0);
    }
    Method("QX::Material", c.binder)->invoker(material, nullptr, nullptr);
    for (int unit = 0; unit < 4; ++unit) {
      GLint bound = 0;
      glActiveTexture(GLenum(GL_TEXTURE0 + unit));
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
      EXPECT_EQ(bound, unit == c.unit ? name : 0) << c.binder << " on unit " << unit;
    }
    glActiveTexture(GL_TEXTURE0);
  }
}

// ---- the skeleton's hand-written rows

using HandWrittenSkeletonRows = SkeletonTest;

// Through its invoker and its direct call the IK row queues x then y, and the
// target lands where the method called directly puts it.
TEST_F(HandWrittenSkeletonRows, TheIKMixTargetTakesXThenY) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  ASSERT_FALSE(skeleton->DidInitializationFail());
  skeleton->Update(0.0f);
  spBone* target = spSkeleton_findBone(skeleton->GetInternalSkeleton(), "foot_target");
  const auto landing = [&] {
    skeleton->Update(0.0f);
    return glm::vec2(target->worldX, target->worldY);
  };
  skeleton->SetIKMixTarget("leg_ik", 12.0f, 3.0f, false, false, 1.0f);
  const glm::vec2 direct = landing();
  EXPECT_NEAR(direct.x, 12.0f, 1e-4f);
  EXPECT_NEAR(direct.y, 3.0f, 1e-4f);

  rtti::MethodOverload* row = Method("QX::Skeleton", "SetIKMixTarget (const char *,float,float,bool,bool,float)");
  std::vector<variant> arguments{variant(static_cast<const char*>("leg_ik")), variant(12.0f), variant(3.0f),
                                 variant(false), variant(false), variant(1.0f)};
  row->invoker(skeleton, &arguments, nullptr);
  ASSERT_EQ(skeleton->ikMixTargets.size(), 1u);
  EXPECT_EQ(skeleton->ikMixTargets[0].x, 12.0f);
  EXPECT_EQ(skeleton->ikMixTargets[0].y, 3.0f);
  EXPECT_EQ(landing(), direct);

  using Direct = void (*)(void*, void*, const char*, float, float, bool, bool, float);
  reinterpret_cast<Direct>(row->unsafeExecutionPointer)(skeleton, nullptr, "leg_ik", 12.0f, 3.0f, false, false, 1.0f);
  ASSERT_EQ(skeleton->ikMixTargets.size(), 1u);
  EXPECT_EQ(skeleton->ikMixTargets[0].x, 12.0f);
  EXPECT_EQ(skeleton->ikMixTargets[0].y, 3.0f);
  EXPECT_EQ(landing(), direct);
}

// The sub-object row passes its slot name: the leg's sub-object for "leg",
// none for "body" (a region, no sub-object), through both calls.
TEST_F(HandWrittenSkeletonRows, TheSubobjectRowFindsTheSlotItIsGiven) {
  Skeleton* skeleton = MakeSkeletonObject("skeleton.atlas")->GetComponent<Skeleton>();
  ASSERT_FALSE(skeleton->DidInitializationFail());
  rtti::MethodOverload* row = Method("QX::Skeleton", "GetSubobject (const char *)");
  using Direct = void (*)(void*, GameObjHandle*, const char*);
  for (const char* slot : {"leg", "body"}) {
    const GameObjHandle expected = skeleton->GetSubobject(slot);
    std::vector<variant> arguments{variant(slot)};
    variant boxed;
    row->invoker(skeleton, &arguments, &boxed);
    EXPECT_EQ(rtti::variant_cast<GameObjHandle>(boxed), expected) << slot;
    GameObjHandle direct;
    reinterpret_cast<Direct>(row->unsafeExecutionPointer)(skeleton, &direct, slot);
    EXPECT_EQ(direct, expected) << slot;
  }
  EXPECT_TRUE(skeleton->GetSubobject("leg"));
}

}  // namespace
}  // namespace QX::Testing
