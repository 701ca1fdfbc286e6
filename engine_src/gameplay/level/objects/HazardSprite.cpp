/*
 * Builds and animates the visible body of a hazard. Update retries SetUp each frame until the
 * space holds a "Player"; SetUp then measures the owner once, makes bubbles for fire and liquids,
 * and builds a node grid for the types other than fire. After that, each frame recomputes the axes
 * and origin from the owner's transform and places the nodes from their stored x and y, a rise
 * factor and a sine shared by the column. Width and height stay as measured, while position and
 * rotation follow the owner.
 */
#include "gameplay/level/objects/HazardSprite.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/PresetRecipes.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// The frequency is in radians per second and phaseStep is the angle in radians between
// neighbouring columns; Update divides the amplitude by the player's distance to get the swing.
struct Wave {
    float amplitude, frequency, phaseStep;
};

Wave WaveOf(HazardType type) {
    switch (type) {
    case HazardType::_Acid:
        return {6.0f, 3.0f, 0.65f};
    case HazardType::_Water:
        return {4.0f, 3.0f, 0.65f};
    default:
        return {10.0f, 8.0f, 0.5f};  // spikes and fire
    }
}

bool IsLiquid(HazardType type) { return type == HazardType::_Acid || type == HazardType::_Water; }

// Spike columns alternate between half-size and full-size nodes; liquids use a single size.
constexpr glm::vec2 kSpikeSizes[] = {{0.5f, 0.5f}, {1.0f, 1.0f}};
constexpr glm::vec2 kLiquidSizes[] = {{2.5f, 2.5f}};

std::span<const glm::vec2> SizesOf(HazardType type) {
    if (type == HazardType::_WavySpikes) return kSpikeSizes;
    return kLiquidSizes;
}

// The five colours of a particle system, start to end.
struct Colours {
    glm::vec4 start, first, second, third, end;
};

void Paint(ParticleSystemData& p, const Colours& c) {
    p.SetUseIntColors(true);
    ObjectPresets::detail::SetColours(p, c.start, c.first, c.second, c.third, c.end);
}

constexpr Colours kWaterColours{{0.0f, 0.8f, 1.0f, 0.0f}, {0.0f, 0.9f, 1.0f, 0.4f}, {0.0f, 0.7f, 1.0f, 0.3f},
                                {0.6f, 0.5f, 1.0f, 0.15f}, {0.0f, 0.2f, 1.0f, 0.0f}};
constexpr Colours kAcidBubbleColours{{1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.1f, 0.2f}, {1.0f, 0.4f, 0.1f, 0.03f},
                                     {1.0f, 0.5f, 0.1f, 0.0015f}, {1.0f, 0.5f, 0.1f, 0.0f}};
constexpr Colours kFireColours{{1.0f, 0.2f, -0.1f, 0.0f}, {1.0f, 0.3f, -0.3f, 0.4f}, {1.0f, 0.4f, 0.1f, 0.1f},
                               {0.8f, 0.2f, -0.2f, 0.05f}, {0.5f, 0.1f, 0.1f, 0.0f}};

// Walks the grid the hazard's rectangle holds, column by column, in the order
// it is built. `column(x)` opens a column, `node(x, y, size, top)` adds a node;
// either returning false ends the walk, which then returns false.
template <class OnColumn, class OnNode>
bool WalkGrid(float width, float height, std::span<const glm::vec2> sizes, OnColumn column, OnNode node) {
    std::size_t s = 0;
    for (float x = 0.0f; x < width;) {
        if (!column(x)) return false;
        // The top node is the one whose next step would reach the height: for size 2.5 and height
        // 6 the nodes lie at 0, 2.5 and 5, and 5 is the top.
        for (float y = 0.0f; y < height; y += sizes[s].y)
            if (!node(x, y, sizes[s], y + sizes[s].y >= height)) return false;
        // Index 0 wraps to the last size, which also avoids an unsigned underflow. The step is
        // half of each neighbour's width, so spike columns lie at 0, 0.75 and 1.5, while liquid
        // columns, with one size, lie 2.5 apart.
        const std::size_t previous = s == 0 ? sizes.size() - 1 : s - 1;
        x += (sizes[previous].x + sizes[s].x) * 0.5f;
        s = (s + 1) % sizes.size();
    }
    return true;
}

