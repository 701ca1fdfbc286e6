/*
 * Drives the effects that belong to a whole space: camera shake, focus and zoom, fades and
 * flashes, vignette and colour offsets, time scale and pad rumble. A request fills that effect's
 * record and marks it active; Update steps the active records and writes the result to the space,
 * the renderer, the camera's controller or a black sprite laid over the view. Start or SetCamera
 * must supply a camera first, and both store the defaults that the cancel methods return to.
 * Stutters and the slow-motion hold run on unscaled time, the other stepped effects on scaled
 * time, and the rumble on its own timer.
 */
#include "gameplay/level/effects/GlobalFeedback.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "audio/AudioEffect.h"
#include "audio/AudioSystem.h"
#include "audio/DSPTypes.h"
#include "core/SessionServices.h"
#include "graphics/RumbleManager.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/Random.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/player/CameraController.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/Sprite.h"

namespace QX {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kLowPassLevel = 0.8f;
// A third of a full turn in radians, 2 * pi / 3, which spaces the three colour offsets evenly.
constexpr float kThirdTurn = 2.0944f;
constexpr float kSeriesShakeLength = 0.1f;  // seconds
constexpr float kStartFadeScale = 300.0f;    // world units, wider than any view
constexpr float kRemadeFadeScale = 500.0f;
const glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

using tnt::Ease;

template <class V>
V EaseBetween(V start, V target, float p) {
    return start + (target - start) * Ease(p);
}

// Gives null both for a dead handle and for an object without the component, so callers need a
// single test.
Transform* TransformOf(const GameObjHandle& object) {
    Object* o = object.Get();
    return o != nullptr ? o->GetComponent<Transform>() : nullptr;
}

Sprite* SpriteOf(const GameObjHandle& object) {
    Object* o = object.Get();
    return o != nullptr ? o->GetComponent<Sprite>() : nullptr;
}

glm::vec4 Black(float alpha) { return {0.0f, 0.0f, 0.0f, alpha}; }

}  // namespace

// Looked up anew on each call, so a camera that has been deleted shows up as null and not as a
// stale pointer.
CameraController* GlobalFeedback::Controller() const {
    Object* o = camera.Get();
    return o != nullptr ? o->GetComponent<CameraController>() : nullptr;
}

// Has to run before an effect touches the space: the clear colour and time scale found here are
// what the cancel methods put back. The vignette default is a fixed value and is not read from the
// space.
void GlobalFeedback::CaptureDefaults() {
    defaultVignette = glm::vec2(0.6f, 0.3f);
    defaultClearColor = space->clearColor;
    defaultTimeScale = space->timeScale;
}

void GlobalFeedback::Start() {
    camera = space->GetObjectByName("Camera");
    CaptureDefaults();
    if (CameraController* controller = Controller()) {
        defaultZoom = controller->defaultZoom;
        started = true;
        // Only a space with a view gets one; the fades make it where it is missing.
        fadeSprite = MakeScreenSprite("FadeSprite", kStartFadeScale, kFadeLayer, 0.0f);
    } else {
        // Without a camera controller the screen effects stay off, and Update serves only the time
        // effects until SetCamera turns the rest on.
        enabled = false;
    }
}

void GlobalFeedback::SetCamera(GameObjHandle cameraObject) {
    camera = std::move(cameraObject);
    if (CameraController* controller = Controller()) defaultZoom = controller->defaultZoom;
    // Start does not run once a camera registered, so the defaults are taken here
    // and the fade sprite comes with the first update, as it would from Start.
    if (!started) {
        // Only for a first camera. On a later change an effect may be running, and its clear
        // colour or time scale would be stored as the default.
        CaptureDefaults();
        fadeSpriteDue = true;
    }
    enabled = true;
    started = true;
}

void GlobalFeedback::ReFetchCamera() { camera = space->GetObjectByName("Camera"); }

void GlobalFeedback::ChangeClearColor(glm::vec4 colour) { space->clearColor = colour; }

void GlobalFeedback::SetTimeScale(float scale) { ChangeTimeStep(scale); }

