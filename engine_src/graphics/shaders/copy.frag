#version 430
in vec2 uv;

uniform sampler2D tex;

out vec4 fragColour;

void main() { fragColour = texelFetch(tex, ivec2(gl_FragCoord.xy), 0); }
