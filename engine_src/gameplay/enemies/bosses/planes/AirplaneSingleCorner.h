#pragma once
// One of the four creatures that hold the single plane: it runs along its
// wall at the player's height, joined to the body by an arm of twenty
// segments along which a weak spot slides; knocked off, it falls and is drawn
// back to its arm's root. A plain record the body owns and updates.
#include <vector>

#include <glm/vec2.hpp>

#include "core/Handle.h"
#include "gameplay/enemies/Beam.h"

namespace QX {

class AirplaneSingle;

class AirplaneSingleCorner {
public:
    static constexpr int kArmSegments = 20;

    AirplaneSingleCorner(int xSign, int ySign) : XSign(xSign), YSign(ySign) {}
    // Moved, never copied: a copy would destroy the beam its original still
    // casts with. A moved-from corner destroys nothing.
    AirplaneSingleCorner(const AirplaneSingleCorner&) = delete;
    AirplaneSingleCorner& operator=(const AirplaneSingleCorner&) = delete;
    AirplaneSingleCorner(AirplaneSingleCorner&& other) noexcept;
    AirplaneSingleCorner& operator=(AirplaneSingleCorner&& other) noexcept;
    /// Destroys its beam; the objects it made stay in the space.
    ~AirplaneSingleCorner();

    /// The corner's weak spot, beam, spike and running look (the arm comes apart, a pass per segment).
    void Build(AirplaneSingle& body);
    /// One arm segment appended.
    void AddArmSegment(AirplaneSingle& body);
    void Update(AirplaneSingle& body);
    /// The arm's root: the body's position + (3 XSign, 2 YSign - 3).
    glm::vec2 Root(const AirplaneSingle& body) const;
    glm::vec2 Position() const;

    int XSign = 0;
    int YSign = 0;
    std::vector<TransformHandle> ArmSegments;
    TransformHandle CornerTransform;
    GameObjHandle WeakSpotObject;
    glm::vec2 WallOffset{0.0f, 0.0f};
    bool Fallen = false;
    Beam CornerBeam;
    GameObjHandle Spike;

    /// The creature's sheets: running along the wall (playing from its start
    /// when `start`), and knocked off it.
    void SetRunningLook(bool start);
    void SetHurtLook();

private:
    void Fall(AirplaneSingle& body, glm::vec2 root);
    void Stand(AirplaneSingle& body);

    bool ownsBeam = true;
};

}  // namespace QX