// Every change of time scale made through here also reaches the low-pass effect, whose intensity
// follows the scale. With no sound space or no such effect, just the time changes.
void GlobalFeedback::ChangeTimeStep(float scale) {
    space->timeScale = scale;
    if (AudioSystem* audio = space->GetSoundSpace())
        if (AudioEffect* lowPass = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_LOWPASS))) {
            lowPass->SetIntensity(scale);
            lowPass->SetLevel(kLowPassLevel);
        }
}

void GlobalFeedback::ChangeCameraZoom(float zoomTo) {
    if (CameraController* controller = Controller()) controller->GoalZoom = zoomTo;
}

void GlobalFeedback::ChangeCameraInitialPos(glm::vec2 position) {
    // Where a focus starts and where it returns to.
    focus.start = focus.then = position;
    if (CameraController* controller = Controller()) controller->cameraPosition = position;
}

// The vignette lives in the level's render settings, which the renderer (in a
// space that draws) reads and saves with the level.
glm::vec2 GlobalFeedback::GetVignette() const { return space->rendererSettings.vignette; }

// GetVignette reads the space's settings, so where there is no renderer the value is written there
// directly and effects that start from the current vignette still work.
void GlobalFeedback::ChangeVinyetting(glm::vec2 vignette) {
    if (DeferredRenderer* renderer = space->GetRenderer())
        renderer->SetVignette(vignette);
    else
        space->rendererSettings.vignette = vignette;
}

void GlobalFeedback::ChangeChromatic(glm::vec2 red, glm::vec2 green, glm::vec2 blue) {
    // Kept even when the space has no renderer to receive them.
    chromaticOffsets[0] = red;
    chromaticOffsets[1] = green;
    chromaticOffsets[2] = blue;
    if (DeferredRenderer* renderer = space->GetRenderer()) {
        renderer->SetChromaticRed(red);
        renderer->SetChromaticGreen(green);
        renderer->SetChromaticBlue(blue);
    }
}

GameObjHandle GlobalFeedback::MakeScreenSprite(const char* name, float scale, int layer, float alpha) {
    GameObjHandle object = MadeAtRunTime(space->CreateObject(name));
    Object* o = object.Get();
    if (o == nullptr) return object;
    Transform* transform = o->CreateComponent<Transform>();
    transform->SetWorldScale(scale);
    // Without a camera the sprite keeps the Transform's own position until MoveToCamera can place
    // it.
    if (Transform* at = TransformOf(camera)) transform->SetWorldTranslation(at->GetWorldTranslation());
    Sprite* sprite = o->CreateComponent<Sprite>(layer);
    // The tint comes before the fades are added, because their Initialize copies the sprite's
    // colour and uses it for later tints.
    sprite->SetTint(Black(alpha));
    sprite->SetTexture("BlankBox.png");
    sprite->vprop_SetTransparencySorted(true);
    o->CreateComponent<FadeInEffect>();
    o->CreateComponent<FadeOutEffect>();
    o->InitializeObject();
    return object;
}

void GlobalFeedback::MoveToCamera(const GameObjHandle& sprite) {
    Transform* at = TransformOf(camera);
    Transform* transform = TransformOf(sprite);
    if (at != nullptr && transform != nullptr) transform->SetWorldTranslation(at->GetWorldTranslation());
}

// The layer counts only when the sprite is made here. Callers set it again afterwards for a sprite
// that already existed.
void GlobalFeedback::EnsureBackFlashSprite(int layer) {
    if (backFlashSprite.Get() == nullptr)
        backFlashSprite = MakeScreenSprite("BackFlashSprite", kStartFadeScale, layer, 0.0f);
}

void GlobalFeedback::ChangeFadeAlpha(float alpha) {
    if (Sprite* sprite = SpriteOf(fadeSprite)) sprite->SetTint(Black(alpha));
}

void GlobalFeedback::ChangeBackGroundColor(glm::vec4 colour, int layer) {
    EnsureBackFlashSprite(layer);
    if (Sprite* sprite = SpriteOf(backFlashSprite)) {
        sprite->SetZlayer(layer);
        sprite->SetTint(colour);
    }
}

