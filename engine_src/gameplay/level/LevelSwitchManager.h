#pragma once
// The space's level changes and checkpoint reloads. So far it only keeps the
// camera zoom a reload restores.

namespace QX {

/// Owned by its space.
class LevelSwitchManager {
public:
    void SetReloadCameraZoom(float zoom) { reloadCameraZoom = zoom; }
    float GetReloadCameraZoom() const { return reloadCameraZoom; }

    float reloadCameraZoom = 1.0f;
};

}  // namespace QX
