/*
 * Shows the level's HUD messages in answer to HudPopUpEvent: control hints, name cards, a loading
 * picture, a cheats note and a black backing. Each event first makes sure that the objects exist,
 * then a switch on its type changes their tint, texture, scale or fade. Hint texts are built from
 * the bindings when the event arrives, in pad or keyboard wording. While a menu covers the level,
 * SetCovered keeps the hint, the cheats note and the title far above the view, and those made in
 * that time are moved there too.
 */
#include "ui/HudTextManager.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "graphics/Joystick.h"
#include "graphics/Sprite.h"
#include "ui/BindingNames.h"
#include "ui/HudPopUpType.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

// The clear colours differ from their counterparts in alpha alone; tinting with one hides a sprite
// without moving or destroying it.
const glm::vec4 kClearWhite(1.0f, 1.0f, 1.0f, 0.0f);
const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kClearBlack(0.0f, 0.0f, 0.0f, 0.0f);

// Null for a handle without an object or an object without the component, which makes the helpers
// below do nothing in those cases.
template <class T>
T* Of(const GameObjHandle& h) {
    Object* o = h.Get();
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

void Tint(const GameObjHandle& h, const glm::vec4& colour) {
    if (Sprite* s = Of<Sprite>(h)) s->SetTint(colour);
}
void Texture(const GameObjHandle& h, const char* name) {
    if (Sprite* s = Of<Sprite>(h)) s->SetTexture(name);
}
void Scale(const GameObjHandle& h, glm::vec2 scale) {
    if (Transform* t = Of<Transform>(h)) t->SetWorldScale(scale);
}
void Hint(const GameObjHandle& h, const std::string& text) {
    if (TextPopUp* p = Of<TextPopUp>(h)) p->ResetEffect(text);
}
void FadeHint(const GameObjHandle& h) {
    if (TextPopUp* p = Of<TextPopUp>(h)) p->StartFadeOut();
}

// Asked each time a text is built, so the wording follows the pad's state at that moment.
bool PadPresent() { return Input::Joystick::IsActive(); }

}  // namespace

// With a pad one stick name covers both directions, so axis 0 gives "Use LS to move."; the
// keyboard needs two names, so 263 and 262 give "Use L.Arw,R.Arw to move."
std::string HudTextManager::MoveHint(GameSession& session) {
    const std::string m =
        PadPresent() ? BindingNames::PadAxis(SessionServices::GamePadControls(session).MovementHorizontal)
                     : BindingNames::Key(SessionServices::KeyControls(session).LeftKey) + "," +
                           BindingNames::Key(SessionServices::KeyControls(session).RightKey);
    return "Use " + m + " to move.";
}

std::string HudTextManager::GrappleHint(GameSession& session) {
    const GamePadControlSettings& pad = SessionServices::GamePadControls(session);
    const KeyControlSettings& keys = SessionServices::KeyControls(session);
    // The pad's grapple settings are axis numbers despite their names: 4 and 5 give "LT" and "RT".
    // PadButton would turn the same numbers into "LB" and "RB".
    const std::string g1 = PadPresent() ? BindingNames::PadAxis(pad.L_GrappleButton) : BindingNames::Key(keys.L_GrappleKey);
    const std::string g2 = PadPresent() ? BindingNames::PadAxis(pad.R_GrappleButton) : BindingNames::Key(keys.R_GrappleKey);
    return "Use " + g1 + " or " + g2 + " to grapple.";
}

namespace {
// Used by both attack hints, which name the same control and differ in HOLD or PRESS.
std::string AttackName(GameSession& session) {
    return PadPresent() ? BindingNames::PadButton(SessionServices::GamePadControls(session).AttackButton)
                        : BindingNames::Key(SessionServices::KeyControls(session).AttackKey);
}
}  // namespace

std::string HudTextManager::ThrowHint(GameSession& session) { return "HOLD " + AttackName(session) + " to throw attack."; }
std::string HudTextManager::QuickAttackHint(GameSession& session) {
    return "PRESS " + AttackName(session) + " to quick attack.";
}
std::string HudTextManager::DodgeHint(GameSession& session) {
    const std::string d = PadPresent() ? BindingNames::PadButton(SessionServices::GamePadControls(session).DashButton)
                                       : BindingNames::Key(SessionServices::KeyControls(session).DashKey);
    return "HOLD " + d + " to Dodge";
}

namespace {
// Far above anything a HUD camera shows.
constexpr float kCoverShift = 100000.0f;

// Moves by an offset, not to a fixed place, so the opposite shift restores the old position: y -6
// becomes 99994 and then -6 again.
void Shift(const GameObjHandle& h, float dy) {
    if (Transform* t = Of<Transform>(h)) t->SetWorldTranslation(t->GetWorldTranslation() + glm::vec2(0.0f, dy));
}
}  // namespace

