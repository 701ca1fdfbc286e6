#version 430
// Transparent layers lit in one pass over every light.
in vec4 vertexColour;
in vec2 uv;
in vec4 viewPosition;

layout(std430, binding = 0) buffer colors_block { vec4 colors[]; };
layout(std430, binding = 1) buffer trans_block { vec4 transvecs[]; };
layout(std430, binding = 2) buffer linear_block { float linear[]; };
layout(std430, binding = 3) buffer quadratic_block { float quadratic[]; };
layout(std430, binding = 4) buffer depth_block { int depth[]; } depths;

uniform sampler2D Texture;
uniform sampler2D Specular;
uniform sampler2D Normal;
uniform sampler2D Emissive;
uniform int num_lights;
uniform vec4 ambient_light;
uniform int Mode;
uniform float emis_strength;
uniform float shiny;
uniform float normal_stuff;
uniform float speccy;
uniform mat4 view;
uniform vec4 cam_pos;
uniform bool transp;

out vec4 fragColour;

vec3 PointLight(vec3 P, vec3 N, vec3 albedo, float shininess, float specular, vec4 colour, vec3 lightPos,
                float lin, float quad) {
  vec3 L = normalize(lightPos - P);
  float d = distance(lightPos, P);
  vec4 c = vec4(colour.rgb, clamp(colour.a, 0.0, 1.0));
  vec3 term = (max(dot(N, L), 0.0) * albedo) * c.rgb;
  vec3 H = normalize(normalize(vec3(0.0, 0.0, 100.0) - P) + L);
  term += pow(max(dot(N, H), 0.0), shininess) * specular * colour.rgb;
  return term * (1.0 / (1.0 + quad * d * d + lin * d));
}

void main() {
  vec4 albedo = Mode == 1 ? vertexColour : texture(Texture, uv) * vertexColour;
  // A texel with nothing to draw is dropped before the other reads and the
  // lights: a software rasteriser skips the rest for a block wholly dropped.
  if (albedo.a < 0.01) discard;
  vec3 N;
  vec3 emissive;
  float specular;
  if (Mode == 1) {
    N = vec3(0.0, 0.0, 1.0);
    emissive = vec3(0.0);
    specular = 0.0;
  } else {
    albedo.rgb = pow(albedo.rgb, vec3(2.2));
    N = normalize(texture(Normal, uv).rgb * 2.0 - 1.0);
    N.b = N.b / max(normal_stuff, 0.01);
    specular = texture(Specular, uv).r * speccy;
    emissive = texture(Emissive, uv).rgb * emis_strength;
  }
  vec3 lit = (ambient_light * albedo).rgb + emissive;
  for (int i = 0; i < num_lights; ++i) {
    vec3 lightPos = vec3(transvecs[i].xy, float(depths.depth[i]));
    lit += PointLight(viewPosition.xyz, N, albedo.rgb, shiny, specular, colors[i], lightPos, linear[i],
                      quadratic[i]);
  }
  fragColour = vec4(lit, albedo.a);
}
