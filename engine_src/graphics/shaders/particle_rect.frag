#version 430
// Colour-only rectangle particles into the G-buffer.
in vec2 offset;
in float timeAlive;
in vec2 TexCoord;
in float lifeTime;
in vec4 interpolatedVertColor;
in vec4 position_out;

layout(location = 0) out vec4 diff_val;
layout(location = 1) out vec4 normal_spec;
layout(location = 2) out vec4 position_vec;
layout(location = 3) out vec4 emissive_vec;

uniform float shiny;
uniform float emissive_;
uniform float normal_stuff;

void main() {
  if (timeAlive > lifeTime) discard;
  diff_val = interpolatedVertColor;
  diff_val.rgb = pow(diff_val.rgb, vec3(2.2));
  normal_spec = vec4(0.5, 0.5, 1.0, 0.3);
  position_vec = position_out;
  position_vec.a = shiny;
  emissive_vec = emissive_ * diff_val;
}
