/*
 * Runs a crow boss whose body is a chain of node objects, with the owner as one link among them.
 * Update first waits for the player and the named level objects, builds the chain once, then stays
 * dormant until the player comes near; after that each update moves the weak spot, wing wave and
 * hazard and runs the attack and the phase. The chain's front node leads: SteerNode pushes it and
 * keeps its speed in range. Trigger and cheat events change the phase that the next update acts
 * on, and are heard only after the set-up.
 */
#include "gameplay/enemies/bosses/crow/BirdHead.h"

#include <iostream>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/WeakSpot.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

// The level objects the encounter steers by, with the members they fill.
struct NamedTarget {
    const char* name;
    // A pointer to member lets FindMissing check and SetUp fill the targets from the same table,
    // so a new row is covered by both.
    TransformHandle BirdHead::*member;
};
constexpr NamedTarget kTargets[] = {
    {"ChasingHazard", &BirdHead::chasingHazard},     {"Crow_Target_Dig", &BirdHead::digTarget},
    {"Crow_Target_Dig2", &BirdHead::digTarget2},     {"Crow_Target_Shoot", &BirdHead::shootTarget},
    {"Crow_Target_Shoot2", &BirdHead::shootTarget2}, {"Death_Target", &BirdHead::deathTarget},
    {"DeathCenter", &BirdHead::deathCenter},
};

}  // namespace

BirdNode* BirdHead::GetNode(const TransformHandle& node) { return ComponentOf<BirdNode>(node); }

Phys::RigidBody* BirdHead::LeadBody() const {
    auto* body = ComponentOf<RigidBody>(leadNode);
    return body != nullptr ? body->GetSimBody() : nullptr;
}

glm::vec2 BirdHead::LeadPosition() const { return PositionOf(leadNode); }
glm::vec2 BirdHead::PlayerPosition() const { return PositionOf(player); }

void BirdHead::Update(float dt) {
    // The update that finishes the set-up ends here too; the distance check starts with the next
    // one.
    if (!isSetUp) {
        if (GetSpace()->GetObjectByName("Player").Get() == nullptr) return;
        isSetUp = SetUp();
        return;
    }
    if (!isActive) {
        // Waking takes a player within 130 units of the owner, not of the lead node. Spikes are
        // still cleared in the waking update, and the active part below starts one update later.
        if (glm::distance(PositionOf(selfTransform), PlayerPosition()) < 130.0f) Activate();
        SetAllSpikes(false);
        return;
    }
    // Stored ahead of the attack and phase code because SteerNode takes no dt and scales its
    // pushes by this field.
    frameTime = dt;
    PlaceWeakSpot();
    AdvanceWingWave();
    RunAttack();
    RaiseHazard(dt);
    ReadTestKeys();
    RunPhase();
}

// Gives the first thing missing, or an empty string when the set-up can go ahead.
std::string BirdHead::FindMissing() {
    Space* space = GetSpace().Get();
    for (const NamedTarget& target : kTargets)
        if (space->GetObjectByName(target.name).Get() == nullptr) return std::string("object \"") + target.name + "\"";
    if (GetOwner()->GetComponent<BirdNode>() == nullptr) return "BirdNode on its own object";
    return {};
}

