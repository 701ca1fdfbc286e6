#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class HazardCollisionEvent;
class Object;
class Transform;

/// The look a hazard sprite builds.
enum class HazardType : unsigned { _WavySpikes = 0, _Acid = 1, _Water = 2, _Fire = 3 };

/// Component type 55: the look of a hazard. Once a "Player" exists it fills the
/// object's rectangle with a grid of small node objects that rise into place
/// column by column and wave with a travelling sine, harder near the player,
/// and adds the bubbles of acid, water and fire. It owns the grid lists, not
/// the node objects, which stay in the space until it is cleared.
class HazardSprite : public Component, public HandleFuncs<HazardSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::HazardSprite;

    /// A grid node: its object's transform and its place in the hazard's rectangle.
    struct Node {
        TransformHandle transform;
        float x = 0.0f;
        float y = 0.0f;
    };
    using Column = std::vector<Node>;

    /// A grid of more nodes (or columns) than this would stall the game: such a hazard builds none.
    static constexpr std::size_t kMaxNodes = 20000;

    void Initialize() override;
    void Update(float dt);
    void OnHazardCollision(const HazardCollisionEvent* event);

    ComponentType component_id = StaticType;
    HazardType Type = HazardType::_WavySpikes;

    bool setUp = false;
    TransformHandle ownTransform;
    TransformHandle playerTransform;
    GameObjHandle bubbles;
    float riseTimer = 0.0f;  // seconds since set-up
    float stretch = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    glm::vec2 axis1{1.0f, 0.0f};
    glm::vec2 axis2{0.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};
    std::vector<Column> grid;

private:
    bool SetUp();
    void MakeBubbles();
    void BuildGrid();
    void PlaceFrame();
    /// The player's transform, looked up again when the one set up with is gone.
    Transform* Player();
    void SetSurfaceParticles(Object& top, float phase) const;
};

}  // namespace QX
