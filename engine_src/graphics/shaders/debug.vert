#version 430
layout(location = 0) in vec2 position; layout(location = 1) in vec3 color; uniform mat4 world_matrix; out vec3 in_color; void main(void) { gl_Position = world_matrix * vec4(position, 0.0, 1.0); in_color = color; }
