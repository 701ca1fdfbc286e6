// One frame of GPU particles, 10,000 in one system and 100,000 in ten, at
// 1280 x 720, and five sparse systems (10,000 slots each, 200 a second lit): the particle cache's update (update and spawn passes) and every
// system drawn into four half-float targets as the G-buffer has them,
// against a floor of plain GL: one dispatch moving N vec4s and one instanced
// draw with trivial shaders. Each iteration times one floor frame and one
// engine frame, each ended by glFinish. Particles/HDParticlesOff is the
// 100,000 case with "HD Particles" off. Run under Xvfb.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "HiddenBenchWindow.h"
#include "core/session/GameSession.h"
#include "core/Space.h"
#include "graphics/DoubleBufferSSBOWrapper.h"
#include "graphics/ParticleCache.h"
#include "graphics/ParticleSystem.h"
#include "graphics/ParticleSystemData.h"

namespace {

// Times engine particles against the cheapest GL work of the same size, so the result reads as a
// ratio and not just as milliseconds. RunParticles makes a session and a space, adds one system
// for each 10,000 slots asked for, runs 60 untimed frames, then alternates a Floor frame with an
// EngineFrame in one GL context. Both draw into the same Targets, the floor into one attachment
// and the engine into four. Window() has to succeed before any other GL call, and the space,
// targets and floor must be gone before the session is destroyed.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPerSystem = 10000;
// A fixed step, not the measured time, so a slow machine simulates the same motion and emission
// per frame as a fast one.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kUnitsWide = 40.0f;  // 32 pixels a unit

GLFWwindow* Window() { return HiddenBenchWindow(kWidth, kHeight); }

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Takes over the shaders: deleting one while it is attached just flags it, and GL frees it when
// the program is deleted. Callers can therefore pass Compile results straight in and keep nothing
// but the program.
GLuint Link(std::initializer_list<GLuint> shaders) {
  const GLuint program = glCreateProgram();
  for (GLuint shader : shaders) glAttachShader(program, shader);
  glLinkProgram(program);
  for (GLuint shader : shaders) glDeleteShader(shader);
  return program;
}

// Four RGBA16F colour targets and a depth target, as the G-buffer is made.
class Targets {
 public:
  Targets() {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenTextures(4, colours);
    for (int i = 0; i < 4; ++i) {
      glBindTexture(GL_TEXTURE_2D, colours[i]);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, kWidth, kHeight, 0, GL_RGBA, GL_FLOAT, nullptr);
      // With level 0 alone, the default minifying filter, which wants mipmaps, would leave the
      // texture incomplete for sampling.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + i), GL_TEXTURE_2D, colours[i], 0);
    }
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  ~Targets() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(4, colours);
    glDeleteRenderbuffers(1, &depth);
  }
  // `drawn` is 1 to 4 and picks the leading attachments. The draw buffer list is stored in the
  // framebuffer, so it is set on each call: the floor's 1 and the engine's 4 alternate on the same
  // object. glClear follows that list, so the floor pays for clearing one colour target and the
  // engine for four.
  void Bind(int drawn) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum buffers[4] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2, GL_COLOR_ATTACHMENT3};
    glDrawBuffers(drawn, buffers);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

 private:
  GLuint framebuffer = 0, colours[4] = {0, 0, 0, 0}, depth = 0;
};

