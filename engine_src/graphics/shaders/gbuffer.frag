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

#ifdef WITH_AMBIENT
// The renderer's merged frame also writes the ambient-lit colour into the lit
// scene (cleared to its clear colour) here, instead of a pass of its own over
// the finished G-buffer: what that pass computes from the frontmost sprite's
// stored diffuse (blended over the cleared target: rgb times alpha, alpha
// squared) and emissive colour, blended in the same way.
uniform vec4 ambient_color;
layout(location = 4) out vec4 sceneOut;

void WriteAmbient(vec4 diffuse, vec3 emissive) {
  vec4 stored = vec4(diffuse.rgb * diffuse.a, diffuse.a * diffuse.a);
  sceneOut = vec4((stored * ambient_color).rgb + emissive, stored.a);
}
#else
void WriteAmbient(vec4 diffuse, vec3 emissive) {}
#endif

void main() {
  if (Mode == 1) {
    diffuseOut = vertexColour;
    normalOut = vec4(vec3(0.0, 0.0, 1.0) * 0.5 + 0.5, 0.3);
    positionOut = vec4(viewPosition.xyz, shiny);
    emissiveOut = vec4(0.0);
    WriteAmbient(vertexColour, vec3(0.0));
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
  WriteAmbient(diffuse, emissiveOut.rgb);
}
