#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class UI_ButtonClickedEvent;

/// Component type 42: the Yes or No button of the confirmation dialog.
class ConfirmDestroyResponse : public Component, public HandleFuncs<ConfirmDestroyResponse> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConfirmDestroyResponse;

    explicit ConfirmDestroyResponse(CODResponse answer = NO_RESPONSE) : m_Answer(answer) {}

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);

    ComponentType component_id = StaticType;
    CODResponse m_Answer = NO_RESPONSE;
};

}  // namespace QX
