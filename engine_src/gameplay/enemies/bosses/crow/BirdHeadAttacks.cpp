// The crow's attacks: it orbits the player, digs under the arena and rebuilds
// it while birds leave its middle, fires bands of spikes, and charges.
#include <cmath>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Timer.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"

namespace QX {

// Carries out the running attack, one step per call: attackState picks the method and attackStep
// the place inside it, while attackTimer times the waits between steps. The attacks move the crow
// by writing speed, acceleration and minimumSpeed and by steering the lead node. Spikes and
// charges hand over to each other by a random draw weighed against repeatCount, while circling has
// no exit of its own. The phase code stops an attack by raising endAttackAfterCycle, which is read
// at the end of a cycle and answered with AS_NO_STATE. In that state nothing here steers, so the
// phase has the lead node to itself.
void BirdHead::RunAttack() {
    switch (attackState) {
        case AS_IDLE:
            Idle();
            break;
        case AS_DIG_THEN_SHOOT:
            DigThenShoot();
            break;
        case AS_SHOOT_SPIKES:
            ShootSpikes();
            break;
        case AS_CHARGING:
            Charge();
            break;
        default:
            break;
    }
}

// Circles the player until another state is set. The phases choose the size of the orbit through
// hoverRadius.
void BirdHead::Idle() {
    if (attackStep == 0) {
        acceleration = 70.0f;
        attackStep = 1;
        if (waveState != BirdNode::WS_NORMAL) StartWingWave(BirdNode::WS_NORMAL);
    }
    const float t = CurrentTime();
    acceleration = 70.0f;
    // The two axes run at different rates, so the path drifts instead of repeating one ellipse. A
    // hoverRadius of 20 reaches 20 units sideways and 14 up and down; the first phase's 35 gives
    // 35 and 24.5.
    SteerLead(PlayerPosition() + glm::vec2(hoverRadius * std::sin(0.5f * t), 0.7f * hoverRadius * std::cos(0.352f * t)));
}

// Number of nodes, counted from chain index 0, that go into the ground: the whole body, or the
// first four in the third phase. The entry and the exit of the dig both use it, so the nodes that
// went in are the ones set back to normal.
std::size_t BirdHead::DigDepth() const { return phase == PHASE_THREE ? 4 : chain.size(); }

// One cycle goes to the dig point, then under the arena to the shoot point, rebuilds the arena,
// releases three birds and surfaces. It starts over unless endAttackAfterCycle is set.
void BirdHead::DigThenShoot() {
    switch (attackStep) {
        case 0:
            acceleration = 70.0f;
            speed = 30.0f;
            StartWingWave(BirdNode::WS_CHARGE);
            attackStep = 1;
            if (phase == PHASE_THREE) {
                // The later steps read digTarget and shootTarget whatever the phase, so the second
                // pair is copied over the first and stays there for good.
                digTarget = digTarget2;
                shootTarget = shootTarget2;
            }
            break;
        case 1:
            SteerLead(PositionOf(digTarget));
            // Arrival is a radius of 12 units, since a moving lead node could miss an exact point.
            if (glm::distance(LeadPosition(), PositionOf(digTarget)) < 12.0f) {
                StartWingWave(BirdNode::WS_RUFFLE);
                acceleration = 40.0f;
                attackStep = 2;
                SetNodeStates(DigDepth(), BirdNode::NS_INGROUND);
            }
            break;
        case 2: {
            SteerLead(PositionOf(shootTarget));
            // Earlier steps of the fight leave a minimumSpeed of 10 or more, which would work
            // against the slow approach set below.
            minimumSpeed = 0.0f;
            const float d = glm::distance(LeadPosition(), PositionOf(shootTarget));
            // Speed falls with the distance: 30 from 60 units outwards, 20 at 40 units, and about
            // 6 when the 12 unit radius ends the approach.
            speed = std::min(0.5f * d, 30.0f);
            if (d < 12.0f) {
                speed = 0.0f;
                acceleration = 0.0f;
                attackStep = 3;
                // The wait for the first bird counts from this arrival.
                attackTimer.Reset();
            }
            break;
        }
        case 3:
            SteerLead(PositionOf(shootTarget));
            // The rebuild has a step of its own so that it runs once per cycle. The third phase
            // rebuilds the second set as well as the first.
            RebuildTagged("ReformFromCrow");
            if (phase == PHASE_THREE) RebuildTagged("ReformFromCrow2");
            attackStep = 4;
            break;
        // Three steps share this body and each releases one bird, so birds appear about 2, 4 and 6
        // seconds after arrival.
        case 4:
        case 5:
        case 6:
            SteerLead(PositionOf(shootTarget));
            if (attackTimer.GetTime() > 2.0f) {
                // Birds leave from the head's own object in the middle of the chain, not from the
                // lead node being steered. PhaseDead searches for the name given here, so the two
                // strings must stay equal.
                const glm::vec2 at = PositionOf(selfTransform);
                MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_FlyingProjectile, GetSpace(),
                                                                "BirdThingWithHealth", at.x, at.y, 3.0f, 3.0f));
                ++attackStep;
                attackTimer.Reset();
            }
            break;
        case 7: {
            const BossReconstructOverEvent over;
            GetSpace()->Dispatch(&over);
            // Read before the attack state changes, so the hand-over cannot affect which nodes are
            // brought back up.
            const std::size_t depth = DigDepth();
            if (endAttackAfterCycle)
                SetAttackState(AS_NO_STATE);
            else
                attackStep = 0;
            StartWingWave(BirdNode::WS_NORMAL);
            SetNodeStates(depth, BirdNode::NS_NORMAL);
            break;
        }
        default:
            break;
    }
}

