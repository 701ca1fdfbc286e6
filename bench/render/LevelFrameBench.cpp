// Shipped levels drawn as a player sees them: 1280 x 720, the session's
// default settings, the level's own renderer settings. Each iteration draws
// one forward ("oldRenderer") and one lit frame of the same space, each a
// space update, the session's clear and RenderSpace ended by glFinish, so the
// two are measured interleaved under the same load. The ratio is of the
// medians (lit / forward). Run under Xvfb.
//
// LevelFrame/SlowestCheckpoint first surveys the chain's levels: the player
// is put on each checkpoint in turn and a few lit frames are timed there;
// the case is then measured at the slowest place found (the survey is made
// once a run and printed on standard error, with what blooms at each place
// and whether the merged frame matches the frame of separate passes there).
//
// The .../HDLightsOff cases draw their lit frames with "HD Lights" off (the
// scene at half the window's size), beside the same place's forward frames.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "BenchTiming.h"
#include "HiddenBenchWindow.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "graphics/DeferredRenderer.h"
#include "physics/RigidBody.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kStep = 1.0f / 60.0f;

// The levels the game links from the intro to the credits that have a player
// and checkpoints, in the order it plays them.
const char* const kChain[] = {"Asylum_Intro", "Asylum_Sewers", "TankBossLevel", "PlanePairLevel",
                              "Forest_01",    "CrowBossLevel", "FinalElevator", "CreditsElevator"};

// As the options screen's Save leaves the session.
void LightsHQ(QX::Space& space, bool on) {
  QX::GameSession& session = *space.GetSession();
  const char* value = on ? "true" : "false";
  if (session.GetConfig()["Lights_HQ"] == value) return;
  session.GetConfig()["Lights_HQ"] = value;
  session.SetGeneralSettings();
}

double Frame(QX::Space& space, bool lit, bool lightsHQ = true) {
  space.rendererSettings.oldRenderer = !lit;
  LightsHQ(space, lightsHQ);
  const auto start = std::chrono::steady_clock::now();
  space.Update(kStep);
  DrawWindowFrame(space, kWidth, kHeight);
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

std::string LevelPath(const std::string& level) {
  return std::string(QX_DEFAULT_ASSET_DIR) + "/Levels/" + level + ".json";
}

// Loads the level with its exits held, so a checkpoint inside an exit keeps
// the level, and lets the player spawn and the camera settle.
void Load(QX::Space& space, const std::string& level) {
  QX::SeedRand(20240);
  QX::gRandomEngine.seed(5489);
  space.LoadLevelFile(LevelPath(level));
  space.GetObjectManager().ForEachOccupant([](QX::Object* object) {
    if (auto* exit = object->GetComponent<QX::LevelSwitchTrigger>()) exit->fired = true;
  });
  for (int i = 0; i < 30; ++i) Frame(space, i % 2 == 0);
}

struct Place {
  std::string level;
  int checkpoint = -1;
  glm::vec2 at{0.0f};
  double litMs = 0.0;
};

std::vector<Place> Checkpoints(QX::Space& space, const std::string& level) {
  std::vector<Place> places;
  space.GetObjectManager().ForEachOccupant([&](QX::Object* object) {
    if (auto* checkpoint = object->GetComponent<QX::Checkpoint>())
      places.push_back({level, checkpoint->CheckpointID, object->GetComponent<QX::Transform>()->GetWorldTranslation()});
  });
  std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.checkpoint < b.checkpoint; });
  return places;
}

// The player put on the place as the next-checkpoint cheat does; the camera
// follows it there, and the checkpoint's flash of light (1.8 s) fades, so
// the place is measured as it is played on.
void PutPlayer(QX::Space& space, glm::vec2 at) {
  if (QX::Object* player = space.GetObjectByName("Player").Get()) {
    player->GetComponent<QX::Transform>()->SetWorldTranslation(at);
    if (auto* body = player->GetComponent<QX::RigidBody>()) body->SetVelocity({0.0f, 0.0f});
  }
}

void GoTo(QX::Space& space, const Place& place) {
  PutPlayer(space, place.at);
  for (int i = 0; i < 150; ++i) space.Update(kStep);
}

