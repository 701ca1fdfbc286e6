#pragma once
// Enemies in a session with a "Player" and a "Camera", played in 1/60 s frames.
#include <vector>

#include "../level/LookEffectsTestSupport.h"
#include "EventRecorder.h"

namespace QX::Testing {

class EnemyFixture : public LookFixture {
 protected:
  void SetUp() override {
    LookFixture::SetUp();
    player = MakeObject("Player", {-50.0f, 0.0f});
    player->AddTag("Player");
  }

  // Asset lookups in the shipped asset folder (what setting it up prints is dropped).
  void UseShippedAssets() {
    session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    testing::internal::GetCapturedStderr();
  }

  // Frames until `done` holds (at most `limit`); the count taken.
  template <class F>
  int FramesUntil(F done, int limit = 3600) {
    int n = 0;
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  static void Kill(Object* o) {
    const KillYourselfEvent event;
    o->Dispatch(&event);
  }

  Object* player = nullptr;
};

}  // namespace QX::Testing
