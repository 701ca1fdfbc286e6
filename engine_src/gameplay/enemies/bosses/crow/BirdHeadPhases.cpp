// The crow's fight in phases: it rises and circles; digs, then loses a weak
// spot three times along its body; digs again, loses three spots at once and
// three more while it grows; then dives and hands over to a fresh instance
// whose death sequence ends the encounter.
#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/WeakSpot.h"

namespace QX {

// Moves the fight forward, with phase picking the method and phaseStep the place inside it. A step
// either steers the lead node itself, with the attack state at AS_NO_STATE, or starts an attack
// and tunes speed, orbit and spikes around it. To take control back it raises endAttackAfterCycle
// and waits for the attack to report AS_NO_STATE. Weak spots gate the later steps: a step places a
// spot on a chain node, waits for its death and revives it for the next use. Nodes hit in the
// second phase are kept in hitNodes and used again in the third.
void BirdHead::RunPhase() {
    switch (phase) {
        case PHASE_ONE:
            PhaseOne();
            break;
        case PHASE_TWO:
            PhaseTwo();
            break;
        case PHASE_THREE:
            PhaseThree();
            break;
        case PHASE_DEAD:
            PhaseDead();
            break;
    }
}

// Gives a spot one point of health. It has to run before a step waits on the spot again, or the
// previous death would count as the new one.
void BirdHead::ReviveSpot(const GameObjHandle& spot) {
    if (auto* s = ComponentOf<WeakSpot>(spot)) s->SetMaxHealth(1, true);
}

// A missing spot counts as still alive, so a step waiting for a kill keeps waiting instead of
// skipping ahead.
bool BirdHead::SpotDead(const GameObjHandle& spot) const {
    const auto* s = ComponentOf<WeakSpot>(spot);
    return s != nullptr && s->IsDead();
}

void BirdHead::CircleAfterTheDig() {
    // Without this flag the dig would go back to its first step after the last bird. It is raised
    // on each call until the cycle has ended.
    endAttackAfterCycle = true;
    if (attackState != AS_NO_STATE) return;
    phaseStep = 2;
    SetAttackState(AS_IDLE);
    phaseTimer.Reset();
}

void BirdHead::PhaseOne() {
    switch (phaseStep) {
        case 0:
            phaseStep = 1;
            // With no attack running, the climb in the next step is the one thing steering the
            // lead node.
            SetAttackState(AS_NO_STATE);
            break;
        case 1:
            acceleration = 100.0f;
            speed = 70.0f;
            minimumSpeed = 50.0f;
            StartWingWave(BirdNode::WS_ELEGANT);
            // Keeping the lead's own x makes the climb vertical. The target is 100 above the
            // player but the step ends at 50, so the crow is still short of its target when it
            // starts to circle.
            SteerLead({LeadPosition().x, PlayerPosition().y + 100.0f});
            if (LeadPosition().y > PlayerPosition().y + 50.0f) {
                phaseStep = 2;
                SetAttackState(AS_IDLE);
            }
            SetAllSpikes(false);
            break;
        case 2:
            StartWingWave(BirdNode::WS_NORMAL);
            speed = 50.0f;
            acceleration = 40.0f;
            minimumSpeed = 30.0f;
            hoverRadius = 35.0f;
            // Spikes stand where the sine is above 0.5, a third of each wave. A wave spans about
            // 12.6 nodes, so some four nodes in a row have spikes while the pattern travels along
            // the body.
            Ripple(0.5f, 2.0f, 0.5f);
            break;
        default:
            break;
    }
}

// Places the weak spot for kill number m, counted from 1, and after its death lets the node under
// it chase the player. It is called on each update of its step, so the part after the kill runs
// repeatedly until PhaseTwo moves on.
void BirdHead::WalkWeakSpot(int m) {
    const int n = static_cast<int>(chain.size());
    // Divides the body into quarters and walks from the high indices down: 37 nodes give a stride
    // of 9 and indices 28, 19 and 10. The chain needs at least four nodes and m at least 1 for the
    // index to be valid.
    const TransformHandle node = chain[static_cast<std::size_t>(n - m * (n / 4))];
    weakSpotAnchor = node;
    if (!SpotDead(weakSpot)) return;
    // The caller left the timer paused, so it runs from the kill and not from the start of the
    // step.
    weakSpotTimer.Start();
    if (BirdNode* bird = GetNode(node)) {
        bird->NodeState = BirdNode::NS_CHASE_PLAYER;
        switch (m) {
            case 1:
                bird->chase_minSpeed = 12.0f;
                break;
            case 2:
                bird->chase_acceleration = 45.0f;
                bird->chase_minSpeed = 20.0f;
                bird->chase_maxSpeed = 40.0f;
                break;
            default:
                bird->chase_acceleration = 60.0f;
                bird->chase_minSpeed = 30.0f;
                bird->chase_maxSpeed = 50.0f;
                break;
        }
    }
    // Without the player's weapon the node stays where it died.
    if (m != 3 || weakSpotTimer.GetTime() < 0.7f)
        if (Object* weapon = GetSpace()->GetObjectByName("PlayerWeapon").Get())
            if (Transform* t = node.Get()) t->SetWorldTranslation(weapon->GetComponent<Transform>()->GetWorldTranslation());
    // True once per kill, because the push makes the size equal m. That starts the 0.7 second
    // count afresh and puts the node of kill m at hitNodes[m - 1], where HitNode expects it.
    if (hitNodes.size() == static_cast<std::size_t>(m - 1)) {
        weakSpotTimer.Reset();
        hitNodes.push_back(node);
    }
}

void BirdHead::PhaseTwo() {
    switch (phaseStep) {
        case 0:
            phaseStep = 1;
            SetAttackState(AS_DIG_THEN_SHOOT);
            phaseTimer.Reset();
            SetAllSpikes(false);
            break;
        case 1:
            CircleAfterTheDig();
            break;
        case 2:
            acceleration = 60.0f;
            speed = 45.0f;
            minimumSpeed = 20.0f;
            hoverRadius = 15.0f;
            Ripple(0.5f, 4.0f, 0.5f);
            if (phaseTimer.GetTime() > 6.0f) {
                phaseTimer.Reset();
                SetAttackState(AS_CHARGING);
                // The step number doubles as the kill number: WalkWeakSpot gets phaseStep - 5, so
                // 6 and 7 stand for the first and second kill.
                phaseStep = 6;
                ReviveSpot(weakSpot);
                weakSpotTimer.Reset();
                weakSpotTimer.Pause();
            }
            break;
        case 6:
        case 7:
            WalkWeakSpot(phaseStep - 5);
            if (SpotDead(weakSpot) && weakSpotTimer.GetTime() > 0.7f) {
                weakSpotTimer.Reset();
                weakSpotTimer.Pause();
                ReviveSpot(weakSpot);
                ++phaseStep;
            }
            break;
        case 8:
            WalkWeakSpot(3);
            if (SpotDead(weakSpot) && weakSpotTimer.GetTime() > 0.7f) {
                weakSpotTimer.Pause();
                // The spot is not revived after the third kill. The step stays here until the
                // attack has finished its cycle, because a running charge would pull the lead node
                // back to the player.
                endAttackAfterCycle = true;
                if (attackState == AS_NO_STATE) phaseStep = 9;
            }
            break;
        case 9: {
            acceleration = 140.0f;
            speed = 20.0f;
            minimumSpeed = 0.0f;
            const glm::vec2 to = PositionOf(shootTarget) + glm::vec2(0.0f, 10.0f);
            SteerLead(to);
            if (glm::distance(LeadPosition(), to) < 1.0f) {
                phaseStep = 10;
                if (Object* lead = ObjectOf(leadNode)) lead->AddTag("BirdHeadHard");
                StartWingWave(BirdNode::WS_RUFFLE);
                phaseTimer.Reset();
            }
            break;
        }
        case 10: {
            acceleration = 140.0f;
            speed = 5.0f;
            minimumSpeed = 0.0f;
            // The far target sets the direction while the low speed holds the crow nearly still
            // for a second. The next step launches it along the same line.
            SteerLead(PositionOf(shootTarget) + glm::vec2(0.0f, 100.0f));
            const float n = static_cast<float>(chain.size());
            for (std::size_t i = 0; i < chain.size(); ++i)
                if (BirdNode* node = GetNode(chain[i])) node->HasSpikes = n * attackTimer.GetTime() > static_cast<float>(i);
            if (phaseTimer.GetTime() > 1.0f) {
                phaseStep = 11;
                StartWingWave(BirdNode::WS_CHARGE);
            }
            break;
        }
        case 11:
            acceleration = 140.0f;
            speed = 90.0f;
            minimumSpeed = 50.0f;
            SteerLead(PositionOf(shootTarget) + glm::vec2(0.0f, 100.0f));
            // The timer has run since the crow reached its mark, so the launch itself lasts about
            // half a second.
            if (phaseTimer.GetTime() > 1.5f) {
                SetAttackState(AS_CHARGING);
                // No case matches -1, so this phase does nothing more while the charge and spike
                // attacks carry on by themselves.
                phaseStep = -1;
            }
            break;
        default:
            break;
    }
}

TransformHandle BirdHead::HitNode(std::size_t k) const {
    if (k < hitNodes.size()) return hitNodes[k];
    // A respawn past the second phase skipped its kills: the node its spot would have visited.
    const int n = static_cast<int>(chain.size());
    // Must match the index in WalkWeakSpot. For k = 1 and 37 nodes, m is 2 and the result is chain
    // index 19.
    const int m = static_cast<int>(k) + 1;
    return chain[static_cast<std::size_t>(n - m * (n / 4))];
}

void BirdHead::PhaseThree() {
    switch (phaseStep) {
        case 0:
            CameraEvent(TransformHandle(), 0.0f, 4.0f);
            // Written on each update, so the crow does nothing but circle until four seconds have
            // passed and the player is within 40 units.
            attackState = AS_IDLE;
            attackStep = 0;
            acceleration = 50.0f;
            minimumSpeed = 10.0f;
            speed = 50.0f;
            if (phaseTimer.GetTime() > 4.0f && glm::distance(LeadPosition(), PlayerPosition()) < 40.0f) {
                phaseStep = 1;
                SetAttackState(AS_DIG_THEN_SHOOT);
                phaseTimer.Reset();
                SetAllSpikes(false);
            }
            break;
        case 1:
            CircleAfterTheDig();
            break;
        case 2:
            // From here the attacks use their harder values: a wider spike band, a shorter warning
            // and a faster charge.
            hardMode = true;
            acceleration = 60.0f;
            speed = 45.0f;
            Ripple(0.25f, 4.0f, 0.4f);
            if (phaseTimer.GetTime() > 6.0f) {
                phaseTimer.Reset();
                SetAttackState(AS_CHARGING);
                phaseStep = 3;
                ReviveSpot(weakSpot);
                using namespace ObjectPresets;
                // The two extra spots are created far outside the arena and brought to their nodes
                // by the next step.
                weakSpot2 = MadeAtRunTime(
                    CreatePresetObject(_WeakSpot, GetSpace(), "CrowWeakSpot2", 9999.0f, 9999.0f, 4.0f, 4.0f));
                ReviveSpot(weakSpot2);
                weakSpot3 = MadeAtRunTime(
                    CreatePresetObject(_WeakSpot, GetSpace(), "CrowWeakSpot3", 9999.0f, 9999.0f, 4.0f, 4.0f));
                ReviveSpot(weakSpot3);
            }
            break;
        case 3: {
            // The main spot follows weakSpotAnchor, which holds a single node, so the other two
            // are moved by hand on each update.
            weakSpotAnchor = HitNode(0);
            if (auto* t = ComponentOf<Transform>(weakSpot2)) t->SetWorldTranslation(PositionOf(HitNode(1)));
            if (auto* t = ComponentOf<Transform>(weakSpot3)) t->SetWorldTranslation(PositionOf(HitNode(2)));
            const GameObjHandle spots[] = {weakSpot, weakSpot2, weakSpot3};
            bool allDead = true;
            // The spots may die in any order. Each death returns its own node from the chase to
            // normal, and the phase goes on when all three are dead.
            for (std::size_t k = 0; k < 3; ++k) {
                if (!SpotDead(spots[k])) {
                    allDead = false;
                    continue;
                }
                if (BirdNode* node = GetNode(HitNode(k))) node->NodeState = BirdNode::NS_NORMAL;
            }
            if (allDead) {
                phaseStep = 4;
                ReviveSpot(weakSpot);
                hardMode = true;
            }
            break;
        }
        case 4:
        case 5:
            // The index is looked up again on each update, because GrowBody inserts nodes and the
            // same number then means another place on the body. The spot moves from 16 to 8 and at
            // last to 0.
            weakSpotAnchor = chain[phaseStep == 4 ? 16 : 8];
            if (SpotDead(weakSpot)) {
                GrowBody();
                ReviveSpot(weakSpot);
                ++phaseStep;
            }
            break;
        case 6:
            weakSpotAnchor = chain[0];
            if (SpotDead(weakSpot)) {
                // The field starts at 3, which would leave the dive two seconds of its five second
                // limit.
                deathTimer = 0.0f;
                SetPhase(PHASE_DEAD);
            }
            break;
        default:
            break;
    }
}

// Runs in two instances: the original dives and creates a second boss, and that one, marked by
// isReformed, sends the kill events.
void BirdHead::PhaseDead() {
    if (deathDone) return;
    for (const TransformHandle& t : chain)
        if (BirdNode* node = GetNode(t)) {
            node->HasSpikes = false;
            node->SpikeDistanceOffset = 0.0f;
        }
    if (isReformed) {
        deathDone = true;
        const KillYourselfEvent kill;
        GetOwner()->Dispatch(&kill);
        // Birds released by the dig may still be flying, so they are killed together with the
        // boss.
        for (const GameObjHandle& bird : GetSpace()->FindObjectsByName("BirdThingWithHealth"))
            if (Object* o = bird.Get()) o->Dispatch(&kill);
        return;
    }
    const glm::vec2 to = PositionOf(deathTarget) + glm::vec2(0.0f, -200.0f);
    SteerLead(to);
    deathTimer += frameTime;
    acceleration = 520.0f;
    speed = 420.0f;
    minimumSpeed = 260.0f;
    // The time limit ends the dive even if the lead node never gets within 15 units of the target.
    if (glm::distance(LeadPosition(), to) < 15.0f || deathTimer > 5.0f) {
        GameObjHandle fresh = MadeAtRunTime(GetSpace()->InstantiateArchetypeByName("BirdBoss.json", {0.0f, 0.0f}));
        if (auto* t = ComponentOf<Transform>(fresh)) t->SetWorldTranslation(PositionOf(deathTarget));
        if (auto* reformed = ComponentOf<BirdHead>(fresh)) {
            // Without this mark the new instance would dive as well and create yet another one.
            reformed->isReformed = true;
            reformed->SetPhase(PHASE_DEAD);
            reformed->isActive = true;
        }
        GetOwner()->Delete();
        // The own object is among the chain's entries: each is looked up again, and gone ones are passed by.
        for (const TransformHandle& t : chain) {
            BirdNode* node = GetNode(t);
            if (node != nullptr) {
                node->FakeDestroy();
                node->IAmDead = true;
            }
            if (Object* o = ObjectOf(t)) o->Delete();
        }
    }
}

}  // namespace QX
