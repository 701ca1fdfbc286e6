#version 430
in vec2 uv;

uniform sampler2D color;
uniform float threshold = 1.0;
// Set by the renderer, which clears the target first: dark pixels are not
// written, so an occlusion query tells whether anything blooms at all.
uniform bool discard_dark = false;

out vec4 fragColour;

#ifdef WITH_BOX
// The renderer's merged frame also gathers the box the bright texels lie in
// (least x, least y, greatest x, greatest y), so the blur need run over that
// box grown by its reach alone.
layout(std430, binding = 9) buffer bright_box { int box[4]; };

void Gather() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  atomicMin(box[0], p.x);
  atomicMin(box[1], p.y);
  atomicMax(box[2], p.x);
  atomicMax(box[3], p.y);
}
#else
void Gather() {}
#endif

void main() {
  vec4 c = texelFetch(color, ivec2(gl_FragCoord.xy), 0);
  float brightness = dot(vec3(0.2126, 0.7152, 0.0722), c.rgb);
  if (brightness > threshold) {
    fragColour = vec4(c.rgb, 0.0);
    Gather();
  } else {
    if (discard_dark) discard;
    fragColour = vec4(0.0);
  }
}
