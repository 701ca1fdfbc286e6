// The crow's death: the camera holds on the arena's middle while the crow
// chases a point flying a figure of eight, bursting a body node a second from
// the tail; then it circles tight, swells in a purple cloud, bursts into
// pieces in slow motion and the HUD announces the win.
#include <cmath>
#include <iterator>
#include <vector>

#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/BossDeathSequences.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX {
namespace {

// The step-one walk ends at or below this index, whatever the chain's length.
constexpr int kLastWalkedIndex = 12;

GlobalFeedback* FeedbackOf(BossDeath& d) { return d.GetSpace()->GetGlobalFeedback(); }
BirdHead* CrowOf(BossDeath& d) { return d.Crow.Get(); }

/// chain[i], null past either end.
TransformHandle NodeAt(BossDeath& d, int i) {
    BirdHead* crow = CrowOf(d);
    if (crow == nullptr || i < 0 || i >= static_cast<int>(crow->chain.size())) return {};
    return crow->chain[static_cast<std::size_t>(i)];
}

// An empty handle or an object without a BirdNode is passed over, so a walk may run off the front
// of the chain, where NodeAt gives empty handles.
void Retire(const TransformHandle& node) {
    if (BirdNode* bird = BirdHead::GetNode(node)) {
        bird->FakeDestroy();
        bird->IAmDead = true;
    }
}

void Burst(const TransformHandle& node) {
    if (Object* o = ObjectOf(node)) {
        const FractureObjectEvent burst;
        o->Dispatch(&burst);
    }
}

void SetGhost(const TransformHandle& node, bool ghost) {
    if (auto* collider = ComponentOf<Collider>(node)) collider->setGhost(ghost);
}

// The factor multiplies the present alpha, so the 0.25 of StartBigSwell and the 4.0 of
// StopBigSwell cancel out, provided NodeIndex does not change between them and both reach the same
// nodes.
void ScaleNodeAlpha(const TransformHandle& node, float k) {
    if (auto* sprite = ComponentOf<Sprite>(node)) {
        glm::vec4 tint = sprite->GetColor();
        tint.a *= k;
        sprite->SetTint(tint);
    }
}

/// Step three's nodes: NodeIndex, NodeIndex - 3, ... down to 0.
std::vector<TransformHandle> EveryThird(BossDeath& d) {
    // Counts down from NodeIndex, while BurstBody picks its nodes by i % 3; the two agree when
    // NodeIndex is a multiple of three. From 12 both take 12, 9, 6, 3 and 0.
    std::vector<TransformHandle> nodes;
    for (int i = d.NodeIndex; i >= 0; i -= 3) nodes.push_back(NodeAt(d, i));
    return nodes;
}

void SetCrowSpeeds(BossDeath& d, float minimum, float top, float acceleration) {
    if (BirdHead* crow = CrowOf(d)) {
        crow->minimumSpeed = minimum;
        crow->speed = top;
        crow->acceleration = acceleration;
    }
}

// Runs before the step in each update of the sequence and leads the crow by moving deathCenter and
// steering the lead node at it. With radius 35, mode 0 is a figure of eight reaching 35 to either
// side and 17.5 up and down; mode 1 is a circle; a later mode puts the point 10000 up, out of the
// arena.
void Orbit(BossDeath& d, float dt) {
    if (!d.Orbiting) return;
    BirdHead* crow = CrowOf(d);
    if (crow == nullptr) return;
    d.OrbitAngle += d.OrbitSpeed * dt;
    const float a = d.OrbitAngle, r = d.OrbitRadius;
    const glm::vec2 offset = d.OrbitMode == 0   ? glm::vec2(r * std::cos(a), 0.5f * r * std::sin(2.0f * a))
                             : d.OrbitMode == 1 ? glm::vec2(r * std::cos(a), r * std::sin(a))
                                                : glm::vec2(0.0f, 10000.0f);
    Transform* center = crow->deathCenter.Get();
    if (center == nullptr) return;
    center->SetWorldTranslation(d.OrbitCenter + offset);
    const glm::vec2 to = center->GetWorldTranslation();
    crow->SteerNode(crow->leadNode, to.x, to.y);
}

void FocusOnArena(BossDeath& d) {
    Object* owner = d.GetOwner().Get();
    auto* crow = owner->GetComponent<BirdHead>();
    // The later steps reach the crow through this handle. Without a BirdHead it stays empty and
    // Orbiting stays false, and the remaining steps run without moving anything on the chain.
    d.Crow = crow != nullptr ? crow->GetHandle() : HandleSys<BirdHead>::Handle();
    if (crow == nullptr) return;
    // Read before Orbiting is set: Orbit moves deathCenter itself from then on, so a middle taken
    // from it later would wander with the path.
    const glm::vec2 center = PositionOf(crow->deathCenter);
    if (GlobalFeedback* g = FeedbackOf(d)) {
        // The 29 seconds match the steps before ZoomBack when the walk bursts ten nodes: 8 + 10 *
        // 1 + 6 + 1.5 + 0.5 + 3. A chain of another length changes the middle term but not this
        // number.
        g->FocusCamera(center, 1.5f, 29.0f);
        g->VinyetteInAndOut({0.5f, 0.0f}, 29.0f, {1.0f, 0.0f}, 1.5f);
        g->ZoomCamera(0.2f, 5.0f);
    }
    SetCrowSpeeds(d, 20.0f, 40.0f, 220.0f);
    d.Orbiting = true;
    d.OrbitCenter = center;
}

void StartWalk(BossDeath& d) {
    BirdHead* crow = CrowOf(d);
    // The walk starts at the tail, the chain's last index.
    d.NodeIndex = crow != nullptr ? static_cast<int>(crow->chain.size()) - 1 : 0;
}

void ArmNode(BossDeath& d) {
    if (GlobalFeedback* g = FeedbackOf(d))
        g->FlashBackgroundColor({0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f, 0.8f, d.BelowLayer());
    // The chase gets wilder with each node: after ten passes the speeds set in FocusOnArena have
    // gone from 20 to 40 and from 40 to 100, and the acceleration from 220 to 620.
    if (BirdHead* crow = CrowOf(d)) {
        crow->minimumSpeed += 2.0f;
        crow->speed += 6.0f;
        crow->acceleration += 40.0f;
    }
    SetGhost(NodeAt(d, d.NodeIndex), false);
    d.OrbitSpeed += 0.2f;
}

void SwellNode(BossDeath& d, float dt) {
    // The node holds its size for the first 0.3 seconds and then gains about 10 units in the 0.7
    // that are left.
    if (d.StepElapsed <= 0.3f) return;
    if (Transform* t = NodeAt(d, d.NodeIndex).Get()) t->AddWorldScale(15.0f * dt);
}

void BurstNode(BossDeath& d) {
    if (GlobalFeedback* g = FeedbackOf(d)) g->ShakeChromatic(0.1f, 0.1f, false);
    const TransformHandle node = NodeAt(d, d.NodeIndex);
    SetGhost(node, true);
    Burst(node);
    d.PlayPoolCue("SonicBoom");
    d.PlayPoolCue("SmallExplode");
    // Moves three nodes toward the front and retires each one it passes, including the one it
    // lands on, which is the next pass's node.
    for (int k = 0; k < 3; ++k) {
        --d.NodeIndex;
        Retire(NodeAt(d, d.NodeIndex));
    }
    // From index 42 the passes burst 42, 39 and so on down to 15; the next index, 12, is no longer
    // above the limit, so the tenth pass lets the sequence go on and turns the eight into a
    // circle.
    if (d.NodeIndex > kLastWalkedIndex) {
        d.Step = 0;  // the machine's own advance brings it back to this step
    } else {
        d.OrbitMode = 1;
    }
}

void CircleTight(BossDeath& d) {
    d.OrbitRadius = 10.0f;
    SetCrowSpeeds(d, 20.0f, 60.0f, 200.0f);
}

void StartBigSwell(BossDeath& d) {
    for (const TransformHandle& node : EveryThird(d)) {
        // Sorting for transparency is switched on together with the fading, since these nodes are
        // now drawn see-through over one another.
        if (auto* sprite = ComponentOf<Sprite>(node)) sprite->vprop_SetTransparencySorted(true);
        ScaleNodeAlpha(node, 0.25f);
    }
    d.MakeSmoke(d.OrbitCenter, 20.0f, 20.0f);
    if (GlobalFeedback* g = FeedbackOf(d)) {
        g->ShakeChromatic(0.1f, 1.3f, false);
        g->ZoomCamera(1.0f, 5.0f);
        g->FlashBackgroundColor({0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}, 0.1f, 1.3f, d.BelowLayer());
    }
    Object* safe = d.GetSpace()->GetObjectByName("PlayerSafeSpot").Get();
    Object* player = d.GetSpace()->GetObjectByName("Player").Get();
    // Both objects have to exist, and each must carry a Transform. The camera's initial position
    // moves along with the player, so the two stay in agreement.
    if (safe != nullptr && player != nullptr) {
        const glm::vec2 at = safe->GetComponent<Transform>()->GetWorldTranslation();
        player->GetComponent<Transform>()->SetWorldTranslation(at);
        if (GlobalFeedback* g = FeedbackOf(d)) g->ChangeCameraInitialPos(at);
    }
}

void BigSwell(BossDeath& d, float dt) {
    for (const TransformHandle& node : EveryThird(d))
        if (Transform* t = node.Get()) t->AddWorldScale(20.0f * dt);
    Object* smoke = d.SmokeObject.Get();
    if (smoke == nullptr) return;
    // The cloud was made at the orbit's middle but follows the owner from here on, as the crow
    // keeps circling while it swells.
    if (auto* st = smoke->GetComponent<Transform>()) st->SetWorldTranslation(d.OwnerPosition());
    if (auto* emitter = smoke->GetComponent<ParticleEmitter>()) {
        emitter->SetEmitterHeight(emitter->GetEmitterHeight() + 20.0f * dt);
        emitter->SetEmitterWidth(emitter->GetEmitterWidth() + 20.0f * dt);
    }
    if (auto* system = smoke->GetComponent<ParticleSystemData>())
        system->SetEmissionRate(static_cast<int>(system->GetEmissionRate()) + static_cast<int>(std::trunc(700.0f * dt)));
}

void StopBigSwell(BossDeath& d) {
    for (const TransformHandle& node : EveryThird(d)) ScaleNodeAlpha(node, 4.0f);
    for (const char* cue : {"SonicBoom", "SmallExplode", "RatBossDeath", "MegaBassCandy"}) d.PlayPoolCue(cue);
    d.HideSmoke();
    if (GlobalFeedback* g = FeedbackOf(d)) g->ShakeChromatic(0.1f, 0.35f, false);
}

// Only indices from NodeIndex down are left, the walk having dealt with those behind. The nodes
// between the thirds are just retired; the thirds get their Fracturing set up first and are then
// burst with it.
void BurstBody(BossDeath& d) {
    d.RemoveSmoke();
    for (int i = d.NodeIndex; i >= 0; --i) {
        const TransformHandle node = NodeAt(d, i);
        if (i % 3 != 0) {
            Retire(node);
            continue;
        }
        if (auto* fracturing = ComponentOf<Fracturing>(node)) {
            fracturing->SetSlices(8);
            fracturing->SetFadeDebrieFlag(true);
            fracturing->SetFadeDelay(0.5f);
            fracturing->SetFadeTime(3.0f);
            fracturing->SetDestroyAfterFade(true);
            fracturing->SetVelAngleRange({0.0f, 360.0f});
            fracturing->SetVelMagRange({10.0f, 20.0f});
            fracturing->SetGravMull(3.0f);
            fracturing->SetHasColliders(false);
            fracturing->SetCollidesWithPlayer(false);
            fracturing->SetCollidesWithSelves(false);
        }
        Burst(node);
    }
    // Takes the mode from 1 to 2, so Orbit sends the target far above the arena and the lead is no
    // longer steered round the middle.
    ++d.OrbitMode;
}

void SlowDown(BossDeath& d) { d.SlowDown(); }
void AnnounceWin(BossDeath& d) { d.AnnounceWin(); }
void ZoomBack(BossDeath& d) { d.ZoomBack(); }

// Runs from the sequence's end hook, so the music holds through the win announcement and the zoom
// back.
void StopMusic(BossDeath& d) {
    if (AudioSystem* audio = d.GetSpace()->GetSoundSpace()) audio->PlayMusic(nullptr, 1.0f, 10.0f);
}

}  // namespace

// The walk has to stay at index 1: BurstNode sets Step to 0 and counts on the advance to land here
// again. One pass takes a second, so the whole length depends on the chain.
constexpr BossDeath::DeathStep kSnakeDeath[] = {
    {.length = 8.0f, .enter = &FocusOnArena, .exit = &StartWalk},
    {.length = 1.0f, .enter = &ArmNode, .during = &SwellNode, .exit = &BurstNode},
    {.length = 6.0f, .enter = &CircleTight},
    {.length = 1.5f, .enter = &StartBigSwell, .during = &BigSwell},
    {.length = 0.5f, .enter = &StopBigSwell, .timeUp = &BurstBody, .exit = &SlowDown},
    {.length = 3.0f, .enter = &AnnounceWin},
    {.length = 1.3f, .enter = &ZoomBack},
};

// The third and fourth values are beforeStep and end. As Orbit runs ahead of the step, a mode or
// radius set by a step shows from the next update.
BossDeath::Sequence SnakeDeathSequence() {
    return {kSnakeDeath, static_cast<int>(std::size(kSnakeDeath)), &Orbit, &StopMusic};
}

}  // namespace QX