// The floor: N vec4s (position, velocity) moved by one dispatch, then drawn as
// quads of the same size in one instanced draw.
class Floor {
 public:
  explicit Floor(int n) : count(n) {
    compute = Link({Compile(GL_COMPUTE_SHADER,
                            "#version 430\nlayout(local_size_x = 512) in;\n"
                            "layout(std430, binding = 0) buffer P { vec4 p[]; };\nuniform float dt; uniform int n;\n"
                            "void main(){ uint i = gl_GlobalInvocationID.x; if (i >= uint(n)) return;"
                            " p[i].xy += p[i].zw * dt; }")});
    draw = Link({Compile(GL_VERTEX_SHADER,
                         "#version 430\nlayout(location = 0) in vec2 corner;\n"
                         "layout(std430, binding = 0) buffer P { vec4 p[]; };\nuniform mat4 world;\n"
                         "void main(){ gl_Position = world * vec4(p[gl_InstanceID].xy + corner, 0, 1); }"),
                 Compile(GL_FRAGMENT_SHADER, "#version 430\nout vec4 c; void main(){ c = vec4(1, 0.5, 0.2, 1); }")});
    std::vector<glm::vec4> points;
    // A grid of 100 by 100 points, x from -10 to 9.8 and y from -5 to 4.9, repeating every 10,000:
    // point 10,000 lies on point 0, so the large case stacks ten deep. At 0.1 and 0.2 units a
    // second they stay in view for the whole run.
    for (int i = 0; i < n; ++i)
      points.emplace_back(float(i % 100) * 0.2f - 10.0f, float(i / 100 % 100) * 0.1f - 5.0f, 0.1f, 0.2f);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer);
    glBufferData(GL_SHADER_STORAGE_BUFFER, GLsizeiptr(points.size() * sizeof(glm::vec4)), points.data(),
                 GL_DYNAMIC_DRAW);
    // Half the side: quads are 0.1 units wide, the same as the minSize and maxSize given to the
    // engine's systems, or 3.2 pixels.
    const float h = 0.05f;
    const float corners[] = {-h, -h, h, -h, -h, h, -h, h, h, -h, h, h};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &quad);
    glBindBuffer(GL_ARRAY_BUFFER, quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
  }
  ~Floor() {
    glDeleteBuffers(1, &buffer);
    glDeleteBuffers(1, &quad);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(compute);
    glDeleteProgram(draw);
  }
  void Frame(const Targets& targets, const glm::mat4& world) const {
    // Indexed bindings belong to the context, so this one is made again each frame instead of
    // relying on it to outlast the engine frame in between.
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, buffer);
    glUseProgram(compute);
    glUniform1f(glGetUniformLocation(compute, "dt"), kDt);
    glUniform1i(glGetUniformLocation(compute, "n"), count);
    // Rounds up to whole groups of 512: 10,000 points give 10,511 / 512 = 20 groups, or 10,240
    // invocations. The last 240 return at the shader's check against n, which keeps them from
    // writing past the buffer.
    glDispatchCompute(GLuint((count + 511) / 512), 1, 1);
    // The vertex shader reads the positions as a storage buffer, so this is the bit it needs;
    // without it the draw could see positions from before the dispatch.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
    targets.Bind(1);
    glUseProgram(draw);
    glUniformMatrix4fv(glGetUniformLocation(draw, "world"), 1, GL_FALSE, &world[0][0]);
    glBindVertexArray(vao);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    glBindVertexArray(0);
  }

 private:
  int count;
  GLuint compute = 0, draw = 0, buffer = 0, quad = 0, vao = 0;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The update comes first, then the targets are bound and cleared for the draws. The frame counter
// advances last, so one call is exactly one step of the double buffers.
void EngineFrame(QX::Space& space, const Targets& targets, const glm::mat4& world) {
  space.GetParticleCache()->Update(kDt);
  targets.Bind(4);
  for (QX::ParticleSystem* system : space.GetParticleCache()->GetSystems())
    if (system != nullptr) system->Render(world, glm::mat4(1.0f));
  // Makes the shaders' writes visible to whatever comes next, whether the next update or the
  // read-back in Live.
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
  QX::DoubleBufferSSBOWrapper::AdvanceFrame();
}

// Counts slots whose third offset float is above -8, which is the test for a live particle here.
// Reading the buffers back stalls the GPU, so this is called after the timed loop.
int Live(QX::Space& space) {
  int live = 0;
  for (QX::ParticleSystem* system : space.GetParticleCache()->GetSystems()) {
    if (system == nullptr) continue;
    // Sized by the system's own capacity, not kPerSystem, as the two can differ. Slots are three
    // packed floats, so the loop below looks at indices 2, 5, 8 and so on.
    std::vector<float> offsets(std::size_t(system->capacity) * 3);
    glBindBuffer(GL_COPY_READ_BUFFER, system->Offsets().GetID(QX::DoubleBufferSSBOWrapper::CurrentFrame() & 1));
    glGetBufferSubData(GL_COPY_READ_BUFFER, 0, GLsizeiptr(offsets.size() * sizeof(float)), offsets.data());
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    for (std::size_t i = 2; i < offsets.size(); i += 3) live += offsets[i] > -8.0f ? 1 : 0;
  }
  return live;
}

