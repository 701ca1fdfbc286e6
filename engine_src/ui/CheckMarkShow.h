#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CheckmarkEvent;
class TabEnterEvent;

/// Component type 34: a check button's mark; remembers its status while its tab is hidden.
class CheckMarkShow : public Component, public HandleFuncs<CheckMarkShow> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheckMarkShow;

    explicit CheckMarkShow(bool status = false) : m_Status(status) {}

    void Initialize() override;
    void OnCheckmark(const CheckmarkEvent* event);
    void OnCanvasEnter(const TabEnterEvent* event);

    ComponentType component_id = StaticType;
    bool m_Status = false;
};

}  // namespace QX
