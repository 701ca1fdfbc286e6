/*
 * Builds a lever from run-time objects and switches it on when the player, holding its latch, has
 * turned it to its limit. Start runs in the first Update and hangs handle and latch on a joint, so
 * turning the joint moves the whole lever. Later updates turn it while gripped, and at the limit
 * set isOn and call PerformSwitch, which tells the target object and the space. Checkpoints record
 * isOn, and a restore requested early waits in restorePending until Start is done.
 */
#include "gameplay/player/GrappleSwitch.h"

#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/SessionServices.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/Latch.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/RumbleManager.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

constexpr float kTurnRate = 2.094395f;  // 120 degrees a second

Transform* TransformOf(const GameObjHandle& h) {
    Object* o = h.Get();
    return o != nullptr ? o->GetComponent<Transform>() : nullptr;
}

}  // namespace

void GrappleSwitch::Initialize() { GetSpace()->Connect(this, &GrappleSwitch::OnCheckPointCollision); }

void GrappleSwitch::OnCheckPointCollision(const CheckpointCollisionEvent*) {
    // The state is filed under the object's name, so the name ties a saved state to its switch.
    GetSpace()->GetLevelSwitchManager()->AddSwitchStateToReload(GetOwner()->name, isOn);
}

// Builds the lever upright around the owner's position, then parents, rotates and moves it. The
// order matters: each part's place is worked out from the handle's upright position and size, and
// the children follow the joint only once they are attached.
void GrappleSwitch::Start() {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    Transform* own = owner->GetComponent<Transform>();
    const glm::vec2 at = own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
    if (Sprite* base = owner->GetComponent<Sprite>()) {
        base->SetTexture("Prop_LeverBase.png");
        base->SetTint(glm::vec4(1.0f));
    }
    if (own != nullptr) own->SetWorldScale(glm::vec2(3.0f, 1.5f));

    handleObject = MadeAtRunTime(space->CreateObject("SwitchHandle"));
    Object* handle = handleObject.Get();
    Transform* handleT = handle->CreateComponent<Transform>();
    handleT->SetWorldScale(glm::vec2(2.5f, 5.0f));
    Sprite* handleSprite = handle->CreateComponent<Sprite>();
    handleSprite->SetTexture("Prop_Lever.png");
    handleSprite->SetTint(glm::vec4(1.0f));
    handleSprite->SetZlayer(-2);
    handleT->SetWorldTranslation(at);
    handle->InitializeObject();

    latchObject = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_Latch, GetSpace(), "Switch_Latch", 0.0f, 0.0f, 1.0f, 1.0f));
    Object* latch = latchObject.Get();
    Transform* latchT = latch->GetComponent<Transform>();
    latchT->SetWorldScale(1.0f);
    if (Sprite* s = latch->GetComponent<Sprite>()) s->SetZlayer(-1);
    // Near the lever's top: with a height of 5 the latch sits about 1.79 above the handle's
    // centre.
    latchT->SetWorldTranslation(handleT->GetWorldTranslation() + glm::vec2(0.0f, handleT->GetWorldScale().y / 2.8f));
    if (Latch* l = latch->GetComponent<Latch>()) {
        l->LaunchPast = false;
        l->IsStationary = true;
    }

    jointObject = MadeAtRunTime(space->CreateObject("SwitchJoint"));
    Object* joint = jointObject.Get();
    Transform* jointT = joint->CreateComponent<Transform>();
    jointT->SetWorldScale(glm::vec2(0.25f, 0.25f));
    // The pivot goes near the lever's foot, about 2.27 below its centre, so that it swings from
    // the base instead of spinning round its middle.
    jointT->SetWorldTranslation(at + glm::vec2(0.0f, handleT->GetWorldScale().y / -2.2f));
    joint->InitializeObject();
    joint->AddChild(latchObject);
    joint->AddChild(handleObject);
    jointT->SetRotation(own != nullptr ? own->GetWorldRotation() : 0.0f);
    // Taken before the lever leans to either side. Later angles are measured from it: plus
    // leverSwing is off, minus leverSwing is on.
    restAngle = jointT->GetWorldRotation();
    // Brings the pivot itself to the owner's position and carries handle and latch along, so an
    // unrotated lever now stands above it.
    jointT->SetWorldTranslation(at);

    // Read only after the joint has been rotated and moved, so that light and particles start on
    // the latch. As its children they then follow the swing below.
    const glm::vec2 latchAt = latchT->GetWorldTranslation();
    lightObject = MadeAtRunTime(space->CreateObject("SwitchLight"));
    Object* lightO = lightObject.Get();
    lightO->CreateComponent<Transform>()->SetWorldTranslation(latchAt);
    LightComponent* light = lightO->CreateComponent<LightComponent>();
    light->SetRadius(5.0f);
    lightO->InitializeObject();
    light->SetIntensity(500.0f);
    light->SetDepth(1);
    light->SetColor(glm::vec4(1.0f));
    latch->AddChild(lightObject);

    particlesObject = MadeAtRunTime(space->CreateObject("SwitchParticles"));
    Object* particles = particlesObject.Get();
    particles->CreateComponent<Transform>()->SetWorldTranslation(latchAt);
    ParticleEmitter* emitter = particles->CreateComponent<ParticleEmitter>();
    ParticleSystemData* data = particles->CreateComponent<ParticleSystemData>();
    AudioEmitter* audio = particles->CreateComponent<AudioEmitter>();
    audio->_positional = true;
    AudioScatter* scatter = particles->CreateComponent<AudioScatter>();
    scatter->CueName = "LatchLoop";
    scatter->constDuration = 0.1f;
    scatter->randDuration = 0.0f;
    // Starts silent; Update enables it only while the lever is being pulled.
    scatter->enabled = false;
    // Before the object is initialized there is no system for the setters to
    // reach, so the settings are written as a record would give them.
    emitter->shape = EmitterShape::CIRCLE_EMITTER;
    emitter->height = 1.0f;
    emitter->width = 1.0f;
    emitter->emission = EmissionBehavior::EXPLOSION;
    emitter->spawnOnEdge = true;
    data->effectIntensity = 0.2f;
    data->minSize = glm::vec2(0.2f);
    data->maxSize = glm::vec2(0.5f);
    data->emissionRate = 5;
    data->numParticles = 250;
    data->looping = true;
    data->zlayer = 1;
    data->depth = 0;
    data->minDuration = 0.5f;
    data->duration = 3.0f;
    data->TransparencySorted = true;
    data->useTexture = true;
    data->texture_name = "Particle_Spiral.png";
    data->activeIntermediateColors = true;
    // Start and end are fully transparent and the colours between reach an alpha of 0.1, so each
    // particle fades in and out instead of popping.
    data->startColor = glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
    data->intColor1 = glm::vec4(1.0f, 1.0f, 0.0f, 0.1f);
    data->intColor2 = glm::vec4(0.7f, 0.7f, 0.0f, 0.1f);
    data->intColor3 = glm::vec4(1.0f, 1.0f, 0.0f, 0.1f);
    data->endColor = glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
    particles->InitializeObject();
    if (AudioSystem* sound = space->GetSoundSpace()) audio->SetCurrentCue(sound->GetCuePool()->GetCue("LatchLoop"));
    latch->AddChild(particlesObject);

    // Comes last, so every part attached above leans with the lever, to the side that matches
    // isOn.
    jointT->AddRotation(isOn ? -leverSwing : leverSwing);
    targetObject = space->GetObjectByName(_TargetName);
}