void HudTextManager::SetCovered(bool covered) {
    // A repeated call must do nothing. A second cover would add another 100000, and a single
    // uncover would then leave the objects out of view.
    if (covered == m_Covered) return;
    m_Covered = covered;
    // The loading picture and the black backing stay where they are, so they can still be shown
    // while covered.
    for (const GameObjHandle* h : {&m_ControlsText, &m_CheatsText, &m_TitleObject})
        Shift(*h, covered ? kCoverShift : -kCoverShift);
}

void HudTextManager::Initialize() {
    if (Space* space = UiCommon::SpaceOf(*this)) space->Connect(this, &HudTextManager::OnPopupEvent);
}

// Creates each object whose handle no longer leads to one and leaves the others alone, so it can
// run on every event and rebuilds a destroyed object at the next one. New objects start with a
// clear colour and stay invisible until an event tints them or starts their effect.
void HudTextManager::MakeMissingObjects() {
    Space* space = UiCommon::SpaceOf(*this);
    if (space == nullptr) return;
    if (m_TitleObject.Get() == nullptr) {
        Object* o = space->CreateObject("BossLevelObject").Get();
        Transform* t = o->CreateComponent<Transform>();
        t->SetWorldTranslation(glm::vec2(0.0f, 0.0f));
        t->SetWorldScale(glm::vec2(10.99f, 8.0f));
        Sprite* s = o->CreateComponent<Sprite>();
        s->SetTint(kClearWhite);
        o->CreateComponent<FadeOutEffect>();
        o->CreateComponent<FadeInEffect>();
        o->InitializeObject();
        s->vprop_SetTransparencySorted(true);
        m_TitleObject = o->GetHandle();
    }
    if (m_ControlsText.Get() == nullptr) {
        Object* o = space->CreateObject("ControlsTextHandle").Get();
        o->CreateComponent<Transform>()->SetWorldTranslation(glm::vec2(0.0f, -6.0f));
        SpriteText* text = o->CreateComponent<SpriteText>("", TextAlignment::CENTER);
        text->SetTextColor(kClearWhite);
        o->CreateComponent<TextPopUp>();
        o->InitializeObject();
        m_ControlsText = o->GetHandle();
    }
    if (m_LoadingSprite.Get() == nullptr) {
        Object* o = space->CreateObject("LoadingSpriteHandle").Get();
        Sprite* s = o->CreateComponent<Sprite>();
        s->SetTint(kClearWhite);
        Transform* t = o->CreateComponent<Transform>();
        t->SetWorldScale(glm::vec2(6.83f, 2.0f));
        o->CreateComponent<FadeOutEffect>();
        o->CreateComponent<FadeInEffect>();
        o->InitializeObject();
        t->SetWorldTranslation(glm::vec2(10.0f, -6.0f));
        s->SetZlayer(100);
        s->SetTexture("UI_Loading.png");
        s->vprop_SetTransparencySorted(true);
        m_LoadingSprite = o->GetHandle();
    }
    if (m_CheatsText.Get() == nullptr) {
        Object* o = space->CreateObject("CheatsPicHandle").Get();
        Transform* t = o->CreateComponent<Transform>();
        // Top left: the hints run across the bottom's middle, far wider than 4 units.
        t->SetWorldTranslation(glm::vec2(-14.25f, 7.75f));
        t->SetWorldScale(0.5f);
        SpriteText* text = o->CreateComponent<SpriteText>("Cheats On", TextAlignment::LEFT);
        text->SetTextColor(kClearWhite);
        o->CreateComponent<TextPopUp>();
        o->InitializeObject();
        m_CheatsText = o->GetHandle();
    }
    if (m_BlackBacking.Get() == nullptr) {
        Object* o = space->CreateObject("BlackBacking").Get();
        Sprite* s = o->CreateComponent<Sprite>();
        s->SetTint(kClearBlack);
        o->CreateComponent<Transform>()->SetWorldScale(glm::vec2(30.0f, 30.0f));
        o->InitializeObject();
        // LOADING shows the backing together with the picture on layer 100, so the two layers have
        // to keep their order.
        s->SetZlayer(-20);
        s->vprop_SetTransparencySorted(true);
        m_BlackBacking = o->GetHandle();
    }
}

// The cards share the title object, so a new card replaces whatever logo or card it was showing.
void HudTextManager::ShowNameCard(const char* texture) {
    Texture(m_TitleObject, texture);
    Scale(m_TitleObject, glm::vec2(20.0f, 10.0f));
    if (FadeInEffect* in = Of<FadeInEffect>(m_TitleObject)) in->StartFadeIn(0.0f, 2.0f, 1.0f, false);
    if (FadeOutEffect* out = Of<FadeOutEffect>(m_TitleObject)) out->StartFadeOut(2.0f, 2.0f, 0.0f, false);
}