// A living sprite is reused and only tinted again; the wider scale applies just to one that has to
// be made.
void GlobalFeedback::RecreateFadeSprite(float alpha) {
    Sprite* sprite = SpriteOf(fadeSprite);
    if (sprite == nullptr) {
        fadeSprite = MakeScreenSprite("FadeSprite", kRemadeFadeScale, kFadeLayer, alpha);
        return;
    }
    sprite->SetTint(Black(alpha));
    sprite->vprop_SetTransparencySorted(true);
}

void GlobalFeedback::RepositionFadeSprite() { MoveToCamera(fadeSprite); }

// Fades to black: it is the black sprite that comes in. It rises from the alpha the sprite has
// now, so a half-dark screen does not jump back to clear.
void GlobalFeedback::FadeScreenIn(float time) {
    if (SpriteOf(fadeSprite) == nullptr) RecreateFadeSprite(0.0f);
    if (camera.Get() == nullptr) ReFetchCamera();
    Sprite* sprite = SpriteOf(fadeSprite);
    if (sprite == nullptr) return;
    // A flash may have left another colour on this shared sprite, so it is turned black with its
    // alpha kept.
    sprite->SetTint(Black(sprite->GetColor().a));
    if (auto* fade = fadeSprite.Get()->GetComponent<FadeInEffect>()) fade->StartFadeIn(0.0f, time, 1.0f, false);
    MoveToCamera(fadeSprite);
}

// The reverse of FadeScreenIn: black goes from opaque to clear. The start is forced to alpha 1
// whatever the sprite showed before, and without a camera no fade is started.
void GlobalFeedback::FadeScreenOut(float time) {
    if (SpriteOf(fadeSprite) == nullptr) RecreateFadeSprite(1.0f);
    if (camera.Get() == nullptr) ReFetchCamera();
    Sprite* sprite = SpriteOf(fadeSprite);
    if (camera.Get() == nullptr || sprite == nullptr) return;
    sprite->SetTint(Black(1.0f));
    if (auto* fade = fadeSprite.Get()->GetComponent<FadeOutEffect>()) fade->StartFadeOut(0.0f, time, 0.0f, false);
    MoveToCamera(fadeSprite);
}

void GlobalFeedback::FadeScreenInAndOut(float in, float hold, float out) {
    FadeScreenIn(in);
    // Both fades sit on the same sprite, so the second is armed at once with a delay that covers
    // the first. With in 0.5 and hold 1 it starts to clear after 1.5 s.
    if (Object* o = fadeSprite.Get())
        if (auto* fade = o->GetComponent<FadeOutEffect>()) fade->StartFadeOut(in + hold, out, 0.0f, false);
}

// Borrows the fade sprite. The colours are only stored here; UpdateSpriteFlash applies them when a
// toggle is due, and it clears the sprite at the end.
void GlobalFeedback::FlashScreenColor(float interval, float length, glm::vec4 colourA, glm::vec4 colourB) {
    if (SpriteOf(fadeSprite) == nullptr) RecreateFadeSprite(0.0f);
    if (camera.Get() == nullptr) ReFetchCamera();
    MoveToCamera(fadeSprite);
    if (Sprite* sprite = SpriteOf(fadeSprite)) sprite->vprop_SetTransparencySorted(true);
    screenFlash.colourA = colourA;
    screenFlash.colourB = colourB;
    screenFlash.run.Begin(interval, length);
}

void GlobalFeedback::FlashBackgroundColor(glm::vec4 colourA, glm::vec4 colourB, float interval, float length,
                                          int layer) {
    EnsureBackFlashSprite(layer);
    MoveToCamera(backFlashSprite);
    backFlash.colourA = colourA;
    backFlash.colourB = colourB;
    backFlash.run.Begin(interval, length);
    backFlashLayer = layer;
    if (Sprite* sprite = SpriteOf(backFlashSprite)) sprite->SetZlayer(layer);
}

void GlobalFeedback::FlashClearColor(glm::vec4 colour, float interval, float length) {
    clearFlash.colour = colour;
    clearFlash.run.Begin(interval, length);
    // The flash colour goes up at once while the flag says false, so the flag runs one step
    // behind: false means the flash colour is on screen. UpdateClearFlash relies on this to make
    // its first toggle go to the default colour.
    clearFlash.showing = false;
    space->clearColor = colour;
}