// Whether the grid stays within the limit; stops counting as soon as it is past it.
bool FitsTheLimit(float width, float height, std::span<const glm::vec2> sizes) {
    // Columns are counted as well as nodes, because a height of zero or less gives columns without
    // nodes, and the node count alone would then never stop a very wide walk.
    std::size_t columns = 0, nodes = 0;
    return WalkGrid(
        width, height, sizes, [&](float) { return ++columns <= HazardSprite::kMaxNodes; },
        [&](float, float, glm::vec2, bool) { return ++nodes <= HazardSprite::kMaxNodes; });
}

}  // namespace

void HazardSprite::Initialize() {
    if (Space* space = GetSpace().Get())
        space->Connect(this, &HazardSprite::OnHazardCollision);
}

void HazardSprite::OnHazardCollision(const HazardCollisionEvent*) {}

// Returns false only while the owner, the space or the player is missing, which makes Update try
// again next frame. It returns true even when the hazard can show nothing, so that case is final.
bool HazardSprite::SetUp() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return false;
    Object* player = space->GetObjectByName("Player").Get();
    if (player == nullptr)
        return false;
    // Set before the checks below so that their messages appear once. When they give up,
    // ownTransform stays empty, and Update stops there each frame.
    setUp = true;
    Transform* own = self->GetComponent<Transform>();
    if (own == nullptr) {
        std::cerr << "HazardSprite on \"" << self->name << "\" has no Transform; it shows nothing\n";
        return true;
    }
    if (static_cast<unsigned>(Type) > static_cast<unsigned>(HazardType::_Fire)) {
        std::cerr << "HazardSprite on \"" << self->name << "\": Type " << static_cast<unsigned>(Type)
                  << " names no hazard; it shows nothing\n";
        return true;
    }
    if (self->GetComponent<Sprite>() == nullptr)
        std::cerr << "HazardSprite on \"" << self->name << "\" has no Sprite; its nodes take layer 0\n";
    if (Transform* t = player->GetComponent<Transform>())
        playerTransform = t->GetHandle();
    // Must be set before MakeBubbles and BuildGrid, which both reach the owner's transform through
    // this handle.
    ownTransform = own->GetHandle();
    // The extra unit lets nodes reach the far edge. For a scale of 4 the width is 5, the first
    // column sits on the near edge at 0, and the walk accepts each x below 5, which includes the
    // far edge at 4.
    width = own->GetWorldScale().x + 1.0f;
    height = own->GetWorldScale().y + 1.0f;
    if (Type == HazardType::_Fire || IsLiquid(Type))
        MakeBubbles();
    // Fire is made of particles alone; its grid stays empty, so Update ends early for it.
    if (Type != HazardType::_Fire)
        BuildGrid();
    return true;
}

