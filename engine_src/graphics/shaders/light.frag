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
  vec4 position = texture(position_tex, screenUV);
  vec4 sn = texture(spec_norm, screenUV);
  vec3 P = position.rgb;
  float shininess = position.a;
  vec3 N = normalize(sn.rgb * 2.0 - 1.0);
  N = normalize((view * vec4(N, 0.0)).xyz);
  float specular = sn.a;
  vec3 albedo = texture(diff_col, screenUV).rgb;

  vec3 L = normalize(lightPos.xyz - P);
  float d = distance(lightPos.xyz, P);
  vec4 c = vec4(lightColour.rgb, clamp(lightColour.a, 0.0, 1.0));
  vec3 term = (max(dot(N, L), 0.0) * albedo) * c.rgb;
  vec3 H = normalize(normalize(vec3(0.0, 0.0, 100.0) - P) + L);
  term += pow(max(dot(N, H), 0.0), shininess) * specular * lightColour.rgb;
  vec3 result = term * (1.0 / (1.0 + quadraticCoefficient * d * d + linearCoefficient * d));
  fragColour = vec4(result, 0.0);
}
