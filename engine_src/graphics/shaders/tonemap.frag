#version 430
in vec2 uv;

uniform sampler2D blurred;
uniform sampler2D scene;
uniform float exposure;
uniform float bloomIntensity;

out vec4 fragColour;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 s = texelFetch(scene, texel, 0);
  vec3 h = s.rgb + texelFetch(blurred, texel, 0).rgb * bloomIntensity;
  h *= exposure * 10.0;
  vec3 x = max(vec3(0.0), h - 0.004);
  // A filmic curve that also applies the display's gamma.
  fragColour = vec4((x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06), clamp(s.a, 0.0, 1.0));
}
