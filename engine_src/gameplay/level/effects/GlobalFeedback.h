#pragma once
// The space's whole-screen and whole-game feedback. Each timed effect is a
// record with an active flag; Update advances the active ones: fades and
// flashes of a full-screen sprite, shake, zooms, the camera focus, clear-colour
// flashes, vignette moves and pulses, chromatic-aberration shakes, slow
// motion, stutters and rumble.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/EasedLegs.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class CameraController;
class Space;

/// Owned by its space, which updates it first in each unpaused frame.
class GlobalFeedback {
public:
    /// The time scale of a stutter, and the least a slow motion may go to.
    static constexpr float kStutterTimeScale = 0.01f;

    explicit GlobalFeedback(Space* owner) : space(owner) {}

    /// Captures the defaults; without a camera that has a controller the
    /// feedback stays disabled.
    void Start();
    /// `dt` is the space's scaled step, `unscaledDt` the step the space was given.
    void Update(float dt, float unscaledDt);
    /// Takes the camera object and its controller's default zoom, captures the
    /// defaults as Start does, and counts as started.
    void SetCamera(GameObjHandle cameraObject);
    void ReFetchCamera();

    void ChangeClearColor(glm::vec4 colour);
    void ChangeTimeStep(float scale);
    void ChangeCameraZoom(float zoom);
    void ChangeCameraInitialPos(glm::vec2 position);
    void ChangeVinyetting(glm::vec2 vignette);
    void ChangeChromatic(glm::vec2 red, glm::vec2 green, glm::vec2 blue);
    void ChangeFadeAlpha(float alpha);
    void ChangeBackGroundColor(glm::vec4 colour, int layer);

    /// Makes the fade sprite if it is gone (a level load destroys it), else
    /// sets its alpha; the colour is black.
    void RecreateFadeSprite(float alpha);
    void RepositionFadeSprite();
    /// To black over `time`.
    void FadeScreenIn(float time);
    /// From black to clear over `time`.
    void FadeScreenOut(float time);
    void FadeScreenInAndOut(float in, float hold, float out);
    /// Tints the fade sprite `colourB` and `colourA` in turn, a toggle every
    /// `interval`, the first one interval after the call.
    void FlashScreenColor(float interval, float length, glm::vec4 colourA, glm::vec4 colourB = glm::vec4(0.0f));
    void FlashBackgroundColor(glm::vec4 colourA, glm::vec4 colourB, float interval, float length, int layer);

    void FlashClearColor(glm::vec4 colour, float interval, float length);
    void SetCameraShake(float strength, float second, float length);
    void AddCameraShake(float strength, float second, float length);
    void FocusCamera(glm::vec2 target, float moveTime, float hold);
    void ZoomCamera(float time, float zoom);
    void ZoomCameraThenBack(float zoom, float moveTime, float hold);
    void SlowTime(float target, float hold, float rate) { SlowTime(target, hold, rate, rate); }
    void SlowTime(float target, float hold, float rateIn, float rateOut);
    void StutterOnce(float length);
    void StutterTime(float length, float interval, float stutterLength);
    void RumbleController(float intensity, float length);
    void FocusVinyetting(glm::vec2 vignette, float time);
    void VinyetteInAndOut(glm::vec2 first, float hold, glm::vec2 second, float moveTime);
    void PulseVinyette(glm::vec2 vignette, float interval, float length);
    void ShakeChromatic(float strength, float length, bool keepStrength = false);
    /// A series: a 0.1 s shake of `strength` every `interval` for `length`.
    void ShakeChromatic(float interval, float strength, float length);

    void CancelShakeEffect();
    void CancelZoomEffect();
    void CancelClearColorEffect();
    void CancelTimeEffects();
    void CancelFocusCamera();
    void CancelFocusVinyetteEffect();
    void CancelVinInOutEffect();
    void CancelChromaticEffect();
    void CancelFadeEffect();
    void CancelAllEffects();

    bool IsEnabled() const { return enabled; }
    bool IsStarted() const { return started; }
    float GetDefaultTimeScale() const { return defaultTimeScale; }
    bool IsSlowing() const { return slow.active; }
    bool IsStuttering() const { return stutter.active; }
    bool IsRumbling() const { return rumble.active; }
    bool IsZooming() const { return zoom.active; }
    bool IsFocusing() const { return focus.active; }
    bool IsShaking() const { return shake.active; }
    bool IsChromaticShaking() const { return chromatic.active; }
    bool IsScreenFlashing() const { return screenFlash.run.active; }
    bool IsBackgroundFlashing() const { return backFlash.run.active; }
    const GameObjHandle& GetFadeSprite() const { return fadeSprite; }
    const GameObjHandle& GetBackFlashSprite() const { return backFlashSprite; }
    glm::vec2 GetVignette() const;
    /// The red, green and blue offsets last set.
    const glm::vec2* GetChromaticOffsets() const { return chromaticOffsets; }
    glm::vec2 GetDefaultVignette() const { return defaultVignette; }