bool BirdHead::SetUp() {
    // Checked before anything is made or connected, because Update calls SetUp again until it
    // succeeds; a failure halfway would leave double nodes and connections. Missing holds the last
    // report, so the log gets a line only when the answer changes.
    if (const std::string missing = FindMissing(); !missing.empty()) {
        if (Missing != missing) {
            Missing = missing;
            std::cerr << "BirdHead on \"" << GetOwner()->name << "\": the crow stays dormant without the " << missing
                      << std::endl;
        }
        return false;
    }
    Space* space = GetSpace().Get();
    Object* owner = GetOwner().Get();
    selfTransform = owner->GetComponent<Transform>()->GetHandle();
    space->Connect(this, &BirdHead::OnEnvironmentTrigger);
    space->Connect(this, &BirdHead::OnKillBossOnCheats);
    player = TransformOf(space->GetObjectByName("Player"));
    for (const NamedTarget& target : kTargets) this->*target.member = TransformOf(space->GetObjectByName(target.name));
    const glm::vec2 at = PositionOf(selfTransform);
    auto makeNode = [&](int n) {
        GameObjHandle o = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_BirdNode, GetSpace(),
                                                                          "BirdNode", at.x, at.y, 2.0f, 2.0f));
        if (BirdNode* node = ComponentOf<BirdNode>(o)) {
            node->nodeNumber = n;
            node->head = selfTransform;
        }
        // The owner is a link of the chain but is not put in bodyNodes, which holds just the nodes
        // made here.
        bodyNodes.push_back(TransformOf(o));
        chain.push_back(TransformOf(o));
    };
    // Order matters: chain indices have to equal node numbers, so the nodes before kHeadIndex are
    // made first, then the owner takes its place, then the rest follow up to kBodyLength - 1.
    for (int n = 0; n < kHeadIndex; ++n) makeNode(n);
    chain.push_back(selfTransform);
    BirdNode* own = owner->GetComponent<BirdNode>();
    own->nodeNumber = kHeadIndex;
    own->head = selfTransform;
    for (int n = kHeadIndex + 1; n < kBodyLength; ++n) makeNode(n);
    speed = 60.0f;
    acceleration = 60.0f;
    minimumSpeed = 25.0f;
    // Links the chain both ways: Next points toward index 0, the front, and Previous toward the
    // tail. The front has no Next and the last node no Previous.
    for (std::size_t k = 0; k < chain.size(); ++k) {
        BirdNode* node = GetNode(chain[k]);
        if (node == nullptr) continue;
        if (k > 0) node->Next = chain[k - 1];
        if (k + 1 < chain.size()) node->Previous = chain[k + 1];
    }
    // Each third node gets the large body picture. The death sequence bursts nodes at the same
    // spacing and the spikes below use it too, so the stride of three has to be changed in all of
    // them together.
    for (std::size_t k = 0; k < chain.size(); k += 3) {
        if (auto* sprite = ComponentOf<Sprite>(chain[k])) {
            sprite->SetTexture("Crow_BodyTemp2.png");
            sprite->SetZlayer(11);
        }
        if (Transform* t = chain[k].Get()) t->SetWorldScale(glm::vec2(9.0f, 7.0f));
    }
    // Comes after the loop above, which also dressed chain[0]: the lead's layer goes from 11 to
    // 14, and its 17 by 13 scale replaces 9 by 7.
    MakeLead(chain[0]);
    if (auto* sprite = ComponentOf<Sprite>(leadNode)) {
        sprite->scale_offset = {-1.0f, 1.0f};
        sprite->SetZlayer(sprite->GetZlayer() + 3);
    }
    if (Transform* t = leadNode.Get()) t->SetWorldScale(glm::vec2(17.0f, 13.0f));
    SetLeadPicture("Final_Crow_Idle.png", 8, 6, 40);
    MakeCovers();
    weakSpot = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, GetSpace(), "CrowWeakSpot",
                                                               0.0f, 0.0f, 4.0f, 4.0f));
    if (auto* spot = ComponentOf<WeakSpot>(weakSpot)) spot->SetMaxHealth(3, true);
    weakSpotAnchor = leadNode;
    if (Object* lead = ObjectOf(leadNode)) lead->AddTag("Spike");
    // Nodes 0, 3, 6 and so on may carry spikes, the same ones that got the large picture.
    for (std::size_t k = 0; k < chain.size(); ++k)
        if (BirdNode* node = GetNode(chain[k])) node->HasSpikesAtAll = k % 3 == 0;
    deathDone = false;
    return true;
}

void BirdHead::SetLeadPicture(const char* texture, int columns, int rows, unsigned last) {
    if (auto* sprite = ComponentOf<Sprite>(leadNode)) sprite->SetTexture(texture);
    if (auto* animation = ComponentOf<SpriteAnimation>(leadNode)) {
        animation->SetAnimation(columns, rows, 0.0166f, 0, last);
        animation->PlayAnimation();
    }
}

