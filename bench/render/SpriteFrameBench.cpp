// One frame (unlit, or lit with eight lights) of 1,000 and 10,000 sprites at
// 1280 x 720 through a real space (sprite updates, batch rebuilds,
// RenderSpace), against a floor of plain GL:
// the same quads in one instanced draw with a pass-through vertex shader and
// a colour-only fragment shader. Each iteration times one floor frame and one
// engine frame, each ended by glFinish. Run under Xvfb.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "BenchTiming.h"
#include "HiddenBenchWindow.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace {

// Measures what the engine adds to the bare cost of drawing a set of quads. Scene makes one list
// of placements, from which Floor fills an instance buffer and SpriteFrame creates one object per
// entry, so both sides draw the same number of quads at the same positions. After one untimed
// update, each iteration times a floor frame and then an engine frame made of the space's update
// and its drawing. The totals become counters, with each reported render pass's share of the GPU
// time beside them.
constexpr int kWidth = 1280, kHeight = 720;
// A whole number, so 32 / 0.75 = 42.67 is rounded up and a sprite really covers 32.25 pixels.
constexpr int kPixelsPerUnit = 43;  // 0.75 units are 32 pixels
constexpr float kSpriteSize = 0.75f;

GLFWwindow* Window() { return HiddenBenchWindow(kWidth, kHeight); }

// One quad for both sides. The floor uses just the position; `layer` (0 to 3) and `texture` (0 or
// 1, an index into SpriteFrame's `textures`) matter to the engine alone.
struct Placement {
  glm::vec2 position;
  int layer;
  int texture;
};

std::vector<Placement> Scene(int count) {
  // The fixed seed repeats the same scene from run to run, so timings can be compared.
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> x(-10.0f, 10.0f), y(-8.0f, 8.0f);
  std::vector<Placement> scene;
  // Four sprites in a row take layers 0 to 3 with one texture, the next four the other, so every
  // layer mixes both: sprite 13 gets layer 1 and texture 3 % 2 = 1. Braces evaluate left to right,
  // so x is drawn before y; in a function call's arguments that order would be open.
  for (int i = 0; i < count; ++i) scene.push_back({{x(random), y(random)}, i % 4, (i / 4) % 2});
  return scene;
}

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// The floor: every quad in one instanced draw.
class Floor {
 public:
  explicit Floor(const std::vector<Placement>& scene) : count(GLsizei(scene.size())) {
    const GLuint vs = Compile(GL_VERTEX_SHADER,
                              "#version 430\nlayout(location=0) in vec2 corner; layout(location=1) in vec2 at;\n"
                              "uniform vec2 scale; void main(){ gl_Position = vec4((at + corner) * scale, 0, 1); }");
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, "#version 430\nout vec4 c; void main(){ c = vec4(1, 0.5, 0.2, 1); }");
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    const float h = kSpriteSize / 2;
    // Ordered for a triangle strip: the middle two corners are shared by both triangles, so four
    // vertices make the quad.
    const float corners[] = {-h, -h, h, -h, -h, h, h, h};
    std::vector<glm::vec2> offsets;
    for (const Placement& p : scene) offsets.push_back(p.position);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(offsets.size() * sizeof(glm::vec2)), offsets.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Steps the position once per instance. With the default of 0 it would step per vertex, and
    // the corners of one quad would take different sprites' positions.
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
  }
  ~Floor() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }
  void Frame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    // World units to clip space, where the window is 2 wide: 2 * 43 / 1280 is about 0.067, so x =
    // 10 lands at 0.67; y = 8 lands at about 0.96, so every centre is in view. The leading 2.0f
    // keeps the divisions in float.
    glUniform2f(glGetUniformLocation(program, "scale"), 2.0f * kPixelsPerUnit / kWidth, 2.0f * kPixelsPerUnit / kHeight);
    glBindVertexArray(vao);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    glBindVertexArray(0);
  }

 private:
  GLsizei count;
  GLuint program = 0, vao = 0, buffers[2] = {0, 0};
};

// The lit frame's light: eight lamps of radius 4 spread over the view.
void AddLights(QX::Space& space) {
  // Lamps run from x = -9 to 9 in steps of 18 / 7, about 2.6 units, alternating between y = -3 and
  // 3. Neighbours are about 6.5 units apart, less than two radii, so their circles overlap.
  for (int i = 0; i < 8; ++i) {
    QX::GameObjHandle object = space.CreateObject("lamp");
    object->CreateComponent<QX::Transform>()->SetLocalTranslation({-9.0f + 18.0f * float(i) / 7.0f, i % 2 ? 3.0f : -3.0f});
    auto* lamp = object->CreateComponent<QX::LightComponent>();
    lamp->radius = 4.0f;
    object->InitializeObject();
    lamp->SetColor({1.0f, 0.8f, 0.6f, 1.0f});
  }
}

