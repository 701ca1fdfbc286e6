#version 430
// Lit sprites: view-space position for lighting, layer as depth.
layout(location = 1) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 texCoord;
layout(location = 4) in int matrixIndex;

layout(std430, binding = 5) buffer MatrixBuffer {
  mat4 matrices[];
};

uniform mat4 world;
uniform mat4 view;
uniform int zlayer;
uniform int depth;

out vec4 vertexColour;
out vec2 uv;
out vec4 viewPosition;
out mat3 basis;

void main() {
  mat4 model = matrices[matrixIndex];
  vertexColour = colour;
  uv = vec2(texCoord.x, 1.0 - texCoord.y);
  viewPosition = view * model * vec4(position, 1.0);
  viewPosition.z = float(depth);
  viewPosition.w = 1.0;
  mat4 flat3 = model;
  flat3[2][2] = 1.0;  // model matrices scale z by 0
  basis = mat3(normalize((flat3 * vec4(1, 0, 0, 0)).xyz), normalize((flat3 * vec4(0, 1, 0, 0)).xyz),
               normalize((flat3 * vec4(0, 0, 1, 0)).xyz));
  gl_Position = world * model * vec4(position, 1.0);
  gl_Position.z = (1600.0 - float(zlayer)) / 3200.0;
  gl_Position.w = 1.0;
}
