#version 430
in vec2 uv;

uniform sampler2D diffuse;
uniform sampler2D normals;
uniform sampler2D emissive;
uniform vec4 ambient_color;

out vec4 fragColour;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 n = texelFetch(normals, texel, 0);
  if (length(n.rgb) < 0.1) discard;  // no sprite here
  vec4 d = texelFetch(diffuse, texel, 0);
  fragColour = d * ambient_color + texelFetch(emissive, texel, 0);
  fragColour.a = d.a;
}