// Relies on SetUp having filled ownTransform and width. It uses the true scale for the position
// and durations, but the widened width for the emitter.
void HazardSprite::MakeBubbles() {
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    const glm::vec2 scale = own->GetWorldScale();
    const Sprite* look = self->GetComponent<Sprite>();
    const int zlayer = look != nullptr ? look->GetZlayer() : 0;
    Object* bubble = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_BubbleParticles, GetSpace(),
                                                                     "BubbleParticles", 0.0f, 0.0f, 1.0f, 1.0f))
                         .Get();
    if (bubble == nullptr)
        return;
    bubbles = bubble->GetHandle();
    // The middle of the bottom edge.
    bubble->GetComponent<Transform>()->SetWorldTranslation(own->GetWorldTranslation() -
                                                           glm::vec2(0.0f, scale.y * 0.5f));
    if (ParticleEmitter* emitter = bubble->GetComponent<ParticleEmitter>()) {
        if (Type == HazardType::_Fire)
            emitter->SetEmitterShape(EmitterShape::LINE_EMITTER);
        emitter->SetEmitterWidth(width);
    }
    ParticleSystemData* p = bubble->GetComponent<ParticleSystemData>();
    if (p == nullptr)
        return;  // bubbles without particles keep the preset's look
    if (Type == HazardType::_Fire) {
        p->SetAcceleration({0.0f, -1.0f});
        p->SetVelocity({0.0f, 0.4f});
        // Durations grow with the hazard's height: a scale of 10 gives 2 to 3 for fire here, and
        // 1.8 to 2.4 for the liquids below.
        p->SetMinDuration(scale.y * 0.2f);
        p->SetDuration(scale.y * 0.3f);
        p->SetMinSize(0.3f);
        p->SetMaxSize(0.75f);
        p->SetMaxSpin(10.0f);
        p->SetMinSpin(2.0f);
        p->SetGrowRate(-1.0f);
        p->SetEffectIntensity(0.8f);
        p->SetNumParticles(100000);
        p->SetEmissionRate(8000);
        p->SetTransparencySorted(true);
        p->SetEmissiveThingy(100.0f);
        Paint(*p, kFireColours);
    } else {
        p->SetVelocity({0.0f, 0.4f});
        p->SetMinDuration(scale.y * 0.18f);
        p->SetDuration(scale.y * 0.24f);
        p->SetMinSize(0.2f);
        p->SetMaxSize(0.4f);
        p->SetMaxSpin(8.0f);
        p->SetEffectIntensity(0.3f);
        p->SetEmissionRate(100);
        Paint(*p, Type == HazardType::_Water ? kWaterColours : kAcidBubbleColours);
    }
    // The layer last: a new layer rebuilds the system with the count set above.
    p->SetZLayer(zlayer);
    p->SetTextureName("Particle_Arc.png");
}

void HazardSprite::BuildGrid() {
    Object* self = GetOwner().Get();
    const std::span<const glm::vec2> sizes = SizesOf(Type);
    // This dry run walks the same grid as the build, so an oversized hazard is refused before a
    // single node object is created.
    if (!FitsTheLimit(width, height, sizes)) {
        std::cerr << "HazardSprite on \"" << self->name << "\": a scale of " << width - 1.0f << " x " << height - 1.0f
                  << " asks for more than " << kMaxNodes << " nodes; it shows none\n";
        return;
    }
    // The nodes are created at origin, so it has to be computed before the walk.
    PlaceFrame();
    const Sprite* look = self->GetComponent<Sprite>();
    const int zlayer = look != nullptr ? look->GetZlayer() : 0;
    const int depth = look != nullptr ? look->vpropGetDepth() : 0;
    const bool liquid = IsLiquid(Type);
    WalkGrid(
        width, height, sizes,
        [&](float) {
            // A column is opened even if all its nodes then fail to be made, because Update
            // derives the phase and the rise delay from the column's index.
            grid.emplace_back();
            return true;
        },
        [&](float x, float y, glm::vec2 size, bool top) {
            // Only the top node of a liquid column uses the preset with particles, which
            // SetSurfaceParticles later adjusts.
            const auto kind = liquid && top ? ObjectPresets::_SpikeImageWithParticles : ObjectPresets::_SpikeImage;
            Object* node =
                MadeAtRunTime(ObjectPresets::CreatePresetObject(kind, GetSpace(), "Spike", 0.0f, 0.0f, 1.0f, 1.0f))
                    .Get();
            // Returning true skips just this node; false would end the whole walk.
            if (node == nullptr)
                return true;
            Transform* t = node->GetComponent<Transform>();
            t->SetWorldScale(size);
            t->SetWorldTranslation(origin);  // the update moves it into place
            Sprite* sprite = node->GetComponent<Sprite>();
            sprite->SetZlayer(zlayer);
            if (liquid) {
                sprite->SetTexture("Particle_Charcoal_Thick.png");
                sprite->scale_offset = {2.5f, 2.5f};
                sprite->SetTint(Type == HazardType::_Water ? glm::vec4(0.0f, 1.0f, 1.0f, 0.5f)
                                                           : glm::vec4(1.0f, 0.4f, 0.25f, 0.7f));
                if (Type == HazardType::_Acid)
                    sprite->vprop_SetDepth(depth);
                // The steps of 2.5 are larger than this band of 2, so at most one node per column
                // is cleared: for a height of 6, the one at 5, which is past the limit of 4.
                if (y >= height - 2.0f)
                    sprite->SetTint(glm::vec4(0.0f));  // the surface shows only its particles
            }
            // Nodes are appended from the bottom up, so front() has the lowest y and back() the
            // highest. Update depends on that order for its clamp and for finding the surface
            // node.
            grid.back().push_back({t->GetHandle(), x, y});
            return true;
        });
}