    /// Z-layer of the fade sprite: above every other layer.
    static constexpr int kFadeLayer = 99;

    GameObjHandle camera;
    float defaultZoom = 1.0f;
    bool enabled = true;
    bool started = false;

private:
    /// A run that toggles every `interval` until `length` has passed; the
    /// first toggle falls one interval after the start.
    struct Toggling {
        float interval = 0.0f, nextToggle = 0.0f, timer = 0.0f, length = 0.0f;
        int toggles = 0;
        bool active = false;
        void Begin(float every, float runLength) {
            interval = nextToggle = every;
            length = runLength;
            timer = 0.0f;
            toggles = 0;
            active = true;
        }
        /// True once per toggle that has fallen due; counts it.
        bool ToggleDue() {
            if (timer <= nextToggle) return false;
            nextToggle += interval;
            ++toggles;
            return true;
        }
        bool Over() const { return timer > length; }
    };
    /// A sprite tinted A and B in turn: B after an odd number of toggles.
    struct SpriteFlash {
        glm::vec4 colourA{0.0f}, colourB{0.0f};
        Toggling run;
    };

    CameraController* Controller() const;
    void CaptureDefaults();
    void SetTimeScale(float scale);
    void UpdateClearFlash(float dt);
    void UpdateStutterSeries(float unscaledDt);
    void UpdateZoom(float dt);
    void UpdateSlowMotion(float dt, float unscaledDt);
    void UpdateStutter(float unscaledDt);
    void UpdateFocus(float dt);
    void UpdateZoomThenBack(float dt);
    void UpdateRumble();
    void UpdateShake(float dt);
    void UpdateVignetteInAndOut(float dt);
    void UpdateChromatic(float dt);
    void UpdateVignetteFocus(float dt);
    void UpdateVignettePulse(float dt);
    void UpdateChromaticSeries(float dt);
    void UpdateSpriteFlash(float dt, SpriteFlash& flash, const GameObjHandle& sprite);
    /// A full-screen black sprite of the given alpha, at the camera when there is one.
    GameObjHandle MakeScreenSprite(const char* name, float scale, int layer, float alpha);
    void EnsureBackFlashSprite(int layer);
    void MoveToCamera(const GameObjHandle& sprite);

    Space* space;
    struct {
        Timer timer;
        float intensity = 0.0f;
        bool active = false;
    } rumble;
    struct {
        float strength = 0.0f, second = 0.0f, timer = 0.0f, length = 0.0f;
        bool active = false;
    } shake;
    struct {
        glm::vec4 colour{0.0f};
        Toggling run;
        bool showing = true;
    } clearFlash;
    SpriteFlash screenFlash;
    struct {
        Toggling run;
        float stutterLength = 0.0f;
        bool resumesSlow = false;
    } stutterSeries;
    struct {
        float length = 0.0f, timer = 0.0f;
        bool active = false, resumesSlow = false;
    } stutter;
    struct {
        float timer = 0.0f, length = 0.0f, target = 0.0f, start = 0.0f;
        bool active = false;
    } zoom;
    struct {
        float holdTimer = 0.0f, holdLength = 0.0f, target = 0.0f;
        bool active = false;
        int phase = 0;
        float rateIn = 0.0f, rateOut = 0.0f;
    } slow;
    tnt::EasedLegs<glm::vec2> vignetteInOut;
    struct {
        glm::vec2 start{0.0f}, target{0.0f};
        float timer = 0.0f, length = 0.0f;
        bool active = false;
    } vignetteFocus;
    struct {
        glm::vec2 pulse{0.0f}, rest{1.0f, 0.0f};
        Toggling run;
    } vignettePulse;
    struct {
        float remaining = 0.0f, strength = 0.0f, length = 0.0f;
        bool active = false, keepsStrength = false;
    } chromatic;
    struct {
        Toggling run;
        float strength = 0.0f;
    } chromaticSeries;
    glm::vec2 chromaticOffsets[3]{};
    /// There and back: the second leg returns to the start.
    tnt::EasedLegs<glm::vec2> focus;
    tnt::EasedLegs<float> zoomBack;
    SpriteFlash backFlash;
    int backFlashLayer = -1;
    glm::vec2 defaultVignette{0.6f, 0.3f};
    glm::vec4 defaultClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    float defaultTimeScale = 1.0f;
    GameObjHandle fadeSprite;
    GameObjHandle backFlashSprite;
    bool fadeSpriteDue = false;  // a camera registered before the first update
};

}  // namespace QX
