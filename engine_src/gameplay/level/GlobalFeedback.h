#pragma once
// The space's screen effects. So far it only knows the space's camera.

#include "core/Handle.h"

namespace QX {

/// Owned by its space; the camera controller registers the camera with it.
class GlobalFeedback {
public:
    /// Takes the camera object and its controller's default zoom, and counts
    /// as started.
    void SetCamera(GameObjHandle cameraObject);

    GameObjHandle camera;
    float defaultZoom = 1.0f;
    bool enabled = false;
    bool started = false;
};

}  // namespace QX
