#pragma once
// A picture of a sound's waveform for the editor: a 2048 x 256 24-bit bitmap,
// a pale background with the wave's positive peaks in a darker ramp.
#include <cstdint>
#include <string>
#include <vector>

#include "api/AudioApi.h"

namespace QX {

struct WaveformImage {
    /// Each component clamped to 64..191.
    void SetColour(float r, float g, float b);
    /// The whole bitmap file of the current peaks and colour.
    std::string EncodeBitmap() const;

    float colour[3] = {64.0f, 64.0f, 64.0f};
    float reserved = 128.0f;
    std::vector<float> peaks;
    std::uint32_t width = 2048;
    std::uint32_t height = 256;
    FMOD::Sound* sound = nullptr;
};

}  // namespace QX