// Gives each object tagged ReformFromCrow or ReformFromCrow2 a cover of the same place, scale,
// rotation and, if it has one, sprite. The cover becomes a child of the object; one without a
// Transform gets none.
void BirdHead::MakeCovers() {
    TagSystem& tags = SessionServices::Tags(*GetGameSession());
    std::vector<GameObjHandle> reform = tags.Get("ReformFromCrow");
    for (const GameObjHandle& o : tags.Get("ReformFromCrow2")) reform.push_back(o);
    for (const GameObjHandle& handle : reform) {
        Object* original = handle.Get();
        const Transform* t = original != nullptr ? original->GetComponent<Transform>() : nullptr;
        if (t == nullptr) continue;
        const glm::vec2 at = t->GetWorldTranslation();
        const glm::vec2 scale = t->GetWorldScale();
        GameObjHandle cover = MadeAtRunTime(
            ObjectPresets::CreateBasicObject("ReformFromCrow_Cover", GetSpace(), false, at.x, at.y, scale.x, scale.y));
        Object* c = cover.Get();
        if (c == nullptr) continue;
        const auto* from = original->GetComponent<Sprite>();
        auto* sprite = c->CreateComponent<Sprite>();
        if (from != nullptr) sprite->SetTexture(from->getTexName().c_str());
        auto* collider = c->CreateComponent<Collider>();
        c->InitializeObject();
        if (from != nullptr) {
            sprite->scale_offset = from->scale_offset;
            sprite->rotation_offset = from->rotation_offset;
            sprite->translation_offset = from->translation_offset;
            sprite->SetZlayer(from->GetZlayer());
        }
        // Added to the layers the new collider already has, not put in their place.
        collider->vpropSetColLayer(collider->vpropGetColLayer() + " 3");
        c->GetComponent<Transform>()->SetRotation(t->GetWorldRotation());
        original->AddChild(cover);
    }
}

// Hands the lead over: the old lead gets its own behaviour back before the new one loses it, so
// calling this with the present lead still leaves it disabled. leadNode is set before LeadBody is
// asked, or the push would go to the old lead.
void BirdHead::MakeLead(const TransformHandle& node) {
    if (BirdNode* old = GetNode(leadNode)) old->DisableBehavior = false;
    if (BirdNode* lead = GetNode(node)) lead->DisableBehavior = true;
    leadNode = node;
    // A small push, so SteerNode has a direction to scale up to minimumSpeed; a body at rest has
    // none.
    if (Phys::RigidBody* body = LeadBody()) body->SetVelocity({1.0f, 0.0f});
}

void BirdHead::Activate() {
    isActive = true;
    CameraEvent(leadNode, 0.3f, 2.5f);
}

void BirdHead::CameraEvent(const TransformHandle& anchor, float weight, float zoom) {
    GameSession* session = GetGameSession();
    if (session == nullptr) return;
    CameraTriggerEvent event(1.0f, anchor, weight, zoom, 0.0f, nullptr, tnt::BOTH_AXES);
    SessionServices::Events(*session).Dispatch(&event);
}

void BirdHead::PlaceWeakSpot() {
    auto* t = ComponentOf<Transform>(weakSpot);
    if (t == nullptr) return;
    // When the anchor's object is gone the weak spot is parked out of reach instead of staying
    // where it last was.
    t->SetWorldTranslation(ObjectOf(weakSpotAnchor) != nullptr ? PositionOf(weakSpotAnchor) : BirdNode::kOutOfReach);
}

// Goes over the chain from the front again each update, as far as the time allows at 25 nodes a
// second. At 0.1 seconds nodes 0, 1 and 2 have the new state, since 0.1 is past 2/25 but not 3/25.
// Reaching the last node ends the wave and stops the timer.
void BirdHead::AdvanceWingWave() {
    if (!waveActive) return;
    const float t = waveTimer.GetTime();
    if (t <= 0.0f) return;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (BirdNode* node = GetNode(chain[i])) node->WingState = waveState;
        if (i + 1 == chain.size()) {
            waveActive = false;
            waveTimer.Reset();
            waveTimer.Pause();
            return;
        }
        if (!(t > static_cast<float>(i + 1) / 25.0f)) return;
    }
}

