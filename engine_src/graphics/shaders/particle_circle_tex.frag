#version 430
// Textured round particles into the G-buffer.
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

uniform sampler2D Texture;
uniform sampler2D Normals;
uniform sampler2D Specular;
uniform sampler2D Emissive;
uniform float emis_strength;
uniform float shiny;
uniform float normal_stuff;
uniform bool transp;

void main() {
  if (timeAlive > lifeTime) discard;
  diff_val = texture(Texture, TexCoord) * interpolatedVertColor;
  diff_val.rgb = pow(diff_val.rgb, vec3(2.2));
  float d2 = dot(TexCoord - 0.5, TexCoord - 0.5);
  diff_val.a *= clamp(round(-8.0 * d2 * d2 + 1.0), 0.0, 1.0);
  vec3 n = normalize(2.0 * texture(Normals, TexCoord).rgb - 1.0);
  n.b /= normal_stuff;
  normal_spec.rgb = normalize(n) * 0.5 + 0.5;
  normal_spec.a = texture(Specular, TexCoord).r;
  position_vec = position_out / position_out.w;
  position_vec.a = shiny;
  emissive_vec = vec4(texture(Emissive, TexCoord).rgb * emis_strength, 1.0);
}