// Raises a band of spikes on the part of the body nearest the player, holds it as a warning, then
// fires it. The crow keeps circling closely, at 10 units, through all steps.
void BirdHead::ShootSpikes() {
    const float t = CurrentTime();
    acceleration = 30.0f;
    speed = 20.0f;
    SteerLead(PlayerPosition() + glm::vec2(10.0f * std::sin(0.5f * t), 10.0f * std::cos(0.352f * t)));
    switch (attackStep) {
        case 0: {
            if (waveState != BirdNode::WS_ELEGANT) StartWingWave(BirdNode::WS_ELEGANT);
            // Finds the chain node nearest the player. The strict comparison lets the lower index
            // win a tie.
            float best = 9999.0f;
            spikeCenter = 0;
            for (std::size_t i = 0; i < chain.size(); ++i) {
                const float d = glm::distance(PositionOf(chain[i]), PlayerPosition());
                if (d < best) {
                    best = d;
                    spikeCenter = static_cast<int>(i);
                }
            }
            const int w = hardMode ? 8 : 4;
            const int size = static_cast<int>(chain.size());
            // Keeps the band from hanging over the ends of the body. With a half-width of 4, a
            // nearest node of 1 moves the centre to 4 and the band covers indices 0 to 8.
            if (spikeCenter < w) spikeCenter = w;
            if (spikeCenter > size - w) spikeCenter = size - w;
            spikeNodes.clear();
            for (int i = 0; i < size; ++i) {
                BirdNode* node = GetNode(chain[static_cast<std::size_t>(i)]);
                if (node == nullptr) continue;
                node->SpikeDistanceOffset = 6.0f;
                // The band is stored in spikeNodes because the player keeps moving: the nodes that
                // gave the warning are the ones that fire. Nodes without spikes at all are left
                // out, and those outside the band lose theirs.
                if (i >= spikeCenter - w && i <= spikeCenter + w && node->HasSpikesAtAll) {
                    node->HasSpikes = true;
                    spikeNodes.push_back(chain[static_cast<std::size_t>(i)]);
                } else {
                    node->HasSpikes = false;
                }
            }
            attackTimer.Reset();
            attackStep = 1;
            break;
        }
        case 1:
            // The offset sinks from 6 by 7 units a second. It ends near -4.5 after the normal 1.5
            // seconds and near -0.3 after the 0.9 seconds of hard mode.
            for (const TransformHandle& t : spikeNodes)
                if (BirdNode* node = GetNode(t)) node->SpikeDistanceOffset -= 7.0f * frameTime;
            if (attackTimer.GetTime() > (hardMode ? 0.9f : 1.5f)) attackStep = 2;
            break;
        case 2: {
            AudioSystem* audio = GetSpace()->GetSoundSpace();
            for (const TransformHandle& t : spikeNodes) {
                BirdNode* node = GetNode(t);
                if (node == nullptr) continue;
                node->HasSpikes = false;
                const TransformHandle right = node->GetRightSpike();
                const TransformHandle left = node->GetLeftSpike();
                const auto* rightSprite = ComponentOf<Sprite>(right);
                glm::vec4 tint = rightSprite != nullptr ? rightSprite->GetColor() : glm::vec4(1.0f);
                // Zero alpha hides the spikes at the moment the bullets replace them. Both sides
                // take the right sprite's colour, or white when it has none.
                tint.a = 0.0f;
                for (const TransformHandle& spike : {right, left})
                    if (auto* sprite = ComponentOf<Sprite>(spike)) sprite->SetTint(tint);
                const float rightTurn = right.Get() != nullptr ? right->GetWorldRotation() : 0.0f;
                const float leftTurn = left.Get() != nullptr ? left->GetWorldRotation() : 0.0f;
                // The two spikes of a node fire in opposite directions along its own x axis.
                // Unrotated, the right one flies along (1, 0) and the left one along (-1, 0).
                for (auto [spike, direction] : {std::pair{right, tnt::RotateVector({1.0f, 0.0f}, rightTurn)},
                                                std::pair{left, tnt::RotateVector({-1.0f, 0.0f}, leftTurn)}}) {
                    const Transform* from = spike.Get();
                    if (from == nullptr) continue;
                    const glm::vec2 at = from->GetWorldTranslation();
                    const glm::vec2 scale = from->GetWorldScale();
                    GameObjHandle bullet = MadeAtRunTime(ObjectPresets::CreatePresetObject(
                        ObjectPresets::_SpikeBullet, GetSpace(), "SpikeBullet", at.x, at.y, scale.x, scale.y));
                    if (auto* bt = ComponentOf<Transform>(bullet)) bt->SetRotation(from->GetWorldRotation());
                    if (auto* b = ComponentOf<Bullet>(bullet)) {
                        b->direction = direction;
                        b->speed = 30.0f;
                    }
                    if (auto* emitter = ComponentOf<AudioEmitter>(bullet); emitter != nullptr && audio != nullptr) {
                        emitter->SetCurrentCue(audio->GetCuePool()->GetCue("BirdShoot"));
                        emitter->Play(false);
                    }
                }
            }
            if (endAttackAfterCycle) {
                SetAttackState(AS_NO_STATE);
            } else if (tnt::randBetween(4.0f, 9.0f) > static_cast<float>(repeatCount) ||
                       (hardMode && tnt::randBetween(6.0f, 10.0f) > static_cast<float>(repeatCount))) {
                attackStep = 0;
                ++repeatCount;
                attackTimer.Reset();
            } else {
                SetAttackState(AS_CHARGING);
            }
            break;
        }
        default:
            break;
    }
}

