#version 430
in vec2 uv;

uniform sampler2D color;
uniform float threshold = 1.0;
// Set by the renderer, which clears the target first: dark pixels are not
// written, so an occlusion query tells whether anything blooms at all.
uniform bool discard_dark = false;

out vec4 fragColour;

void main() {
  vec4 c = texelFetch(color, ivec2(gl_FragCoord.xy), 0);
  float brightness = dot(vec3(0.2126, 0.7152, 0.0722), c.rgb);
  if (brightness > threshold) {
    fragColour = vec4(c.rgb, 0.0);
  } else {
    if (discard_dark) discard;
    fragColour = vec4(0.0);
  }
}