// Each system has kPerSystem slots and emits `emission` particles a second.
void RunParticles(benchmark::State& state, unsigned emission, bool particlesHQ = true) {
  if (Window() == nullptr) {
    state.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  const int total = int(state.range(0));
  const auto dir = BenchScratchDir("quill-particle-bench");
  std::filesystem::create_directories(dir);
  auto* session = new QX::GameSession((dir / "config.json").c_str());
  session->GetResourceManager().setup();
  session->forceWindowSize(kWidth, kHeight);
  session->GetConfig()["Particles_HQ"] = particlesHQ ? "true" : "false";
  session->SetGeneralSettings();
  {
    // The inner block ends the lives of the space, targets and floor before DestroyGameSession
    // runs on the session the space was built with.
    QX::Space space("Bench", session);
    space.cameraAABB = Phys::AABB({-1000.0f, -1000.0f}, {1000.0f, 1000.0f});
    for (int s = 0; s < total / kPerSystem; ++s) {
      QX::ParticleSystemData data;
      data.numParticles = kPerSystem;
      data.emissionRate = emission;
      data.duration = 1.0f;
      data.minSize = data.maxSize = glm::vec2(0.1f);
      data.looping = true;
      // Five columns 6 units apart, then a new row: system 7 gets x = 2 * 6 - 12 = 0 and y = 1 * 6
      // - 3 = 3. Ten systems fill two rows, all inside the view.
      data.startPosition = {float(s % 5) * 6.0f - 12.0f, float(s / 5) * 6.0f - 3.0f};
      data.id = space.GetParticleCache()->AddSystem(data);
    }
    space.UpdateRendererWithParticleSystems();
    // The height is 40 * 720 / 1280 = 22.5 units, which keeps 32 pixels a unit on both axes. The
    // float comes first in the product; kHeight / kWidth on its own would be an integer 0.
    const glm::mat4 world = glm::ortho(-kUnitsWide / 2, kUnitsWide / 2, -kUnitsWide * kHeight / kWidth / 2,
                                       kUnitsWide * kHeight / kWidth / 2);
    const Targets targets;
    // Sized by slots, not by live particles, so the sparse case is still compared with 50,000
    // drawn quads.
    const Floor floor(total);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < 60; ++frame) EngineFrame(space, targets, world);  // warmed up one second
    // Drains the warm-up's queued work, which would otherwise be charged to the first floor frame.
    glFinish();
    double floorTotal = 0, engineTotal = 0;
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      floor.Frame(targets, world);
      glFinish();
      const double floorMs = Milliseconds(std::chrono::steady_clock::now() - start);
      start = std::chrono::steady_clock::now();
      EngineFrame(space, targets, world);
      glFinish();
      const double engineMs = Milliseconds(std::chrono::steady_clock::now() - start);
      floorTotal += floorMs;
      engineTotal += engineMs;
      // Manual time is in seconds and covers both frames, so the benchmark's own time column is
      // their sum; the counters below separate them.
      state.SetIterationTime((floorMs + engineMs) / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorTotal / n;
    state.counters["engine_ms"] = engineTotal / n;
    // A ratio of totals, not a mean of per-frame ratios, so one very short floor frame can't
    // dominate it.
    state.counters["ratio"] = engineTotal / floorTotal;
    state.counters["live"] = Live(space);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  DestroyGameSession(session);
}

// Full rings: nearly every slot holds a live particle.
void Particles(benchmark::State& state) { RunParticles(state, kPerSystem); }

// A level's effects: few live particles in rings of 10,000 slots, as a
// system's default capacity leaves them.
void SparseParticles(benchmark::State& state) { RunParticles(state, 200); }

// The same with "HD Particles" off: half the ring and half the rate.
void ParticlesHDOff(benchmark::State& state) { RunParticles(state, kPerSystem, false); }

// The argument is the total slot count, a multiple of kPerSystem: 50,000 makes five systems. Sixty
// fixed iterations at 1/60 s measure the same simulated second on every machine.
BENCHMARK(SparseParticles)->Name("Particles/Sparse")->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK(Particles)->Name("Particles")->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(60);
// The floor keeps its 100,000 points with the setting off, so this ratio compares directly with
// the full case.
BENCHMARK(ParticlesHDOff)->Name("Particles/HDParticlesOff")->Arg(100000)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
