#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ControllerChangedEvent;
class PostBindingDisplayEvent;

/// Component type 108: shows the pad button of a setting of the options' copy.
class ControllerBindDisplay : public Component, public HandleFuncs<ControllerBindDisplay> {
public:
    static constexpr ComponentType StaticType = ComponentType::ControllerBindDisplay;

    explicit ControllerBindDisplay(int* binding = nullptr) : m_Binding(binding) {}

    void Initialize() override;
    void OnBindingEvent(const ControllerChangedEvent* event);
    /// The copy was reloaded or saved: show its button again.
    void OnPostBindingEvent(const PostBindingDisplayEvent* event);

    ComponentType component_id = StaticType;
    int* m_Binding = nullptr;  // null (from a level file): shows nothing
};

}  // namespace QX