// `lit` chooses the renderer and adds the lamps. The floor is the same either way, so the forward
// and deferred ratios share one baseline for a given sprite count.
void SpriteFrame(benchmark::State& state, bool lit, bool bloomEverywhere = false) {
  if (Window() == nullptr) {
    state.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  // Declared outside the block below, so the space is destroyed before the session it uses.
  const BenchSession session("quill-sprite-bench", kWidth, kHeight);
  session->SetPixelsPerUnit(kPixelsPerUnit);
  {
    QX::Space space("Bench", session.Get());
    // The lit frame with the default settings (5 bloom passes).
    space.rendererSettings.oldRenderer = !lit;
    if (lit) {
      AddLights(space);
      space.GetRenderer()->SetPassTiming(true);
    }
    // Every lit pixel blooms, so the blur runs (the default scene has nothing
    // above the threshold, and the blur is skipped).
    if (bloomEverywhere) space.rendererSettings.bloom_threshold = 0.0f;
    std::map<std::string, double> passTotals;
    double passSum = 0;
    const std::vector<Placement> scene = Scene(int(state.range(0)));
    const char* textures[] = {"BirdHead.png", "GrappleHandle.png"};
    for (const Placement& p : scene) {
      QX::GameObjHandle object = space.CreateObject("sprite");
      auto* transform = object->CreateComponent<QX::Transform>();
      transform->SetLocalTranslation(p.position);
      // The floor's quads have this same side, so both cover equal areas.
      transform->SetLocalScale(glm::vec2(kSpriteSize));
      auto* sprite = object->CreateComponent<QX::Sprite>();
      sprite->zlayer = p.layer;
      sprite->texture_name = textures[p.texture];
      // Called last, once the transform, layer and texture name are set.
      object->InitializeObject();
    }
    const Floor floor(scene);
    // Run before the loop so that the first building of the batches isn't charged to the first
    // timed frame.
    space.Update(1.0f / 60.0f);  // batches made
    double floorTotal = 0, engineTotal = 0, updateTotal = 0;
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      floor.Frame();
      // Waits for the GPU; without it the clock would stop once the commands were queued, and the
      // floor's drawing would spill into the engine's time.
      glFinish();
      const double floorMs = Milliseconds(std::chrono::steady_clock::now() - start);
      start = std::chrono::steady_clock::now();
      space.Update(1.0f / 60.0f);
      // Splits the engine frame without stopping its clock: engineMs still runs from `start`, so
      // update_ms is contained in engine_ms and must not be added to it.
      const auto updated = std::chrono::steady_clock::now();
      DrawWindowFrame(space, kWidth, kHeight);
      const double engineMs = Milliseconds(std::chrono::steady_clock::now() - start);
      updateTotal += Milliseconds(updated - start);
      floorTotal += floorMs;
      engineTotal += engineMs;
      state.SetIterationTime((floorMs + engineMs) / 1000.0);
      // Passes that share a name are added together. If none are reported, passTotals stays empty
      // and no pct_ counters appear; a zero sum gives 0 percent instead of a division by zero. A
      // pass with 2 ms of 8 shows as 25.
      for (const auto& pass : space.GetRenderer()->GetPassTimes()) {
        passTotals[pass.name] += pass.milliseconds;
        passSum += pass.milliseconds;
      }
    }
    // Each pass's share of the lit frame's GPU time, in percent.
    for (const auto& [name, ms] : passTotals) state.counters["pct_" + name] = passSum > 0 ? 100.0 * ms / passSum : 0.0;
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorTotal / n;
    state.counters["engine_ms"] = engineTotal / n;
    state.counters["update_ms"] = updateTotal / n;  // the space's update, part of engine_ms
    state.counters["ratio"] = engineTotal / floorTotal;
  }
}

// BENCHMARK registers a function that takes just the state, so these wrappers fix the other
// arguments.
void SpriteFrameForward(benchmark::State& state) { SpriteFrame(state, false); }
void SpriteFrameDeferred(benchmark::State& state) { SpriteFrame(state, true); }
void SpriteFrameDeferredBloom(benchmark::State& state) { SpriteFrame(state, true, true); }

// The argument is the sprite count. UseManualTime makes the benchmark report what SetIterationTime
// is given, which leaves out the bookkeeping in the loop.
BENCHMARK(SpriteFrameForward)->Name("SpriteFrame/Forward")->Arg(1000)->Arg(10000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(SpriteFrameDeferred)->Name("SpriteFrame/Deferred")->Arg(1000)->Arg(10000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(SpriteFrameDeferredBloom)->Name("SpriteFrame/DeferredBloom")->Arg(1000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
