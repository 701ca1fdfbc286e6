#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Events.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

/// Component type 40: the confirmation dialog's canvas. Shows the asking
/// button's question in its child "CODDisplayText", keeps the press and hands
/// the answer with it to the space (the manager replays it on yes).
class ConfirmDestroyManager : public Component, public HandleFuncs<ConfirmDestroyManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConfirmDestroyManager;

    explicit ConfirmDestroyManager(ConfirmDestroyResponseEvent response = ConfirmDestroyResponseEvent())
        : m_Response(response) {}

    void Initialize() override;
    void OnConfirmationPopUp(const ConfirmDestroyEvent* event);
    void OnConfirmationResponse(const ConfirmDestroyResponseEvent* event);

    ComponentType component_id = StaticType;
    ConfirmDestroyResponseEvent m_Response;
};

}  // namespace QX
