#version 430
in vec4 vertexColour;
in vec2 uv;

uniform sampler2D Texture;
uniform int Mode;

out vec4 fragColour;

void main() {
  if (Mode == 1)
    fragColour = vertexColour;
  else
    fragColour = texture(Texture, uv) * vertexColour;
}
