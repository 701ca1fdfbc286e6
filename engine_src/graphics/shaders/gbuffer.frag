#version 430
in vec4 vertexColour;
in vec2 uv;
in vec4 viewPosition;

uniform sampler2D Texture;
uniform sampler2D Specular;
uniform sampler2D Normal;
uniform sampler2D Emissive;
uniform int Mode;
uniform float emis_strength;
uniform float shiny;
uniform float normal_stuff;
uniform float speccy;
uniform mat4 view;
uniform bool transp;

layout(location = 0) out vec4 diffuseOut;
layout(location = 1) out vec4 normalOut;
layout(location = 2) out vec4 positionOut;
layout(location = 3) out vec4 emissiveOut;

void main() {
  if (Mode == 1) {
    diffuseOut = vertexColour;
    normalOut = vec4(vec3(0.0, 0.0, 1.0) * 0.5 + 0.5, 0.3);
    positionOut = vec4(viewPosition.xyz, shiny);
    emissiveOut = vec4(0.0);
    return;
  }
  vec4 diffuse = texture(Texture, uv) * vertexColour;
  // The opaque pass keeps only solid pixels.
  if (!transp && diffuse.a < 0.99) discard;
  diffuse.rgb = pow(diffuse.rgb, vec3(2.2));
  vec3 n = normalize(texture(Normal, uv).rgb * 2.0 - 1.0);
  n.b = n.b / max(normal_stuff, 0.01);
  diffuseOut = diffuse;
  normalOut = vec4(normalize(n) * 0.5 + 0.5, texture(Specular, uv).r * speccy);
  positionOut = vec4(viewPosition.xyz / viewPosition.w, shiny);
  emissiveOut = vec4(texture(Emissive, uv).rgb * emis_strength, 1.0);
}
