#version 430
// One instance per particle slot from firstSlot on: a quad placed, sized and
// turned from the system's storage, coloured by age; dead slots fall outside
// the view.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvs;

layout(std430) coherent buffer Offsets { float offsets[]; };
layout(std430) coherent buffer Size { float sizebuff[]; };
layout(std430) coherent buffer StartPositions { float startPositions[]; };
layout(std430) coherent buffer DurationBuffer { float durations[]; };
layout(std430) coherent buffer SpinBuffer { float spinValues[]; };
layout(std430) coherent buffer SpinIntensity { float spinIntensity[]; };
layout(std430) coherent buffer ParticleCount {
  int particleFront;
  int particleCount;
  int currentParticleCount;
  int currentParticleIndex;
};
layout(std430) buffer InterpolationColors { vec4 interpolationColors[]; };

uniform vec2 minSize;
uniform vec2 maxSize;
uniform vec2 velocity;
uniform vec2 startPosition;
uniform vec2 maxRandVel;
uniform vec2 minRandVel;
uniform vec2 emitterSize;
uniform int firstSlot;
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
uniform float maxSpinIntensity;
uniform float minSpinIntensity;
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

out vec2 offset;
out float timeAlive;
out vec2 TexCoord;
out float lifeTime;
out vec4 interpolatedVertColor;
out vec4 position_out;

highp float noise2D(highp vec2 seed, highp float val) {
  highp vec2 s = seed * val;
  highp float d = dot(s, vec2(12.3921, 91.2365));
  return fract(sin(mod(d, 3.14)) * 5021.3213);
}

float rand100() { return 1.0; }
int randInt() { return int(noise2D(vec2(1.0, 1.0), 1.0)); }

vec3 rgb2hsv(vec3 c) {
  vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  float e = 1.0e-10;
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsv2rgb(vec3 c) {
  vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
  vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
  return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main() {
  int i = firstSlot + gl_InstanceID;
  TexCoord = uvs;
  if (offsets[3 * i + 2] < -8.0) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  vec2 size = vec2(sizebuff[2 * i], sizebuff[2 * i + 1]);
  timeAlive = offsets[3 * i + 2];
  lifeTime = durations[i];

  vec4 drift = timeAlive * vec4(offsets[3 * i] + velocity.x, offsets[3 * i + 1] + velocity.y, 0.0, 0.0) * transform;
  vec2 c = vec2(position.x * size.x, position.y * size.y);
  float theta = spinValues[i];
  vec2 corner = vec2(c.x * cos(theta) - c.y * sin(theta), c.x * sin(theta) + c.y * cos(theta));
  vec4 p = drift + vec4(startPosition + corner, 0.0, 1.0);
  if (!translateSystem) p += vec4(startPositions[2 * i], startPositions[2 * i + 1], 0.0, 0.0);

  gl_Position = world * p;
  gl_Position.z = (1600.0 - float(zLayer)) / 3200.0;
  position_out = view * p;
  position_out.z = float(depth);
  position_out.w = 1.0;

  vec4 c1;
  vec4 c2;
  float t;
  if (useIC) {
    int k = min(int(4.0 * timeAlive / lifeTime), 3);
    c1 = interpolationColors[k];
    c2 = interpolationColors[k + 1];
    t = (timeAlive - float(k) * lifeTime / 4.0) / (lifeTime / 4.0);
  } else {
    c1 = startColor;
    c2 = endColor;
    t = timeAlive / lifeTime;
  }
  vec4 h = mix(vec4(rgb2hsv(c1.rgb), c1.a), vec4(rgb2hsv(c2.rgb), c2.a), t);
  interpolatedVertColor = vec4(hsv2rgb(h.rgb), h.a);
}
