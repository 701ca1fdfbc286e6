#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Random.h"
#include "core/Timer.h"

namespace QX {

class FractureObjectEvent;
class Object;
class Space;
class Sprite;

/// Component type 61: breaks the object's sprite into a grid of flung physics
/// fragments on a FractureObjectEvent, then fades and deletes them.
class Fracturing : public Component, public HandleFuncs<Fracturing> {
public:
    static constexpr ComponentType StaticType = ComponentType::Fracturing;

    void Initialize() override;
    void Update(float dt);
    void PerformDestruction(const FractureObjectEvent* event);
    void ApplyFractureVelocities();
    void ApplyFadingEffect(float dt);
    void CheckCameraEnter();
    /// True when the object's box (its world scale turned by its world rotation)
    /// lies wholly inside its space's camera view shrunk by 1.0 on every side.
    static bool WhollyInView(const Object& object);
    /// Makes the object whole again after a rebuild, so it can break again: back
    /// at `elsewhere` when given, else (when it was moved away) where it broke,
    /// shown again if it was hidden, its fragments and cells forgotten.
    void Restore(glm::vec2 breakPosition, std::optional<glm::vec2> elsewhere);

    void SetSlices(int n) { _NumSlices = glm::vec2(static_cast<float>(n)); }
    void SetSlices(int columns, int rows) { _NumSlices = glm::vec2(columns, rows); }
    void SetHasColliders(bool on) { _HasColliders = on; }
    void SetCollidesWithPlayer(bool on) { _CollidesWithPlayer = on; }
    void SetCollidesWithSelves(bool on) { _CollidesWithSelves = on; }
    void SetSound(std::string name) { _SoundName = std::move(name); }
    void SetWithSound(std::string name) { _SoundName = std::move(name); }
    void SetArchetypeSpawn(std::string name) { _SpawnArchetype = std::move(name); }
    void SetFadeDebrieFlag(bool on) { _FadeDebrie = on; }
    void SetFadeDelay(float t) { _FadeDelay = t; }
    void SetFadeTime(float t) { _FadeTime = t; }
    void SetDestroyAfterFade(bool on) { _DestroyAfterFade = on; }
    void SetKillOwnerOnFadeDone(bool on) { _KillOwnerOnFadeDone = on; }
    void SetAlreadyFractured(bool on) { alreadyFractured = on; }
    void SetVelMagRange(glm::vec2 range) { _VelMagRange = range; }
    void SetVelAngleRange(glm::vec2 range) { _VelAngleRange = range; }
    void SetFractureOnStart(bool on) { _FractureOnStart = on; }
    void SetKillOwnerOnFracture(bool on) { _KillOwnerOnDestruct = on; }
    void SetMoveOwnerOnDestruct(bool on) { _MoveOwnerOnDestruct = on; }
    void SetHideOwnerOnDestruct(bool on) { _HideOwnerOnDestruct = on; }
    void SetGravMull(float m) { _GravityMull = m; }

    /// `to` shows the texture `from` shows, by asset name or absolute path.
    static void CopyTexture(Sprite& to, const Sprite& from);

    const std::vector<GameObjHandle>& GetFragments() const { return fragments; }

    /// The fragments' scatter draws (which pieces go, their flight) come from a
    /// generator of their own, reseeded at each break with the game time in whole
    /// seconds, so a break never moves the shared Rand() sequence and a level
    /// plays the same twice.
    static CRandom& FragmentRandom();
    static void SeedFragmentRandom();
    /// min + draw / (32767 / (max - min)) over (min, max) from that generator;
    /// equal bounds give min.
    static float FragmentRandomIn(glm::vec2 range);

    ComponentType component_id = StaticType;
    glm::vec2 _NumSlices{0.0f, 0.0f};
    float _FracturePercent = 1.0f;
    bool _ResetFracturedFlagAfterTime = false;
    float _GravityMull = 1.0f;
    bool _HasColliders = false;
    bool _CollidesWithPlayer = false;
    bool _CollidesWithSelves = false;
    std::string _SoundName;
    std::string _SpawnArchetype;
    std::string _ApplyPhysicsMaterial;
    bool _FadeDebrie = false;
    bool _DestroyAfterFade = true;
    bool _KillOwnerOnFadeDone = true;
    float _FadeDelay = 0.0f;
    float _FadeTime = 1.0f;
    glm::vec2 _VelMagRange{0.0f, 0.0f};
    glm::vec2 _VelAngleRange{0.0f, 0.0f};
    bool _FractureOnStart = false;
    bool _HideOwnerOnDestruct = false;
    bool _KillOwnerOnDestruct = false;
    bool _MoveOwnerOnDestruct = true;
    bool _FractureOnEnterCamera = false;

    bool alreadyFractured = false;
    float fadeClock = 0.0f;
    bool started = false;
    bool breakOnStartDone = false;
    glm::vec4 savedTint{1.0f, 1.0f, 1.0f, 1.0f};
    Timer timer;  // its end time is the re-break threshold
    std::vector<std::array<glm::vec2, 4>> cells;
    std::vector<GameObjHandle> fragments;
    /// The archetypes this object is a fragment of (outermost first): it never
    /// breaks into one of them again, or a self-fragmenting archetype would
    /// multiply without end.
    std::vector<std::string> fragmentOf;

    /// Columns and rows of a break are at most this many each.
    static constexpr float kMaxSlices = 64.0f;

private:
    bool Gate();
    void PlaySound();
    /// False, with a message, when the texture's size is unknown.
    bool BuildCells(const Sprite& sprite, std::vector<std::array<glm::vec2, 4>>& out) const;
    GameObjHandle MakeFragment(Space& space);
    /// Bounds `_NumSlices` and refuses a fragment archetype this object came
    /// from, each with a message.
    bool CheckBreakable();
    bool refusalSaid = false;
};

}  // namespace QX
