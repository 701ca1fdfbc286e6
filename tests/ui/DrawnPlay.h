#pragma once
// A shipped level played as in LevelPlay.h, drawn into an offscreen target
// whose pixels are read back after the frames the test names.
#include <filesystem>
#include <functional>
#include <vector>

#include "LevelPlay.h"
#include "OffscreenFrame.h"
#include "graphics/FramebufferWrapper.h"

namespace QX::Testing {

// After each frame `act(index)` runs (keys, say); then the target is read
// into `frames` when `read(index)` holds. The window's framebuffer is bound again afterwards.
inline LevelPlayOutput PlayLevelDrawn(const std::filesystem::path& level, const std::filesystem::path& scratch,
                                      int frameCount, int width, int height, const std::function<void(int)>& act,
                                      const std::function<bool(int)>& read, std::vector<testing::Frame>& frames) {
  const testing::OffscreenFrame target(width, height);
  EXPECT_TRUE(target.IsComplete());
  if (!target.IsComplete()) return LevelPlayOutput{"", "", "the offscreen target is incomplete"};
  target.Bind();
  FramebufferWrapper::UpdateOldFBO();
  LevelPlayOutput out = PlayLevel(
      level, scratch, frameCount,
      [&](Space&, int index) {
        act(index);
        if (read(index)) frames.push_back(target.Read());
        return true;
      },
      LevelPlayOptions{60, false});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
  return out;
}

}  // namespace QX::Testing