// The controller does the shaking. The record here keeps the running sums for AddCameraShake and
// the time at which they lapse.
void GlobalFeedback::SetCameraShake(float strength, float second, float length) {
    shake.strength = strength;
    shake.second = second;
    shake.length = length;
    shake.timer = 0.0f;
    shake.active = true;
    if (CameraController* controller = Controller()) controller->Shake(strength, second, length);
}

void GlobalFeedback::AddCameraShake(float strength, float second, float length) {
    // Strengths add up but the length is replaced and its clock restarted: 0.5 added to a running
    // shake of 1 gives 1.5 for the new length.
    shake.strength += strength;
    shake.second += second;
    shake.length = length;
    shake.timer = 0.0f;
    if (CameraController* controller = Controller()) controller->Shake(shake.strength, shake.second, length);
    shake.active = true;
}

void GlobalFeedback::FocusCamera(glm::vec2 target, float moveTime, float hold) {
    Transform* transform = TransformOf(camera);
    CameraController* controller = Controller();
    if (transform == nullptr || controller == nullptr) return;
    // The controller is switched off for the whole trip, so it does not compete with UpdateFocus
    // for the camera's position. It comes back on when the focus finishes or is cancelled.
    controller->SetDisabledCamera(true);
    const glm::vec2 from = transform->GetWorldTranslation();
    // The current position is passed as both start and return point, so the camera ends where it
    // was.
    focus.Begin(from, target, from, moveTime, hold);
}

void GlobalFeedback::ZoomCamera(float time, float zoomTo) {
    zoom.length = time;
    zoom.target = zoomTo;
    zoom.timer = 0.0f;
    CameraController* controller = Controller();
    // The move starts from the controller's default zoom and not from the zoom in force, so a
    // request made while zoomed in begins at the default again.
    zoom.start = controller != nullptr ? controller->defaultZoom : defaultZoom;
    zoom.active = true;
}

void GlobalFeedback::ZoomCameraThenBack(float zoomTo, float moveTime, float hold) {
    CameraController* controller = Controller();
    if (controller == nullptr) return;
    zoomBack.Begin(controller->defaultZoom, zoomTo, controller->defaultZoom, moveTime, hold);
}

void GlobalFeedback::SlowTime(float target, float hold, float rateIn, float rateOut) {
    // A target of 0 would never come back: the way back advances by the scaled time.
    slow.target = std::max(target, kStutterTimeScale);
    slow.holdLength = hold;
    slow.rateIn = rateIn;
    slow.rateOut = rateOut;
    // Progress is reset but the time scale is left alone: phase 0 starts from whatever scale the
    // space has now.
    slow.holdTimer = 0.0f;
    slow.phase = 0;
    slow.active = true;
}

void GlobalFeedback::StutterOnce(float length) {
    stutter.active = true;
    stutter.length = length;
    stutter.timer = 0.0f;
    // Slow motion is paused, not dropped: its phase and hold timer stay, and UpdateStutter sets it
    // active again. Both write the time scale, so they must not run together.
    stutter.resumesSlow = slow.active;
    slow.active = false;
    SetTimeScale(kStutterTimeScale);
}

void GlobalFeedback::StutterTime(float length, float interval, float stutterLength) {
    stutterSeries.run.Begin(interval, length);
    stutterSeries.stutterLength = stutterLength;
    // The series remembers the slow motion itself. It is already paused when StutterOnce runs for
    // the series, so the single stutters record false and do not wake it between two stutters.
    stutterSeries.resumesSlow = slow.active;
    slow.active = false;
}

void GlobalFeedback::RumbleController(float intensity, float length) {
    // A NaN or infinite length would fail both end tests in UpdateRumble, and the rumble would not
    // stop.
    if (!std::isfinite(intensity) || !std::isfinite(length)) {
        std::cerr << "RumbleController: intensity " << intensity << " and length " << length
                  << " must be finite; no rumble" << std::endl;
        return;
    }
    rumble.intensity = intensity;
    rumble.active = true;
    rumble.timer.Reset();
    rumble.timer.SetEndTime(length);
}

