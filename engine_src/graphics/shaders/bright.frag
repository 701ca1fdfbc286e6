#version 430
in vec2 uv;

uniform sampler2D color;
uniform float threshold = 1.0;

out vec4 fragColour;

void main() {
  vec4 c = texelFetch(color, ivec2(gl_FragCoord.xy), 0);
  float brightness = dot(vec3(0.2126, 0.7152, 0.0722), c.rgb);
  fragColour = brightness > threshold ? vec4(c.rgb, 0.0) : vec4(0.0);
}
