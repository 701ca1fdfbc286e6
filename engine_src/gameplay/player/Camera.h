#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 29: turns its object's Transform into its space's view.
/// It only reads the transform; the camera controller moves it.
class Camera : public Component, public HandleFuncs<Camera> {
public:
    static constexpr ComponentType StaticType = ComponentType::Camera;

    /// Becomes the space's camera and writes the view at once.
    void Initialize() override;
    /// Writes the space's view position, rotation and scale from the transform.
    void Update(float dt);

    ComponentType component_id = StaticType;

private:
    bool saidZeroScale = false;
};

}  // namespace QX
