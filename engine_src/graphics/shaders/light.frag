#version 430
in vec4 lightColour;
in vec4 lightPos;
in vec2 screenUV;
in float linearCoefficient;
in float quadraticCoefficient;

uniform vec4 cam_pos;
uniform mat4 view;
uniform sampler2D diff_col;
uniform sampler2D spec_norm;
uniform sampler2D position_tex;

out vec4 fragColour;

void main() {
  // The disc is drawn into a target of the G-buffer's size: each fragment
  // reads its own texels, unfiltered.
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 sn = texelFetch(spec_norm, texel, 0);
  // No sprite here (the cleared normal): nothing to light, nothing to add.
  if (length(sn.rgb) < 0.1) discard;
  vec4 position = texelFetch(position_tex, texel, 0);
  vec3 P = position.rgb;
  float shininess = position.a;
  vec3 N = normalize(sn.rgb * 2.0 - 1.0);
  N = normalize((view * vec4(N, 0.0)).xyz);
  float specular = sn.a;
  vec3 albedo = texelFetch(diff_col, texel, 0).rgb;

  vec3 L = normalize(lightPos.xyz - P);
  float d = distance(lightPos.xyz, P);
  vec4 c = vec4(lightColour.rgb, clamp(lightColour.a, 0.0, 1.0));
  vec3 term = (max(dot(N, L), 0.0) * albedo) * c.rgb;
  vec3 H = normalize(normalize(vec3(0.0, 0.0, 100.0) - P) + L);
  term += pow(max(dot(N, H), 0.0), shininess) * specular * lightColour.rgb;
  vec3 result = term * (1.0 / (1.0 + quadraticCoefficient * d * d + linearCoefficient * d));
  // Adding nothing changes nothing: the blend is skipped.
  if (result == vec3(0.0)) discard;
  fragColour = vec4(result, 0.0);
}
