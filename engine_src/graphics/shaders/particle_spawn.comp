#version 430
// Spawns newParticles particles into the ring, from its head on.
layout(local_size_x = 64, local_size_y = 1, local_size_z = 1) in;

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
layout(std430) coherent buffer ParticleCount_w {
  int particleFront_w;
  int particleCount_w;
  int currentParticleCount_w;
  int currentParticleIndex_w;
};
layout(std430) coherent buffer ParticleCount_r {
  int particleFront_r;
  int particleCount_r;
  int currentParticleCount_r;
  int currentParticleIndex_r;
};
layout(std430) buffer InterpolationColors { vec4 interpolationColors[]; };

uniform vec2 randomSeed;
uniform vec2 minSize;
uniform vec2 maxSize;
uniform vec2 velocity;
uniform vec2 acceleration;
uniform vec2 startPosition;
uniform vec2 startVel;
uniform vec2 maxRandVel;
uniform vec2 minRandVel;
uniform vec2 emitterSize;
uniform int zLayer;
uniform int depth;
uniform int newParticles;
uniform int shapeType;
uniform int lineOption;
uniform int emissionType;
uniform mat4 transform;
uniform mat4 world;
uniform mat4 view;
uniform float dt;
uniform float growRate;
uniform float maxSpinInt;
uniform float minSpinInt;
uniform float effectIntensity;
uniform float maxRandSpeed;
uniform float minRandSpeed;
uniform float timeWarmth;
uniform float minDuration;
uniform float maxDuration;
uniform float startRotation;
uniform bool useIC;
uniform bool spawnOnEdge;
uniform bool translateSystem;
uniform vec4 startColor;
uniform vec4 endColor;

highp float noise2D(highp vec2 seed, highp float val) {
  highp vec2 s = seed * val;
  highp float d = dot(s, vec2(12.3921, 91.2365));
  return fract(sin(mod(d, 3.14)) * 5021.3213);
}

mat4 rot(vec3 axis, float angle) {
  float s = sin(angle);
  float c = cos(angle);
  float oc = 1.0 - c;
  return mat4(oc * axis.x * axis.x + c, oc * axis.x * axis.y - axis.z * s, oc * axis.z * axis.x + axis.y * s, 0.0,
              oc * axis.x * axis.y + axis.z * s, oc * axis.y * axis.y + c, oc * axis.y * axis.z - axis.x * s, 0.0,
              oc * axis.z * axis.x - axis.y * s, oc * axis.y * axis.z + axis.x * s, oc * axis.z * axis.z + c, 0.0,
              0.0, 0.0, 0.0, 1.0);
}

float rand100(vec2 f) {
  uint i = gl_GlobalInvocationID.x;
  float fi = float(i);
  return noise2D(vec2(randomSeed.x + startPositions_r[i] * f.x + fi,
                      randomSeed.y + startPositions_r[i] * f.y * offsets_r[3 * i + 2] + fi),
                 1.0);
}

int randInt() {
  float fi = float(gl_GlobalInvocationID.x);
  return int(200000.0 * rand100(vec2(fi, fi * fi)));
}

void main() {
  int i = int(gl_GlobalInvocationID.x);
  if (i >= newParticles) return;
  int slot = (particleFront_r + i) % particleCount_r;

  float r = rand100(vec2(1.0, 1.0));
  mat4 R = rot(vec3(0.0, 0.0, 1.0), startRotation);

  sizebuff_w[2 * slot] = minSize.x + r * (maxSize.x - minSize.x);
  sizebuff_w[2 * slot + 1] = minSize.y + r * (maxSize.y - minSize.y);
  spinIntensity_w[slot] = minSpinInt + (maxSpinInt - minSpinInt) * r;

  vec2 v = vec2(0.0);
  if (emissionType == 0) {
    float angle = float(randInt() % 360) * 3.1415 / 180.0;
    v = vec2(cos(angle) * effectIntensity, sin(angle) * effectIntensity);
  } else if (emissionType == 1) {
    float vy = minRandVel.y + rand100(vec2(0.0, 9.0)) * (maxRandVel.y - minRandVel.y);
    float vx = minRandVel.x + rand100(vec2(1.0, 2.0)) * (maxRandVel.x - minRandVel.x);
    float speed = minRandSpeed + rand100(vec2(9.0, 0.0)) * (maxRandSpeed - minRandSpeed);
    v = vec2(vx * speed, vy * speed);
  }
  vec4 turned = R * vec4(v + startVel, 0.0, 1.0);
  offsets_w[3 * slot] = turned.x;
  offsets_w[3 * slot + 1] = turned.y;
  offsets_w[3 * slot + 2] = timeWarmth + 0.1;
  durations_w[slot] = maxDuration;
  durations_r[slot] = maxDuration;

  float width = emitterSize.x;
  float height = emitterSize.y;
  vec2 o = vec2(0.0);
  if (shapeType == 2) {
    if (lineOption == 0)
      o.x = width * rand100(vec2(1.0, 1.0)) - width / 2.0;
    else
      o.y = height * rand100(vec2(1.0, 1.0)) - height / 2.0;
  } else if (shapeType == 3) {
    float a = rand100(vec2(1.0, 1.0)) * 2.0 * 3.141592653589793238462643383279;
    if (spawnOnEdge)
      o = vec2(cos(a) * width, sin(a) * height);
    else
      o = vec2(cos(a) * width * rand100(vec2(2.0, 3.0)), sin(a) * height * rand100(vec2(1.0, 5.0)));
  } else if (shapeType == 1) {
    float hw = width / 2.0;
    float hh = height / 2.0;
    if (!spawnOnEdge) {
      o = vec2(width * rand100(vec2(1.0, 1.0)) - hw, height * rand100(vec2(3.0, 2.0)) - hh);
    } else {
      int side = randInt() % 4;
      float d = rand100(vec2(1.0, 1.0));
      if (side == 0)
        o = vec2(-hw, height * d - hh);
      else if (side == 1)
        o = vec2(width * d - hw, -hh);
      else if (side == 2)
        o = vec2(hw, height * d - hh);
      else
        o = vec2(width * d - hw, hh);
    }
  }
  vec4 p = R * vec4(o, 0.0, 1.0);
  if (!translateSystem) p.xy += startPosition;
  startPositions_w[2 * slot] = p.x;
  startPositions_w[2 * slot + 1] = p.y;
  spinValues_w[slot] = 0.0;

  memoryBarrier();
  atomicExchange(particleCount_w, particleCount_r);
  atomicExchange(particleFront_w, (particleFront_r + newParticles) % particleCount_r);
}