void GlobalFeedback::FocusVinyetting(glm::vec2 vignette, float time) {
    // Starting from the vignette in force lets a new focus take over in the middle of another
    // without a jump.
    vignetteFocus.start = GetVignette();
    vignetteFocus.target = vignette;
    vignetteFocus.length = time;
    vignetteFocus.timer = 0.0f;
    vignetteFocus.active = true;
}

void GlobalFeedback::VinyetteInAndOut(glm::vec2 first, float hold, glm::vec2 second, float moveTime) {
    vignetteInOut.Begin(GetVignette(), first, second, moveTime, hold);
}

void GlobalFeedback::PulseVinyette(glm::vec2 vignette, float interval, float length) {
    vignettePulse.pulse = vignette;
    vignettePulse.rest = glm::vec2(1.0f, 0.0f);
    // The interval serves twice: it spaces the toggles and is also the length of the move each
    // toggle starts, so one move fills the gap to the next.
    vignettePulse.run.Begin(interval, length);
}

// This overload runs a single shake, and the one with three floats repeats it. The final bool
// tells them apart, so a call must pass a real bool there.
void GlobalFeedback::ShakeChromatic(float strength, float length, bool keepStrength) {
    chromatic.strength = strength;
    chromatic.remaining = chromatic.length = length;
    chromatic.keepsStrength = keepStrength;
    chromatic.active = true;
}

void GlobalFeedback::ShakeChromatic(float interval, float strength, float length) {
    chromaticSeries.run.Begin(interval, length);
    chromaticSeries.strength = strength;
}

void GlobalFeedback::CancelFocusVinyetteEffect() {
    ChangeVinyetting(defaultVignette);
    vignetteFocus.active = false;
}

// Covers the three vignette effects, since the pulse works through the focus and either could
// write the vignette again after the reset.
void GlobalFeedback::CancelVinInOutEffect() {
    ChangeVinyetting(defaultVignette);
    vignetteInOut.active = vignetteFocus.active = vignettePulse.run.active = false;
}

