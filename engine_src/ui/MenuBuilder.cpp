/*
 * Holds the steps the menu builders share for turning names, texts and positions into live
 * objects. MakeObject gives each object its Transform, the other makers add their components, and
 * Finish attaches the result to its parent and initializes it. Two makers differ: a canvas root
 * has no parent and is initialized on the spot, and a text button is handed back unfinished so
 * that its action can still be added. The remaining helpers park a canvas, choose a return target
 * and provide the HUD space.
 */
#include "ui/MenuBuilder.h"

#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/HudTextManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"

namespace QX {

Object* MenuBuilder::MakeObject(Space* space, const std::string& name, glm::vec2 scale, glm::vec2 position) {
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    // Scale and position are set in world units while the object has no parent yet; attaching
    // comes later, in Finish.
    t->SetWorldScale(scale);
    t->SetWorldTranslation(position);
    return o;
}

UI_CanvasLogic* MenuBuilder::MakeCanvasRoot(Space* space, const std::string& name, CanvasID id, glm::vec2 scale,
                                            const std::string& backdrop, int zlayer) {
    Object* root = MakeObject(space, name, scale);
    // An empty texture name leaves the root without a Sprite, and zlayer then has no effect.
    if (!backdrop.empty()) {
        Sprite* sprite = root->CreateComponent<Sprite>();
        sprite->SetTexture(backdrop.c_str());
        sprite->SetZlayer(zlayer);
    }
    UI_CanvasLogic* canvas = root->CreateComponent<UI_CanvasLogic>(id);
    root->InitializeObject();
    return canvas;
}

Object* MenuBuilder::MakeLabel(Space* space, Object* parent, const std::string& name, const std::string& text,
                               glm::vec2 position, glm::vec2 scale, int alignment, glm::vec4 colour) {
    Object* o = MakeObject(space, name, scale, position);
    o->CreateComponent<SpriteText>(text, static_cast<TextAlignment>(alignment), colour);
    Finish(o, parent);
    return o;
}

Object* MenuBuilder::MakePicture(Space* space, Object* parent, const std::string& name, const std::string& texture,
                                 glm::vec2 position, glm::vec2 scale, int zlayer) {
    Object* o = MakeObject(space, name, scale, position);
    Sprite* sprite = o->CreateComponent<Sprite>();
    sprite->SetTexture(texture.c_str());
    // Zero means "not given": the sprite keeps the layer it was created with.
    if (zlayer != 0) sprite->SetZlayer(zlayer);
    Finish(o, parent);
    return o;
}

Object* MenuBuilder::StartTextButton(Space* space, UI_CanvasLogic* canvas, const std::string& name,
                                     const std::string& text, glm::vec2 position, glm::vec2 scale, int alignment,
                                     bool confirm, const std::string& question) {
    Object* o = MakeObject(space, name, scale, position);
    o->CreateComponent<SpriteText>(text, static_cast<TextAlignment>(alignment));
    // The button logic receives its canvas here, before the object has a parent. The caller must
    // still call Finish, or the button stays detached and uninitialized.
    o->CreateComponent<UI_ButtonLogic>(canvas, confirm, question);
    return o;
}

void MenuBuilder::Finish(Object* object, Object* parent) {
    // Attaching comes first because components such as SliderHandleManager and SaveOptions look up
    // their parent or root in Initialize. A null parent leaves the object at the top level.
    if (parent != nullptr) parent->AddChild(object->GetHandle());
    object->InitializeObject();
}

void MenuBuilder::Park(UI_CanvasLogic* canvas) { UiCommon::MoveTo(canvas->GetOwner(), glm::vec2(0.0f, 10000.0f)); }

CanvasID MenuBuilder::ReturnTarget(const Space* space) {
    // The name is the one PauseManager::OnKeyDown gives its space. A null space counts as the main
    // menu.
    return space != nullptr && space->GetName() == "PauseSpace" ? PAUSE : MAINMENU;
}

void MenuBuilder::EnsureMenuHud(Space* space) {
    GameSession* session = space != nullptr ? space->GetSession() : nullptr;
    // A live HUD is left exactly as it is, so calling this again neither adds a second Manager nor
    // changes the renderer settings.
    if (session == nullptr || UiCommon::LiveSpace(*session, "HUD") != nullptr) return;
    Space* hud = SessionServices::CreateSpace(*session, "HUD").Get();
    hud->rendererSettings.clearcolor = glm::vec4(0.0f);
    Object* manager = hud->CreateObject("Manager").Get();
    manager->CreateComponent<HudTextManager>();
    manager->InitializeObject();
    hud->rendererSettings.ambientLight = glm::vec4(0.0f);
    hud->rendererSettings.exposure = 0.5f;
    hud->rendererSettings.oldRenderer = true;
    hud->rendererSettings.vignette = glm::vec2(10.0f, 0.0f);
    SetRendererVignette(hud->GetRenderer(), glm::vec2(10.0f, 0.0f));
}

}  // namespace QX