void BirdHead::RaiseHazard(float dt) {
    Transform* hazard = chasingHazard.Get();
    if (hazard == nullptr) return;
    const float y = hazard->GetWorldTranslation().y;
    // Outside phase three the hazard climbs until 160 below the first dig target; in phase three,
    // or phase two at step -1, until 170 below the second. With both true it still moves once, at
    // 7.5 a second.
    const bool belowFirst = phase != PHASE_THREE && digTarget.Get() != nullptr && y < PositionOf(digTarget).y - 160.0f;
    const bool belowSecond = ((phase == PHASE_TWO && phaseStep == -1) || phase == PHASE_THREE) &&
                             digTarget2.Get() != nullptr && y < PositionOf(digTarget2).y - 170.0f;
    if (belowFirst || belowSecond) hazard->AddWorldTranslation({0.0f, 7.5f * dt});
}

void BirdHead::ReadTestKeys() {
    auto pressed = [](int code) {
        const Input::Key* key = Input::GetKey(code);
        return key != nullptr && key->IsPressed();
    };
    auto everySixteenth = [this](BirdNode::NodeStates state) {
        // Touches indices 0, 16, 32 and so on; the nodes between keep their state.
        for (std::size_t i = 0; i < chain.size(); i += 16)
            if (BirdNode* node = GetNode(chain[i])) node->NodeState = state;
    };
    if (pressed(49)) {
        everySixteenth(BirdNode::NS_CHASE_PLAYER);
        phase = PHASE_TWO;
    }
    if (pressed(50)) {
        everySixteenth(BirdNode::NS_NORMAL);
        phase = PHASE_ONE;
    }
    if (pressed(51)) {
        SetAttackState(AS_DIG_THEN_SHOOT);
        // Written directly, as in the two branches above: SetPhase would reset the step and timer
        // and throw away the attack state just set.
        phase = PHASE_TWO;
    }
}

void BirdHead::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (event->triggerName == "TriggerCrowPhase2") {
        SetPhase(PHASE_TWO);
    } else if (event->triggerName == "TriggerCrowPhase3") {
        SetPhase(PHASE_THREE);
        // Marked here so that a later cheat kill does not send the second set its rebuild event
        // again.
        secondSetRebuilt = true;
    }
}

void BirdHead::OnKillBossOnCheats(const KillBossOnCheatsEvent*) {
    if (phase == PHASE_DEAD) return;
    // A dormant crow has to be woken first, or Update would return before RunPhase and the dead
    // phase would not be acted on. The second set is rebuilt if phase three has not been reached.
    if (!isActive) {
        Activate();
        SetAllSpikes(false);
    }
    if (!secondSetRebuilt) {
        RebuildTagged("ReformFromCrow2");
        secondSetRebuilt = true;
    }
    SetPhase(PHASE_DEAD);
}

// Starts an attack from a clean slate: step, timer and repeats from zero, with the spikes of the
// last attack drawn in and their offsets cleared on the whole chain.
void BirdHead::SetAttackState(AttackStates s) {
    attackState = s;
    attackStep = 0;
    attackTimer.Reset();
    attackTimer.Start();
    repeatCount = 0;
    for (const TransformHandle& t : chain)
        if (BirdNode* node = GetNode(t)) {
            node->HasSpikes = false;
            node->SpikeDistanceOffset = 0.0f;
        }
    endAttackAfterCycle = false;
}

void BirdHead::SetPhase(Phases p) {
    phase = p;
    phaseStep = 0;
    // The timer is only reset here, not started. The attack state is set directly, so spikes that
    // are out stay as they are, unlike with SetAttackState.
    phaseTimer.Reset();
    attackState = AS_NO_STATE;
}

void BirdHead::StartWingWave(BirdNode::WingStates s) {
    // waveState keeps its value after a wave has ended, so asking for the same state again does
    // nothing, and a running wave is not set back to the front.
    if (s == waveState) return;
    waveActive = true;
    waveTimer.Reset();
    waveTimer.Start();
    waveState = s;
}