// Computes the unit vectors along the hazard's width and height, and the corner where x and y are
// 0. Node places are stored unrotated, so these three values alone carry the owner's movement and
// rotation to the grid.
void HazardSprite::PlaceFrame() {
    Transform* own = ownTransform.Get();
    if (own == nullptr)
        return;
    const float turn = own->GetWorldRotation();
    const float c = std::cos(turn), s = std::sin(turn);
    axis1 = {c, s};
    axis2 = {-s, c};
    // Width is the scale plus 1, so a scale of 4 gives 5 * 0.5 - 0.5 = 2, exactly half the scale:
    // the origin is the rectangle's corner.
    origin = own->GetWorldTranslation() - (width * 0.5f - 0.5f) * axis1 - (height * 0.5f - 0.5f) * axis2;
}

// The search by name runs only when the cached handle no longer resolves. The result may be null,
// and callers must allow for that.
Transform* HazardSprite::Player() {
    if (Transform* t = playerTransform.Get())
        return t;
    // The player was replaced (a reload or a respawn): find the new one.
    if (Space* space = GetSpace().Get())
        if (Object* player = space->GetObjectByName("Player").Get())
            if (Transform* t = player->GetComponent<Transform>()) {
                playerTransform = t->GetHandle();
                return t;
            }
    return nullptr;
}

// Runs each frame for the top node of each liquid column. A node without a particle system is left
// as it is.
void HazardSprite::SetSurfaceParticles(Object& top, float phase) const {
    ParticleSystemData* p = top.GetComponent<ParticleSystemData>();
    if (p == nullptr)
        return;
    const Sprite* look = GetOwner()->GetComponent<Sprite>();
    p->setUPF(4);
    p->SetAcceleration({0.0f, 50.0f});
    p->SetVelocity({0.0f, 0.15f});
    p->SetZLayer(look != nullptr ? look->GetZlayer() : 0);
    p->SetMinDuration(0.2f);
    p->SetDuration(0.5f);
    p->SetMinSize(0.4f);
    p->SetMaxSize(0.9f);
    p->SetGrowRate(-3.0f);
    p->SetMaxSpin(15.0f);
    p->SetEffectIntensity(1.0f);
    p->SetEmissionRate(300);
    // The comparison keeps the texture from being set again on each frame.
    if (p->GetTextureName() != "Particle_Arc.png")
        p->SetTextureName("Particle_Arc.png");
    // Phase runs from -1 to 1, so acid's green shifts by up to 0.2 either way: a start value of
    // 0.4 becomes 0.2 on a crest and 0.6 in a trough. Water ignores the phase.
    const float c = 0.2f * phase;
    Paint(*p, Type == HazardType::_Water
                  ? kWaterColours
                  : Colours{{1.0f, 0.4f - c, 0.1f, 0.0f}, {1.0f, 0.3f - c, 0.1f, 0.04f}, {1.0f, 0.4f - c, 0.1f, 0.03f},
                            {1.0f, 0.5f - c, 0.1f, 0.015f}, {1.0f, 0.5f - c, 0.1f, 0.0f}});
}

