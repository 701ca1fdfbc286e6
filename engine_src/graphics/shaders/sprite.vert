#version 430
// Forward sprites: each vertex finds its sprite's model matrix by index.
layout(location = 1) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 texCoord;
layout(location = 4) in int matrixIndex;

layout(std430, binding = 5) buffer MatrixBuffer {
  mat4 matrices[];
};

uniform mat4 world;

out vec4 vertexColour;
out vec2 uv;

void main() {
  vertexColour = colour;
  uv = vec2(texCoord.x, 1.0 - texCoord.y);
  gl_Position = world * matrices[matrixIndex] * vec4(position, 1.0);
}
