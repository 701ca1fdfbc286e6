/*
 * Registers a camera and copies its controller's default zoom; with no object or controller the
 * earlier zoom stays, yet the effects still count as started.
 */
#include "gameplay/level/GlobalFeedback.h"

#include "core/Object.h"
#include "gameplay/player/CameraController.h"

namespace QX {

void GlobalFeedback::SetCamera(GameObjHandle cameraObject) {
    camera = std::move(cameraObject);
    if (Object* object = camera.Get())
        if (auto* controller = object->GetComponent<CameraController>())
            defaultZoom = controller->defaultZoom;
    enabled = true;
    started = true;
}

}  // namespace QX
