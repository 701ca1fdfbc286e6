/*
 * Redraws a slider's fill whenever SliderHandleManager sends it the track's left end and the
 * handle's x.
 */
#include "ui/SliderFillManager.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "ui/UiCommon.h"

namespace QX {

void SliderFillManager::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &SliderFillManager::OnFillChange);
}

void SliderFillManager::OnFillChange(const SliderFillChangeEvent* event) {
    Transform* t = UiCommon::TransformOf(GetOwner());
    if (t == nullptr) return;
    const float zero = event->ZeroPosition, handle = event->HandlePosition;
    // The fill is placed by its centre, hence the halfway point. With zero at -50 and the handle
    // at 10, the centre is -20 and the width 60; y and height stay as they were.
    UiCommon::MoveTo(GetOwner(), {zero + (handle - zero) / 2.0f, t->GetWorldTranslation().y});
    UiCommon::ScaleTo(GetOwner().Get(), glm::vec2(handle - zero, t->GetWorldScale().y));
}

}  // namespace QX
