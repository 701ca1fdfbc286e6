#version 430
// One instance per light: a disc over the screen where the light reaches.
layout(location = 0) in vec2 point;
layout(location = 1) in vec4 colour;
layout(location = 2) in int depth;
layout(location = 3) in vec4 lightPosition;
layout(location = 4) in float linearIn;
layout(location = 5) in float quadraticIn;
layout(location = 6) in mat4 transform;

uniform mat4 world;

out vec4 lightColour;
out vec4 lightPos;
out vec2 screenUV;
out float linearCoefficient;
out float quadraticCoefficient;

void main() {
  vec2 s = (world * transform * vec4(point, 0.0, 1.0)).xy;
  lightPos = lightPosition;
  lightPos.z = float(depth);
  screenUV = 0.5 * s + 0.5;
  gl_Position = vec4(s, 0.0, 1.0);
  lightColour = colour;
  linearCoefficient = linearIn;
  quadraticCoefficient = quadraticIn;
}