// The window's pixels as they are now.
std::vector<unsigned char> ReadWindow() {
  std::vector<unsigned char> pixels(std::size_t(kWidth) * kHeight * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// How many texels of the lit scene are above the bloom threshold: what blooms.
int BrightTexels(QX::DeferredRenderer& renderer, float threshold) {
  QX::FramebufferWrapper& scene = renderer.GetSceneTarget();
  std::vector<float> texels(std::size_t(scene.GetWidth()) * std::size_t(scene.GetHeight()) * 4);
  glGetTextureImage(scene.GetColorTarget(0).GetID(), 0, GL_RGBA, GL_FLOAT, GLsizei(texels.size() * sizeof(float)),
                    texels.data());
  int bright = 0;
  for (std::size_t i = 0; i < texels.size(); i += 4)
    if (0.2126f * texels[i] + 0.7152f * texels[i + 1] + 0.0722f * texels[i + 2] > threshold) ++bright;
  return bright;
}

// Which lit frame a case draws: with "HD Lights" on or off.
enum class Lit { HDOn, HDOff };

// Each pass's share of the lit frame's GPU time (timer queries) over ten
// more frames, as pct_<pass>; after the timed frames, so the queries do not
// weigh on them.
void PassShares(benchmark::State& state, QX::Space& space, Lit kind) {
  QX::DeferredRenderer& renderer = *space.GetRenderer();
  renderer.SetPassTiming(true);
  std::map<std::string, double> totals;
  double sum = 0.0;
  for (int i = 0; i < 10; ++i) {
    Frame(space, true, kind == Lit::HDOn);
    for (const auto& pass : renderer.GetPassTimes()) {
      totals[pass.name] += pass.milliseconds;
      sum += pass.milliseconds;
    }
  }
  renderer.SetPassTiming(false);
  LightsHQ(space, true);
  for (const auto& [name, ms] : totals) state.counters["pct_" + name] = sum > 0 ? 100.0 * ms / sum : 0.0;
}

// The same frame (no update between) drawn with the passes merged and on
// their own: the pixels that differ by more than 2 in a channel.
int MergedAgainstSeparate(QX::Space& space) {
  QX::DeferredRenderer& renderer = *space.GetRenderer();
  space.rendererSettings.oldRenderer = false;
  renderer.SetMergedPasses(false);
  DrawWindowFrame(space, kWidth, kHeight);
  const std::vector<unsigned char> separate = ReadWindow();
  renderer.SetMergedPasses(true);
  DrawWindowFrame(space, kWidth, kHeight);
  const std::vector<unsigned char> merged = ReadWindow();
  int differing = 0;
  for (std::size_t i = 0; i < merged.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(int(merged[i + c]) - int(separate[i + c])) > 2) {
        ++differing;
        break;
      }
  return differing;
}

const Place& SlowestPlace(QX::Space& space) {
  static std::optional<Place> slowest;
  if (slowest) return *slowest;
  slowest.emplace();
  // "LEVEL_FRAME_PLACE=<level>:<checkpoint>" skips the survey, so two
  // programs can be compared at one place.
  if (const char* chosen = std::getenv("LEVEL_FRAME_PLACE")) {
    const std::string text = chosen;
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
      Load(space, text.substr(0, colon));
      for (const Place& place : Checkpoints(space, text.substr(0, colon)))
        if (std::to_string(place.checkpoint) == text.substr(colon + 1)) *slowest = place;
      if (!slowest->level.empty()) return *slowest;
    }
    std::cerr << "LEVEL_FRAME_PLACE names no checkpoint of a level (<level>:<checkpoint>); surveying\n";
  }
  for (const char* level : kChain) {
    Load(space, level);
    for (Place place : Checkpoints(space, level)) {
      GoTo(space, place);
      std::vector<double> lit;
      for (int i = 0; i < 5; ++i) lit.push_back(Frame(space, true));
      place.litMs = Median(lit);
      const int differing = MergedAgainstSeparate(space);
      std::cerr << "  " << place.level << " checkpoint " << place.checkpoint << " (" << place.at.x << ", "
                << place.at.y << "): lit " << place.litMs << " ms, "
                << BrightTexels(*space.GetRenderer(), space.rendererSettings.bloom_threshold)
                << " texels above the bloom threshold, " << differing
                << " pixels of the merged frame off the separate passes' by more than 2\n";
      if (place.litMs > slowest->litMs) *slowest = place;
    }
  }
  std::cerr << "slowest lit place: " << slowest->level << " checkpoint " << slowest->checkpoint << "\n";
  return *slowest;
}

// With `countBloom`, also counts the lit frames with anything above the bloom
// threshold (read back outside the timed frames) as "blooming_frames". With
// Lit::HDOff the lit frames are drawn with "HD Lights" off (the forward
// frame has no such switch). A case draws one kind of lit frame only: a
// switch between them makes the scene's targets anew.
void Measure(benchmark::State& state, QX::Space& space, bool countBloom = false, Lit kind = Lit::HDOn) {
  const bool litAtAll = space.GetRenderer()->LitFrameReady();
  std::vector<double> forward, lit;
  int blooming = 0;
  for (auto _ : state) {
    const double f = Frame(space, false);
    const double l = Frame(space, true, kind == Lit::HDOn);
    forward.push_back(f);
    lit.push_back(l);
    state.SetIterationTime((f + l) / 1000.0);
    if (countBloom && BrightTexels(*space.GetRenderer(), space.rendererSettings.bloom_threshold) > 0) ++blooming;
  }
  LightsHQ(space, true);
  if (countBloom) state.counters["blooming_frames"] = blooming;
  space.rendererSettings.oldRenderer = false;
  state.counters["forward_ms"] = Median(forward);
  state.counters["lit_ms"] = Median(lit);
  state.counters["ratio"] = litAtAll && Median(forward) > 0 ? Median(lit) / Median(forward) : 0.0;
  state.counters["merged"] = space.GetRenderer()->LastFrameMergedAmbient() && space.GetRenderer()->LastFrameMergedToneMap();
}

// Runs `body` on a gameplay space of a session on the hidden window.
template <class Body>
void InGameplaySpace(benchmark::State& state, Body body) {
  if (HiddenBenchWindow(kWidth, kHeight) == nullptr) {
    state.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  const BenchSession session("quill-level-frame-bench", kWidth, kHeight);
  body(*session->CreateSpace("GAMEPLAY").Get());
}

void LevelFrame(benchmark::State& state, const char* level, Lit kind) {
  InGameplaySpace(state, [&](QX::Space& space) {
    space.LoadLevelFile(LevelPath(level));
    // The player is spawned and the camera settles on it.
    for (int i = 0; i < 30; ++i) Frame(space, i % 2 == 0);
    Measure(state, space, false, kind);
 });
}

void SlowestCheckpoint(benchmark::State& state, Lit kind) {
  InGameplaySpace(state, [&](QX::Space& space) {
    const Place place = SlowestPlace(space);
    Load(space, place.level);
    GoTo(space, place);
    state.SetLabel(place.level + " checkpoint " + std::to_string(place.checkpoint));
    Measure(state, space, false, kind);
    PassShares(state, space, kind);
    if (kind == Lit::HDOff) return;
    // Whether the place blooms, and whether the merged frame is the frame of
    // separate passes there.
    const int differing = MergedAgainstSeparate(space);
    state.counters["bright_texels"] = BrightTexels(*space.GetRenderer(), space.rendererSettings.bloom_threshold);
    state.counters["merged_differs_px"] = differing;
 });
}

// The same place at the moment the player reaches its checkpoint, from the
// checkpoint before it: the checkpoint's light fades in over 0.3 s and out
// over 1.5 s, and its middle blooms. The 40 pairs of frames start as the
// light has faded in.
void CheckpointFlash(benchmark::State& state) {
  InGameplaySpace(state, [&](QX::Space& space) {
    const Place place = SlowestPlace(space);
    Load(space, place.level);
    const std::vector<Place> all = Checkpoints(space, place.level);
    // Another checkpoint first, so this one is reached anew.
    for (const Place& other : all)
      if (other.checkpoint != place.checkpoint) {
        GoTo(space, other);
        if (other.checkpoint > place.checkpoint) break;
      }
    PutPlayer(space, place.at);
    for (int i = 0; i < 18; ++i) space.Update(kStep);
    state.SetLabel(place.level + " checkpoint " + std::to_string(place.checkpoint) + " reached");
    Measure(state, space, true);
 });
}

BENCHMARK_CAPTURE(LevelFrame, Test_Climb, "Test_Climb", Lit::HDOn)->Name("LevelFrame/Test_Climb")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(LevelFrame, JackBossLevel, "JackBossLevel", Lit::HDOn)->Name("LevelFrame/JackBossLevel")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(SlowestCheckpoint, HDOnly, Lit::HDOn)->Name("LevelFrame/SlowestCheckpoint")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);
// Forward and lit with "HD Lights" off, interleaved.
BENCHMARK_CAPTURE(LevelFrame, Test_Climb_HDLightsOff, "Test_Climb", Lit::HDOff)
    ->Name("LevelFrame/Test_Climb/HDLightsOff")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(SlowestCheckpoint, HDLightsOff, Lit::HDOff)->Name("LevelFrame/SlowestCheckpoint/HDLightsOff")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(CheckpointFlash)->Name("LevelFrame/CheckpointFlash")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
