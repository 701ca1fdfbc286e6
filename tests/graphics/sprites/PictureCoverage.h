#pragma once
// Where a shipped picture covers a quad, compared with where a frame drew it:
// the lit frame's read-back of a sprite against the picture it should show.
#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "SpriteSceneSupport.h"

namespace QX::testing {

// The opaque texels of the picture's top-left `cellW` x `cellH` texels
// (a sheet's first cell, or the whole picture) at size x size, bottom row first
// as GL reads a frame; empty when the picture cannot be read.
inline std::vector<bool> OpaqueTexels(const char* picture, int cellW, int cellH, int size) {
  const std::string path = std::string(QX_ASSETS_DIR) + "/art/" + picture;
  int w = 0, h = 0, channels = 0;
  unsigned char* data = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  std::vector<bool> mask;
  if (data == nullptr) return mask;
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const std::size_t tx = std::size_t(x * cellW / size), ty = std::size_t(y * cellH / size);
      mask.push_back(data[(ty * std::size_t(w) + tx) * 4 + 3] > 127);
    }
  SOIL_free_image_data(data);
  return mask;
}

// A square frame drew the picture where nine in ten of its pixels agree with
// the picture's cover (drawn = not the clear colour), and drew a fifth at least.
inline ::testing::AssertionResult DrewPicture(const Frame& frame, int size, Rgba clear, const char* picture,
                                              int cellW, int cellH) {
  const std::vector<bool> cover = OpaqueTexels(picture, cellW, cellH, size);
  if (cover.size() != std::size_t(size * size)) return ::testing::AssertionFailure() << picture << " unreadable";
  int agree = 0, drawnCount = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool drawn = !frame.At(x, y).Near(clear, 60);
      agree += drawn == cover[std::size_t(y * size + x)] ? 1 : 0;
      drawnCount += drawn ? 1 : 0;
    }
  if (drawnCount > size * size / 5 && agree >= size * size * 9 / 10) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << picture << ": " << agree << " of " << size * size << " pixels agree, "
                                       << drawnCount << " drawn; frame saved as " << frame.SaveForFailure();
}

// The sprite scene drawn lit, as a level is, under full white ambient light
// over a green clear, with the shipped art and materials.
class LitSpriteScene : public SpriteScene {
 protected:
  static constexpr Rgba kClear{0, 255, 0, 255};

  void SetUp() override {
    SpriteScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    ::testing::internal::GetCapturedStderr();
    RendererSettings& s = space->rendererSettings;
    s.oldRenderer = false;
    s.clearcolor = {0, 1, 0, 1};
    s.ambientLight = {1, 1, 1, 1};
    s.AmbientLightIntensity = 100.0f;
    Renderer().SetVignette({0, 0});
  }
};

}  // namespace QX::testing
