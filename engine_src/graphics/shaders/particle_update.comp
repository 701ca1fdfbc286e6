#version 430
// Ages and moves every particle slot of a system; a slot whose age reached
// its lifetime dies (age -9). Custom behaviours are spliced in before the
// subroutine uniform and may change a particle's motion for one step.
layout(local_size_x = 512, local_size_y = 1, local_size_z = 1) in;

layout(std430) buffer Offsets_r { float offsets_r[]; };
layout(std430) buffer Offsets_w { float offsets_w[]; };
layout(std430) buffer Size_r { float sizebuff_r[]; };
layout(std430) buffer Size_w { float sizebuff_w[]; };
layout(std430) buffer StartPositions_r { float startPositions_r[]; };
layout(std430) buffer StartPositions_w { float startPositions_w[]; };
layout(std430) buffer Duration_r { float durations_r[]; };
layout(std430) buffer Duration_w { float durations_w[]; };
layout(std430) buffer SpinBuffer_r { float spinValues_r[]; };
layout(std430) buffer SpinBuffer_w { float spinValues_w[]; };
layout(std430) buffer SpinIntensity_r { float spinIntensity_r[]; };
layout(std430) buffer SpinIntensity_w { float spinIntensity_w[]; };
layout(std430) coherent buffer ParticleCount {
  int particleFront_r;
  int particleCount_r;
  int currentParticleCount_r;
  int currentParticleIndex_r;
};

uniform vec2 acceleration;
uniform vec2 minSize;
uniform vec2 maxSize;
uniform float dt;
uniform float growRate;

subroutine void customBehavior(ARGS);
subroutine(customBehavior) void myBehavior(ARGS) {}

subroutine uniform customBehavior CustomBehavior;

void main() {
  uint i = gl_GlobalInvocationID.x;
  if (int(i) >= particleCount_r) return;
  if (offsets_r[3 * i + 2] <= -0.01) return;

  memoryBarrier();
  vec2 pos = vec2(startPositions_r[2 * i], startPositions_r[2 * i + 1]);
  vec2 scale = vec2(sizebuff_r[2 * i], sizebuff_r[2 * i + 1]);
  vec2 vel = vec2(offsets_r[3 * i], offsets_r[3 * i + 1]);

  CustomBehavior(vel, pos, scale, offsets_r[3 * i + 2], spinValues_r[i]);

  vec2 moved = pos + vel * dt;
  startPositions_w[2 * i] = moved.x;
  startPositions_w[2 * i + 1] = moved.y;
  durations_w[i] = durations_r[i];
  float age = offsets_r[3 * i + 2];
  offsets_w[3 * i + 2] = age + dt;
  offsets_w[3 * i] = offsets_r[3 * i] + acceleration.x * age * dt;
  offsets_w[3 * i + 1] = offsets_r[3 * i + 1] + acceleration.y * age * dt;
  sizebuff_w[2 * i] = sizebuff_r[2 * i] + (maxSize.x - minSize.x) * growRate * dt;
  sizebuff_w[2 * i + 1] = sizebuff_r[2 * i + 1] + (maxSize.y - minSize.y) * growRate * dt;
  spinValues_w[i] = mod(spinValues_r[i] + spinIntensity_r[i] * dt, 2.0 * 3.1415);
  spinIntensity_w[i] = spinIntensity_r[i];
  memoryBarrier();

  if (age >= durations_r[i]) {
    memoryBarrier();
    offsets_w[3 * i + 2] = -9.0;
    offsets_r[3 * i + 2] = -9.0;
  }
}