void HazardSprite::Update(float dt) {
    if (!setUp && !SetUp())
        return;
    Transform* own = ownTransform.Get();
    Space* space = GetSpace().Get();
    if (own == nullptr || space == nullptr)
        return;
    // Reached only after set-up, so the rise begins when the grid exists, however long the player
    // took to appear.
    riseTimer += dt;
    stretch = 1.0f;
    PlaceFrame();
    if (grid.empty())
        return;
    const Wave w = WaveOf(Type);
    const float time = space->GetElapsedTime();
    const float turn = own->GetWorldRotation();
    const bool liquid = IsLiquid(Type);
    // Without a player the gain is the far one, 0.5.
    const Transform* player = Player();
    const glm::vec2 target = player != nullptr ? player->GetWorldTranslation() : glm::vec2(0.0f);
    // Beyond twice the amplitude the gain is 0.5 whatever the distance: no root needed there.
    const float far = 2.0f * w.amplitude;
    // sin(time f + p i) column after column by turning (cos, sin) through p each
    // time: in double it stays exact to far below a pixel over any grid.
    const double start = static_cast<double>(time) * w.frequency;
    double sine = std::sin(start), cosine = std::cos(start);
    const double stepSine = std::sin(static_cast<double>(w.phaseStep));
    const double stepCosine = std::cos(static_cast<double>(w.phaseStep));
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const float phase = static_cast<float>(sine);
        // The new sine waits in a temporary because the cosine line still needs the old one. Both
        // advance before the empty-column check, so a skipped column does not shift the phase of
        // those after it.
        const double turned = sine * stepCosine + cosine * stepSine;
        cosine = cosine * stepCosine - sine * stepSine;
        sine = turned;
        const Column& column = grid[i];
        if (column.empty())
            continue;
        // Each column rises for one second, starting up to 0.9 s late in a pattern that repeats
        // every ten columns. Column 3 starts at 0.3 s, so at 0.8 s its factor is 0.5.
        const float r = std::clamp(riseTimer - static_cast<float>(i % 10) / 10.0f, 0.0f, 1.0f);
        // A column's nodes share their place along the hazard; it is far when the
        // player is beyond `far` of the whole stretch its bases cover.
        const glm::vec2 along = origin + column.front().x * axis1;
        bool near = false;
        if (player != nullptr) {
            const glm::vec2 rel = target - along;
            // Finds the point of the column nearest the player. The clamp needs its lower bound
            // first, which holds because r is not negative and the nodes are ordered by y.
            const float up = std::clamp(glm::dot(rel, axis2), r * column.front().y, r * column.back().y);
            const glm::vec2 gap = rel - up * axis2;
            near = gap.x * gap.x + gap.y * gap.y < far * far;
        }
        for (std::size_t n = 0; n < column.size(); ++n) {
            const Node& node = column[n];
            Transform* t = node.transform.Get();
            // A node's object can disappear while the grid still lists it; its handle then gives
            // null and the node is skipped.
            if (t == nullptr)
                continue;
            float gain = 0.5f;
            if (near) {
                const glm::vec2 d = along + r * node.y * axis2 - target;
                const float d2 = d.x * d.x + d.y * d.y;
                // For spikes, a distance of 8 gives 10 / 8 = 1.25, and 5 or less gives the maximum
                // of 2. The floor of 5 also prevents a division by zero when the player stands on
                // the node.
                if (d2 < far * far)
                    gain = std::max(0.5f, w.amplitude / std::max(5.0f, std::sqrt(d2)));
            }
            // The rise factor scales the wave as well as the height, so at 0 the whole column lies
            // on the bottom edge. With y 2.5, phase 1, gain 0.5 and r 0.5 the node stands at 1.5.
            t->SetWorldTranslation(along + r * (node.y + phase * gain) * axis2);
            t->SetRotation(turn);
            if (liquid && n + 1 == column.size())
                if (Object* top = t->GetOwner().Get())
                    SetSurfaceParticles(*top, phase);
        }
    }
}

}  // namespace QX
