/*
 * Opens a stack of page images over the view when the player touches the book with the attack
 * action held. OnCollision sets open and takes the player's input away; Update then creates the
 * page object, keeps it at the camera and turns pages. Letting the action go leads to Close, which
 * returns the input and deletes the page.
 */
#include "gameplay/level/objects/Book.h"

#include <cmath>
#include <iostream>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Input.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// The action that opens the book while held.
constexpr int kAttackAction = 1;
constexpr int kHorizontalAxis = 2;

}  // namespace

void Book::Start() {
    // Set before the early return, so Update does not call Start again even if it gave up here.
    started = true;
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    if (Transform* t = self->GetComponent<Transform>())
        bookTransform = t->GetHandle();
    self->Connect(this, &Book::OnCollision);
    page = GameObjHandle();
    if (Object* cam = space->GetObjectByName("Camera").Get())
        if (Transform* t = cam->GetComponent<Transform>())
            camera = t->GetHandle();
}

void Book::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    if (other == nullptr || other->name != "Player" || !Input::Check(kAttackAction) || open || !ready)
        return;
    if (pageTextures.empty())
        return;  // nothing to show
    open = true;
    // Clearing this arms the close: Update closes an open book once the action is up, and only
    // then sets ready again.
    ready = false;
    player = other->GetHandle();
    SendInput(false);
}

void Book::SendInput(bool on) {
    ToggleInputEvent toggle;
    toggle.SetInput = on;
    if (Object* reader = player.Get())
        reader->Dispatch(&toggle);
}

void Book::Close() {
    open = false;
    SendInput(true);
    if (Object* shown = page.Get())
        shown->Delete();
    page = GameObjHandle();
}

void Book::TurnTo(std::size_t next) {
    currentPage = next;
    // One push turns one page: the axis must fall below 0.1 before the next turn.
    stickReleased = false;
    if (Object* shown = page.Get())
        shown->Delete();
    page = GameObjHandle();  // the next update shows the new page
}

void Book::Update(float) {
    if (!started)
        Start();
    if (!Input::Check(kAttackAction)) {
        // Tested before ready is set below, or the open book would never close.
        if (open && !ready)
            Close();
        ready = true;
    }
    const float axis = Input::CheckAxis(kHorizontalAxis);
    if (std::fabs(axis) < 0.1f)
        stickReleased = true;
    if (!open)
        return;
    Space* space = GetSpace().Get();
    if (space == nullptr)
        return;
    // An index past the end is pulled back: 5 with 2 pages becomes 1. The empty list is handled
    // apart because size() - 1 would wrap round.
    if (currentPage >= pageTextures.size())
        currentPage = pageTextures.empty() ? 0 : pageTextures.size() - 1;
    if (pageTextures.empty())
        return;
    Object* shown = page.Get();
    if (shown == nullptr) {
        const std::string& texture = pageTextures[currentPage];
        shown = MadeAtRunTime(space->CreateObject(texture)).Get();
        shown->CreateComponent<Transform>();
        shown->CreateComponent<Sprite>()->SetTexture(texture.c_str());
        shown->InitializeObject();
        shown->GetComponent<Transform>()->SetWorldScale(glm::vec2(60.0f, 42.0f));
        page = shown->GetHandle();
        // The new page is placed at the camera from the next update on.
        return;
    }
    if (!camera)
        if (Object* cam = space->GetObjectByName("Camera").Get())
            if (Transform* t = cam->GetComponent<Transform>())
                camera = t->GetHandle();
    if (Transform* view = camera.Get()) {
        shown->GetComponent<Transform>()->SetWorldTranslation(view->GetWorldTranslation());
    } else if (!complained) {
        Object* self = GetOwner().Get();
        std::cerr << "Book on \"" << (self != nullptr ? self->name : std::string())
                  << "\" finds no \"Camera\"; its page stays where it is\n";
        complained = true;
    }
    // Turning stops at both ends: with 2 pages, a push right on index 1 fails the test 2 < 2.
    if (axis > 0.1f && stickReleased && currentPage + 1 < pageTextures.size())
        TurnTo(currentPage + 1);
    else if (axis < -0.1f && stickReleased && currentPage > 0)
        TurnTo(currentPage - 1);
}

}  // namespace QX
