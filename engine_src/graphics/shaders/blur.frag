#version 430
// The 9-tap separable Gaussian with the weights
// 0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162.
// The taps sit on texel centres, so each is one unfiltered fetch.
in vec2 uv;

uniform sampler2D tex1;
uniform bool horizontal;

out vec4 fragColour;

const float w[5] = float[](0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);

void main() {
  ivec2 size = textureSize(tex1, 0);
  ivec2 c = ivec2(gl_FragCoord.xy);
  ivec2 step = horizontal ? ivec2(1, 0) : ivec2(0, 1);
  ivec2 last = size - 1;
  vec4 sum = w[0] * texelFetch(tex1, c, 0);
  for (int i = 1; i < 5; ++i) {
    // Clamped to the edge, as the filtered fetch would be.
    sum += w[i] * (texelFetch(tex1, clamp(c - i * step, ivec2(0), last), 0) +
                   texelFetch(tex1, clamp(c + i * step, ivec2(0), last), 0));
  }
  fragColour = sum;
}