void GlobalFeedback::CancelChromaticEffect() {
    ChangeChromatic(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    chromatic.active = false;
}

void GlobalFeedback::CancelFadeEffect() {
    for (const GameObjHandle* handle : {&fadeSprite, &backFlashSprite}) {
        Object* o = handle->Get();
        if (o == nullptr) continue;
        // The fades are stopped before the sprite is cleared, or their next step would tint it
        // again.
        if (auto* fade = o->GetComponent<FadeInEffect>()) fade->CancelFade();
        if (auto* fade = o->GetComponent<FadeOutEffect>()) fade->CancelFade();
        if (Sprite* sprite = o->GetComponent<Sprite>()) sprite->SetTint(kClear);
    }
}

void GlobalFeedback::CancelShakeEffect() {
    if (CameraController* controller = Controller()) controller->Shake(0.0f, 0.0f, 0.0f);
    shake.active = false;
}

void GlobalFeedback::CancelZoomEffect() {
    // Only the goal is set; moving the view there is left to the controller.
    if (CameraController* controller = Controller()) controller->GoalZoom = defaultZoom;
    zoom.active = false;
}

void GlobalFeedback::CancelClearColorEffect() {
    space->clearColor = defaultClearColor;
    clearFlash.run.active = false;
}

void GlobalFeedback::CancelTimeEffects() {
    SetTimeScale(defaultTimeScale);
    slow.active = false;
    stutterSeries.run.active = false;
}

void GlobalFeedback::CancelFocusCamera() {
    // Only a running focus has moved the camera and switched its controller off.
    if (!focus.active) return;
    focus.active = false;
    // The camera is put back before its controller is switched on again, so the controller resumes
    // from the place the focus left.
    if (Transform* transform = TransformOf(camera)) transform->SetWorldTranslation(focus.start);
    if (CameraController* controller = Controller()) controller->SetDisabledCamera(false);
}

void GlobalFeedback::CancelAllEffects() {
    CancelShakeEffect();
    // A plain vignette focus needs no call of its own, because this one ends it too.
    CancelVinInOutEffect();
    CancelZoomEffect();
    CancelChromaticEffect();
    CancelFadeEffect();
    CancelClearColorEffect();
    CancelTimeEffects();
    CancelFocusCamera();
}

// The order matters for the time effects: the series runs before the single stutter, so a stutter
// it starts gets its first step in the same update. The scale the stutter writes then also
// replaces what slow motion wrote earlier in that update.
void GlobalFeedback::Update(float dt, float unscaledDt) {
    if (!enabled) {
        // A space without a view shows no screen effects, but a time effect it
        // was asked for must still end, or its time scale would stay for good.
        if (stutterSeries.run.active) UpdateStutterSeries(unscaledDt);
        if (slow.active) UpdateSlowMotion(dt, unscaledDt);
        if (stutter.active) UpdateStutter(unscaledDt);
        return;
    }
    if (!started) {
        Start();
        return;
    }
    if (fadeSpriteDue) {
        fadeSpriteDue = false;
        if (fadeSprite.Get() == nullptr) fadeSprite = MakeScreenSprite("FadeSprite", kStartFadeScale, kFadeLayer, 0.0f);
    }
    UpdateRumble();
    if (clearFlash.run.active) UpdateClearFlash(dt);
    if (stutterSeries.run.active) UpdateStutterSeries(unscaledDt);
    if (vignetteInOut.active) UpdateVignetteInAndOut(dt);
    if (zoom.active) UpdateZoom(dt);
    if (chromatic.active) UpdateChromatic(dt);
    if (slow.active) UpdateSlowMotion(dt, unscaledDt);
    if (vignetteFocus.active) UpdateVignetteFocus(dt);
    if (stutter.active) UpdateStutter(unscaledDt);
    if (focus.active) UpdateFocus(dt);
    if (vignettePulse.run.active) UpdateVignettePulse(dt);
    if (screenFlash.run.active) UpdateSpriteFlash(dt, screenFlash, fadeSprite);
    if (chromaticSeries.run.active) UpdateChromaticSeries(dt);
    if (zoomBack.active) UpdateZoomThenBack(dt);
    if (backFlash.run.active) UpdateSpriteFlash(dt, backFlash, backFlashSprite);
    if (shake.active) UpdateShake(dt);
}

void GlobalFeedback::UpdateRumble() {
    if (!rumble.active) return;
    // The strength follows half a sine wave over the length, averaged with its square root for a
    // fuller rise. At half the length s is 1 and the full intensity is sent; at a sixth s is 0.5,
    // which gives (0.707 + 0.5) / 2, about 0.6 of it.
    const float t = rumble.timer.GetTime();
    const float length = rumble.timer.endTime;
    // A length of 0 or less is over at once.
    float s = length > 0.0f ? std::sin(std::min(t, length) / length * kPi) : 0.0f;
    // At the very end rounding can make the sine slightly negative, and its square root would be
    // NaN.
    if (s < 0.0f) s = 0.0f;
    if (GameSession* session = space->GetSession())
        SessionServices::Rumble(*session).setBothMotorMult((std::sqrt(s) + s) * 0.5f * rumble.intensity);
    // Tested after the send, so the last value to reach the pad is close to 0 and the motors do
    // not keep running.
    if (t > length || length <= 0.0f) rumble.active = false;
}

void GlobalFeedback::UpdateClearFlash(float dt) {
    clearFlash.run.timer += dt;
    if (clearFlash.run.ToggleDue()) {
        const bool wasShowing = clearFlash.showing;
        clearFlash.showing = !clearFlash.showing;
        // The first toggle finds the flag false and shows the default colour, the second finds it
        // true and shows the flash colour, and so on.
        space->clearColor = wasShowing ? clearFlash.colour : defaultClearColor;
    }
    if (clearFlash.run.Over()) CancelClearColorEffect();
}

void GlobalFeedback::UpdateSpriteFlash(float dt, SpriteFlash& flash, const GameObjHandle& sprite) {
    flash.run.timer += dt;
    MoveToCamera(sprite);
    // An even toggle count picks colourA and an odd one colourB.
    if (flash.run.ToggleDue())
        if (Sprite* s = SpriteOf(sprite)) s->SetTint(flash.run.toggles % 2 != 0 ? flash.colourB : flash.colourA);
    if (flash.run.Over()) {
        // This clears both screen sprites and stops fades on either, so the end of one flash also
        // wipes what the other sprite shows. It does not touch the flash records, hence the line
        // after it.
        CancelFadeEffect();
        flash.run.active = false;
    }
}

void GlobalFeedback::UpdateStutterSeries(float unscaledDt) {
    stutterSeries.run.timer += unscaledDt;
    if (stutterSeries.run.ToggleDue()) StutterOnce(stutterSeries.stutterLength);
    if (stutterSeries.run.Over()) {
        // The series may end in the middle of a stutter, so the scale is put back here before slow
        // motion resumes.
        SetTimeScale(defaultTimeScale);
        stutterSeries.run.active = false;
        if (stutterSeries.resumesSlow) slow.active = true;
    }
}

void GlobalFeedback::UpdateVignetteInAndOut(float dt) {
    using Step = tnt::EasedLegs<glm::vec2>::Step;
    // The first leg ends exactly on its target.
    if (vignetteInOut.Advance(dt, [this](glm::vec2 v) { ChangeVinyetting(v); }) == Step::Arrived)
        ChangeVinyetting(vignetteInOut.target);
}

void GlobalFeedback::UpdateChromatic(float dt) {
    // A new random angle on each update makes the colours jitter. The three unit vectors lie a
    // third of a turn apart: for r = 0 they are (1, 0), (-0.5, 0.87) and (-0.5, -0.87), so they
    // sum to about zero.
    const float r = RandomRange(0.0f, 6.2831855f);
    const glm::vec2 first{std::cos(r), std::sin(r)};
    const glm::vec2 second{std::cos(r + kThirdTurn), std::sin(r + kThirdTurn)};
    const glm::vec2 third{std::cos(r + 2.0f * kThirdTurn), std::sin(r + 2.0f * kThirdTurn)};
    chromatic.remaining -= dt;
    // A shake of no length would divide by 0: it is over at once.
    if (chromatic.length <= 0.0f || chromatic.remaining < 0.0f) {
        CancelChromaticEffect();
        return;
    }
    // Without keepsStrength the shake dies away in a straight line: strength 4 and length 2 with
    // 0.5 left give 4 * 0.5 / 2 = 1.
    const float factor =
        chromatic.keepsStrength ? chromatic.strength : chromatic.strength * chromatic.remaining / chromatic.length;
    ChangeChromatic(first * factor, third * factor, second * factor);
}

void GlobalFeedback::UpdateVignetteFocus(float dt) {
    vignetteFocus.timer += dt;
    // A length of 0 would divide by 0 below, so the target is set at once.
    if (vignetteFocus.length <= 0.0f) {
        ChangeVinyetting(vignetteFocus.target);
        vignetteFocus.active = false;
        return;
    }
    ChangeVinyetting(EaseBetween(vignetteFocus.start, vignetteFocus.target, vignetteFocus.timer / vignetteFocus.length));
    if (vignetteFocus.timer > vignetteFocus.length) vignetteFocus.active = false;
}

void GlobalFeedback::UpdateVignettePulse(float dt) {
    auto& p = vignettePulse;
    p.run.timer += dt;
    // The end is tested before the toggle, so the last move started is the one back to rest.
    // UpdateVignetteFocus carries it out after the pulse itself is over.
    if (p.run.Over()) {
        FocusVinyetting(p.rest, p.run.interval);
        p.run.active = false;
        return;
    }
    if (p.run.ToggleDue()) FocusVinyetting(p.run.toggles % 2 != 0 ? p.rest : p.pulse, p.run.interval);
}

void GlobalFeedback::UpdateChromaticSeries(float dt) {
    chromaticSeries.run.timer += dt;
    if (chromaticSeries.run.ToggleDue()) ShakeChromatic(chromaticSeries.strength, kSeriesShakeLength, false);
    // When a toggle and the end fall in the same update, the cancel comes last and the new shake
    // is dropped.
    if (chromaticSeries.run.Over()) {
        CancelChromaticEffect();
        chromaticSeries.run.active = false;
    }
}

void GlobalFeedback::UpdateZoom(float dt) {
    zoom.timer += dt;
    CameraController* controller = Controller();
    if (zoom.length <= 0.0f || zoom.timer > zoom.length) {
        // Past the end the target is written as it is, so the goal does not depend on where the
        // last eased step fell.
        if (controller != nullptr) controller->GoalZoom = zoom.target;
        zoom.active = false;
        return;
    }
    if (controller != nullptr) controller->GoalZoom = EaseBetween(zoom.start, zoom.target, zoom.timer / zoom.length);
}

void GlobalFeedback::UpdateSlowMotion(float dt, float unscaledDt) {
    // A reference into the space, so the tests below see the value SetTimeScale has just written.
    float& scale = space->timeScale;
    if (slow.phase == 0) {
        // The step uses scaled time, so the change slows down as the scale falls. From scale 1
        // with rateIn 2 and dt 0.016 the first step gives 0.968.
        SetTimeScale(slow.target > scale ? scale + slow.rateIn * dt : scale - slow.rateIn * dt);
        // A step that lands below the target also passes this test, and the scale is then set to
        // the exact target.
        if (scale - slow.target < 0.001f) {
            scale = slow.target;
            slow.phase = 1;
            ChangeTimeStep(slow.target);
            if (AudioSystem* audio = space->GetSoundSpace())
                if (AudioEffect* lowPass = audio->GetDSP(static_cast<FMOD_DSP_TYPE>(MY_LOWPASS)))
                    lowPass->SetIntensity(1.0f);
        }
    } else if (slow.phase == 1) {
        // The hold counts unscaled time, so it lasts as long as asked however slow the space runs.
        // The scale is rewritten on each of these updates, which overrides a change made
        // elsewhere.
        slow.holdTimer += unscaledDt;
        ChangeTimeStep(slow.target);
        if (slow.holdTimer > slow.holdLength) slow.phase = 2;
    } else {
        // The way back leads to 1, not to defaultTimeScale.
        SetTimeScale(1.0f > scale ? scale + slow.rateOut * dt : scale - slow.rateOut * dt);
        if (1.0f - scale < 0.001f) {
            ChangeTimeStep(1.0f);
            slow.active = false;
        }
    }
}

void GlobalFeedback::UpdateStutter(float unscaledDt) {
    stutter.timer += unscaledDt;
    // Written again on each update so that nothing else can lift the scale before the stutter is
    // over.
    SetTimeScale(kStutterTimeScale);
    if (stutter.timer >= stutter.length) {
        SetTimeScale(defaultTimeScale);
        stutter.active = false;
        // Slow motion goes on in the phase it was paused in, starting from the default scale just
        // set.
        if (stutter.resumesSlow) slow.active = true;
    }
}

void GlobalFeedback::UpdateFocus(float dt) {
    const auto step = focus.Advance(dt, [this](glm::vec2 at) {
        if (Transform* transform = TransformOf(camera)) {
            transform->SetWorldTranslation(at);
            // The controller's target follows the camera, so it has no old target to run to when
            // it is switched on again.
            if (CameraController* controller = Controller()) controller->target = at;
        }
    });
    // Reached after the way back, not on arrival at the target, so the controller stays off during
    // the hold.
    if (step == tnt::EasedLegs<glm::vec2>::Step::Finished)
        if (CameraController* controller = Controller()) controller->SetDisabledCamera(false);
}

void GlobalFeedback::UpdateZoomThenBack(float dt) {
    zoomBack.Advance(dt, [this](float value) {
        if (CameraController* controller = Controller()) controller->GoalZoom = value;
    });
}

void GlobalFeedback::UpdateShake(float dt) {
    shake.timer += dt;
    if (shake.timer > shake.length) {
        // Clearing the sums lets the next AddCameraShake start from 0 and not on top of a shake
        // that is over.
        shake.strength = shake.second = shake.length = shake.timer = 0.0f;
        shake.active = false;
    }
}

}  // namespace QX
