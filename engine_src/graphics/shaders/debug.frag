#version 430
in vec3 in_color; out vec4 color; void main(void) { color = vec4(in_color, 1.0); }
