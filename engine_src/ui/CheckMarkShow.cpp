/*
 * Shows or hides a check mark by setting its sprite's alpha to 1 or 0 and keeping the colour. A
 * checkmark event stores the status in every case but draws it only when asked to; a tab event
 * draws the stored status.
 */
#include "ui/CheckMarkShow.h"

#include "core/Events.h"
#include "core/Object.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

void ShowMark(Object* self, bool shown) {
    Sprite* sprite = self != nullptr ? self->GetComponent<Sprite>() : nullptr;
    if (sprite == nullptr) return;
    glm::vec4 tint = sprite->GetColor();
    tint.a = shown ? 1.0f : 0.0f;
    sprite->SetTint(tint);
}

}  // namespace

void CheckMarkShow::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &CheckMarkShow::OnCheckmark);
    self->Connect(this, &CheckMarkShow::OnCanvasEnter);
}

void CheckMarkShow::OnCheckmark(const CheckmarkEvent* event) {
    if (event->ShouldShow) ShowMark(GetOwner().Get(), event->VisibleStatus);
    m_Status = event->VisibleStatus;
}

void CheckMarkShow::OnCanvasEnter(const TabEnterEvent*) { ShowMark(GetOwner().Get(), m_Status); }

}  // namespace QX