void BirdHead::SteerNode(const TransformHandle& node, float x, float y) {
    BirdNode* bird = GetNode(node);
    if (bird == nullptr) return;
    const glm::vec2 at = PositionOf(node);
    // A node faces away from the one behind it; without that one it takes the node ahead.
    if (ObjectOf(bird->Previous) != nullptr)
        tnt::SetForward(node, at - PositionOf(bird->Previous));
    else if (ObjectOf(bird->Next) != nullptr)
        tnt::SetForward(node, at - PositionOf(bird->Next));
    const glm::vec2 d = tnt::normalize(glm::vec2(x, y) - at);
    // The push is a change of velocity: at 60 updates a second an acceleration of 60 adds 1 unit.
    // It goes to the given node, while the speed limits below apply to the lead's body whichever
    // node was steered.
    if (auto* body = ComponentOf<RigidBody>(node))
        if (Phys::RigidBody* sim = body->GetSimBody()) sim->AddVelocity(d * frameTime * acceleration);
    Phys::RigidBody* lead = LeadBody();
    if (lead == nullptr) return;
    glm::vec2 v = lead->GetVelocity();
    // Below the minimum the speed is raised to it and a fivefold push is added, mostly along the
    // present heading, as d is only one unit long beside v. The cap comes last, so the result does
    // not exceed speed.
    if (glm::length(v) < minimumSpeed) {
        v = tnt::normalize(v) * minimumSpeed;
        v += tnt::normalize(v + d) * frameTime * acceleration * 5.0f;
    }
    if (glm::length(v) > speed) v = tnt::normalize(v) * speed;
    lead->SetVelocity(v);
}

void BirdHead::SetAllSpikes(bool on) {
    for (const TransformHandle& t : chain)
        if (BirdNode* node = GetNode(t)) node->HasSpikes = on;
}

void BirdHead::Ripple(float a, float b, float c) {
    const float T = GetSpace()->GetElapsedTime();
    // A wave of spikes along the chain: a sets the phase step between neighbours, b how fast it
    // travels and c how few show. With c at 0 about half are out, and at 1 none.
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (BirdNode* node = GetNode(chain[i])) node->HasSpikes = std::sin(a * static_cast<float>(i) + b * T) > c;
}

void BirdHead::SetNodeStates(std::size_t count, BirdNode::NodeStates state) {
    for (std::size_t i = 0; i < count && i < chain.size(); ++i)
        if (BirdNode* node = GetNode(chain[i])) node->NodeState = state;
}

void BirdHead::RebuildTagged(const char* tag) {
    const ConstructObjectEvent rebuild;
    for (const GameObjHandle& o : SessionServices::Tags(*GetGameSession()).Get(tag))
        if (Object* object = o.Get()) object->Dispatch(&rebuild);
}

void BirdHead::PlayOnPlayer(const char* cue) { tnt::PlayPoolCue(ComponentOf<AudioEmitter>(player), cue); }

void BirdHead::GrowBody() {
    std::size_t i = 1;
    // Puts four new nodes in at each index divisible by 12. With 20 nodes they take 12 to 15, the
    // old node 12 moves to 16 and the scan goes on at 17, ending with 24. Starting at 1 keeps
    // chain[i - 1] valid.
    while (i < chain.size()) {
        if (i % 12 == 0) {
            for (int k = 0; k < 4; ++k) {
                const glm::vec2 at = PositionOf(selfTransform);
                GameObjHandle o = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_BirdNode, GetSpace(),
                                                                                  "BirdNode", at.x, at.y, 2.0f, 2.0f));
                const TransformHandle t = TransformOf(o);
                chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(i), t);
                if (BirdNode* node = GetNode(t)) {
                    node->head = selfTransform;
                    node->Next = chain[i - 1];
                    if (i + 1 < chain.size()) node->Previous = chain[i + 1];
                }
                // Both neighbours are pointed at the new node as well, so the links match the
                // chain after each insertion and the next one can build on them.
                if (BirdNode* front = GetNode(chain[i - 1])) front->Previous = t;
                if (i + 1 < chain.size())
                    if (BirdNode* back = GetNode(chain[i + 1])) back->Next = t;
                if (k == 0)
                    if (auto* sprite = ComponentOf<Sprite>(o)) sprite->SetTexture("Crow_BodyTemp2.png");
                ++i;
            }
        }
        ++i;
    }
    // The insertions shifted the later nodes, so all are numbered afresh; the owner's number may
    // then differ from kHeadIndex.
    for (std::size_t k = 0; k < chain.size(); ++k)
        if (BirdNode* node = GetNode(chain[k])) node->nodeNumber = static_cast<int>(k);
}

}  // namespace QX
