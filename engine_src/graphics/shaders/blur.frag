#version 430
// The 9-tap separable Gaussian with the weights
// 0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162.
// Taps 1 and 2, and 3 and 4, are each one bilinear fetch placed between the two
// texel centres by their weights: five fetches, the same sum.
in vec2 uv;

uniform sampler2D tex1;
uniform bool horizontal;

out vec4 fragColour;

const float w0 = 0.2270270270;
const float w12 = 0.1945945946 + 0.1216216216;
const float w34 = 0.0540540541 + 0.0162162162;
const float o12 = (1.0 * 0.1945945946 + 2.0 * 0.1216216216) / w12;
const float o34 = (3.0 * 0.0540540541 + 4.0 * 0.0162162162) / w34;

void main() {
  vec2 size = vec2(textureSize(tex1, 0));
  vec2 c = gl_FragCoord.xy / size;
  vec2 step = horizontal ? vec2(1.0 / size.x, 0.0) : vec2(0.0, 1.0 / size.y);
  vec4 sum = w0 * texelFetch(tex1, ivec2(gl_FragCoord.xy), 0);
  sum += w12 * (texture(tex1, c - o12 * step) + texture(tex1, c + o12 * step));
  sum += w34 * (texture(tex1, c - o34 * step) + texture(tex1, c + o34 * step));
  fragColour = sum;
}
