#version 430
// Chromatic aberration, film grain, two blended grading tables and a vignette.
in vec2 uv;

uniform sampler2D screenTexture;
uniform sampler3D ccLUT;
uniform sampler3D ccLUT2;
uniform vec3 ccLUT_size = vec3(32.0, 32.0, 32.0);
uniform vec2 vignette_values = vec2(0.6, 0.3);
uniform vec2 rOffset = vec2(0.0, 0.0);
uniform vec2 gOffset = vec2(0.0, 0.0);
uniform vec2 bOffset = vec2(0.0, 0.0);
uniform float fg_intensity = 0.0;
uniform float gameTime = 0.0;
uniform bool tex1bound;
uniform bool tex2bound;
uniform float cclut_t;

out vec4 fragColour;

#ifdef WITH_TONE_MAP
// The renderer's merged frame tone-maps here, texel by texel, instead of in a
// pass of its own: screenTexture is then the lit scene, "blurred" its bloom,
// and each texel is what the tone-map pass would have added to its target's
// clear colour. Only without aberration, whose filtered reads between texels
// a per-texel curve cannot reproduce.
uniform sampler2D blurred;
uniform float exposure;
uniform float bloomIntensity;
uniform vec4 clear_colour;

vec4 Texel(ivec2 texel) {
  vec4 s = texelFetch(screenTexture, texel, 0);
  vec3 h = s.rgb + texelFetch(blurred, texel, 0).rgb * bloomIntensity;
  h *= exposure * 10.0;
  vec3 x = max(vec3(0.0), h - 0.004);
  return clear_colour + vec4((x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06), clamp(s.a, 0.0, 1.0));
}
#else
vec4 Texel(ivec2 texel) { return texelFetch(screenTexture, texel, 0); }
#endif

vec3 Lookup(sampler3D table, vec3 c) {
  return texture(table, c * (ccLUT_size - 1.0) / ccLUT_size + 1.0 / (2.0 * ccLUT_size)).rgb;
}

void main() {
  // Each step is skipped where it would change nothing: one fetch per pixel
  // for a frame without aberration, grain or grading. The renderer also
  // builds copies without the steps that are off (the WITHOUT_ names), since
  // software drivers run a branch's body for every pixel, taken or not.
  // The pixel's own texel, unfiltered, wherever the viewport sits.
  vec4 centre = Texel(ivec2(uv * vec2(textureSize(screenTexture, 0))));
  // Blending nothing over the frame changes nothing; skip the blend.
  if (centre.a <= 0.0) discard;
  vec3 rgb = centre.rgb;
#ifndef WITHOUT_ABERRATION
  if (rOffset != vec2(0.0) || gOffset != vec2(0.0) || bOffset != vec2(0.0))
    rgb = vec3(texture(screenTexture, uv - rOffset).r, texture(screenTexture, uv - gOffset).g,
               texture(screenTexture, uv - bOffset).b);
#endif

#ifndef WITHOUT_GRAIN
  if (fg_intensity != 0.0) {
    vec2 s = uv * gameTime;
    float n = fract(sin(mod(dot(s, vec2(12.3921, 91.2365)), 3.14)) * 5021.3213);
    rgb *= 1.0 - fg_intensity * abs(n);
  }
#endif

#ifndef WITHOUT_GRADING
  if (tex1bound || tex2bound) {
    vec3 first = tex1bound ? Lookup(ccLUT, rgb) : rgb;
    vec3 second = tex2bound ? Lookup(ccLUT2, rgb) : rgb;
    rgb = (1.0 - cclut_t) * first + cclut_t * second;
  }
#endif

#ifndef WITHOUT_VIGNETTE
  // smoothstep is undefined for equal edges; equal edges mean no vignette.
  float d = distance(uv, vec2(0.5, 0.5));
  float span = vignette_values.y - vignette_values.x;
  if (span != 0.0) {
    float t = clamp((d - vignette_values.x) / span, 0.0, 1.0);
    rgb *= t * t * (3.0 - 2.0 * t);
  }
#endif

  fragColour = vec4(rgb, centre.a);
}