void HudTextManager::OnPopupEvent(const HudPopUpEvent* event) {
    // Recorded before the objects are made, because only new ones need the shift below. Older ones
    // were already moved by SetCovered, and a second shift would leave them out of view after
    // uncovering.
    const bool hadHint = m_ControlsText.Get() != nullptr, hadCheats = m_CheatsText.Get() != nullptr,
               hadTitle = m_TitleObject.Get() != nullptr;
    MakeMissingObjects();
    if (m_Covered) {  // made while a menu covers the level: out of view with the others
        if (!hadHint) Shift(m_ControlsText, kCoverShift);
        if (!hadCheats) Shift(m_CheatsText, kCoverShift);
        if (!hadTitle) Shift(m_TitleObject, kCoverShift);
    }
    // May be null. The hint cases need it to read the bindings and do nothing without it; the
    // other types work regardless.
    GameSession* session = UiCommon::SessionOf(*this);
    switch (event->m_Type) {
        case MARLOW:
            // The logo appears at full tint with no fade-in. HIDESPRITE takes away the logo and
            // HIDE_BLACK_SCREEN the backing; HIDE_EVERYTHING clears both.
            Tint(m_BlackBacking, kBlack);
            Texture(m_TitleObject, "Marlow_Logo_Charcoal_White.png");
            Scale(m_TitleObject, glm::vec2(20.0f, 11.3f));
            Tint(m_TitleObject, kWhite);
            break;
        case HIDETEXT: FadeHint(m_ControlsText); break;
        case HIDESPRITE:
            if (FadeOutEffect* out = Of<FadeOutEffect>(m_TitleObject)) out->StartFadeOut(0.0f, 1.0f, 0.0f, false);
            break;
        case TEXT_MOVE:
            if (session) Hint(m_ControlsText, MoveHint(*session));
            break;
        case TEXT_GRAPPLE:
            if (session) Hint(m_ControlsText, GrappleHint(*session));
            break;
        case TEXT_WEAPON_HOLD:
            if (session) Hint(m_ControlsText, ThrowHint(*session));
            break;
        case TEXT_WEAPON_QUICK:
            if (session) Hint(m_ControlsText, QuickAttackHint(*session));
            break;
        case TEXT_DASH:
            if (session) Hint(m_ControlsText, DodgeHint(*session));
            break;
        case LEVEL_ASYLUM: ShowNameCard("Name_Sanitarium.png"); break;
        case LEVEL_SEWERS: ShowNameCard("Name_RatDen.png"); break;
        case LEVEL_FOREST: ShowNameCard("Name_HissingGrove.png"); break;
        case BOSS_JACK: ShowNameCard("Name_DocNABox.png"); break;
        case BOSS_CROW: ShowNameCard("Name_Nocturnum.png"); break;
        case BOSS_PLANES: ShowNameCard("Name_RatBoss.png"); break;
        case BOSS_DEFEATED:
            // Not a ShowNameCard call, because the scale differs and the fade-out gets 3 instead
            // of 2 as its first argument.
            Texture(m_TitleObject, "BeastDefeated.png");
            Scale(m_TitleObject, glm::vec2(17.86f, 13.0f));
            if (FadeInEffect* in = Of<FadeInEffect>(m_TitleObject)) in->StartFadeIn(0.0f, 2.0f, 1.0f, false);
            if (FadeOutEffect* out = Of<FadeOutEffect>(m_TitleObject)) out->StartFadeOut(3.0f, 2.0f, 0.0f, false);
            break;
        case LOADING:
            Tint(m_LoadingSprite, kWhite);
            Tint(m_BlackBacking, kBlack);
            break;
        case HIDE_LOADING:
            Tint(m_LoadingSprite, kClearWhite);
            // The backing is shared, so this also clears one that was put up by BLACK_SCREEN or
            // MARLOW.
            Tint(m_BlackBacking, kClearBlack);
            break;
        case HIDE_BLACK_SCREEN: Tint(m_BlackBacking, kClearBlack); break;
        case BLACK_SCREEN:
            if (Sprite* s = Of<Sprite>(m_BlackBacking)) s->vprop_SetTransparencySorted(true);
            Tint(m_BlackBacking, kBlack);
            break;
        case CHEATS: Hint(m_CheatsText, "Cheats On"); break;
        case HIDE_CHEATS: FadeHint(m_CheatsText); break;
        case HIDE_EVERYTHING:
            // The sprites are cleared directly by tint, while the two texts go through their own
            // fade-out.
            Tint(m_BlackBacking, kClearBlack);
            Tint(m_TitleObject, kClearWhite);
            Tint(m_LoadingSprite, kClearWhite);
            FadeHint(m_ControlsText);
            FadeHint(m_CheatsText);
            break;
        // The numbers come from level files, so one outside the enum is possible; it changes
        // nothing beyond the objects made above.
        default: break;
    }
}

}  // namespace QX