void GrappleSwitch::Update(float dt) {
    if (!started) {
        Start();
        // Set before PerformSwitch, which would otherwise just queue the restore again.
        started = true;
        if (restorePending) {
            restorePending = false;
            PerformSwitch(true);
        }
        return;
    }
    Object* latch = latchObject.Get();
    Latch* grip = latch != nullptr ? latch->GetComponent<Latch>() : nullptr;
    if (latch != nullptr)
        if (Sprite* s = latch->GetComponent<Sprite>()) s->SetTexture("GrappleHandle.png");
    Transform* joint = TransformOf(jointObject);
    Object* particles = particlesObject.Get();
    AudioScatter* scatter = particles != nullptr ? particles->GetComponent<AudioScatter>() : nullptr;
    // A lever that is already on no longer turns or sounds. Letting go halfway leaves it where it
    // is, as nothing here swings it back.
    const bool pulling = grip != nullptr && grip->WasOnPlayer && !isOn;
    if (scatter != nullptr) scatter->SetEnabled(pulling);
    if (pulling && joint != nullptr) joint->AddRotation(-kTurnRate * dt);

    auto& rumble = SessionServices::Rumble(*GetGameSession());
    // Handled before the limit test below, so the frame that starts a rumble does not count
    // towards its 0.2 seconds.
    if (rumbling) {
        rumbleTime += dt;
        if (rumbleTime > 0.2f) {
            rumble.setBothMotorMult(0.0f);
            rumbling = false;
        }
    }
    // With restAngle 0 and leverSwing 0.5 the lever starts at 0.5 and trips below -0.5, a turn of
    // 1 radian or about half a second of pulling. It is set back to the limit exactly, so an
    // overshoot from a long frame does not remain.
    if (joint != nullptr && restAngle - leverSwing > joint->GetWorldRotation()) {
        joint->SetRotation(restAngle - leverSwing);
        if (!isOn) {
            rumble.setBothMotorMult(1.0f);
            rumbling = true;
            // Must be set before PerformSwitch, which sends isOn as the new state. It also keeps
            // the switch from firing again on later frames.
            isOn = true;
            if (particles != nullptr)
                if (AudioEmitter* audio = particles->GetComponent<AudioEmitter>())
                    if (AudioSystem* sound = GetSpace()->GetSoundSpace()) {
                        audio->SetCurrentCue(sound->GetCuePool()->GetCue("LatchDone"));
                        audio->Play();
                    }
            PerformSwitch(false);
        }
    }
}

// Announces the current isOn and snaps the lever to match; it does not change isOn, so a restoring
// caller must set that first. Before Start, a set-up call is remembered and any other call is
// dropped.
void GrappleSwitch::PerformSwitch(bool isSetup) {
    if (!started) {
        // Before Start there is neither a lever nor a target: send it once both exist.
        if (isSetup) restorePending = true;
        return;
    }
    // The target hears of both states and can tell a restore from a pull by IsSetup. The space's
    // trigger below is sent only for the on state, and only when it has a name.
    if (Object* target = targetObject.Get()) {
        SwitchChangeEvent change;
        change.NewState = isOn;
        change.IsSetup = isSetup;
        target->Dispatch(&change);
    }
    Transform* joint = TransformOf(jointObject);
    if (isOn) {
        if (!_SpaceTarget.empty()) {
            EnvironmentTriggerEvent trigger;
            trigger.triggerName = _SpaceTarget;
            trigger.m_SetUp = false;
            GetSpace()->Dispatch(&trigger);
        }
        // After a pull the lever is already here; after a restore this puts it in place without
        // any swing.
        if (joint != nullptr) joint->SetRotation(restAngle - leverSwing);
    } else if (joint != nullptr) {
        joint->SetRotation(restAngle + leverSwing);
    }
}

}  // namespace QX
