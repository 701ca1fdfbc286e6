// The emitter component: shape options, following its object, custom
// behaviours from the asset folder's custom_shaders.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleScene.h"

namespace QX::testing {
namespace {

// Exercises the emitter component on an object that also carries a settings component, and checks
// what arrives in the settings and in the system the cache owns. Shape values set on the emitter
// travel through the settings into the system during a space frame, whereas pausing and switching
// behaviour act on the system at once. Make lets the caller configure both components before the
// object is initialised. Effect looks the system up by id on each use, because a rebuild puts a
// new system under the same id.
class ParticleEmitterTest : public ParticleScene {
 protected:
  struct Effect {
    GameObjHandle object;
    ParticleSystemData* data;
    ParticleEmitter* emitter;
    ParticleSystem* System(ParticleCache& cache) const { return cache.GetSystem(data->id); }
  };
  template <class Configure>
  Effect Make(glm::vec2 position, Configure configure) {
    GameObjHandle object = MakeEffect(position, true, configure);
    return {object, object->GetComponent<ParticleSystemData>(), object->GetComponent<ParticleEmitter>()};
  }
  Effect Make(glm::vec2 position = {0, 0}) {
    return Make(position, [](ParticleSystemData&, ParticleEmitter*) {});
  }
};

TEST(ParticleEmitterDefaults, StartIdleAndFollowTheirObject) {
  const ParticleEmitter e;
  EXPECT_EQ(e.id, -1);
  EXPECT_FALSE(e.playing);
  EXPECT_TRUE(e.sendData);
  EXPECT_FALSE(e.setCustom);
  EXPECT_TRUE(e.GetOriginFromTransform);
  ParticleEmitter turned;
  turned.SetEmitterStartRotation(90.0f);
  // The setter takes degrees and stores radians: 90 becomes pi / 2.
  EXPECT_FLOAT_EQ(turned.startRotation, 1.5707963f);
}

TEST_F(ParticleEmitterTest, ShapeOptionsAreSentOnceAtTheNextUpdate) {
  Effect e = Make();
  e.emitter->SetEmitterShape(EmitterShape::CIRCLE_EMITTER);
  e.emitter->SetEmitterWidth(3.0f);
  e.emitter->SetEmitterHeight(2.0f);
  e.emitter->SetEmitterStartRotation(90.0f);
  // The setters touched only the emitter, so the settings still hold the default point shape until
  // the frame runs.
  EXPECT_EQ(e.data->eso.shape, EmitterShape::POINT_EMITTER);
  SpaceFrame();
  EXPECT_FALSE(e.emitter->sendData);
  EXPECT_EQ(e.data->eso.shape, EmitterShape::CIRCLE_EMITTER);
  EXPECT_EQ(e.System(Cache())->settings.eso.width, 3.0f);
  EXPECT_FLOAT_EQ(e.System(Cache())->settings.eso.startRotation, 1.5707963f);
}

TEST_F(ParticleEmitterTest, TheOriginFollowsTheObjectUnlessToldNot) {
  Effect follows = Make({4.0f, 5.0f});
  Effect stays = Make({4.0f, 5.0f}, [](ParticleSystemData&, ParticleEmitter* e) { e->GetOriginFromTransform = false; });
  for (const Effect* e : {&follows, &stays}) e->object->GetComponent<Transform>()->SetRotation(1.0f);
  SpaceFrame();
  EXPECT_EQ(follows.data->startPosition, glm::vec2(4.0f, 5.0f));
  EXPECT_EQ(follows.System(Cache())->settings.startPosition, glm::vec2(4.0f, 5.0f));
  // (1, 0) is the settings' default start position, which the object's place at (4, 5) must not
  // overwrite.
  EXPECT_EQ(stays.data->startPosition, glm::vec2(1.0f, 0.0f));
  // Both turn with the object, around -z.
  EXPECT_NEAR(stays.data->transform[0][1], -std::sin(1.0f), 1e-6f);
  // The cosine is the same for a turn either way, so the direction is pinned only by the sign of
  // the sine above.
  EXPECT_NEAR(follows.data->transform[0][0], std::cos(1.0f), 1e-6f);
}

TEST_F(ParticleEmitterTest, WithoutSettingsEveryOperationIsHarmless) {
  GameObjHandle object = space->CreateObject("bare");
  object->CreateComponent<Transform>();
  ParticleEmitter* emitter = object->CreateComponent<ParticleEmitter>();
  object->InitializeObject();
  // An emitter that mistook its missing id for 0 would pause this system through
  // SetPlaying(false), and the last check would show it.
  MakeEffect({0, 0}, false, [](ParticleSystemData&, ParticleEmitter*) {});  // system 0 exists
  EXPECT_EQ(emitter->id, -1);
  emitter->PauseEmitter();
  emitter->RestartEmitter();
  emitter->SetPlaying(false);
  emitter->SetCustomBehaviorName("x");
  emitter->EditorUpdate();
  SpaceFrame();
  EXPECT_EQ(emitter->id, -1);
  EXPECT_TRUE(Cache().GetSystem(0)->active);
}

TEST_F(ParticleEmitterTest, PlayingPausesAndResumesTheSystemAlsoAfterARebuild) {
  Effect e = Make();
  e.emitter->SetPlaying(false);
  EXPECT_FALSE(e.System(Cache())->active);
  e.emitter->SetPlaying(true);
  EXPECT_TRUE(e.System(Cache())->active);
  // Changing the layer replaces the system, so the pause below has to reach the new one through
  // the unchanged id.
  e.data->SetZLayer(3);
  e.emitter->SetPlaying(false);
  EXPECT_FALSE(e.System(Cache())->active);
}

TEST_F(ParticleEmitterTest, TheIdIsTheSettingsOneNotTheStoredOne) {
  // Occupying id 0 makes the settings' id 1, distinct from both the first id and the stored 7.
  MakeEffect({0, 0}, false, [](ParticleSystemData&, ParticleEmitter*) {});  // system 0 is another's
  Effect e = Make({0, 0}, [](ParticleSystemData&, ParticleEmitter* em) { em->id = 7; });
  ASSERT_EQ(e.data->id, 1u);
  EXPECT_EQ(e.emitter->id, 1);
  e.emitter->id = 7;
  SpaceFrame();
  EXPECT_EQ(e.emitter->id, 1);
  e.data->SetZLayer(3);  // a rebuild keeps the id
  SpaceFrame();
  EXPECT_EQ(e.emitter->id, 1);
}

// Both behaviours sit in one file and push along different axes, so the direction of travel tells
// which one was chosen. ARGS is the parameter list that the update source's prelude defines, and
// it supplies vel.
constexpr const char* kUpward =
    "subroutine(customBehavior) void upward(ARGS) { vel = vec2(0.0, 10.0); }\n"
    "subroutine(customBehavior) void sideways(ARGS) { vel = vec2(10.0, 0.0); }\n";

TEST_F(ParticleEmitterTest, ACustomBehaviourIsSelectedByItsName) {
  WriteBehavior("up.glsl", kUpward);
  Effect e = Make({0, 0}, [](ParticleSystemData& d, ParticleEmitter* em) {
    d.startPosition = {0, 0};
    d.effectIntensity = 0.0f;
    em->GetOriginFromTransform = false;
    em->emission = EmissionBehavior::CUSTOM;
    em->custom_behavior_shader_name = "up.glsl";
    em->custom_behavior_name = "sideways";
  });
  EXPECT_TRUE(e.emitter->setCustom);
  for (int frame = 0; frame < 4; ++frame) SpaceFrame();
  ParticleSystem* system = e.System(Cache());
  ASSERT_TRUE(system->HasOwnUpdateProgram());
  EXPECT_EQ(system->settings.eso.emission, EmissionBehavior::CUSTOM);
  // These are the x and y of slot 0. At 10 units a second one step of 1/60 s covers about 0.17,
  // above the 0.1 asked for.
  const std::vector<float> positions = Read(system->StartPositions(), 2);
  EXPECT_GT(positions[0], 0.1f);  // moved along x by "sideways", not "upward"
  EXPECT_NEAR(positions[1], 0.0f, 1e-5f);
}

TEST_F(ParticleEmitterTest, ACustomEffectSwitchedBackUsesTheSharedProgramAgain) {
  WriteBehavior("up.glsl", kUpward);
  for (EmissionBehavior back : {EmissionBehavior::EXPLOSION, EmissionBehavior::STATIC}) {
    Effect e = Make({0, 0}, [](ParticleSystemData&, ParticleEmitter* em) {
      em->emission = EmissionBehavior::CUSTOM;
      em->custom_behavior_shader_name = "up.glsl";
      em->custom_behavior_name = "upward";
    });
    SpaceFrame();
    ParticleSystem* system = e.System(Cache());
    ASSERT_TRUE(system->HasOwnUpdateProgram());
    // The switch takes effect without a frame in between, and on the same system object, so the
    // pointer taken above stays in use.
    e.emitter->SetBehavior(back);
    EXPECT_EQ(system->settings.eso.emission, back);
    EXPECT_FALSE(system->HasOwnUpdateProgram());
    EXPECT_EQ(system->updateProgram, Cache().GetUpdateProgram());
    SpaceFrame();
    EXPECT_EQ(system->updateProgram, Cache().GetUpdateProgram());
    EXPECT_EQ(system->settings.eso.emission, back);
  }
}

TEST_F(ParticleEmitterTest, ABehaviourThatDoesNotCompileFallsBackForGood) {
  WriteBehavior("broken.glsl", "subroutine(customBehavior) void broken(ARGS) { vel = ; }\n");
  ::testing::internal::CaptureStderr();
  // Capturing starts before the effect is made and ends after the frames, so the message is caught
  // whichever of them compiles the file.
  Effect e = Make({0, 0}, [](ParticleSystemData&, ParticleEmitter* em) {
    em->emission = EmissionBehavior::CUSTOM;
    em->custom_behavior_shader_name = "broken.glsl";
    em->custom_behavior_name = "broken";
  });
  for (int frame = 0; frame < 3; ++frame) SpaceFrame();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("broken.glsl"), std::string::npos) << log;
  ParticleSystem* system = e.System(Cache());
  EXPECT_FALSE(system->HasOwnUpdateProgram());
  EXPECT_EQ(system->updateProgram, Cache().GetUpdateProgram());
  // The settings copy of every frame does not bring the custom behaviour back.
  EXPECT_EQ(e.emitter->emission, EmissionBehavior::CUSTOM);
  EXPECT_EQ(system->settings.eso.emission, EmissionBehavior::EXPLOSION);
  EXPECT_GT(Alive(*system), 0);
  const std::vector<float> offsets = Read(system->Offsets(), 3);
  EXPECT_GT(std::abs(offsets[0]) + std::abs(offsets[1]), 0.5f);  // exploding, not still
}

TEST_F(ParticleEmitterTest, ABehaviourFileOutsideItsFolderIsRefused) {
  // Either kind of slash is refused, even for a plain subfolder, and so is a bare parent reference
  // with no slash at all.
  for (const char* name : {"../up.glsl", "a/b.glsl", "a\\b.glsl", ".."}) {
    ParticleEmitter emitter;
    emitter.custom_behavior_shader_name = name;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(emitter.CustomShaderPath(), "") << name;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("refused"), std::string::npos) << name;
  }
  // A good name needs the session for its asset folder. The file is not written in this test, so
  // the path is built without looking whether it exists.
  Effect e = Make();
  e.emitter->custom_behavior_shader_name = "up.glsl";
  EXPECT_EQ(e.emitter->CustomShaderPath(), (dir / "assets").string() + "/custom_shaders/up.glsl");
}

}  // namespace
}  // namespace QX::testing
