// The preset of the breakable, self-rebuilding prop a BreakableObject places.
#include "audio/AudioEmitter.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"

namespace QX::ObjectPresets::detail {

// Adds the components first, initialises, then tunes them through the pointers kept from creation.
// The sprite keeps the "Blank.png" texture it came with.
void BuildBreakableObject(Object& object) {
    object.CreateComponent<Collider>();  // no body: it stands where it is placed
    object.CreateComponent<Feedback>();
    auto* fracturing = object.CreateComponent<Fracturing>();
    auto* onCollide = object.CreateComponent<FractureOnCollide>();
    auto* construction = object.CreateComponent<Construction>();
    auto* emitter = object.CreateComponent<AudioEmitter>();
    // A cue name, not a file, hence isFilenameAndNotCue is false. With playOnStart off, the sound
    // waits for something to play it.
    emitter->CueName = "BreakableObject";
    emitter->_positional = false;
    emitter->playOnStart = false;
    emitter->isFilenameAndNotCue = false;
    Init(object);
    // Set again after Init, so the emitter ends up non-positional whatever initialisation did to
    // the flag.
    emitter->_positional = false;
    SpriteOf(object).vprop_SetTransparencySorted(true);
    fracturing->SetSlices(5, 5);
    fracturing->SetGravMull(7.0f);
    fracturing->SetHasColliders(true);
    fracturing->SetCollidesWithSelves(false);
    fracturing->SetMoveOwnerOnDestruct(true);
    // The full circle lets pieces fly in any direction, at 20 to 30.
    fracturing->SetVelAngleRange({0.0f, 360.0f});
    fracturing->SetVelMagRange({20.0f, 30.0f});
    onCollide->FractureOnWeaponAndDash = true;
    onCollide->ReconstructAfterTime = true;
    // TheTime and the record time below are both 2.0; look at the two together when changing
    // either.
    onCollide->TheTime = 2.0f;
    construction->SetConstuctTimeMultiplier(0.4f);
    construction->SetRecordTime(2.0f);
}

}  // namespace QX::ObjectPresets::detail