// Turns towards the player, slows down while the spikes rise, then rushes. It repeats or hands
// over to the spike attack.
void BirdHead::Charge() {
    switch (attackStep) {
        case 0:
            attackStep = 1;
            attackTimer.Reset();
            StartWingWave(BirdNode::WS_NORMAL);
            SetAllSpikes(false);
            SetLeadPicture("Final_Crow_Anticipation.png", 9, 8, 70);
            break;
        case 1: {
            acceleration = 140.0f;
            speed = hardMode ? 25.0f : 20.0f;
            minimumSpeed = hardMode ? 0.0f : 2.0f;
            StartWingWave(BirdNode::WS_NORMAL);
            Phys::RigidBody* lead = LeadBody();
            const glm::vec2 v = lead != nullptr ? lead->GetVelocity() : glm::vec2(0.0f);
            // The dot product of two unit vectors is the cosine of the angle between them, so
            // above 0.5 means the crow is heading within 60 degrees of the player. A 45 degree
            // error gives 0.71 and passes; 90 degrees gives 0 and keeps it turning.
            const float aim = glm::dot(tnt::normalize(PlayerPosition() - LeadPosition()), tnt::normalize(v));
            if (aim > 0.5f && attackTimer.GetTime() > 2.4f) {
                attackStep = 2;
                PlayOnPlayer("CrowSnakeDestroy");
                attackTimer.Reset();
            }
            break;
        }
        case 2: {
            acceleration = 10.0f;
            speed = 5.0f;
            minimumSpeed = 0.0f;
            StartWingWave(BirdNode::WS_RUFFLE);
            const float n = static_cast<float>(chain.size());
            for (std::size_t i = 0; i < chain.size(); ++i)
                if (BirdNode* node = GetNode(chain[i])) node->HasSpikes = n * attackTimer.GetTime() > static_cast<float>(i);
            if (attackTimer.GetTime() > 1.0f) {
                SetLeadPicture("Final_Crow_Attack.png", 7, 6, 40);
                attackStep = 3;
                attackTimer.Reset();
                PlayOnPlayer("BassCandyBoom");
            }
            break;
        }
        case 3:
            acceleration = hardMode ? 90.0f : 80.0f;
            speed = hardMode ? 100.0f : 55.0f;
            minimumSpeed = hardMode ? 60.0f : 35.0f;
            StartWingWave(BirdNode::WS_CHARGE);
            if (attackTimer.GetTime() > 1.5f) {
                if (endAttackAfterCycle) {
                    SetAttackState(AS_NO_STATE);
                } else if (tnt::randBetween(0.0f, 4.0f) > static_cast<float>(repeatCount)) {
                    attackStep = 0;
                    ++repeatCount;
                    attackTimer.Reset();
                } else {
                    SetLeadPicture("Final_Crow_Idle.png", 8, 6, 40);
                    SetAttackState(AS_SHOOT_SPIKES);
                }
            }
            break;
        default:
            break;
    }
    // Every step ends aiming at the player; an attack handed over this update does too.
    SteerLead(PlayerPosition());
}

}  // namespace QX
