/*
 * Shows a grapple point's state through tint, particles and a lean towards the player. Update
 * waits for an object named Player, runs Start once, then picks one of three looks, with hanging
 * taking precedence over being targeted. OnPlayer and Activated are requests for a single update:
 * they are read, then cleared at the end, so whoever sets them must do so again for each update.
 */
#include "gameplay/player/Latch.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX {

namespace {

// What the particle object shows in one of the latch's three states.
struct ParticleLook {
    glm::vec4 colour;  // start and end alike
    float maxSize;
    float speed;
    int rate;
};

constexpr ParticleLook kHanging{{0.0f, 1.0f, 0.0f, 1.0f}, 1.3f, 3.0f, 300};
constexpr ParticleLook kTargeted{{0.0f, 1.0f, 1.0f, 0.5f}, 0.5f, 1.0f, 200};
constexpr ParticleLook kIdle{{0.0f, 0.0f, 1.0f, 0.0f}, 0.25f, 0.5f, 50};

void Show(ParticleSystemData& particles, const ParticleLook& look) {
    particles.SetStartColor(look.colour);
    particles.SetEndColor(look.colour);
    particles.SetMaxSize(look.maxSize);
    particles.SetSpeed(look.speed);
    particles.SetEmissionRate(look.rate);
}

}  // namespace

// The tag is set here and not in Start, so the latch carries it even before a player exists.
void Latch::Initialize() {
    Object* owner = GetOwner().Get();
    owner->AddTag("Latch");
    if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetVisible(true);
}

// Only records the player and the flag; the lean and the colours follow in the next Update.
void Latch::OnPickUp(const PickUpEvent* event) {
    playerTransform = event->player;
    OnPlayer = true;
}

void Latch::Start() {
    Object* owner = GetOwner().Get();
    Transform* own = owner->GetComponent<Transform>();
    Sprite* sprite = owner->GetComponent<Sprite>();
    if (own != nullptr) {
        ownTransform = own->GetHandle();
        own->SetWorldScale(2.0f);
        // With all three positions equal, the latch rests until a player hangs on it.
        displayPosition = homePosition = targetPosition = own->GetWorldTranslation();
    }
    if (sprite != nullptr) sprite->SetTexture("Grapple_temp.png");
    owner->Connect(this, &Latch::OnPickUp);
    if (sprite != nullptr) {
        sprite->SetZlayer(100);
        sprite->SetTint(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
        sprite->SetVisible(true);
        sprite->vprop_SetTransparencySorted(true);
        sprite->SetTint(glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    }
}

void Latch::Update(float dt) {
    if (!started) {
        if (GetSpace()->GetObjectByName("Player").Get() == nullptr) return;
        Start();
        started = true;
    }
    Sprite* sprite = GetOwner()->GetComponent<Sprite>();
    Object* shown = Particles.Get();
    ParticleSystemData* particles = shown != nullptr ? shown->GetComponent<ParticleSystemData>() : nullptr;
    Transform* own = ownTransform.Get();
    if (OnPlayer) {
        targetPosition = homePosition;
        // The lean is a quarter of the way to the player: one hanging 4 units below home pulls the
        // target 1 unit down. If the player's Transform is gone, the target stays at home.
        if (const Transform* player = playerTransform.Get())
            targetPosition += 0.25f * (player->GetWorldTranslation() - homePosition);
        if (sprite != nullptr) sprite->SetTint(glm::vec4(0.5f, 1.0f, 0.5f, 1.0f));
        if (particles != nullptr) Show(*particles, kHanging);
    } else if (Activated) {
        targetPosition = homePosition;
        if (sprite != nullptr) sprite->SetTint(glm::vec4(1.0f));
        if (particles != nullptr) Show(*particles, kTargeted);
    } else {
        targetPosition = homePosition;
        if (sprite != nullptr) sprite->SetTint(glm::vec4(0.3f, 0.3f, 0.9f, 1.0f));
        if (particles != nullptr) {
            Show(*particles, kIdle);
            // The emitter takes the latch's size, 2 by 2 after Start unless the scale is changed
            // later. This runs in the idle state alone.
            if (ParticleEmitter* emitter = shown->GetComponent<ParticleEmitter>(); emitter != nullptr && own != nullptr) {
                const glm::vec2 scale = own->GetWorldScale();
                emitter->SetEmitterHeight(scale.y);
                emitter->SetEmitterWidth(scale.x);
            }
        }
    }
    if (own != nullptr) {
        // Each update closes dt * 2 of the gap, about 1/30 at 60 updates per second, so the latch
        // eases out and back. IsStationary keeps the Transform where it is.
        displayPosition += (targetPosition - own->GetWorldTranslation()) * dt * 2.0f;
        if (!IsStationary) own->SetWorldTranslation(displayPosition);
        // The particle object is placed after the latch has moved, so it does not trail a frame
        // behind.
        if (Object* particles = Particles.Get())
            if (Transform* t = particles->GetComponent<Transform>()) t->SetWorldTranslation(own->GetWorldTranslation());
    }
    // Keeps this update's answer readable after OnPlayer is cleared below.
    WasOnPlayer = OnPlayer;
    // This has to follow the state branches, since each of them sets an opaque tint that would
    // make a hidden latch show.
    if (!VisibleLatch && sprite != nullptr) sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    Activated = false;
    OnPlayer = false;
}

}  // namespace QX
